/*
 * Presses and releases a sick character and follows its bubble as it grows, stays, shrinks and
 * disappears. Time moves only through rt, so each Step sets the age of the press at which the next
 * check is made.
 */
#include "CharacterFixture.h"

#include "engine/core/SceneError.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// The base class builds the world in its constructor, so SetUp only has to add the patient.
class BubbleTest : public CharacterTest {
protected:
    void SetUp() override {
        patient = AddCharacter("Patient", {0, 0, 0}, ConditionType::BrokenArm);
        rt.Frame();
    }
    // Null has two meanings here: the controller has no entry for the patient, or the entry holds
    // no bubble.
    GameObject* Bubble() {
        SickCharacter* s = bubbles->GetSickCharacter(patient);
        return s ? s->m_Bubble.Get() : nullptr;
    }
    // Needs a live bubble, so check Bubble() first where it may be gone.
    float Scale() { return Bubble()->GetTransform()->GetLocalScale().x; }
    Character* patient = nullptr;
};

TEST_F(BubbleTest, ShortPressGrowsAndShrinksPointEightAfterThePress) {
    Press(patient->GetGameObject());
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_EQ(Bubble()->GetName(), "Bubble2(Clone)");
    rt.Step(0.3f);
    Release(patient->GetGameObject());
    EXPECT_GT(Scale(), 0.0f);
    EXPECT_LT(Scale(), 1.0f);
    rt.Step(0.42f);  // 0.72 s
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Vector3 head = patient->GetTransform()->Find(Character::kHeadPath)->GetPosition();
    EXPECT_EQ(Bubble()->GetTransform()->GetPosition(), head + bubbles->m_Offset);
    rt.Step(0.06f);  // 0.78 s: still shown
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    rt.Step(0.06f);  // 0.84 s: shrinking
    EXPECT_LT(Scale(), 1.0f);
    // At 1.29 s after the press the shrink is over and the bubble is gone.
    rt.Step(0.45f);
    EXPECT_EQ(Bubble(), nullptr);
}

TEST_F(BubbleTest, LongPressShrinksInTheFrameOfItsRelease) {
    Press(patient->GetGameObject());
    // Well past the 0.8 s minimum, so the release has nothing left to wait for.
    rt.Step(2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Release(patient->GetGameObject());
    rt.Frame();
    TweenScale* t = Bubble()->GetComponent<TweenScale>();
    EXPECT_TRUE(t->IsEnabled());
    EXPECT_EQ(t->to, (Vector3{0, 0, 0}));
    rt.Step(0.1f);
    EXPECT_LT(Scale(), 1.0f);
}

TEST_F(BubbleTest, PressDuringTheShrinkGrowsItBack) {
    Press(patient->GetGameObject());
    Release(patient->GetGameObject());
    rt.Step(1.0f);  // shrinking since 0.8 s
    GameObject* shrinking = Bubble();
    ASSERT_NE(shrinking, nullptr);
    EXPECT_LT(Scale(), 1.0f);
    Press(patient->GetGameObject());
    rt.Step(1.0f);
    // The same object must grow back; a second bubble would fail here.
    EXPECT_EQ(Bubble(), shrinking);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Release(patient->GetGameObject());
}

TEST_F(BubbleTest, HealRemovesTheBubbleAndLaterPressesShowNothing) {
    Press(patient->GetGameObject());
    rt.Step(0.5f);
    patient->m_SickMode()->Heal(ConditionType::BrokenArm);
    EXPECT_EQ(bubbles->GetSickCharacter(patient), nullptr);
    Release(patient->GetGameObject());
    rt.Step(0.5f);
    // Searched by name because Bubble() goes through the controller's entry, which healing
    // removed, and would return null even if the object remained.
    EXPECT_EQ(GameObject::Find("Bubble2(Clone)"), nullptr);
    Press(patient->GetGameObject());
    rt.Step(0.3f);
    EXPECT_EQ(GameObject::Find("Bubble2(Clone)"), nullptr);
    Release(patient->GetGameObject());
}

TEST_F(BubbleTest, ConditionWithoutABubbleTemplateIsASceneError) {
    // Keeps indices 0 and 1, so index 2 lies past the end of the list.
    bubbles->m_Bubbles.resize(2);  // none for BrokenArm (2)
    try {
        patient->ActionDown(ScreenOf(patient->GetGameObject()));
        FAIL() << "no SceneError";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("World/App: BubblesController: no bubble for condition 2"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(Bubble(), nullptr);
}

}  // namespace
