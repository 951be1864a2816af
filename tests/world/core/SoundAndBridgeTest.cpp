/*
 * Covers sound playback and the bridge to the platform's screens, joined by one flag that tells
 * whether those screens are shown. SoundManager plays clips from tables indexed by sound type and
 * stays quiet for one-shots while the flag is up, which the tests read back from a static
 * recorder. The helper components are checked through the state of their own audio source after
 * touch calls or frames. The bridge tests follow the flag's event and the reward event to their
 * listeners, including duplicates and destroyed objects.
 */
#include "WorldFixture.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "world/characters/Character.h"
#include "world/core/AudioController.h"
#include "world/core/EnableAudioOnDown.h"
#include "world/core/LoopSoundWhileDragging.h"
#include "world/core/MuteAudio.h"
#include "world/core/SoundObject.h"
#include "world/core/SoundOnClick.h"
#include "world/core/SoundList.h"
#include "world/core/SoundManager.h"
#include "world/core/TovanaManager.h"

using namespace engine;
using engine::testing::AudioRecorder;

namespace {

// Makes a clip with just a name and a length, which is what these tests compare and time. The
// default length is one second.
std::shared_ptr<AudioClip> Clip(const std::string& name, float length = 1.0f) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = length;
    return c;
}

class SoundTest : public WorldTest {
protected:
    SoundTest() {
        GameObject* go = rt.Scene().Object("Sounds");
        go->AddComponent<AudioSource>()->SetPlayOnAwake(false);
        sounds = go->AddComponent<SoundManager>();
        // The tables are indexed by the value of the sound type. The drop table has a single entry
        // without a clip, and the custom table holds "Curtains" at index 1, where CurtainsOpen
        // looks. They are filled before Init.
        sounds->m_DropSounds = {nullptr};
        sounds->m_CustomSounds = {nullptr, Clip("Curtains")};
        sounds->Init();
        // The recorder is static, so events from earlier tests or from the setup above would
        // otherwise be counted.
        AudioRecorder::Clear();
    }
    int OneShots(const std::string& clip) { return AudioRecorder::Count(AudioEventKind::OneShot, clip); }
    SoundManager* sounds = nullptr;
};

TEST_F(SoundTest, OneShotNeedsAnEntryAClipAndTheUiHidden) {
    sounds->PlayOneShot(DropSoundType::Drop);  // 1 lies beyond a table of one entry
    sounds->PlayOneShot(DropSoundType::Null);  // an entry without a clip
    sounds->PlayOneShot(CustomSoundType::CurtainsOpen);
    EXPECT_EQ(OneShots(""), 1);
    EXPECT_EQ(OneShots("Curtains"), 1);
    // From here the flag is up and the same request adds nothing, so the count of "Curtains" stays
    // at 1.
    ui->Toggle(true);
    sounds->PlayOneShot(CustomSoundType::CurtainsOpen);
    EXPECT_EQ(OneShots("Curtains"), 1);
}

TEST_F(SoundTest, DelayedOneShotChecksTheFlagWhenDue) {
    struct Case {
        const char* name;
        bool shownAtRequest, shownWhenDue;
        int plays;
    };
    // The flag is checked both at the request and when the delay ends. The last row shows that a
    // request refused at the start is not revived by hiding the screens before it falls due.
    const Case cases[] = {
        {"HiddenThroughout", false, false, 1},
        {"ShownWhenDue", false, true, 0},
        {"ShownAtRequestIsNeverScheduled", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the counts for each row, so that a play from the row before is not carried over.
        AudioRecorder::Clear();
        ui->Toggle(c.shownAtRequest);
        sounds->PlayOneShot(CustomSoundType::CurtainsOpen, 0.5f);
        ui->Toggle(c.shownWhenDue);
        rt.Step(0.6f);
        EXPECT_EQ(OneShots("Curtains"), c.plays);
    }
}

TEST_F(SoundTest, AudioShotLivesForItsClipUnlessLooping) {
    GameObject* templ = rt.Scene().Inactive("ShotTemplate");
    // Play-on-awake is switched off while the template is still inactive, and it is activated
    // after that.
    templ->AddComponent<AudioSource>()->SetPlayOnAwake(false);
    templ->SetActive(true);
    sounds->m_AudioShot = templ;
    ui->Toggle(true);  // audio objects are not silenced by the flag
    // Held through Ref, which turns false once the object is destroyed; a raw pointer could not be
    // tested for that after the step.
    Ref<GameObject> once(sounds->CreateAudioShot(CustomSoundType::CurtainsOpen));
    Ref<GameObject> looping(sounds->CreateAudioShot(Clip("Radio", 0.2f), 0.5f, true));
    ASSERT_TRUE(once && looping);
    EXPECT_EQ(AudioRecorder::Count(AudioEventKind::Play, "Curtains"), 1);
    EXPECT_FLOAT_EQ(looping->GetComponent<AudioSource>()->GetVolume(), 0.5f);
    // Passes the one-second length of "Curtains", so that object goes. The looping one has
    // outlasted its clip of 0.2 seconds several times over and stays.
    rt.Step(1.1f);
    EXPECT_FALSE(once);
    EXPECT_TRUE(looping);
    // Without a clip no object is made and null is returned.
    EXPECT_EQ(sounds->CreateAudioShot(std::shared_ptr<AudioClip>()), nullptr);
}

TEST_F(SoundTest, DistanceFadeIsTwoDimensional) {
    Camera* cam = AddMainCamera();  // at z = -10: a 3D distance would differ
    struct Case {
        float x;
        float volume;
    };
    // Full volume at 4 units, half at 10, silence at 20. With the camera 10 away in z, a 3D
    // distance for the middle row would be about 14.1 and the volume would not be 0.5.
    const Case cases[] = {{4, 1.0f}, {10, 0.5f}, {20, 0.0f}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        GameObject* go = rt.Scene().Object("Radio" + std::to_string(n++));
        go->GetTransform()->SetPosition({cam->GetTransform()->GetPosition().x + c.x, 0, 0});
        auto* src = go->AddComponent<AudioSource>();
        src->SetPlayOnAwake(false);
        src->SetLoop(true);
        src->SetClip(Clip("Loop", 5));
        src->Play();
        go->AddComponent<AudioController>();
        rt.Frames(2);
        EXPECT_NEAR(src->GetVolume(), c.volume, 1e-5);
        ui->Toggle(true);
        rt.Frame();
        EXPECT_EQ(src->GetVolume(), 0.0f);
        // Hides the screens again for the next row, whose first check expects the distance volume
        // and not silence.
        ui->Toggle(false);
    }
}

TEST(SoundListTest, HandsOutInTurn) {
    SoundList list;
    // An empty list gives null instead of a clip.
    EXPECT_EQ(list.GetSound(), nullptr);
    list.m_Sounds = {Clip("1"), Clip("2"), Clip("3")};
    std::string order;
    // Three clips and five calls: the turn wraps after the third, giving 1, 2, 3, 1, 2.
    for (int i = 0; i < 5; ++i) order += list.GetSound()->name;
    EXPECT_EQ(order, "12312");
}

// The touch sound helpers: each row makes a prop with its own audio source, touches it and reads the source.
TEST_F(SoundTest, TouchSoundHelpersDriveTheirOwnSource) {
    struct Row {
        const char* name;
        std::function<bool()> run;  // true when the prop's source behaved
    };
    // Builds a prop with a collider and a silent source, adds the component, runs a frame and
    // returns both. The component type is read from the argument type of init, which is why
    // callers wrap their lambda in std::function: a bare lambda has no argument_type member.
    auto prop = [this](const char* name, auto init) {
        GameObject* g = rt.Scene().Object(std::string("World/Floor0/") + name);
        g->AddComponent<BoxCollider2D>();
        auto* a = g->AddComponent<AudioSource>();
        a->SetPlayOnAwake(false);
        a->SetClip(Clip(std::string(name) + "_Own"));
        using T = typename std::remove_reference_t<decltype(init)>::argument_type;
        auto* c = rt.Scene().Add<std::remove_reference_t<T>>(std::string("World/Floor0/") + name, init);
        rt.Frame();
        return std::make_pair(c, a);
    };
    // The functions are stored here and run in the loop below, so each prop is created under the
    // trace of its own row.
    const Row rows[] = {
        {"ClickPlaysTheOwnClip", [&] {
             auto [c, a] = prop("Bell", std::function<void(SoundObject&)>([](SoundObject& o) { o.m_CanOrder = false; }));
             c->ActionClick({});
             return a->IsPlaying() && a->GetClip()->name == "Bell_Own";
         }},
        {"DownPlaysOneOfTheList", [&] {
             auto [c, a] = prop("Duck", std::function<void(SoundOnClick&)>([](SoundOnClick& o) {
                 o.m_CanOrder = false;
                 o.m_Sounds = {Clip("Quack1"), Clip("Quack2")};
             }));
             c->ActionDown({});
             // Which of the two clips is picked is left open, so either name passes. The prop's
             // own clip "Duck_Own" does not.
             const std::string n = a->GetClip() ? a->GetClip()->name : "";
             return a->IsPlaying() && (n == "Quack1" || n == "Quack2");
         }},
        {"NoClipsPlayNothing", [&] {
             auto [c, a] = prop("Mute", std::function<void(SoundOnClick&)>([](SoundOnClick& o) { o.m_CanOrder = false; }));
             c->ActionDown({});
             return !a->IsPlaying();
         }},
        {"SourceOnWhileHeld", [&] {
             auto [c, a] = prop("Hum", std::function<void(EnableAudioOnDown&)>([](EnableAudioOnDown& o) { o.m_CanOrder = false; }));
             // Switched off after the first frame, so ActionDown has to be what enables it.
             a->SetEnabled(false);
             c->ActionDown({});
             bool on = a->IsEnabled();
             c->ActionUp({});
             return on && !a->IsEnabled();
         }},
        {"DragSpeedHalvesTheWayToItsVolume", [&] {
             auto [c, a] = prop("Cart", std::function<void(LoopSoundWhileDragging&)>([](LoopSoundWhileDragging& o) { o.m_CanOrder = false; }));
             c->ActionDown({});
             Transform* t = c->GetTransform();
             // Makes the first ActionStay measure exactly the movement set below. It is not set
             // again before the second call, which sees no movement because the first one stored
             // the new position.
             c->m_LastPosition = t->GetPosition();
             // 20 units a second: the target volume is 1, reached half way in a frame.
             t->SetPosition(t->GetPosition() + Vector3{20 * Time::GetDeltaTime(), 0, 0});
             c->ActionStay({});
             float first = a->GetVolume();
             c->ActionStay({});  // held still: halfway back towards 0
             float still = a->GetVolume();
             c->ActionUp({});
             // From 0 halfway to 1 is 0.5, then from 0.5 halfway back to 0 is 0.25. Letting go
             // also disables the source.
             return std::fabs(first - 0.5f) < 1e-3f && std::fabs(still - 0.25f) < 1e-3f && !a->IsEnabled();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.run());
    }
}

// The source on a muted object pauses while the platform's screens are shown and resumes when they go.
TEST_F(SoundTest, MuteAudioPausesWhileTheUiIsShown) {
    GameObject* g = rt.Scene().Object("World/Floor0/Radio");
    auto* a = g->AddComponent<AudioSource>();
    a->SetPlayOnAwake(false);
    // The clip is 30 seconds long, so the song cannot run out during the few frames of this test.
    a->SetClip(Clip("Song", 30));
    a->Play();
    g->AddComponent<MuteAudio>();
    // Starts with the screens hidden. A frame follows each change of the flag before the source is
    // checked, giving the component time to react.
    ui->Toggle(false);
    rt.Frame();
    EXPECT_FALSE(a->IsPaused());
    ui->Toggle(true);
    rt.Frame();
    EXPECT_TRUE(a->IsPaused());
    ui->Toggle(false);
    rt.Frame();
    EXPECT_FALSE(a->IsPaused());
}

class BridgeTest : public WorldTest {};

TEST_F(BridgeTest, FlagRaisesOnlyRealChanges) {
    std::vector<bool> seen;
    ui->UIToggleEvent.Add([&](bool v) { seen.push_back(v); });
    ui->Toggle(true);
    ui->Toggle(true);
    ui->Toggle(false);
    // The flag starts hidden in this scene, so three toggles give two events: the repeated true is
    // dropped.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // A new flag starts shown: its first Toggle(true) raises nothing.
    auto* fresh = rt.Scene().Inactive("Fresh")->AddComponent<TovanaUI>();
    int raised = 0;
    fresh->UIToggleEvent.Add([&](bool) { ++raised; });
    EXPECT_TRUE(fresh->IsEnabled());
    fresh->Toggle(true);
    EXPECT_EQ(raised, 0);
}

TEST_F(BridgeTest, SecondFlagWarnsAndGoes) {
    // The duplicate is destroyed during the frame, so it is watched through a Ref. The instance
    // must still be the fixture's flag.
    Ref<TovanaUI> second(rt.Scene().Add<TovanaUI>("Other/UI"));
    rt.Frame();
    EXPECT_TRUE(rt.HasLog("TovanaUI already exists!", LogSeverity::Warning));
    EXPECT_FALSE(second);
    EXPECT_EQ(TovanaUI::Instance.Get(), ui);
}

TEST_F(BridgeTest, WithoutAFlagTheWorldCountsAsCovered) {
    DestroyImmediate(ui->GetGameObject());
    // With no flag in the scene the answer is true, so code that asks treats the world as hidden
    // behind the platform's screens.
    EXPECT_TRUE(TovanaUI::IsShown());
}

TEST_F(BridgeTest, OtherRewardUnsubscribesWithoutEntering) {
    auto* bridge = rt.Scene().Add<TovanaManager>("Bridge");
    bridge->LoadOnlyMainLevel();
    // A second call while the first still waits must not subscribe twice, or one reward would be
    // handled two times.
    bridge->LoadOnlyMainLevel();
    EXPECT_EQ(TovanaRewardSystem::RewardEvent.Count(), 1);
    FakeRewardSystem::Grant("BallonClicked");
    EXPECT_EQ(TovanaRewardSystem::RewardEvent.Count(), 0);
    EXPECT_TRUE(rt.HasLog("BallonClicked"));
    // The id is logged, but the missing title screen is not, which shows that the bridge stopped
    // before trying to enter the world.
    EXPECT_FALSE(rt.HasLog("no title screen"));
}

TEST_F(BridgeTest, SecondBridgeDestroysItsObject) {
    auto* first = rt.Scene().Add<TovanaManager>("Bridge");
    // The Ref is to the whole object, not the component: a second bridge takes its object with it,
    // while the first stays the instance.
    Ref<GameObject> second(rt.Scene().Add<TovanaManager>("Bridge2")->GetGameObject());
    rt.Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(TovanaManager::instance_.Get(), first);
}

TEST_F(BridgeTest, PausesAndResumesTheCharactersAudioSkippingGoneEntries) {
    auto make = [&](const std::string& name) {
        GameObject* go = rt.Scene().Object(name);
        auto* s = go->AddComponent<AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetLoop(true);
        s->SetClip(Clip(name, 5));
        s->Play();
        return s;
    };
    AudioSource* radio = make("Radio");
    AudioSource* gone = make("Shot");
    AudioSource* intro = make("Intro_Fala_Short");
    AudioSource* motor = make("Motor");
    // The destroyed source stays in the list, ahead of two live ones. Pausing has to step over it
    // and still reach the motor at the end.
    Character::allAudioSources = {radio, gone, intro, motor};
    DestroyImmediate(gone->GetGameObject());
    auto* bridge = rt.Scene().Add<TovanaManager>("Bridge");
    rt.Frame();  // its first frame subscribes and raises the flag
    EXPECT_TRUE(ui->IsEnabled());
    EXPECT_TRUE(radio->IsPaused());
    EXPECT_TRUE(motor->IsPaused());  // after the gone entry
    // The source named "Intro_Fala_Short" is exempt and keeps playing while the others are paused.
    EXPECT_FALSE(intro->IsPaused());
    // No frame runs before the checks, so resuming happens directly in the flag's event.
    ui->Toggle(false);
    EXPECT_FALSE(radio->IsPaused());
    EXPECT_FALSE(motor->IsPaused());
    EXPECT_TRUE(rt.HasLog("Tovanatoggleeeeee :- False"));
    (void)bridge;
}

}  // namespace
