/*
 * Loads an Animator whose whole controller is written in scene JSON and checks that it drives
 * states, or that a misspelled key stops the load. Component types are registered first, then the
 * scene is loaded, and the animator is found through its GameObject. Parameters set on it take
 * effect when a frame runs.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;
using engine::testing::TestRuntime;

namespace {

// A drawer whose animator is written in scene data, enums by name.
const char* kDrawer = R"({
  "scene": "Fixture",
  "objects": [
    { "name": "Drawer", "components": [
      { "type": "Animator", "fields": {
        "speed": 1,
        "updateMode": "Normal",
        "controller": {
          "name": "Drawer",
          "parameters": [ { "name": "Change", "type": "Trigger" } ],
          "layers": [ {
            "name": "Base",
            "defaultState": "Closed",
            "states": [ { "name": "Open", "length": 0.5, "loop": false },
                        { "name": "Closed", "length": 0.5, "loop": false } ],
            "transitions": [ { "from": "Closed", "to": "Open", "conditions": [ { "mode": "If", "parameter": "Change" } ] },
                             { "from": "Open", "to": "Closed", "conditions": [ { "mode": "If", "parameter": "Change" } ] } ]
          } ] } } } ] }
  ]
})";

}  // namespace

// Closed is second in the states array, so starting there shows that defaultState decides and not
// the order.
TEST(AnimatorScene, ControllerFromSceneDataDrivesStates) {
    TestRuntime rt;
    RegisterAnimationComponents(rt.GetRuntime().Types());
    SceneLoader::LoadSceneJson(nlohmann::json::parse(kDrawer), "drawer.json", SceneManager::GetActiveScene());
    auto* animator = GameObject::Find("Drawer")->GetComponent<Animator>();
    // Fatal on purpose, because the lines below dereference the pointer.
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.5f);
    animator->SetTrigger("Change");
    rt.Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    // Open to Closed waits on the same trigger, so one left set would close the drawer again
    // within these frames.
    rt.Frames(3);  // the trigger was used up: no flip back
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
}

TEST(AnimatorScene, MisspelledFieldIsALoadError) {
    TestRuntime rt;
    RegisterAnimationComponents(rt.GetRuntime().Types());
    auto doc = nlohmann::json::parse(kDrawer);
    // A reference into doc, here to Open. Its correct length key stays in place, so the load can
    // only fail on the extra key and not on a missing one.
    auto& state = doc["objects"][0]["components"][0]["fields"]["controller"]["layers"][0]["states"][0];
    state["lenght"] = 2;
    try {
        SceneLoader::LoadSceneJson(doc, "drawer.json", SceneManager::GetActiveScene());
        FAIL() << "loaded";
    } catch (const SceneLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("lenght"), std::string::npos) << e.what();
    }
    // The error is raised inside a nested state, yet the whole object is absent afterwards.
    EXPECT_EQ(GameObject::Find("Drawer"), nullptr);
}
