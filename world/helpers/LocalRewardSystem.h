#pragma once

#include "engine/core/Reflect.h"
#include "world/core/TovanaRewardSystem.h"

#include <string>

// Stand-in for the question flow while the app runs without it: every compulsory request is granted at once
// (the reward event fires before the call returns), as the platform does while its question frequency allows.
// Becomes INSTANCE when created, unless a real flow is already there.
class LocalRewardSystem : public TovanaRewardSystem {
public:
    static void Reflect(engine::Reflector<LocalRewardSystem>& r) { r.Base<TovanaRewardSystem>(); }

    void StartCompulsoryQuestions(std::string rewardId, int, float) override { RewardEvent.Raise(rewardId, 0.0f); }

protected:
    void Awake() override {
        if (!INSTANCE) INSTANCE = this;
    }
};
