#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestRuntime.h"
#include "world/RegisterWorldComponents.h"
#include "world/core/TovanaRewardSystem.h"
#include "world/core/TovanaUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Stands in for the question flow: grants at once, or holds requests until Grant.
class FakeRewardSystem : public TovanaRewardSystem {
public:
    bool grantAtOnce = true;
    std::vector<std::string> requests;

    void StartCompulsoryQuestions(std::string rewardId, int, float) override {
        requests.push_back(rewardId);
        if (grantAtOnce) RewardEvent.Raise(rewardId, 0.0f);
    }
    static void Grant(const std::string& id) { RewardEvent.Raise(id, 1.0f); }
};

// A test runtime with fresh world statics, a lowered platform flag and a fake reward system.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        ResetWorldStatics();
        ui = rt.Scene().Add<TovanaUI>("Platform/UI");
        ui->Toggle(false);
        rewards = rt.Scene().Add<FakeRewardSystem>("Platform/Rewards");
        TovanaRewardSystem::INSTANCE = rewards;
    }
    ~WorldTest() override { ResetWorldStatics(); }

    // An orthographic main camera looking along +z from z = -10.
    engine::Camera* AddMainCamera(float orthographicSize = 5.0f) {
        engine::GameObject* go = rt.Scene().Object("Main Camera");
        go->SetTag("MainCamera");
        go->GetTransform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<engine::Camera>();
        cam->SetOrthographicSize(orthographicSize);
        return cam;
    }

    engine::testing::TestRuntime rt;
    TovanaUI* ui = nullptr;
    FakeRewardSystem* rewards = nullptr;
};
