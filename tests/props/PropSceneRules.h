#pragma once
// The props families' scene-rule checks: one prop object "Room/Prop" (with the given components and children,
// beside "Room/Thing", a box collider for references) loaded from a named file must fail with that file, the
// object's path and the reason; and every template of a family loads and instantiates without an error log.
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/testing/TestRuntime.h"
#include "props/RegisterPropsComponents.h"
#include "world/RegisterWorldComponents.h"
#include "world/camera/CameraControll.h"
#include "world/core/App.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <ostream>
#include <string>

namespace prop_rules {

inline void RegisterLayers(engine::TypeRegistry& types) {
    engine::RegisterPhysicsComponents(types);
    engine::RegisterRenderComponents(types);
    engine::RegisterCameraComponents(types);
    engine::RegisterAnimationComponents(types);
    engine::RegisterAudioComponents(types);
    RegisterWorldComponents(types);
    RegisterPropsComponents(types);
}

struct Rule {
    const char* name;
    const char* components;  // JSON list items
    const char* children;    // JSON list items
    const char* error;
};
inline void PrintTo(const Rule& r, std::ostream* os) { *os << r.name; }

// `room` and `siblings` (JSON list items beside the prop) change the fixture round the prop.
inline void ExpectLoadError(const Rule& rule, const std::string& file, const std::string& room = "Room",
                            const std::string& siblings = R"({"name":"Thing","components":[{"type":"BoxCollider2D"}]})") {
    ResetWorldStatics();
    engine::testing::TestRuntime rt;
    RegisterLayers(rt.GetRuntime().Types());
    std::string text = R"({"objects":[{"name":")" + room + R"(","children":[)" + siblings + (siblings.empty() ? "" : ",") +
                       R"({"name":"Prop","components":[)" + rule.components + R"(],"children":[)" + rule.children +
                       "]}]}]}";
    engine::Scene scene = engine::SceneManager::CreateScene("Fixture");
    try {
        engine::SceneLoader::LoadSceneJson(nlohmann::json::parse(text), file, scene);
        ADD_FAILURE() << "loaded";
    } catch (const engine::SceneLoadError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find(file + ": object \"" + room + "/Prop\""), std::string::npos) << msg;
        EXPECT_NE(msg.find(rule.error), std::string::npos) << msg;
    }
    ResetWorldStatics();
}

// Every template under resources/Props/<family>. `onFloor`: instantiated under a floor that a camera and the app
// know, for props that order themselves on their floor when they start.
inline void ExpectTemplatesLoadClean(const std::string& family, bool onFloor) {
    using namespace engine;
    ResetWorldStatics();
    engine::testing::TestRuntime rt;
    RegisterLayers(rt.GetRuntime().Types());
    GameObject* floor = nullptr;
    if (onFloor) {
        floor = rt.Scene().Object("World/Floor0");
        auto* cam = rt.Scene().Add<CameraControll>("World/Camera", [&](CameraControll& c) {
            c.m_FloorRects = {Rect{-50, -50, 100, 100}};
            c.m_FloorObjects = {Ref<GameObject>(floor)};
        });
        App* app = rt.Scene().Inactive("World/App")->AddComponent<App>();  // a root without its buttons
        app->m_Camera = cam;
        App::_Instance = app;
    }
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(rt.AssetRoot() + "/resources/Props/" + family)) {
        std::string name = "Props/" + family + "/" + entry.path().stem().string();
        SCOPED_TRACE(name);
        GameObject* t = Resources::Load(name);
        ASSERT_NE(t, nullptr) << rt.LogText();
        EXPECT_NE(floor ? Instantiate(t, floor->GetTransform()) : Instantiate(t), nullptr);
        ++count;
    }
    EXPECT_GT(count, 0);
    rt.Frame();
    EXPECT_FALSE(rt.HasLog("", LogSeverity::Error)) << rt.LogText();
    ResetWorldStatics();
}

}  // namespace prop_rules
