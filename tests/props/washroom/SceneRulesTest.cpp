/*
 * Checks that washroom and dressing components fail to load when a part they need is absent, with
 * an error that names the part. Each case hands JSON for the components, optional JSON for
 * children and the expected text to one shared check.
 */
#include "tests/props/PropSceneRules.h"

namespace {

using prop_rules::Rule;

class WashroomAndDressingRules : public ::testing::TestWithParam<Rule> {};

// The test body is the same for all cases, so a new rule needs just another entry in the table
// below.
TEST_P(WashroomAndDressingRules, AMissingPartIsALoadErrorWithThePath) { prop_rules::ExpectLoadError(GetParam(), "rooms.json"); }

// A case supplies the other required parts, so that the tested one is what the error reports. The
// door gets its collider, tween, floor and trash but no seat; the bin has "MovePosition" but not
// "MovePosition2"; the body cast has its head, both hands and the left foot, which leaves
// "Parts/RightFoot".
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
