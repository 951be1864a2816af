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

// One baby-ward object "Room/Prop" with the given components and children, beside "Room/Thing" (a box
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
        SceneLoader::LoadSceneJson(nlohmann::json::parse(text), "baby_care.json", scene);
        FAIL() << "loaded";
    } catch (const SceneLoadError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("baby_care.json: object \"Room/Prop\""), std::string::npos) << msg;
        EXPECT_NE(msg.find(rule.error), std::string::npos) << msg;
    }
    ResetWorldStatics();
}

TEST(BabyCareTemplates, EveryTemplateLoadsCleanAndInstantiates) {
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
    for (const auto& entry : std::filesystem::directory_iterator(rt.AssetRoot() + "/resources/Props/BabyCare")) {
        std::string name = "Props/BabyCare/" + entry.path().stem().string();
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
    BabyCare, SceneRules,
    ::testing::Values(
        Rule{"BabyWithoutMouth", R"({"type":"Animator"},{"type":"Baby"},{"type":"Snapper"})", "",
             "missing required child \"BabyHead/Mouth\""},
        Rule{"BabyWithoutSnapper", R"({"type":"Animator"},{"type":"Baby"})",
             R"({"name":"BabyHead","children":[{"name":"Mouth"}]})", "missing required component Snapper"},
        Rule{"MouthWithoutBaby", R"({"type":"BabyMouth"})", "", "missing required field \"m_Baby\""},
        Rule{"DiaperSlotWithoutBaby", R"({"type":"DiapersSnapperHolder"})", "", "missing required field \"m_Baby\""},
        Rule{"PampersSlotWithoutBaby", R"({"type":"PampersSnapperHolder"})", "", "missing required field \"m_Baby\""},
        Rule{"MouthSlotWithoutBaby", R"({"type":"SootherSnapperHolder"})", "", "missing required field \"m_Baby\""},
        Rule{"BathBabySlotWithoutPartner", R"({"type":"BabyBathSnapperHolder"})", "", "missing required field \"m_Other\""},
        Rule{"BathCharacterSlotWithoutPartner", R"({"type":"BathAnimationSnapperHolder"})", "",
             "missing required field \"m_Other\""},
        Rule{"WaterWithoutSound", R"({"type":"BabyBathInteraction"})", "", "missing required component AudioSource"},
        Rule{"IncubatorSlotWithoutLid", R"({"type":"IncubatorSnapperHolder"})", "", "missing required field \"m_Lid\""},
        Rule{"LidWithoutHolder",
             R"({"type":"Animator"},{"type":"BoxCollider2D"},{"type":"IncubatorLid","fields":{"m_Collider":{"ref":"Room/Prop","component":"BoxCollider2D"}}})",
             "", "missing required field \"m_Holder\""},
        Rule{"DiaperWithoutPackedLook", R"({"type":"Snapper"},{"type":"Diapers"})", R"({"name":"Pressed"})",
             "missing required child \"Packed\""},
        Rule{"SootherWithoutSucking", R"({"type":"SootherMount"})", "", "missing required field \"m_Tween\""},
        Rule{"TowelWithoutEffect", R"({"type":"AudioSource"},{"type":"Towel","fields":{"m_CleanSound":{"ref":"Room/Prop","component":"AudioSource"}}})",
             "", "missing required field \"m_Particle\""},
        Rule{"TowelLooksWithoutFoldedLook", R"({"type":"GravityObject"},{"type":"TowelSnapper"})", R"({"name":"Pressed"})",
             "missing required child \"Ground\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
