/*
 * Checks that furniture set up with a part missing is refused with a message naming that part, and
 * that the furniture templates load and instantiate. The table at the end supplies small JSON
 * snippets, and the parameterised test hands each row to ExpectLoadError, which the gym tests use
 * as well. A change to a prop's required parts or to the wording of a load error therefore has to
 * be matched in the table.
 */
#include "tests/props/PropSceneRules.h"

namespace {

using prop_rules::Rule;

// Holds no state of its own, since a row carries all that its test needs.
class SceneRules : public ::testing::TestWithParam<Rule> {};

TEST_P(SceneRules, AMissingPartIsALoadErrorWithThePath) { prop_rules::ExpectLoadError(GetParam(), "furniture.json"); }

TEST(FurnitureTemplates, EveryTemplateLoadsCleanAndInstantiates) {
    prop_rules::ExpectTemplatesLoadClean("Furniture", false);
}

// A row gives its test name, the component list of the prop under test, extra child objects and
// the text expected in the error. Where a prop needs several things, the row supplies the others
// so that the named one is what is missing: the radio row has three colours and three sprites on
// both sides but two sounds, one short of the three required. A ref such as Room/Prop/In points at
// the child given in the third string.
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
