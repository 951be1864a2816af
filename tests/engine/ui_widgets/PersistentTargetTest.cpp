// A scene listener whose target is an object path alone acts on that object, not on its first component.
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

TEST(PersistentTarget, ObjectPathNamesTheObjectNotItsFirstComponent) {
    engine::testing::TestRuntime rt;
    // The scene text names its components by type, so the UI types are registered before the load.
    RegisterUiComponents(rt.GetRuntime().Types());
    // Panel starts inactive and carries nothing but a RectTransform, so a call aimed at its first
    // component would miss the object and leave it off.
    const char* scene = R"({
      "scene": "Fixture",
      "objects": [
        { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ], "children": [
          { "name": "Panel", "active": false, "components": [ { "type": "RectTransform" } ] },
          { "name": "Open", "components": [ { "type": "RectTransform" }, { "type": "Button", "fields": { "m_OnClick": {
              "m_PersistentCalls": [
                { "m_Target": { "ref": "Canvas/Panel" }, "m_MethodName": "SetActive", "m_ArgumentType": "bool",
                  "m_BoolArgument": true } ] } } } ] } ] }
      ]
    })";
    SceneLoader::LoadSceneJson(nlohmann::json::parse(scene), "fixture.json", SceneManager::GetActiveScene());

    GameObject::Find("Canvas/Open")->GetComponent<Button>()->GetOnClick().Invoke();
    // Panel was loaded inactive, so a true here shows that the listener ran with its argument
    // true. Find is tested first, so a missing Panel fails the expectation instead of
    // dereferencing null.
    EXPECT_TRUE(GameObject::Find("Canvas/Panel") && GameObject::Find("Canvas/Panel")->IsActiveSelf());
    EXPECT_FALSE(rt.HasLog("Listener method not found")) << rt.LogText();
}

}  // namespace
