#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

#include <string>

// What the world asks of the question flow. The world only declares it; the question flow derives the real
// reward component from it and sets INSTANCE, so world code never depends on that layer.
class TovanaRewardSystem : public engine::MonoBehaviour {
public:
    // The kind of the question set last started through the reward system.
    enum class SelectedQuestionCategory { Compulsary = 0, Revive = 1, Shop = 2 };

    // Reward id and amount.
    using RewardHandler = void(std::string, float);
    // Reward id and whether the answer was right.
    using QuestionAnsweredHandler = void(std::string, bool);
    // Every reward of the app goes through here, so handlers compare the id themselves. Add appends (twice
    // means called twice), Remove takes out the newest matching registration, a raise runs over a snapshot.
    static inline engine::Event<std::string, float> RewardEvent;
    // Raised by the older answer flow only; the same rules as RewardEvent.
    static inline engine::Event<std::string, bool> QuestionAnsweredEvent;
    // The one instance of the running app; read at the moment of a request, null until the flow sets it.
    static inline engine::Ref<TovanaRewardSystem> INSTANCE;

    static void Reflect(engine::Reflector<TovanaRewardSystem>& r) { r.Base<engine::MonoBehaviour>(); }

    // Grants `rewardId` through RewardEvent, at once (before returning) or after a question set; reports no
    // failure. The world always passes ("compulsory", 1, 1).
    virtual void StartCompulsoryQuestions(std::string rewardId, int numberOfQuestions, float questionCurrencyValue) = 0;
    // Pays `rewardId` with `amount` through RewardEvent before returning, without questions (the tracing
    // page's exit after an attempted question).
    virtual void GiveReward(std::string rewardId, float amount) { RewardEvent.Raise(rewardId, amount); }
    // Raises QuestionAnsweredEvent before returning.
    void QuestionAnswered(std::string rewardId, bool correct) { QuestionAnsweredEvent.Raise(rewardId, correct); }

    // The older reward panels' steps, in their slot order; a reward system without those panels does nothing.
    virtual void ContinueQuestions() {}
    virtual void GiveUp() {}
    virtual void AnsweredQuestion(bool /*correct*/, bool /*finished*/) {}
    virtual void GoToNextQuestion() {}
    virtual void AllQuestionsCompleted() {}
    virtual std::string GetCollectedText(bool /*largeFont*/) { return {}; }
    // Whether any object below this component's object is active in the hierarchy.
    virtual bool IsActive() {
        engine::Transform* t = GetTransform();
        for (int i = 0; i < t->GetChildCount(); ++i)
            if (t->GetChild(i)->GetGameObject()->IsActiveInHierarchy()) return true;
        return false;
    }

    static void ResetStatics() {
        RewardEvent.Clear();
        QuestionAnsweredEvent.Clear();
        INSTANCE = nullptr;
    }
};
