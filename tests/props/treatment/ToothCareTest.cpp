/*
 * Drags pills, plain food, a toothbrush and a toothpaste tube through a running PropsWorld and
 * checks what each one changes. The eating cases bring a food to the mouth of a sick character and
 * read its sickness twice, which tells a cure on arrival from one after the eating sound. The
 * brush tests count held time across several presses and move the tube onto the brush with and
 * without paste. Step lengths are tied to the delays of the props, so changing one can move a
 * check to the wrong side of an event.
 */
#include "../medical_kit/PropsWorld.h"

#include "props/medical_kit/MedsPill.h"
#include "props/treatment/MouthOpen.h"
#include "props/treatment/ToothBrush.h"
#include "props/treatment/Toothpaste.h"

#include "engine/core/Time.h"

#include <optional>

using namespace engine;

namespace {

class ToothCare : public PropsWorld {
protected:
    // The shipped character at the origin, sick with `sick`.
    Character* Patient(ConditionType sick) {
        GameObject* g = Make("World/Characters/Character", {0, 0, 0});
        g->GetComponent<SickMode>()->m_SickType = sick;
        // The condition is set before these frames run, so whatever the character does in them
        // already sees it.
        rt.Frames(2);
        return g->GetComponent<Character>();
    }
    static MouthOpen* Mouth(Character* c) {
        return c->GetTransform()->Find("Body1/Spine1/Spine2/Spine3/MouthTrigger")->GetGameObject()->GetComponent<MouthOpen>();
    }
    // A food on the ground at x = 3: a pill of `heals`, or plain food.
    GameObject* Food(std::optional<ConditionType> heals) {
        GameObject* g = Obj("World/Floor0/Food");
        g->SetTag("Food");
        g->GetTransform()->SetPosition({3, 0.1f, 0});
        g->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
        g->AddComponent<ObjectBottom>()->m_Center = {0, -0.1f, 0};
        g->AddComponent<GravityObject>();
        // With an empty `heals` the component is left off, and the same object serves as plain
        // food.
        if (heals) g->AddComponent<MedsPill>()->m_HealType = *heals;
        rt.Frames(2);
        return g;
    }
};

struct EatCase {
    const char* name;
    bool pressed;                         // carried in (else dropped in)
    std::optional<ConditionType> pill;    // none: plain food
    bool eatClip;                         // the character has an "Eat" sound
    bool eaten;
    bool curedWhenItArrives;              // right when the glide into the mouth ends
    bool curedAfterTheSound;
};

class Eating : public ToothCare, public ::testing::WithParamInterface<EatCase> {};

TEST_P(Eating, FoodIsEatenAndAPillCuresItsCondition) {
    const EatCase& c = GetParam();
    Character* patient = Patient(ConditionType::Flu);
    if (!c.eatClip) patient->m_EmotionSound[size_t(ExpressionType::Eat)].m_Sounds.clear();
    GameObject* food = Food(c.pill);
    // An eaten food is destroyed, so its end is read through this reference and not through the
    // raw pointer.
    Ref<GameObject> foodRef(food);
    Vector3 mouth = Mouth(patient)->GetTransform()->GetPosition();
    if (c.pressed) Press(food);
    DragTo(food, mouth);
    rt.Step(0.45f);
    // Carried in, the mouth opens 0.4 s after the food arrived.
    EXPECT_EQ(patient->m_CurrentEmotion == ExpressionType::Open, c.pressed);
    if (c.pressed) Release(food);
    else rt.Step(0.1f);
    // A pill must not have cured anything yet at this point unless the "Eat" sound list was
    // cleared; the further 1.2 s below covers the sound.
    rt.Step(0.45f);
    EXPECT_EQ(!foodRef.Get(), c.eaten);
    SickMode* sick = patient->m_SickMode();
    EXPECT_EQ(!sick->m_IsSick, c.curedWhenItArrives);
    rt.Step(1.2f);
    EXPECT_EQ(!sick->m_IsSick, c.curedAfterTheSound);
    EXPECT_FALSE(rt.HasLog("Exception", LogSeverity::Error)) << rt.LogText();
}

INSTANTIATE_TEST_SUITE_P(ToothCare, Eating, ::testing::Values(
    EatCase{"DroppedFoodIsIgnored", false, ConditionType::Flu, true, false, false, false},
    EatCase{"PlainFoodIsEaten", true, std::nullopt, true, true, false, false},
    EatCase{"PillCuresWhenTheEatingSoundHasPlayed", true, ConditionType::Flu, true, true, false, true},
    EatCase{"PillOfAnotherConditionCuresNothing", true, ConditionType::BrokenLeg, true, true, false, false},
    EatCase{"WithoutAnEatSoundThePillCuresAtOnce", true, ConditionType::Flu, false, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToothCare, BrushLosesItsPasteAfterFiveSecondsOfOnePressMovingOrNot) {
    GameObject* g = Make("Props/Treatment/ToothBrush", {0, 0.07f, 0});
    rt.Frames(2);
    ToothBrush* brush = g->GetComponent<ToothBrush>();
    auto hold = [&](float seconds) {
        Press(g);
        // Runs on game time and not on a frame count, so the hold lasts at least `seconds`
        // whatever the frame length. ActionStay is called by hand in each frame while the brush
        // stays where it is.
        for (float end = Time::GetTime() + seconds; Time::GetTime() < end;) {
            rt.Frame();
            brush->ActionStay({});
        }
        Release(g);
    };
    hold(4.5f);
    EXPECT_TRUE(brush->m_HasToothpaste);
    // Both presses together last 9 s, well over five, so paste that is still there shows that held
    // time is not added up across presses.
    hold(4.5f);  // a new press starts the count again
    EXPECT_TRUE(brush->m_HasToothpaste);
    Press(g);
    EXPECT_TRUE(g->GetComponent<AudioSource>()->IsEnabled());
    Release(g);
    hold(6.0f);
    EXPECT_FALSE(brush->m_HasToothpaste);
    EXPECT_FALSE(g->GetComponent<AudioSource>()->IsEnabled());
}

TEST_F(ToothCare, TubeLoadsABrushWithoutPasteOnlyAndSqueezesOnce) {
    GameObject* b = Make("Props/Treatment/ToothBrush", {0, 0.07f, 0});
    GameObject* tube = Make("Props/Treatment/Toothpaste", {3, 0.1f, 0});
    rt.Frames(2);
    ToothBrush* brush = b->GetComponent<ToothBrush>();
    const std::string squeeze = Custom(CustomSoundType::Shampoo);

    Press(tube);
    DragTo(tube, b->GetTransform()->GetPosition());
    EXPECT_EQ(Played(squeeze), 0);
    // The tube leaves before the paste is taken off, so that the next drag brings it to the brush
    // anew. EnableToothPaste returns true for a change and false when the brush is already in that
    // state.
    DragTo(tube, {3, 0.1f, 0});
    EXPECT_TRUE(brush->EnableToothPaste(false));
    EXPECT_FALSE(brush->EnableToothPaste(false));
    DragTo(tube, b->GetTransform()->GetPosition());
    EXPECT_TRUE(brush->m_HasToothpaste);
    EXPECT_EQ(Played(squeeze), 1);
    Release(tube);
}

}  // namespace
