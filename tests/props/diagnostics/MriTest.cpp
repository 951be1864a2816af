/*
 * Checks that an MRI scanner heals a broken head when three things hold together: a patient lies
 * on the bed, the power is on and the slider has moved the bed past 0.3. Most tests run on a
 * scanner built by hand in SetUp, whose bed, slider and button hold references to one another.
 * They lay the patient in with a drag and call the action methods of button and slider directly,
 * running frames in between because the slider moves with time. The last test does the same with
 * the room loaded from resources.
 */
#include "../../world/characters/CharacterFixture.h"

#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/Physics.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RegisterRenderComponents.h"
#include "props/RegisterPropsComponents.h"
#include "props/diagnostics/ResonanceBedSnapper.h"
#include "props/diagnostics/ResonanceButton.h"
#include "props/diagnostics/ResonanceChairHorizontal.h"
#include "world/core/AudioController.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// The scanner of the MRI room: power button, bed slot and the slider that moves the bed in, wired the way
// the room template wires them. The slider's state is held at the time it is played at (speed 0).
class MriTest : public CharacterTest {
protected:
    void SetUp() override {
        patient = AddCharacter("Patient", {8, 0, 0}, ConditionType::BrokenHead);
        GameObject* bedGo = Obj("World/Floor0/MRI/Bed");
        bedGo->GetTransform()->SetPosition({-5, 3, 0});
        auto* box = bedGo->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({2, 1});
        xray = Obj("World/Floor0/MRI/Bed/Xray");
        xray->SetActive(false);

        GameObject* sliderGo = Obj("World/Floor0/MRI/Slider");
        sliderGo->GetTransform()->SetPosition({-2, 5, 0});
        sliderGo->AddComponent<BoxCollider2D>();
        AnimatorController c;
        c.layers = {fixture::Layer("Base", {"ResosanceBedHorizontal"})};
        c.layers[0].states[0].speed = 0;
        auto* anim = Obj("World/Floor0/MRI/Tube")->AddComponent<Animator>();
        anim->SetRuntimeAnimatorController(c);
        sliderGo->AddComponent<AudioSource>()->SetPlayOnAwake(false);

        GameObject* buttonGo = Obj("World/Floor0/MRI/Power");
        buttonGo->GetTransform()->SetPosition({-2, 7, 0});
        buttonGo->AddComponent<BoxCollider2D>();
        buttonGo->AddComponent<AudioController>();
        hum = buttonGo->AddComponent<AudioSource>();
        hum->SetPlayOnAwake(false);
        hum->SetClip(fixture::Clip("Hum", 5));
        hum->SetLoop(true);
        beeps = Obj("World/Floor0/MRI/Power/Beeps")->AddComponent<AudioSource>();
        beeps->SetPlayOnAwake(false);
        lightsOn = Obj("World/Floor0/MRI/LightsOn");
        lightsOff = Obj("World/Floor0/MRI/LightsOff");

        bed = rt.Scene().Add<ResonanceBedSnapper>("World/Floor0/MRI/Bed", [&](ResonanceBedSnapper& b) {
            b.m_CanOrder = false;
            b.m_SnapTags = {"Patient"};
            b.m_StateName = "Lie";
            b.m_XraySprite = xray;
            b.m_ColliderSettings = Rect{0, 0.3f, 2.5f, 0.6f};
        });
        slider = rt.Scene().Add<ResonanceChairHorizontal>("World/Floor0/MRI/Slider", [&](ResonanceChairHorizontal& s) {
            s.m_CanOrder = false;
            s.m_AnimName = "ResosanceBedHorizontal";
            s.m_Anim = anim;
            s.m_Snapper = bed;
        });
        button = rt.Scene().Add<ResonanceButton>("World/Floor0/MRI/Power", [&](ResonanceButton& b) {
            b.m_CanOrder = false;
            b.m_LightsOn = lightsOn;
            b.m_LightsOff = lightsOff;
            b.m_Source = hum;
            b.m_BeepsSource = beeps;
            b.m_Beeps = {fixture::Clip("Beep1", 0.4f), fixture::Clip("Beep2", 0.4f)};
            b.m_MoveButton = slider;
            b.m_Snapper = bed;
        });
        // Bed, slider and button point at one another, so the links to parts created later can be
        // set once all three exist. They are in place before the first frame runs.
        bed->m_Resonance = button;
        bed->m_Button = slider;
        slider->m_Resonance = button;
        rt.Frame();
    }
    // Goes through the real drag and drop rather than setting the bed's patient, then gives the
    // snap half a second to finish. ASSERT_EQ returns from this helper alone; a calling test
    // carries on after a failure here.
    void LayIn() {
        Press(patient->GetGameObject());
        DragTo(patient->GetGameObject(), bed->GetTransform()->GetPosition());
        Release(patient->GetGameObject());
        rt.Step(0.5f);
        ASSERT_EQ(bed->Patient(), patient);
    }
    void Power() {
        button->ActionDown({});
        button->ActionUp({});
    }
    // Holds the slider for `seconds`, then lets go.
    void Hold(float seconds) {
        slider->ActionDown({});
        // The 1e-4 slack keeps rounding in the summed frame times from adding an extra frame. At
        // 0.1 of travel per second, a hold of 1.9 s moves the slider by about 0.19.
        for (float t = 0; t < seconds - 1e-4f; t += rt.GetFrameTime()) {
            rt.Frame();
            slider->ActionStay({});
        }
        slider->ActionUp({});
    }
    bool Sick() { return patient->m_SickMode()->m_IsSick; }

    Character* patient = nullptr;
    ResonanceBedSnapper* bed = nullptr;
    ResonanceChairHorizontal* slider = nullptr;
    ResonanceButton* button = nullptr;
    AudioSource* hum = nullptr;
    AudioSource* beeps = nullptr;
    GameObject* xray = nullptr;
    GameObject* lightsOn = nullptr;
    GameObject* lightsOff = nullptr;
};

// The threshold is exclusive: 0.3 leaves the patient sick and 0.31 heals. The slider value is
// written directly, since moving it frame by frame could miss 0.3 exactly.
TEST_F(MriTest, HealNeedsTheBedStrictlyPastPointThree) {
    struct Case {
        const char* name;
        float value;
        bool healed;
    };
    int n = 0;
    for (const Case& c : {Case{"AtPointThree", 0.3f, false}, Case{"PastIt", 0.31f, true}}) {
        SCOPED_TRACE(c.name);
        patient = AddCharacter("Row" + std::to_string(n++), {8, 0, 0}, ConditionType::BrokenHead);
        rt.Frame();
        LayIn();
        slider->m_Value = c.value;
        // The second row finds the scanner still on from the first. Switching it off beforehand
        // makes the next press a switch-on, which is the event under test.
        if (button->m_On) Power();
        Power();  // switching on is the trigger
        EXPECT_EQ(Sick(), !c.healed);
        Press(patient->GetGameObject());  // out of the bed for the next row
        Release(patient->GetGameObject());
        Destroy(patient->GetGameObject());
        rt.Frame();
    }
}

// Power and bed position are ready before the patient arrives, so laying down is the trigger here.
// Switching on is tried in HealNeedsTheBedStrictlyPastPointThree and moving the slider in
// DefaultBedHealsOnlyOnceMovedPastPointThree.
TEST_F(MriTest, EachOfTheThreeTriggersHeals) {
    // Laying the patient on the bed of a running scanner with the bed in.
    slider->m_Value = 0.5f;
    Power();
    LayIn();
    EXPECT_FALSE(Sick());
    EXPECT_TRUE(xray->IsActiveSelf());
}

// Starts from the slider's default of 0.1, with power on and patient in, so that movement is the
// last condition to come true. The first hold stops at 0.29, short of the limit; the second adds
// 0.02 and reaches 0.31.
TEST_F(MriTest, DefaultBedHealsOnlyOnceMovedPastPointThree) {
    Power();
    LayIn();
    EXPECT_TRUE(Sick());
    Hold(1.9f);  // 0.1 + 0.19
    EXPECT_TRUE(Sick());
    EXPECT_NEAR(slider->m_Value, 0.29f, 1e-3f);
    Hold(0.2f);
    EXPECT_FALSE(Sick());
}

TEST_F(MriTest, OtherConditionsAndHealthyPatientsStayAsTheyAre) {
    patient->m_SickMode()->m_IsSick = false;
    patient->m_SickMode()->m_SickType = ConditionType::None;
    Character* flu = AddCharacter("Flu", {10, 0, 0}, ConditionType::Flu);
    rt.Frame();
    // LayIn moves the fixture's own patient, so its steps are repeated here for the flu patient.
    Press(flu->GetGameObject());
    DragTo(flu->GetGameObject(), bed->GetTransform()->GetPosition());
    Release(flu->GetGameObject());
    rt.Step(0.5f);
    slider->m_Value = 0.9f;
    Power();
    Hold(0.2f);
    EXPECT_TRUE(flu->m_SickMode()->m_IsSick);
    EXPECT_EQ(flu->m_SickMode()->m_SickType, ConditionType::Flu);
}

TEST_F(MriTest, SliderTravelDirectionAndEndEffect) {
    slider->m_Value = 0;
    slider->m_ParticlePos = Obj("World/Floor0/MRI/End");
    slider->ActionDown({});
    int frames = 0;
    // The frame limit turns a slider that fails to advance into a failed check instead of an
    // endless loop.
    while (slider->m_Value < 1.0f && frames < 1000) {
        rt.Frame();
        slider->ActionStay({});
        ++frames;
    }
    EXPECT_NEAR(float(frames) * rt.GetFrameTime(), 10.0f, 0.03f);  // 0 to 1 at the default speed
    // Holding on at the end must neither push the value beyond 1 nor play the landing sound again.
    for (int i = 0; i < 10; ++i) {
        rt.Frame();
        slider->ActionStay({});
    }
    slider->ActionUp({});
    EXPECT_FLOAT_EQ(slider->m_Value, 1.0f);
    EXPECT_EQ(slider->m_MovingDirection, ResonanceChairHorizontal::MoveDirection::Down);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 1);  // once, on landing at the end
    // The direction is Down by now, so this hold runs back: 3 s at 0.1 per second takes 1.0 to
    // 0.7. Letting go between the ends does not reverse it.
    Hold(3.0f);
    EXPECT_NEAR(slider->m_Value, 0.7f, 1e-3f);
    EXPECT_EQ(slider->m_MovingDirection, ResonanceChairHorizontal::MoveDirection::Down);  // kept mid-way
    Animator* tube = slider->m_Anim.Get();
    rt.Step(1);  // the scrubbed state stays where it was played
    // The tube's animation time follows the slider's value, and with a state speed of 0 the extra
    // second adds nothing to it.
    EXPECT_NEAR(tube->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-3f);
}

// Power, patient and travel match a healing run: 4 s from 0.1 brings the bed to about 0.5. The
// animation name differs, and that alone keeps the patient sick.
TEST_F(MriTest, SliderOutsideTheMriNeverHeals) {
    slider->m_AnimName = "Height";
    Power();
    LayIn();
    Hold(4);
    EXPECT_TRUE(Sick());
}

TEST_F(MriTest, PowerOffFadesTheHumAndStopsTheBeeps) {
    Power();
    EXPECT_TRUE(lightsOn->IsActiveSelf());
    EXPECT_FALSE(lightsOff->IsActiveSelf());
    rt.Step(1.5f);
    EXPECT_TRUE(hum->IsPlaying());
    EXPECT_EQ(engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Beep1") +
                  engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Beep2"),
              2);  // one at once, one 1.3 s later
    EXPECT_TRUE(button->GetComponent<AudioController>()->IsEnabled());
    Power();
    // These two steps bracket the fade: the hum still sounds 0.25 s after switching off and has
    // ended by 0.6 s.
    rt.Step(0.25f);
    EXPECT_TRUE(hum->IsPlaying());  // fading out
    rt.Step(0.35f);
    EXPECT_FALSE(hum->IsPlaying());
    EXPECT_FALSE(button->GetComponent<AudioController>()->IsEnabled());
    const int plays = engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Beep1") +
                      engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Beep2");
    // Three seconds is more than twice the 1.3 s gap between beeps, so a beep loop left running
    // would raise the count.
    rt.Step(3);
    EXPECT_EQ(engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Beep1") +
                  engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Beep2"),
              plays);
}

TEST_F(MriTest, LyingPatientTakesTheBedsColliderUntilTakenOut) {
    LayIn();
    BoxCollider2D* box = patient->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->GetSize(), (Vector2{2.5f, 0.6f}));
    EXPECT_EQ(box->GetOffset(), (Vector2{0, 0.3f}));
    Press(patient->GetGameObject());
    EXPECT_EQ(box->GetSize(), (Vector2{1, 2.4f}));
    EXPECT_EQ(box->GetOffset(), (Vector2{0, 1.2f}));
    EXPECT_FALSE(xray->IsActiveSelf());
    // Out of the bed, the patient is healed by no button press.
    slider->m_Value = 0.9f;
    // The patient is still held at this point, with the bed in and the scanner switched on, so the
    // empty bed is what prevents healing.
    Power();
    EXPECT_TRUE(Sick());
    Release(patient->GetGameObject());
}

TEST_F(MriTest, ScannerWithoutItsBedFailsAtLoad) {
    TypeRegistry& types = rt.GetRuntime().Types();
    RegisterPhysicsComponents(types);
    RegisterWorldComponents(types);
    RegisterPropsComponents(types);
    Scene s = SceneManager::CreateScene("S");
    // The button is given no fields, so loading has to stop at the missing bed reference instead
    // of creating a scanner that lacks it. The types are registered first so that the loader can
    // resolve the component's name.
    auto doc = nlohmann::json::parse(
        R"({"scene": "S", "objects": [{"name": "Power", "components": [{"type": "ResonanceButton", "fields": {}}]}]})");
    try {
        SceneLoader::LoadSceneJson(doc, "mri.json", s);
        FAIL() << "loaded";
    } catch (const SceneLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("mri.json: object \"Power\": component ResonanceButton: missing required field \"m_Snapper\""),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace

namespace {

// The shipped room: a BrokenHead patient laid on its bed, the power on and the slider held past 0.3.
TEST_F(CharacterTest, ShippedMriRoomHealsABrokenHead) {
    // The base is CharacterTest, so no hand-built scanner is in the scene. Component types are
    // registered before the load, which has to turn stored type names into components.
    TypeRegistry& types = rt.GetRuntime().Types();
    RegisterPhysicsComponents(types);
    RegisterRenderComponents(types);
    RegisterAnimationComponents(types);
    RegisterAudioComponents(types);
    RegisterWorldComponents(types);
    RegisterPropsComponents(types);
    GameObject* t = Resources::Load("Props/Diagnostics/MRI");
    ASSERT_NE(t, nullptr) << rt.LogText();
    GameObject* room = Instantiate(t, Vector3{-6, 0, 2}, Quaternion::identity(), floor->GetTransform());
    Character* patient = AddCharacter("Patient", {6, 0, 0}, ConditionType::BrokenHead);
    rt.Frames(2);
    auto* bed = room->GetTransform()->Find("Bed")->GetGameObject()->GetComponent<ResonanceBedSnapper>();
    auto* slider = room->GetTransform()->Find("Slider")->GetGameObject()->GetComponent<ResonanceChairHorizontal>();
    auto* power = room->GetTransform()->Find("Power")->GetGameObject()->GetComponent<ResonanceButton>();
    Press(patient->GetGameObject());
    DragTo(patient->GetGameObject(), bed->GetTransform()->GetPosition() + Vector3{0, 0.3f, 0});
    Release(patient->GetGameObject());
    rt.Step(0.5f);
    ASSERT_EQ(bed->Patient(), patient);
    power->ActionDown({});
    power->ActionUp({});
    EXPECT_TRUE(room->GetTransform()->Find("LightsOn")->GetGameObject()->IsActiveSelf());
    slider->ActionDown({});
    // Stops once the patient is found healed, which lets the bounds below show that healing came
    // just past 0.3. The 150-frame limit ends the loop if it does not come.
    for (int i = 0; i < 150 && patient->m_SickMode()->m_IsSick; ++i) {
        rt.Frame();
        slider->ActionStay({});
    }
    slider->ActionUp({});
    EXPECT_FALSE(patient->m_SickMode()->m_IsSick);
    EXPECT_GT(slider->m_Value, 0.3f);
    EXPECT_LT(slider->m_Value, 0.33f);
    EXPECT_FALSE(rt.HasLog("Exception", LogSeverity::Error)) << rt.LogText();
}

}  // namespace
