#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

#include <string>

// What the world asks of the question flow. The world only declares it; the question flow derives the real
// reward component from it and sets INSTANCE, so world code never depends on that layer.
class TovanaRewardSystem : public engine::MonoBehaviour {
public:
    // Reward id and amount.
    using RewardHandler = void(std::string, float);
    // Every reward of the app goes through here, so handlers compare the id themselves. Add appends (twice
    // means called twice), Remove takes out the newest matching registration, a raise runs over a snapshot.
    static inline engine::Event<std::string, float> RewardEvent;
    // The one instance of the running app; read at the moment of a request, null until the flow sets it.
    static inline engine::Ref<TovanaRewardSystem> INSTANCE;

    static void Reflect(engine::Reflector<TovanaRewardSystem>& r) { r.Base<engine::MonoBehaviour>(); }

    // Grants `rewardId` through RewardEvent, at once (before returning) or after a question set; reports no
    // failure. The world always passes ("compulsory", 1, 1).
    virtual void StartCompulsoryQuestions(std::string rewardId, int numberOfQuestions, float questionCurrencyValue) = 0;
    // Pays `rewardId` with `amount` through RewardEvent before returning, without questions (the tracing
    // page's exit after an attempted question).
    virtual void GiveReward(std::string rewardId, float amount) { RewardEvent.Raise(rewardId, amount); }

    static void ResetStatics() {
        RewardEvent.Clear();
        INSTANCE = nullptr;
    }
};
