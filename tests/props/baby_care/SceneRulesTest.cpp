/*
 * Checks that a ward prop lacking a required part is refused at load time with a message naming
 * that part, and that the ward's templates load and can be instantiated. The rows at the bottom
 * feed the one parameterised test, and the work is done in prop_rules, so a new rule needs only a
 * new row.
 */
#include "tests/props/PropSceneRules.h"

namespace {

using prop_rules::Rule;

// Adds nothing of its own; it gives the rows a suite name to attach to.
class SceneRules : public ::testing::TestWithParam<Rule> {};

TEST_P(SceneRules, AMissingPartIsALoadErrorWithThePath) { prop_rules::ExpectLoadError(GetParam(), "baby_care.json"); }

TEST(BabyCareTemplates, EveryTemplateLoadsCleanAndInstantiates) {
    prop_rules::ExpectTemplatesLoadClean("BabyCare", true);
}

// A row holds the test name, the prop's components, its children (empty for none) and the text
// expected in the error. A row should lack just the part it names: BabyWithoutSnapper brings
// BabyHead/Mouth along, or the missing mouth could be reported instead. References to "Room/Prop"
// point back at the prop itself, which satisfies a field without a second object. The name becomes
// part of the test's name, so it must be unique and use only letters and digits.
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
