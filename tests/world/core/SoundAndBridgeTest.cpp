#include "WorldFixture.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Assets.h"
#include "world/characters/Character.h"
#include "world/core/AudioController.h"
#include "world/core/SoundList.h"
#include "world/core/SoundManager.h"
#include "world/core/TovanaManager.h"

using namespace engine;
using engine::testing::AudioRecorder;

namespace {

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
        sounds->m_DropSounds = {nullptr};
        sounds->m_CustomSounds = {nullptr, Clip("Curtains")};
        sounds->Init();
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
    const Case cases[] = {
        {"HiddenThroughout", false, false, 1},
        {"ShownWhenDue", false, true, 0},
        {"ShownAtRequestIsNeverScheduled", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
    templ->AddComponent<AudioSource>()->SetPlayOnAwake(false);
    templ->SetActive(true);
    sounds->m_AudioShot = templ;
    ui->Toggle(true);  // audio objects are not silenced by the flag
    Ref<GameObject> once(sounds->CreateAudioShot(CustomSoundType::CurtainsOpen));
    Ref<GameObject> looping(sounds->CreateAudioShot(Clip("Radio", 0.2f), 0.5f, true));
    ASSERT_TRUE(once && looping);
    EXPECT_EQ(AudioRecorder::Count(AudioEventKind::Play, "Curtains"), 1);
    EXPECT_FLOAT_EQ(looping->GetComponent<AudioSource>()->GetVolume(), 0.5f);
    rt.Step(1.1f);
    EXPECT_FALSE(once);
    EXPECT_TRUE(looping);
    EXPECT_EQ(sounds->CreateAudioShot(std::shared_ptr<AudioClip>()), nullptr);
}

TEST_F(SoundTest, DistanceFadeIsTwoDimensional) {
    Camera* cam = AddMainCamera();  // at z = -10: a 3D distance would differ
    struct Case {
        float x;
        float volume;
    };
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
        ui->Toggle(false);
    }
}

TEST(SoundListTest, HandsOutInTurn) {
    SoundList list;
    EXPECT_EQ(list.GetSound(), nullptr);
    list.m_Sounds = {Clip("1"), Clip("2"), Clip("3")};
    std::string order;
    for (int i = 0; i < 5; ++i) order += list.GetSound()->name;
    EXPECT_EQ(order, "12312");
}

class BridgeTest : public WorldTest {};

TEST_F(BridgeTest, FlagRaisesOnlyRealChanges) {
    std::vector<bool> seen;
    ui->UIToggleEvent.Add([&](bool v) { seen.push_back(v); });
    ui->Toggle(true);
    ui->Toggle(true);
    ui->Toggle(false);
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
    Ref<TovanaUI> second(rt.Scene().Add<TovanaUI>("Other/UI"));
    rt.Frame();
    EXPECT_TRUE(rt.HasLog("TovanaUI already exists!", LogSeverity::Warning));
    EXPECT_FALSE(second);
    EXPECT_EQ(TovanaUI::Instance.Get(), ui);
}

TEST_F(BridgeTest, WithoutAFlagTheWorldCountsAsCovered) {
    DestroyImmediate(ui->GetGameObject());
    EXPECT_TRUE(TovanaUI::IsShown());
}

TEST_F(BridgeTest, OtherRewardUnsubscribesWithoutEntering) {
    auto* bridge = rt.Scene().Add<TovanaManager>("Bridge");
    bridge->LoadOnlyMainLevel();
    bridge->LoadOnlyMainLevel();
    EXPECT_EQ(TovanaRewardSystem::RewardEvent.Count(), 1);
    FakeRewardSystem::Grant("BallonClicked");
    EXPECT_EQ(TovanaRewardSystem::RewardEvent.Count(), 0);
    EXPECT_TRUE(rt.HasLog("BallonClicked"));
    EXPECT_FALSE(rt.HasLog("no title screen"));
}

TEST_F(BridgeTest, SecondBridgeDestroysItsObject) {
    auto* first = rt.Scene().Add<TovanaManager>("Bridge");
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
    Character::allAudioSources = {radio, gone, intro, motor};
    DestroyImmediate(gone->GetGameObject());
    auto* bridge = rt.Scene().Add<TovanaManager>("Bridge");
    rt.Frame();  // its first frame subscribes and raises the flag
    EXPECT_TRUE(ui->IsEnabled());
    EXPECT_TRUE(radio->IsPaused());
    EXPECT_TRUE(motor->IsPaused());  // after the gone entry
    EXPECT_FALSE(intro->IsPaused());
    ui->Toggle(false);
    EXPECT_FALSE(radio->IsPaused());
    EXPECT_FALSE(motor->IsPaused());
    EXPECT_TRUE(rt.HasLog("Tovanatoggleeeeee :- False"));
    (void)bridge;
}

}  // namespace
