/*
 * Loads a small JSON scene and checks that render components take their values from its fields.
 * Component types are registered and named assets added first, because the scene refers to both by
 * string. The loader then builds the objects in the active scene, and the test finds each by name
 * and reads its component back. Together the four objects cover asset references, colours, flags,
 * nested modules, counts and enum names.
 */
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace engine;
using engine::testing::TestRuntime;

TEST(RenderScene, ComponentsReadTheirSceneFields) {
    TestRuntime rt;
    // Must come before the load, which has only type strings such as "SpriteRenderer" to create
    // components from.
    RegisterRenderComponents(rt.GetRuntime().Types());
    auto sprite = std::make_shared<Sprite>();
    // The name is the key the scene uses: its "sprite" field holds this same string, and the
    // material below works alike.
    sprite->name = "Robot_Smile1";
    Assets::Add(sprite);
    auto mat = std::make_shared<Material>();
    mat->name = "WheelsMaterial";
    Assets::Add(mat);
    // Fields left out keep their defaults; "Steam" says nothing about playing on awake, yet it is
    // expected to play.
    const char* scene = R"({
      "scene": "Fixture",
      "objects": [
        { "name": "Face", "components": [
          { "type": "SpriteRenderer", "fields": { "sprite": "Robot_Smile1", "color": [1, 0, 0, 0.5], "flipY": true,
                                                  "materials": [ "WheelsMaterial" ] } } ] },
        { "name": "Steam", "components": [
          { "type": "ParticleSystem", "fields": { "main": { "loop": false, "startColor": [0, 0, 1, 1] },
                                                  "emission": { "enabled": false } } } ] },
        { "name": "Wire", "components": [ { "type": "LineRenderer", "fields": { "positionCount": 5, "useWorldSpace": false } } ] },
        { "name": "Display", "components": [ { "type": "TextMesh", "fields": { "text": "12:30", "anchor": "MiddleCenter" } } ] }
      ]
    })";
    SceneLoader::LoadSceneJson(nlohmann::json::parse(scene), "fixture.json", SceneManager::GetActiveScene());

    auto* face = GameObject::Find("Face")->GetComponent<SpriteRenderer>();
    // Compares pointers: the renderer must hold the very sprite that was added, not an equal one.
    EXPECT_EQ(face->GetSprite(), sprite);
    EXPECT_EQ(face->GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(face->GetFlipY());
    EXPECT_EQ(face->GetSharedMaterial(), mat);

    auto* steam = GameObject::Find("Steam")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(steam->IsPlaying());  // plays on awake
    // The nested "emission" object reaches the module, and switching emission off does not keep
    // the system from playing.
    EXPECT_FALSE(steam->GetEmission().GetEnabled());
    EXPECT_EQ(steam->GetMain().GetStartColor(), Color::blue());
    EXPECT_FALSE(steam->GetMain().GetLoop());

    auto* wire = GameObject::Find("Wire")->GetComponent<LineRenderer>();
    // A count without any points still gives the line five positions.
    EXPECT_EQ(wire->GetPositions().size(), 5u);
    EXPECT_FALSE(wire->GetUseWorldSpace());

    auto* display = GameObject::Find("Display")->GetComponent<TextMesh>();
    EXPECT_EQ(display->GetText(), "12:30");
    EXPECT_EQ(display->anchor, TextAnchor::MiddleCenter);
}
