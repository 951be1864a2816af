#pragma once

#include "engine/core/Reflect.h"
#include "world/core/TovanaRewardSystem.h"
#include "world/core/TovanaUI.h"

#include <string>

// Stand-in for the question flow while the app runs without it: every compulsory request is granted at once
// (the reward event fires before the call returns), as the platform does while its question frequency allows.
// As the flow does when play resumes after a set, it first lowers the platform-UI flag, so the world that the
// grant shows takes touches. Becomes INSTANCE when created, unless a real flow is already there.
class LocalRewardSystem : public TovanaRewardSystem {
public:
    static void Reflect(engine::Reflector<LocalRewardSystem>& r) { r.Base<TovanaRewardSystem>(); }

    void StartCompulsoryQuestions(std::string rewardId, int, float) override {
        if (TovanaUI* ui = TovanaUI::Instance.Get()) ui->Toggle(false);
        RewardEvent.Raise(rewardId, 0.0f);
    }

protected:
    void Awake() override {
        if (!INSTANCE) INSTANCE = this;
    }
};
