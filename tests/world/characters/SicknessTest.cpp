/*
 * Checks how a sick character looks, what heals it and what follows the heal. A condition given to
 * AddCharacter shows after the first frame as animator values, a limb indicator and a bubble
 * entry. Heal clears all of that within the call if the kind matches, then runs a timed sequence:
 * sparkles with a sound, and a smile at the end. The tests therefore run a frame before they look
 * at a patient, check the immediate effects without stepping, and step time for the rest.
 */
#include "CharacterFixture.h"

#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr const char* kRightArm = "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1";

class SicknessTest : public CharacterTest {};

TEST_F(SicknessTest, OnlyTheMatchingConditionHeals) {
    struct Case {
        const char* name;
        ConditionType sick;
        bool healedByCast;
    };
    const Case cases[] = {{"FluStaysSick", ConditionType::Flu, false},
                          {"BrokenLegRightHealed", ConditionType::BrokenLegRight, true},
                          {"BrokenArmHealed", ConditionType::BrokenArm, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character* ch = AddCharacter("Patient" + std::to_string(n), {float(n) * 3, 0, 0}, c.sick);
        ++n;
        rt.Frame();
        SickMode* s = ch->m_SickMode();
        ASSERT_TRUE(s->m_IsSick);
        // A cast garment tries each fracture in turn.
        for (ConditionType t : {ConditionType::BrokenArm, ConditionType::BrokenArmRight, ConditionType::BrokenLeg,
                                ConditionType::BrokenLegRight})
            s->Heal(t);
        EXPECT_EQ(s->m_IsSick, !c.healedByCast);
        // SickIndex is the condition's number less one, and -1 when healthy.
        EXPECT_EQ(ch->m_Animator->GetInteger("SickIndex"), c.healedByCast ? -1 : int(c.sick) - 1);
    }
}

TEST_F(SicknessTest, SickLookShownAtStartAndClearedByTheHeal) {
    Character* ch = AddCharacter("Patient", {0, 0, 0}, ConditionType::BrokenArmRight);
    rt.Frame();
    Transform* indicator = ch->GetTransform()->Find(std::string(kRightArm) + "/IndicatorRightArm");
    EXPECT_TRUE(indicator->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(ch->m_Animator->GetInteger("SickIndex"), 5);
    EXPECT_EQ(ch->m_EmotionsPlayer()->GetFloat("Sickness"), 1.0f);
    EXPECT_TRUE(ch->m_EyeAnimator()->GetBool("InverseBlinking"));
    ASSERT_NE(bubbles->GetSickCharacter(ch), nullptr);

    // No frame runs between this call and the checks below, so the whole look has to be cleared
    // inside Heal and not by a later update.
    ch->m_SickMode()->Heal(ConditionType::BrokenArmRight);
    EXPECT_FALSE(ch->m_SickMode()->m_IsSick);  // at once, before the sparkles
    EXPECT_FALSE(indicator->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(ch->m_Animator->GetInteger("SickIndex"), -1);
    EXPECT_EQ(ch->m_Animator->GetInteger("IdleIndex"), ch->m_IdleIndex);
    EXPECT_EQ(ch->m_EmotionsPlayer()->GetFloat("Sickness"), 0.0f);
    EXPECT_FALSE(ch->m_EyeAnimator()->GetBool("InverseBlinking"));
    EXPECT_EQ(bubbles->GetSickCharacter(ch), nullptr);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 1);
}

TEST_F(SicknessTest, HealSparklesUnderTheHurtLimbThenTheSmile) {
    Character* ch = AddCharacter("Patient", {0, 0, 0}, ConditionType::BrokenArmRight);
    rt.Frame();
    Transform* arm = ch->GetTransform()->Find(kRightArm);
    // Counted first because the arm already has children, such as the indicator. The sparkles are
    // appended, so they are found at this index.
    const int before = arm->GetChildCount();
    ch->m_SickMode()->Heal(ConditionType::BrokenArmRight);
    const float healedAt = Time::GetTime();
    // The first wait is 0.3 s: nothing at 0.28 s, sparkles and sound by 0.32 s.
    rt.Step(0.28f);
    EXPECT_EQ(arm->GetChildCount(), before);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::Bling)), 0);
    rt.Step(0.04f);
    ASSERT_EQ(arm->GetChildCount(), before + 1);
    Transform* sparkles = arm->GetChild(before);
    EXPECT_EQ(sparkles->GetName(), "Particle2(Clone)");  // MagicDustRed
    EXPECT_EQ(sparkles->GetLocalPosition(), (Vector3{0, 0, -0.5f}));
    EXPECT_EQ(sparkles->GetLocalScale(), (Vector3{0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(OneShots(Custom(CustomSoundType::Bling)), 1);

    rt.Step(0.74f);  // 1.06 s after the heal
    EXPECT_EQ(ch->m_CurrentEmotion, ExpressionType::Neutral);
    // Three waits of 0.3, 0.5 and 0.3 s: each resumes at the first frame past its end.
    while (ch->m_CurrentEmotion != ExpressionType::Smile && Time::GetTime() - healedAt < 2) rt.Frame();
    EXPECT_GE(Time::GetTime() - healedAt, 1.1f - 1e-3f);
    // Each of the three waits can overrun by up to a frame, so the total of 1.1 s is allowed four
    // frames of slack.
    EXPECT_LE(Time::GetTime() - healedAt, 1.1f + 4 * rt.GetFrameTime());
    EXPECT_EQ(ch->m_CurrentEmotion, ExpressionType::Smile);
    EXPECT_TRUE(ch->m_EmotionsPlayer()->GetCurrentAnimatorStateInfo(0).IsName("Smile"));
    // The sparkles came at about 0.3 s and live 2 s, so they end near 2.3 s; this step reaches at
    // least 2.4 s.
    rt.Step(1.3f);  // the sparkles lived 2 s
    EXPECT_EQ(arm->GetChildCount(), before);
}

TEST_F(SicknessTest, HealingTwiceOrWithTheWrongKindDoesNothingMore) {
    Character* ch = AddCharacter("Patient", {0, 0, 0}, ConditionType::Flu);
    rt.Frame();
    SickMode* s = ch->m_SickMode();
    s->Heal(ConditionType::None);
    s->Heal(ConditionType::TeethAche);
    EXPECT_TRUE(s->m_IsSick);
    s->Heal(ConditionType::Flu);
    // Lets the first heal's 1.1 s sequence finish, so a second sound would have to come from the
    // second call.
    rt.Step(2);
    s->Heal(ConditionType::Flu);
    rt.Step(2);
    EXPECT_FALSE(s->m_IsSick);
    // The kind stays stored after the heal, so the second call still matches it. m_IsSick is what
    // stops a repeat, and each sound is counted once.
    EXPECT_EQ(s->m_SickType, ConditionType::Flu);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 1);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::Bling)), 1);
}

TEST_F(SicknessTest, ReenablingASickCharacterRestoresItsLook) {
    Character* ch = AddCharacter("Patient", {0, 0, 0}, ConditionType::TeethAche);
    rt.Frame();
    ch->GetGameObject()->SetActive(false);  // deactivation resets the animators to their defaults
    // The checks follow without a frame, so enabling itself has to write the sick values back into
    // the animators.
    ch->GetGameObject()->SetActive(true);
    EXPECT_EQ(ch->m_Animator->GetInteger("SickIndex"), 4);
    EXPECT_TRUE(ch->m_EyeAnimator()->GetBool("InverseBlinking"));
    EXPECT_EQ(ch->m_EmotionsPlayer()->GetFloat("Sickness"), 1.0f);
}

TEST_F(SicknessTest, CharacterWithoutSickModeIsHealthyAndShowsNoBubble) {
    // The last argument leaves SickMode off, so the press must cope with a character that has
    // none.
    Character* ch = AddCharacter("Visitor", {0, 0, 0}, ConditionType::None, false);
    rt.Frame();
    Press(ch->GetGameObject());
    rt.Step(0.5f);
    EXPECT_TRUE(bubbles->m_Characters.empty());
    Release(ch->GetGameObject());
}

}  // namespace
