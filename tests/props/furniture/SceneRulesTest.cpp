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

// One furniture object "Room/Prop" with the given components and children, beside "Room/Thing" (a box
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
        SceneLoader::LoadSceneJson(nlohmann::json::parse(text), "furniture.json", scene);
        FAIL() << "loaded";
    } catch (const SceneLoadError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("furniture.json: object \"Room/Prop\""), std::string::npos) << msg;
        EXPECT_NE(msg.find(rule.error), std::string::npos) << msg;
    }
    ResetWorldStatics();
}

TEST(FurnitureTemplates, EveryTemplateLoadsCleanAndInstantiates) {
    ResetWorldStatics();
    engine::testing::TestRuntime rt;
    RegisterAll(rt.GetRuntime().Types());
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(rt.AssetRoot() + "/resources/Props/Furniture")) {
        std::string name = "Props/Furniture/" + entry.path().stem().string();
        SCOPED_TRACE(name);
        GameObject* t = Resources::Load(name);
        ASSERT_NE(t, nullptr) << rt.LogText();
        EXPECT_NE(Instantiate(t), nullptr);
        ++count;
    }
    EXPECT_GT(count, 0);
    rt.Frame();
    EXPECT_FALSE(rt.HasLog("", LogSeverity::Error)) << rt.LogText();
    ResetWorldStatics();
}

INSTANTIATE_TEST_SUITE_P(
    Furniture, SceneRules,
    ::testing::Values(
        Rule{"ButtonWithoutRing", R"({"type":"ElevatorButton"})", "", "missing required child \"Outline\""},
        Rule{"FridgeWithoutShelves",
             R"({"type":"BoxCollider2D"},{"type":"TweenRotation"},{"type":"FridgeDoor","fields":{
                 "m_Collider":{"ref":"Room/Prop"},"m_RotateTween":{"ref":"Room/Prop"}}})",
             "", "component FridgeDoor: missing required field \"m_ShelfColliders\""},
        Rule{"DoorsWithoutSwing", R"({"type":"ToggleDoors"})", "",
             "missing required component TweenRotation on the same object"},
        Rule{"DrawerWithoutHolder", R"({"type":"TweenLocalPosition"},{"type":"Drawer"})", "",
             "missing required child \"HoldParent\""},
        Rule{"DrawerOpenWithoutAnimator",
             R"({"type":"DrawerOpen","fields":{"m_InnerHolder":{"ref":"Room/Prop/In"}}})",
             R"({"name":"In","components":[{"type":"PolygonCollider2D"}]})", "missing required component Animator"},
        Rule{"CurtainWithoutScale", R"({"type":"Curtains"})", "", "missing required component TweenScale"},
        Rule{"BlindWithoutParameter", R"({"type":"Animator"},{"type":"Curtains2"})", "",
             "missing required field \"m_StateName\""},
        Rule{"ShelfWithoutSlide", R"({"type":"Shelf"})", "", "missing required component TweenLocalPosition"},
        Rule{"ShelfDoorWithOneCompartment",
             R"({"type":"TweenRotation"},{"type":"ShelvesDoorTwoColl","fields":{"m_Coll1":{"ref":"Room/Thing"}}})", "",
             "missing required field \"m_Coll2\""},
        Rule{"DoubleDoorWithoutPartner",
             R"({"type":"TweenRotation"},{"type":"ShelvesDoubleDoor","fields":{"m_Coll":{"ref":"Room/Thing"}}})", "",
             "missing required field \"m_OtherDoor\""},
        Rule{"GlassDoorWithoutTween", R"({"type":"GlassDoorSound"})", "", "missing required component UITweener"},
        Rule{"RadioWithTwoStations",
             R"({"type":"Radio","fields":{"m_Sounds":["Radio_Station1","Radio_Station2"],"m_Colors":[[1,0,0,1],[0,1,0,1],[0,0,1,1]],
                 "m_SpritesOn":[{"ref":"Room/Prop/A","component":"SpriteRenderer"},{"ref":"Room/Prop/A","component":"SpriteRenderer"},{"ref":"Room/Prop/A","component":"SpriteRenderer"}],
                 "m_SpritesOff":[{"ref":"Room/Prop/A","component":"SpriteRenderer"},{"ref":"Room/Prop/A","component":"SpriteRenderer"},{"ref":"Room/Prop/A","component":"SpriteRenderer"}]}})",
             R"({"name":"A","components":[{"type":"SpriteRenderer"}]})",
             "missing required field \"m_Sounds\" with at least 3 entries"},
        Rule{"LampWithoutLight", R"({"type":"ToggleLamp"})", "", "missing required field \"m_Target\""},
        Rule{"TVWithoutScreen", R"({"type":"TVToggle"})", "", "missing required component TVScreen"},
        Rule{"ScreenWithoutDarkPicture", R"({"type":"TVScreen","fields":{"m_On":{"ref":"Room/Thing"}}})", "",
             "missing required field \"m_Off\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
