#include "../medical_kit/PropsWorld.h"

#include "engine/core/Time.h"
#include "props/treatment/DentistChairHeight.h"
#include "props/treatment/DentistChairSnapper.h"
#include "props/treatment/DentistDrill.h"

using namespace engine;

namespace {

class Dentist : public PropsWorld {
protected:
    // Holds `g` for `seconds` of frames with its hold step, the finger at `at`.
    void Hold(InteractableObject* g, float seconds, Vector3 at) {
        Vector3 screen = Camera::GetMain()->WorldToScreenPoint(at);
        for (float end = Time::GetTime() + seconds; Time::GetTime() < end - 1e-4f;) {
            rt.Frame();
            g->ActionStay(screen);
        }
    }
};

struct DrillCase {
    const char* name;
    ConditionType sick;
    std::vector<float> holds;  // seconds at the head; between two holds the drill leaves the head
    bool healed;
};

class DrillHeals : public Dentist, public ::testing::WithParamInterface<DrillCase> {};

TEST_P(DrillHeals, OnlyAToothacheAfterMoreThanOneAndAHalfSecondsInOneVisit) {
    const DrillCase& c = GetParam();
    GameObject* patient = Make("World/Characters/Character", {0, 0, 0});
    patient->GetComponent<SickMode>()->m_SickType = c.sick;
    GameObject* drill = Make("Props/Treatment/DentistDrill", {4, 2, 0});
    rt.Frames(2);
    DentistDrill* d = drill->GetComponent<DentistDrill>();
    Vector3 head = patient->GetTransform()->Find(std::string(Character::kHeadPath) + "/HatTrigger")->GetPosition();
    Press(drill);
    for (size_t i = 0; i < c.holds.size(); ++i) {
        if (i > 0) {
            DragTo(drill, {4, 2, 0});
            EXPECT_EQ(d->m_Head.Get(), nullptr);
        }
        DragTo(drill, head);
        ASSERT_NE(d->m_Head.Get(), nullptr);
        Hold(d, c.holds[i], head);
    }
    EXPECT_EQ(!patient->GetComponent<SickMode>()->m_IsSick, c.healed);
    Release(drill);
    rt.Step(1.0f);
    // Let go, the drill glides back where it started.
    EXPECT_NEAR(drill->GetTransform()->GetPosition().x, 4, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Dentist, DrillHeals, ::testing::Values(
    DrillCase{"JustUnderTheTimeHealsNothingYet", ConditionType::TeethAche, {1.48f}, false},
    DrillCase{"JustOverTheTimeHeals", ConditionType::TeethAche, {1.52f}, true},
    DrillCase{"AnotherConditionNeverHeals", ConditionType::Flu, {4.0f}, false},
    DrillCase{"LeavingTheHeadRestartsTheCount", ConditionType::TeethAche, {1.0f, 1.0f}, false},
    DrillCase{"ASecondLongVisitHeals", ConditionType::TeethAche, {1.0f, 1.6f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dentist, SeatStopsAtItsEndAndTheNextPressGoesBack) {
    GameObject* chair = Make("Props/Treatment/DentistChair", {0, 0, 0});
    rt.Frames(2);
    GameObject* button = chair->GetTransform()->Find("HeightButton")->GetGameObject();
    DentistChairHeight* h = button->GetComponent<DentistChairHeight>();
    using D = DentistChairHeight::MoveDirection;
    ASSERT_EQ(h->m_MovingDirection, D::Up);
    Press(button);
    Hold(h, 1.0f, button->GetTransform()->GetPosition());  // 0.1 at 0.3 per second: the end after ~0.34 s
    EXPECT_EQ(h->m_MovingDirection, D::None);
    EXPECT_EQ(h->m_NextDirection, D::Down);
    EXPECT_LT(h->m_Value, 0.0f);
    EXPECT_GT(h->m_Value, -0.3f * Time::GetDeltaTime() - 1e-4f);  // overshoots by at most one step
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 1);
    float atEnd = h->m_Value;
    // Still held at the end: nothing moves.
    Hold(h, 0.5f, button->GetTransform()->GetPosition());
    EXPECT_EQ(h->m_Value, atEnd);

    rt.Step(1.0f);
    Release(button);  // a long press: direction taken over, no steps
    EXPECT_EQ(h->m_MovingDirection, D::Down);
    EXPECT_EQ(h->m_Value, atEnd);

    // Down now; a tap moves ten steps.
    Press(button);
    Release(button);
    rt.Frames(12);
    EXPECT_NEAR(h->m_Value, atEnd + 10 * 0.3f * Time::GetDeltaTime(), 1e-4f);
    EXPECT_FALSE(button->GetComponent<AudioSource>()->IsPlaying());

    // A tap past the end: its first step is the end stop, the other nine go the new way.
    h->m_MovingDirection = D::Up;
    h->m_Value = -0.001f;
    Press(button);
    Release(button);
    rt.Frames(12);
    EXPECT_EQ(h->m_MovingDirection, D::Down);
    EXPECT_NEAR(h->m_Value, -0.001f + 9 * 0.3f * Time::GetDeltaTime(), 1e-4f);
}

}  // namespace
