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

using namespace engine;

namespace {

void RegisterAll(TypeRegistry& types) {
    RegisterPhysicsComponents(types);
    RegisterRenderComponents(types);
    RegisterCameraComponents(types);
    RegisterAnimationComponents(types);
    RegisterAudioComponents(types);
    RegisterWorldComponents(types);
    RegisterPropsComponents(types);
}

// One kitchen object "Room/Prop" with the given components and children, beside "Room/Thing" (a box
// collider) for references.
struct Rule {
    const char* name;
    const char* components;  // JSON list items
    const char* children;    // JSON list items
    const char* error;
};
void PrintTo(const Rule& r, std::ostream* os) { *os << r.name; }

class SceneRules : public ::testing::TestWithParam<Rule> {};

TEST_P(SceneRules, AMissingPartIsALoadErrorWithThePath) {
    ResetWorldStatics();
    engine::testing::TestRuntime rt;
    RegisterAll(rt.GetRuntime().Types());
    const Rule& rule = GetParam();
    std::string text = std::string(R"({"objects":[{"name":"Room","children":[)") +
                       R"({"name":"Thing","components":[{"type":"BoxCollider2D"}]},)" +
                       R"({"name":"Prop","components":[)" + rule.components + R"(],"children":[)" + rule.children +
                       "]}]}]}";
    Scene scene = SceneManager::CreateScene("Fixture");
    try {
        SceneLoader::LoadSceneJson(nlohmann::json::parse(text), "kitchen.json", scene);
        FAIL() << "loaded";
    } catch (const SceneLoadError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("kitchen.json: object \"Room/Prop\""), std::string::npos) << msg;
        EXPECT_NE(msg.find(rule.error), std::string::npos) << msg;
    }
    ResetWorldStatics();
}

TEST(KitchenTemplates, EveryTemplateLoadsCleanAndInstantiates) {
    ResetWorldStatics();
    engine::testing::TestRuntime rt;
    RegisterAll(rt.GetRuntime().Types());
    // One floor round the origin, so the props find their floor when they order themselves.
    GameObject* floor = rt.Scene().Object("World/Floor0");
    auto* cam = rt.Scene().Add<CameraControll>("World/Camera", [&](CameraControll& c) {
        c.m_FloorRects = {Rect{-50, -50, 100, 100}};
        c.m_FloorObjects = {Ref<GameObject>(floor)};
    });
    App* app = rt.Scene().Inactive("World/App")->AddComponent<App>();  // a root without its buttons
    app->m_Camera = cam;
    App::_Instance = app;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(rt.AssetRoot() + "/resources/Props/Kitchen")) {
        std::string name = "Props/Kitchen/" + entry.path().stem().string();
        SCOPED_TRACE(name);
        GameObject* t = Resources::Load(name);
        ASSERT_NE(t, nullptr) << rt.LogText();
        EXPECT_NE(Instantiate(t, floor->GetTransform()), nullptr);
        ++count;
    }
    EXPECT_GT(count, 0);
    rt.Frame();
    EXPECT_FALSE(rt.HasLog("", LogSeverity::Error)) << rt.LogText();
    ResetWorldStatics();
}

INSTANTIATE_TEST_SUITE_P(
    Kitchen, SceneRules,
    ::testing::Values(
        Rule{"MachineWithoutIntake", R"({"type":"BoxCollider2D"},{"type":"FoodExchanger"})",
             R"({"name":"Particle_flow"},{"name":"Particle"},{"name":"CreatePosition"})", "missing required child \"DestroyPosition\""},
        Rule{"MachineWithoutSteam", R"({"type":"FoodExchanger"})",
             R"({"name":"Particle_flow"},{"name":"DestroyPosition"},{"name":"CreatePosition"})", "missing required child \"Particle\""},
        Rule{"OvenWithoutFire", R"({"type":"AudioSource"},{"type":"SnapperHolder"},{"type":"PicaBake","fields":{"m_Snapper":{"ref":"Room/Prop","component":"SnapperHolder"}}})",
             "", "missing required field \"m_Flames\""},
        Rule{"OvenWithoutSound", R"({"type":"ParticleSystem"},{"type":"FlameResizer"},{"type":"SnapperHolder"},{"type":"PicaBake","fields":{"m_Flames":{"ref":"Room/Prop","component":"FlameResizer"},"m_Snapper":{"ref":"Room/Prop","component":"SnapperHolder"},"m_Particle":{"ref":"Room/Prop","component":"ParticleSystem"}}})", "", "missing required component AudioSource"},
        Rule{"KetchupWithoutSquirt", R"({"type":"Tomato"})", "", "missing required child \"Particle\""},
        Rule{"RollingPinWithoutDust", R"({"type":"RollingPin"})", "", "missing required child \"Particle\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
