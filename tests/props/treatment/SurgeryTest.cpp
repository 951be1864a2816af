/*
 * Checks the surgery's lamp, laser and bed together, and the dental X-ray on its own. The laser
 * tests lay a patient on the bed, steer the lamp over the head or away from it, and let time pass;
 * the laser's timer and the patient's illness show what was counted. The X-ray test watches the
 * camera's picture and the active render target instead.
 */
#include "../medical_kit/PropsWorld.h"

#include "engine/render/RenderTexture.h"
#include "props/treatment/Dentist_Xray.h"
#include "props/treatment/LaserHeal.h"
#include "props/treatment/SurgeryBedSnapper.h"
#include "props/treatment/SurgeryLamp.h"

using namespace engine;

namespace {

// The shipped surgery at the origin with a patient laid on its bed.
class Surgery : public PropsWorld {
protected:
    void Build(ConditionType sick, bool isSick = true) {
        room = Make("Props/Treatment/Surgery", {0, 0, 0});
        patient = Make("World/Characters/Character", {-4, 0, 0});
        patient->GetComponent<SickMode>()->m_SickType = sick;
        rt.Frames(2);
        // Cured only after the two start frames, and before the patient reaches the bed.
        if (!isSick) patient->GetComponent<SickMode>()->m_IsSick = false;
        room->GetTransform()->Find("Bed")->GetGameObject()->GetComponent<SurgeryBedSnapper>()->SimulateSnap(patient);
        rt.Step(0.6f);
        lamp = room->GetTransform()->Find("Lamp")->GetGameObject()->GetComponent<SurgeryLamp>();
        laser = room->GetTransform()->Find("Laser")->GetGameObject()->GetComponent<LaserHeal>();
        // Switched on last, after the patient has settled on the bed.
        lamp->m_On = true;
    }
    // The lamp over the head (spot at x -0.8) or away from it (x 0.9).
    void Aim(bool atHead) {
        // Only the lamp is moved; the frame that follows lets the spot catch up, and it counts
        // towards the laser time too.
        lamp->GetTransform()->SetPosition({atHead ? -0.8f : 0.9f, 4.3f, -0.2f});
        rt.Frame();
    }
    bool Sick() { return patient->GetComponent<SickMode>()->m_IsSick; }

    // Null until Build has run, so a test that uses these must call it first.
    GameObject* room = nullptr;
    GameObject* patient = nullptr;
    SurgeryLamp* lamp = nullptr;
    LaserHeal* laser = nullptr;
};

TEST_F(Surgery, LaserTimeAddsUpAcrossVisitsToTheHead) {
    Build(ConditionType::BrokenHead);
    Aim(true);
    rt.Step(1.0f);
    Aim(false);
    rt.Step(2.0f);  // away: the time is kept
    lamp->m_On = false;
    Aim(true);
    rt.Step(1.0f);  // off: nothing counts
    EXPECT_TRUE(Sick());
    lamp->m_On = true;
    // 1.0 s and 0.6 s over the head add up to 1.6 s, enough to heal. Had the time away cleared the
    // timer, 0.6 s would be too little.
    rt.Step(0.6f);
    EXPECT_FALSE(Sick());
}

TEST_F(Surgery, AnotherConditionGetsAHealCallThatRestartsTheTime) {
    Build(ConditionType::Flu);
    Aim(true);
    rt.Step(1.55f);
    EXPECT_TRUE(Sick());
    // After 1.55 s the timer would be far above 0.1 if it had not restarted.
    EXPECT_LT(laser->m_Timer, 0.1f);
}

TEST_F(Surgery, HealthyPatientLeavesTheTimeStill) {
    Build(ConditionType::BrokenHead, false);
    Aim(true);
    rt.Step(1.0f);
    EXPECT_EQ(laser->m_Timer, 0.0f);
}

TEST_F(Surgery, SpotStaysInsideItsRectangleAndTheBedShapesThePatient) {
    Build(ConditionType::BrokenHead);
    // Far beyond the upper right, so the spot must stop at that corner of its rectangle, (1.2,
    // 1.3).
    lamp->GetTransform()->SetPosition({30, 40, -0.2f});
    rt.Frame();
    Vector3 spot = room->GetTransform()->Find("Spot")->GetPosition();
    EXPECT_NEAR(spot.x, 1.2f, 1e-4f);
    EXPECT_NEAR(spot.y, 1.3f, 1e-4f);
    auto* box = patient->GetComponent<BoxCollider2D>();
    EXPECT_NEAR(box->GetSize().x, 0.62f, 1e-4f);
    EXPECT_NEAR(room->GetTransform()->Find("Bed/Blanket")->GetLocalScale().y, 1.2f, 1e-4f);
}

// The dental X-ray blanks its camera's picture on each shot and leaves the active render target as it was.
TEST_F(Surgery, DentalXRayClearsItsOwnPictureOnly) {
    GameObject* lampObject = Make("Props/Treatment/DentistXRay", {0, 3, 0});
    rt.Frames(2);
    Dentist_Xray* x = lampObject->GetComponent<Dentist_Xray>();
    std::shared_ptr<Texture2D> picture = x->m_Camera->GetTargetTexture();
    ASSERT_TRUE(picture);
    // An opaque mark, so that a cleared picture shows as alpha 0.
    picture->SetPixel(1, 1, Color{1, 1, 1, 1});
    auto other = std::make_shared<Texture2D>();
    // A target other than the camera's is made active, so putting back null or the camera's own
    // picture would be noticed.
    RenderTexture::SetActive(other);
    Press(lampObject);
    EXPECT_TRUE(x->m_IsOn);
    EXPECT_TRUE(x->m_Camera->IsEnabled());
    EXPECT_EQ(picture->GetPixel(1, 1).a, 0.0f);
    EXPECT_EQ(RenderTexture::GetActive(), other);
    Release(lampObject);
    EXPECT_FALSE(x->m_Camera->IsEnabled());
    EXPECT_EQ(RenderTexture::GetActive(), other);
    // The active target is shared state and would otherwise carry over into later tests.
    RenderTexture::SetActive(nullptr);
}

}  // namespace
