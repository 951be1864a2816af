/*
 * Checks the kitchen props as scene data: an object that lacks a required part must fail to load
 * with a message naming that part, and every kitchen template must load and instantiate. The
 * shared work is done by the prop_rules helpers; the table supplies the cases.
 */
#include "tests/props/PropSceneRules.h"

namespace {

using prop_rules::Rule;

class SceneRules : public ::testing::TestWithParam<Rule> {};

TEST_P(SceneRules, AMissingPartIsALoadErrorWithThePath) { prop_rules::ExpectLoadError(GetParam(), "kitchen.json"); }

TEST(KitchenTemplates, EveryTemplateLoadsCleanAndInstantiates) {
    prop_rules::ExpectTemplatesLoadClean("Kitchen", true);
}

// Each Rule holds a test name, the object's components, its children and the expected message. The
// JSON pieces are bare list items without brackets. OvenWithoutSound, for example, fills flames,
// snapper and particle, so the missing AudioSource is what gets reported. The closing lambda uses
// the rule's name as the test name, so names must be unique and made of letters and digits.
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
