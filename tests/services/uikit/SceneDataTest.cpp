/*
 * Loads a small scene from JSON text and checks that the class names, enum names and plain values
 * in it end up as components with the right fields. The type registry is filled first, then the
 * parsed document is loaded into a new scene, and the objects are found again by their names.
 * Registration has to come before the load, since the text refers to classes by string.
 */
#include "UiKitFixture.h"

#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "services/uikit/ButtonBounceAnimationScript.h"
#include "services/uikit/TweenPanel.h"
#include "services/uikit/effects/RotatingBackground.h"
#include "services/uikit/utility/TweenPanel.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// Scenes name the kit's classes, effects and eases by the names registered for them.
TEST_F(UiKitTest, SceneFilesNameTheKitsClassesAndEnums) {
    TypeRegistry& types = rt.GetRuntime().Types();
    RegisterRenderComponents(types);
    RegisterUiComponents(types);
    RegisterServicesComponents(types);
    // Two classes share the short name TweenPanel. The qualified string must give the one in
    // Tovana::Tween::Utility and the bare string the global one, so a lookup that dropped the
    // namespace would fail here.
    const nlohmann::json doc = nlohmann::json::parse(R"({"scene": "Kit", "objects": [
      {"name": "Options", "components": [
        {"type": "RectTransform", "fields": {}},
        {"type": "Tovana::Tween::Utility::TweenPanel",
         "fields": {"showEffect": "Scale0to1", "scaleDimension": "Y", "enableTweenType": "OutBack", "showTime": 0.5}}]},
      {"name": "PopUp", "components": [
        {"type": "RectTransform", "fields": {}},
        {"type": "TweenPanel", "fields": {"showEffect": "FromBottom", "disableTweenType": "InQuad"}}]},
      {"name": "Ok", "components": [
        {"type": "RectTransform", "fields": {}},
        {"type": "ButtonBounceAnimationScript", "fields": {}}]},
      {"name": "Sky", "components": [{"type": "Zib::RotatingBackground", "fields": {"flip": true}}]}]})");
    Scene scene = SceneManager::CreateScene("Kit");
    ASSERT_NO_THROW(SceneLoader::LoadSceneJson(doc, "Kit.json", scene));

    auto* options = GameObject::Find("Options")->GetComponent<Tovana::Tween::Utility::TweenPanel>();
    ASSERT_NE(options, nullptr);
    // Enum fields are written as strings and must arrive as the enumerator of the same name, while
    // showTime is a plain JSON number.
    EXPECT_EQ(options->showEffect, Tovana::Tween::Utility::TweenPanel::ShowEffect::Scale0to1);
    EXPECT_EQ(options->scaleDimension, Tovana::Tween::Utility::TweenPanel::ScaleDimension::Y);
    EXPECT_EQ(options->enableTweenType, tween::Ease::OutBack);
    EXPECT_FLOAT_EQ(options->showTime, 0.5f);
    auto* popUp = GameObject::Find("PopUp")->GetComponent<TweenPanel>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->disableTweenType, tween::Ease::InQuad);
    EXPECT_NE(GameObject::Find("Ok")->GetComponent<ButtonBounceAnimationScript>(), nullptr);
    EXPECT_TRUE(GameObject::Find("Sky")->GetComponent<Zib::RotatingBackground>()->flip);
}

}  // namespace
