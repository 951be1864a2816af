#pragma once
#include "hospital/GameComponents.h"
#include "world/helpers/LocalRewardSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"

// The shipped play scene (scene 1) at 60 frames a second, with the app's own component list so it loads whole,
// after one frame. Scene 0's question flow is not loaded: a stand-in grants the floor buttons' compulsory
// request. False, with nothing loaded, when the build list is missing.
inline bool LoadPlayScene(engine::testing::TestRuntime& rt) {
    rt.SetFrameTime(1.0f / 60.0f);
    RegisterGameComponents(rt.GetRuntime().Types());
    if (!engine::SceneManager::LoadBuildList(rt.AssetRoot() + "/scenes/build.json")) return false;
    engine::GameObject* rewards = engine::GameObject::Create("Rewards");
    rewards->AddComponent<LocalRewardSystem>();
    engine::DontDestroyOnLoad(rewards);
    engine::SceneManager::LoadScene(1);
    rt.Frame();
    return true;
}
