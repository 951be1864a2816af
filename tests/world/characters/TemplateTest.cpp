/*
 * Checks the real character, treatment, effect and prop templates by loading them through
 * Resources and, where behaviour matters, running them on a floor. SetUp fills the type registry
 * first, then Make loads a template and instantiates it as a child of the floor. After two frames
 * the tests read the wired-up references or play a drag with Press, DragTo and Release. Some tests
 * stop at loading and just check that the asset or a component on it is there.
 */
#include "CharacterFixture.h"

#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "props/RegisterPropsComponents.h"
#include "world/characters/PlaceSameObjetOnAnother.h"

using namespace engine;

namespace {

// The shipped templates load, instantiate onto a floor and start cleanly.
class TemplateTest : public CharacterTest {
protected:
    // Runs before each test body, so the types are registered by the time the first template is
    // loaded.
    void SetUp() override {
        TypeRegistry& types = rt.GetRuntime().Types();
        RegisterPhysicsComponents(types);
        RegisterRenderComponents(types);
        RegisterCameraComponents(types);
        RegisterUiComponents(types);
        RegisterAudioComponents(types);
        RegisterAnimationComponents(types);
        RegisterWorldComponents(types);
        // The character rig carries the mouth receivers of the props layer.
        RegisterPropsComponents(types);
    }
    // The check on the loaded template is not fatal, so a failed load is reported with the log and
    // null is returned. A caller that goes on to use the object has to assert on it first, as the
    // first test does.
    GameObject* Make(const std::string& path, Vector3 at) {
        GameObject* t = Resources::Load(path);
        EXPECT_NE(t, nullptr) << path << "\n" << rt.LogText();
        if (!t) return nullptr;
        return Instantiate(t, at, Quaternion::identity(), floor->GetTransform());
    }
};

TEST_F(TemplateTest, CharacterFindsItsRigAndShowsItsCondition) {
    GameObject* g = Make("World/Characters/Character", {0, 0, 0});
    ASSERT_NE(g, nullptr);
    // Set before the first frame, so the character starts up already having this condition.
    g->GetComponent<SickMode>()->m_SickType = ConditionType::BrokenArmRight;
    rt.Frames(2);
    Character* c = g->GetComponent<Character>();
    ASSERT_TRUE(c->m_RightTrigger && c->m_LeftTrigger && c->m_BodyTrigger && c->m_MouthParticle);
    EXPECT_EQ(c->m_RightTrigger->m_Parent.Get(), c);
    EXPECT_EQ(c->m_Animator->GetInteger("SickIndex"), 5);
    // The path is matched by child names, so the spaces and the trailing 1 in the arm names belong
    // to it. Renaming a bone in the template breaks this lookup.
    EXPECT_TRUE(g->GetTransform()
                    ->Find("Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/IndicatorRightArm")
                    ->GetGameObject()
                    ->IsActiveSelf());
    EXPECT_NE(bubbles->GetSickCharacter(c), nullptr);
    // Receivers sit behind their character, so a touch on the body reaches the character.
    EXPECT_GT(c->m_RightTrigger->GetTransform()->GetPosition().z, g->GetTransform()->GetPosition().z);
    EXPECT_FALSE(rt.HasLog("", LogSeverity::Error)) << rt.LogText();
    EXPECT_FALSE(rt.HasLog("unknown", LogSeverity::Warning)) << rt.LogText();
}

TEST_F(TemplateTest, EveryConditionHasItsBubbleAndTreatment) {
    const char* conditions[] = {"Flu", "BrokenArm", "BrokenLeg", "BrokenHead", "TeethAche", "BrokenArmRight", "BrokenLegRight"};
    // A missing bubble is reported and the loop goes on, so one run lists each one that fails.
    for (const char* c : conditions)
        EXPECT_NE(Resources::Load(std::string("World/Effects/Bubble_") + c), nullptr) << c;
    for (const char* t : {"Sling", "SlingLeft", "CastLeft", "CastRight", "Bandage", "ToothGel", "Syrup"}) {
        GameObject* g = Resources::Load(std::string("World/Treatments/Treatment_") + t);
        // Fatal, unlike the bubble check, because the next line reads a component from the loaded
        // object.
        ASSERT_NE(g, nullptr) << t;
        EXPECT_NE(g->GetComponent<MountRefactor>()->m_HealingType, ConditionType::None) << t;
    }
    for (const char* p : {"ClothesWear", "MagicDust", "MagicDustRed", "WaterEffect", "PackOpen", "GiftOpen"})
        EXPECT_NE(Resources::Load(std::string("World/Effects/Particle_") + p), nullptr) << p;
}

TEST_F(TemplateTest, SlingHealsTheRightArmOfTheShippedCharacter) {
    GameObject* g = Make("World/Characters/Character", {0, 0, 0});
    g->GetComponent<SickMode>()->m_SickType = ConditionType::BrokenArmRight;
    GameObject* sling = Make("World/Treatments/Treatment_Sling", {5, 0.25f, 0});
    rt.Frames(2);
    Character* c = g->GetComponent<Character>();
    // Fetched after the two frames, because the character's trigger references are filled in while
    // it starts up.
    CharacterTrigger* hand = c->m_RightTrigger.Get();
    Press(sling);
    DragTo(sling, hand->GetTransform()->GetPosition());
    Release(sling);
    EXPECT_EQ(sling->GetTransform()->GetParent(), hand->GetTransform());
    // Healing is visible directly after Release, with no further frame.
    EXPECT_FALSE(c->m_SickMode()->m_IsSick);
    // Mounted in front of the character: a touch there reaches the sling.
    EXPECT_LT(sling->GetTransform()->GetPosition().z, g->GetTransform()->GetPosition().z);
}

TEST_F(TemplateTest, PropsLoadAndStack) {
    for (const char* p : {"World/Props/Bed", "World/Props/Tray", "World/Props/Cup", "World/Props/Gift1",
                          "World/Props/Gift2", "World/Props/Gift3"})
        EXPECT_NE(Resources::Load(p), nullptr) << p << "\n" << rt.LogText();
    GameObject* a = Make("World/Props/Plate", {-6, 0, 0});
    GameObject* b = Make("World/Props/Plate", {-3, 0, 0});
    a->SetName("Plate1");
    b->SetName("Plate2");
    rt.Frames(2);
    Press(b);
    // Releases the second plate 0.1 to the right of and 0.1 above the spot where the first was
    // made, which is near enough to stack but not exact.
    DragTo(b, {-5.9f, 0.1f, 0});
    Release(b);
    // Gives the stacked plate half a second to settle. Its height is then 0.14, not the 0.1 at
    // which it was released.
    rt.Step(0.5f);
    EXPECT_EQ(b->GetTransform()->GetParent(), a->GetTransform());
    EXPECT_NEAR(b->GetTransform()->GetPosition().y, 0.14f, 1e-3f);
}

}  // namespace
