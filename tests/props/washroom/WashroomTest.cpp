/*
 * Taps, drags and times the washroom props in a test world and checks the state they leave:
 * colliders, sounds, water, light and the opacity of spills. Several tests build the cubicle with
 * a patient beside it and reach its parts by path. Because effects are delayed, checks are placed
 * just before and just after the moment a sound plays or an object disappears. The last two tests
 * set up a runtime of their own to load templates and scene text directly.
 */
#include "../medical_kit/PropsWorld.h"

#include "props/washroom/Broom.h"
#include "props/washroom/RecyclingBin.h"
#include "props/washroom/SnapperToiletSeat.h"
#include "props/washroom/WCDoor.h"
#include "props/washroom/WCLight.h"
#include "props/washroom/WCToiletToggle.h"
#include "props/washroom/WC_Flush.h"
#include "props/washroom/WC_Trash.h"
#include "world/effects/Robot.h"

#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"

#include <nlohmann/json.hpp>

#include <filesystem>

using namespace engine;

namespace {

class Washroom : public PropsWorld {
protected:
    // The shipped cubicle at the origin (its door starts open) with a patient beside it.
    void BuildCubicle() {
        cubicle = Make("Props/Washroom/Cubicle", {0, 0, 1});
        patient = Make("World/Characters/Character", {-4, 0, 0});
        rt.Frames(2);
        door = Find<WCDoor>("Door");
        seat = Find<SnapperToiletSeat>("Toilet/Seat");
    }
    template <class T>
    T* Find(const std::string& path) {
        // The path starts below the cubicle, as in "Toilet/Seat". The result is used unchecked, so
        // the node has to exist in the template.
        return cubicle->GetTransform()->Find(path)->GetGameObject()->template GetComponent<T>();
    }
    void TapDoor() {
        Tap(door->GetGameObject());
        // The half second gives the door time to move, so callers can check the finished state
        // straight after the tap.
        rt.Step(0.5f);
    }
    // Counts clips started as Play events; the bin test counts its sound with OneShots instead.
    int Plays(const std::string& clip) { return engine::testing::AudioRecorder::Count(AudioEventKind::Play, clip); }

    // These stay null until BuildCubicle has run, so a test must call it before TapDoor or any use
    // of the door or seat.
    GameObject* cubicle = nullptr;
    GameObject* patient = nullptr;
    WCDoor* door = nullptr;
    SnapperToiletSeat* seat = nullptr;
};

TEST_F(Washroom, ShutDoorLocksTheSitterAndTheCubicle) {
    BuildCubicle();
    ASSERT_TRUE(door->m_Open);
    seat->SimulateSnap(patient);
    rt.Step(0.6f);
    // The rest of the test needs a sitter, so it stops here when the snap has not finished within
    // 0.6 s.
    ASSERT_NE(seat->Patient(), nullptr);
    auto* bodyTrigger = patient->GetTransform()->Find("BodyTrigger")->GetGameObject()->GetComponent<Collider2D>();
    bodyTrigger->SetEnabled(false);  // off before the door shut: it stays off afterwards

    TapDoor();
    EXPECT_FALSE(door->m_Open);
    // The failure message carries the object's name, since the patient has several colliders and
    // one left on would be hard to place otherwise.
    for (Collider2D* c : patient->GetComponentsInChildren<Collider2D>(true)) EXPECT_FALSE(c->IsEnabled()) << c->GetGameObject()->GetName();
    EXPECT_FALSE(door->m_WCFloor->IsEnabled());
    EXPECT_FALSE(door->m_WCTrash->IsEnabled());
    EXPECT_NEAR(door->m_Collider->GetSize().x, 2.2f, 1e-4f);
    EXPECT_EQ(Plays("WC_DoorClose"), 1);

    TapDoor();
    EXPECT_TRUE(door->m_Open);
    EXPECT_TRUE(patient->GetComponent<BoxCollider2D>()->IsEnabled());
    // Opening gives back only what shutting took away: the box collider returns, but the trigger
    // that was already off must not be switched on.
    EXPECT_FALSE(bodyTrigger->IsEnabled());
    EXPECT_TRUE(door->m_WCTrash->IsEnabled());
    EXPECT_EQ(Plays("WC_DoorOpen"), 1);
    // Each remembered collider is dropped once the door is open, so nothing of this sitter is
    // carried into the next shutting.
    for (auto& c : door->m_CollRef) EXPECT_FALSE(c.IsValid());
}

TEST_F(Washroom, NobodySitsDownBehindAShutDoor) {
    BuildCubicle();
    TapDoor();
    ASSERT_FALSE(door->m_Open);
    // The snap is handed straight to the seat without a drag, so the refusal has to come from the
    // seat itself. The wait is the same 0.6 s in which a sitter is seated when the door is open.
    seat->SnapDelegate(patient->GetComponent<Snapper>(), false);
    rt.Step(0.6f);
    EXPECT_EQ(seat->Patient(), nullptr);
    EXPECT_FALSE(seat->m_HoldingObject);
}

TEST_F(Washroom, ClosedLidTakesNobodyAndHidesTheBowl) {
    BuildCubicle();
    auto* lid = Find<WCToiletToggle>("Toilet/Lid");
    ASSERT_TRUE(lid->m_Open);
    Tap(lid->GetGameObject());
    EXPECT_FALSE(lid->m_Open);
    EXPECT_FALSE(lid->m_Snapper->IsEnabled());
    EXPECT_FALSE(lid->m_Garbage->IsActiveSelf());
    rt.Step(0.1f);
    EXPECT_EQ(Plays("WC_LidClose"), 0);  // the closing lid sounds 0.2 s late
    // Brings the time since the tap to 0.3 s, past the delay. The opening sound further down is
    // checked with no step after the tap, as it has no such delay.
    rt.Step(0.2f);
    EXPECT_EQ(Plays("WC_LidClose"), 1);
    Tap(lid->GetGameObject());
    EXPECT_TRUE(lid->m_Snapper->IsEnabled());
    EXPECT_EQ(Plays("WC_LidOpen"), 1);
}

TEST_F(Washroom, FlushRunsTwoSecondsAndIsNotRestartedMeanwhile) {
    BuildCubicle();
    auto* flush = Find<WC_Flush>("Toilet/Flush");
    Tap(flush->GetGameObject());
    EXPECT_TRUE(flush->m_Playing);
    EXPECT_TRUE(flush->m_WaterL->IsPlaying());
    // The second tap falls inside the two-second run and must not start the clip again. With the
    // later 1.1 s the total is 2.1 s, so the flush is over and the third tap plays it a second
    // time.
    rt.Step(1.0f);
    Tap(flush->GetGameObject());
    EXPECT_EQ(Plays("WC_Flush"), 1);
    EXPECT_TRUE(flush->m_This->IsEnabled());  // the handle is back at rest after each tap
    rt.Step(1.1f);
    EXPECT_FALSE(flush->m_Playing);
    Tap(flush->GetGameObject());
    EXPECT_EQ(Plays("WC_Flush"), 2);
}

TEST_F(Washroom, LightOffDarkensWithItsSoundAndOnBrightens) {
    GameObject* sw = Make("Props/Washroom/LightSwitch", {0, 2, 1});
    rt.Frames(2);
    auto* light = sw->GetComponent<WCLight>();
    ASSERT_TRUE(light->m_On);
    // Calls the click handler directly, so the switch is tested without depending on where a tap
    // lands.
    light->ActionClick({});
    EXPECT_FALSE(light->m_On);
    EXPECT_TRUE(light->m_Darkness->IsActiveSelf());
    EXPECT_TRUE(light->m_spriteOff->IsActiveSelf());
    EXPECT_EQ(Plays("WC_LightOff"), 1);
    light->ActionClick({});
    EXPECT_FALSE(light->m_Darkness->IsActiveSelf());
    EXPECT_FALSE(light->m_spriteOff->IsActiveSelf());
    EXPECT_EQ(Plays("WC_LightOn"), 1);
}

struct BinCase {
    const char* name;
    // "Cubicle" selects the trash inside the cubicle; any other text selects the free-standing
    // recycling bin.
    const char* bin;
    const char* prop;   // template
    const char* tag;    // "" keeps the template's
    bool canRecycle;
    bool robot;         // the prop carries the robot's component
    bool doorShut;      // the cubicle door is closed first
    bool taken;
};

class BinAccepts : public Washroom, public ::testing::WithParamInterface<BinCase> {};

TEST_P(BinAccepts, TakenPropsAreGoneSoonAfterRelease) {
    const BinCase& c = GetParam();
    GameObject* bin = nullptr;
    if (std::string(c.bin) == "Cubicle") {
        BuildCubicle();
        if (c.doorShut) TapDoor();
        bin = cubicle->GetTransform()->Find("Trash")->GetGameObject();
    } else {
        bin = Make("Props/Washroom/RecyclingBin", {0, 0, 0.6f});
    }
    GameObject* prop = Make(c.prop, {4, 0.1f, 0});
    // Tests the first character of the text, so an empty tag leaves the template's own tag in
    // place.
    if (*c.tag) prop->SetTag(c.tag);
    rt.Frames(2);
    GravityObject* g = prop->GetComponent<GravityObject>();
    // Set after the two frames, so the value of the case replaces whatever the template brought
    // along.
    g->m_CanRecycle = c.canRecycle;
    if (c.robot) prop->AddComponent<Robot>();
    Ref<GameObject> watched(prop);
    Press(prop);
    // Aims a little above the bin and in front of it in depth: a bin at {0, 0, 0.6} gives the
    // point {0, 0.2, 0.1}.
    DragTo(prop, bin->GetTransform()->GetPosition() + Vector3{0, 0.2f, -0.5f});
    rt.Step(0.3f);
    Release(prop);
    // The prop must still exist 0.7 s after release, even when it is taken, and be gone at 1.0 s
    // if the bin accepts it. A shorter way into the bin would break the first check, a longer one
    // the second.
    rt.Step(0.7f);
    EXPECT_TRUE(watched.IsValid());  // still on its way in
    rt.Step(0.3f);
    EXPECT_EQ(!watched.IsValid(), c.taken);
    if (c.taken) {
        EXPECT_EQ(OneShots(Custom(CustomSoundType::Trash)), 1);
    }
}

// The cases separate the two rules. An untagged paper towel is refused by the cubicle bin but
// taken by the recycling bin, so the first goes by tag and the second by m_CanRecycle. The
// character and the robot are refused although their flag is true.
INSTANTIATE_TEST_SUITE_P(Washroom, BinAccepts, ::testing::Values(
    BinCase{"CubicleBinTakesPaper", "Cubicle", "Props/Washroom/PaperTowel", "", true, false, false, true},
    BinCase{"CubicleBinRefusesOtherProps", "Cubicle", "Props/Washroom/PaperTowel", "Untagged", true, false, false, false},
    BinCase{"ShutCubicleTakesNoPaper", "Cubicle", "Props/Washroom/PaperTowel", "", true, false, true, false},
    BinCase{"RecyclingTakesAnyRecyclable", "Recycling", "Props/Washroom/PaperTowel", "Untagged", true, false, false, true},
    BinCase{"RecyclingRefusesANonRecyclable", "Recycling", "Props/Washroom/PaperTowel", "", false, false, false, false},
    BinCase{"RecyclingNeverTakesACharacter", "Recycling", "World/Characters/Character", "", true, false, false, false},
    BinCase{"RecyclingNeverTakesTheRobot", "Recycling", "Props/Washroom/PaperTowel", "", true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Washroom, BroomFadesItsSoundWhenStillAndSweepsOnlySpills) {
    GameObject* broom = Make("Props/Washroom/Broom", {0, 0.8f, 0});
    GameObject* spill = Make("Props/Washroom/Spill", {3, 0.05f, 0.8f});
    spill->SetName("Fallen");  // a copy is "(Clone)"; the scene names its spills
    GameObject* other = Make("Props/Washroom/Spill", {-3, 0.05f, 0.8f});
    other->SetName("Puddle");
    rt.Frames(2);
    auto* b = broom->GetComponent<Broom>();
    Press(broom);
    b->m_Volume = 0.8f;
    // The broom is held still, so each ActionStay halves the volume: 0.8 becomes 0.4, then 0.2,
    // then 0.1. The audio source has to follow the field in the same frame.
    for (float expected : {0.4f, 0.2f, 0.1f}) {
        rt.Frame();
        b->ActionStay({});
        EXPECT_NEAR(b->m_Volume, expected, 1e-4f);
        EXPECT_NEAR(broom->GetComponent<AudioSource>()->GetVolume(), expected, 1e-4f);
    }
    const float alpha = spill->GetComponent<SpriteRenderer>()->GetColor().a;
    Ref<GameObject> watched(spill);
    // A sweep goes onto the spill and back again. Two of them take 0.4 off the alpha, so one sweep
    // costs 0.2 and not 0.2 for each direction. The third contact below removes the spill.
    for (int sweep = 0; sweep < 2; ++sweep) {
        DragTo(broom, {3, 0.8f, 0});
        DragTo(broom, {0, 0.8f, 0});
    }
    ASSERT_TRUE(watched.IsValid());
    EXPECT_NEAR(spill->GetComponent<SpriteRenderer>()->GetColor().a, alpha - 0.4f, 1e-4f);
    DragTo(broom, {3, 0.8f, 0});
    rt.Frame();
    EXPECT_FALSE(watched.IsValid());
    DragTo(broom, {-3, 0.8f, 0});
    // Both spills come from one template, so the alpha read from the first also serves as the
    // starting value here. Apart from the position only the name differs, and "Puddle" is left
    // alone.
    EXPECT_NEAR(other->GetComponent<SpriteRenderer>()->GetColor().a, alpha, 1e-4f);
    Release(broom);
}

TEST(WashroomTemplates, EveryDressingAndWashroomTemplateLoadsClean) {
    // Statics are reset at both ends, because this test does not use the fixture and shares the
    // process with others. The types are registered before the first load, as templates refer to
    // components by type name.
    ResetWorldStatics();
    engine::testing::TestRuntime rt;
    TypeRegistry& types = rt.GetRuntime().Types();
    RegisterPhysicsComponents(types);
    RegisterRenderComponents(types);
    RegisterCameraComponents(types);
    RegisterAnimationComponents(types);
    RegisterAudioComponents(types);
    RegisterUiComponents(types);
    RegisterWorldComponents(types);
    RegisterPropsComponents(types);
    for (const char* folder : {"Washroom", "Treatment"}) {
        // Walks the folder on disk, so a new template is covered without touching the test. The
        // stem drops the extension: a file with the stem "Broom" becomes "Props/Washroom/Broom".
        for (const auto& entry : std::filesystem::directory_iterator(rt.AssetRoot() + "/resources/Props/" + folder)) {
            std::string name = std::string("Props/") + folder + "/" + entry.path().stem().string();
            SCOPED_TRACE(name);
            GameObject* t = Resources::Load(name);
            ASSERT_NE(t, nullptr) << rt.LogText();
            EXPECT_NE(Instantiate(t), nullptr);
        }
    }
    ResetWorldStatics();
}

TEST(WashroomScene, ARecyclableRobotIsALoadErrorWithItsPath) {
    ResetWorldStatics();
    engine::testing::TestRuntime rt;
    TypeRegistry& types = rt.GetRuntime().Types();
    RegisterPhysicsComponents(types);
    RegisterRenderComponents(types);
    RegisterAudioComponents(types);
    RegisterAnimationComponents(types);
    RegisterWorldComponents(types);
    RegisterPropsComponents(types);
    // The two scenes differ only in the flag. The one with false has to load, which shows that the
    // other fails because of the flag and not because of the rest of the text.
    for (bool recyclable : {true, false}) {
        SCOPED_TRACE(recyclable);
        std::string text = std::string(R"({"objects":[{"name":"Room","children":[{"template":"World/Robot","name":"Bot",)") +
                           R"("override":{"Robot":{"m_CanRecycle":)" + (recyclable ? "true" : "false") + "}}}]}]}";
        Scene scene = SceneManager::CreateScene(recyclable ? "Bad" : "Good");
        try {
            SceneLoader::LoadSceneJson(nlohmann::json::parse(text), "washroom.json", scene);
            // Reached only when loading did not throw, so it fails for the recyclable robot. The
            // handler below fails in the opposite case.
            EXPECT_FALSE(recyclable) << "loaded";
        } catch (const SceneLoadError& e) {
            EXPECT_TRUE(recyclable) << e.what();
            EXPECT_NE(std::string(e.what()).find("object \"Room/Bot\": Robot: m_CanRecycle must be false"), std::string::npos)
                << e.what();
        }
    }
    ResetWorldStatics();
}

}  // namespace
