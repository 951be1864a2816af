#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/AudioComponents.h"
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

#include <ostream>
#include <string>

using namespace engine;

namespace {

// One object "Room/Prop" with the given components and children, beside "Room/Thing" (a box collider).
struct Rule {
    const char* name;
    const char* components;  // JSON list items
    const char* children;    // JSON list items
    const char* error;
};
void PrintTo(const Rule& r, std::ostream* os) { *os << r.name; }

class WashroomAndDressingRules : public ::testing::TestWithParam<Rule> {};

TEST_P(WashroomAndDressingRules, AMissingPartIsALoadErrorWithThePath) {
    ResetWorldStatics();
    engine::testing::TestRuntime rt;
    TypeRegistry& types = rt.GetRuntime().Types();
    RegisterPhysicsComponents(types);
    RegisterRenderComponents(types);
    RegisterCameraComponents(types);
    RegisterAnimationComponents(types);
    RegisterAudioComponents(types);
    RegisterWorldComponents(types);
    RegisterPropsComponents(types);
    const Rule& rule = GetParam();
    std::string text = std::string(R"({"objects":[{"name":"Room","children":[)") +
                       R"({"name":"Thing","components":[{"type":"BoxCollider2D"}]},)" +
                       R"({"name":"Prop","components":[)" + rule.components + R"(],"children":[)" + rule.children +
                       "]}]}]}";
    Scene scene = SceneManager::CreateScene("Fixture");
    try {
        SceneLoader::LoadSceneJson(nlohmann::json::parse(text), "rooms.json", scene);
        FAIL() << "loaded";
    } catch (const SceneLoadError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("rooms.json: object \"Room/Prop\""), std::string::npos) << msg;
        EXPECT_NE(msg.find(rule.error), std::string::npos) << msg;
    }
    ResetWorldStatics();
}

INSTANTIATE_TEST_SUITE_P(
    Props, WashroomAndDressingRules,
    ::testing::Values(
        Rule{"DoorWithoutSeat",
             R"({"type":"TweenRotation"},{"type":"WCDoor","fields":{"m_Collider":{"ref":"Room/Thing"},"m_RotateTween":{"ref":"Room/Prop"},
                 "m_WCFloor":{"ref":"Room/Thing"},"m_WCTrash":{"ref":"Room/Thing"}}})",
             "", "component WCDoor: missing required field \"m_WCSeat\""},
        Rule{"SeatWithoutDoor", R"({"type":"SnapperToiletSeat"})", "", "missing required field \"m_Door\""},
        Rule{"LightWithoutDarkness",
             R"({"type":"WCLight","fields":{"m_spriteOn":{"ref":"Room/Thing"},"m_spriteOff":{"ref":"Room/Thing"}}})", "",
             "missing required field \"m_Darkness\""},
        Rule{"LidWithoutAnimator",
             R"({"type":"WCToiletToggle","fields":{"m_Collider":{"ref":"Room/Thing"},"m_Snapper":{"ref":"Room/Thing"}}})", "",
             "missing required component Animator"},
        Rule{"FlushWithoutWater", R"({"type":"WC_Flush"})", "", "missing required field \"m_WaterL\""},
        Rule{"SinkWithoutWater", R"({"type":"WC_Sink"})", "", "missing required field \"m_Water\""},
        Rule{"DryerWithoutWind", R"({"type":"HandDryer"})", "", "missing required field \"m_Wind\""},
        Rule{"BinWithoutBottom", R"({"type":"RecyclingBin"})", R"({"name":"MovePosition"})",
             "missing required child \"MovePosition2\""},
        Rule{"BroomWithoutSound", R"({"type":"Broom"})", "", "missing required component AudioSource"},
        Rule{"LegCastWithoutFoot", R"({"type":"LegCastMount"})", "", "missing required child \"Cast_Leg_R2\""},
        Rule{"BandageWithoutRenderer", R"({"type":"BandageMount"})", "", "missing required component SpriteRenderer"},
        Rule{"BodyCastWithoutAFoot", R"({"type":"CastClothesSnapper"})",
             R"({"name":"Parts","children":[{"name":"Head"},{"name":"LeftHand"},{"name":"RightHand"},{"name":"LeftFoot"}]})",
             "missing required child \"Parts/RightFoot\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
