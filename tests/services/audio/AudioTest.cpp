// The platform audio manager: keyed interface sounds, voice-over by language, the package rebuild, the
// one-shot source, the music switch; and the clip download.
#include "services/audio/AudioUtility.h"
#include "services/audio/MusicEnable.h"
#include "services/audio/TovanaAudioManager.h"
#include "services/overlays/TovanaPopUp.h"
#include "services/uikit/ButtonBounceAnimationScript.h"
#include "tests/engine/net/SilentPeer.h"
#include "tests/platform_client/LoopbackServer.h"

#include "backend/ToneOgg.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/net/NetService.h"
#include "engine/testing/TestRuntime.h"
#include "engine/audio/AudioComponents.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioEventKind;
using engine::testing::AudioRecorder;

// Exercises the audio manager, the music switch and the clip download in a test runtime, and
// judges them by recorded audio events, log lines and callbacks. The Audio fixture builds a scene
// whose child names come from the manager's own key table, runs one frame so the sources are
// found, and then clears the recorder, so a test counts what it caused itself. The manager, the
// pop-up, the button script and the facade keep static state, which is why resets come before
// anything is added to the scene. The ClipDownload fixture runs a coroutine against a loopback
// server and turns its callbacks into numbers. Root is an empty component that serves as a host
// for the facade and for coroutines.
class Root : public engine::MonoBehaviour {};

// The recorder counts events by clip name, so clips that a test tells apart need different names.
// The half second matters to the one-shot test, which steps a full second to get past the end.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->length = 0.5f;
    return c;
}

class Audio : public ::testing::Test {
public:
    // The order matters: statics are cleared first, the audio types are registered before any
    // source is added, and the facade gets its language "da" before a test asks for a voice-over.
    // The manager comes after the children it has to find.
    void SetUp() override {
        TovanaAudioManager::ResetStatics();
        TovanaPopUp::ResetStatics();
        ButtonBounceAnimationScript::ResetStatics();
        TovanaDLLManager::ResetStatics();
        SdkGameManager::ResetStatics();
        engine::RegisterAudioComponents(rt.GetRuntime().Types());
        auto s = rt.Scene();
        TovanaDLLManager::CreateInstance(s.Add<Root>("Client"));
        TovanaDLLManager::GetInstance()->CachedLangName(CurrentLanguage{"da"});
        s.Add<SdkGameManager>("Client/Account");
        // Each source is named after the table's child and not after its key, so a test can tell
        // that the key was translated: "compulsory" has to end at the clip "clip_CompleteUnlock".
        for (const auto& [key, child] : TovanaAudioManager::KeyTable())
            s.Add<engine::AudioSource>("Audio/" + child)->SetClip(Clip("clip_" + child));
        common = s.Add<engine::AudioSource>("Audio/Common");
        s.Object("Audio/VoiceOver");
        // Voice-over names carry their language at the end. Having q7 in two languages shows
        // whether the manager picked the session's one or took a full name as given.
        for (const char* name : {"q7_da", "q7_en_us", "get_a_grownup_da"})
            s.Add<engine::AudioSource>(std::string("Audio/VoiceOver/") + name)->SetClip(Clip(name));
        audio = s.Add<TovanaAudioManager>("Audio", [&](TovanaAudioManager& a) {
            a.commonSource = common;
            a.TovanaAudioClip = engine::Resources::Load("Tovana/TovanaAudioClip");
        });
        rt.Frame();  // the sources are found on the first frame
        AudioRecorder::Clear();
    }
    // The pop-up and the button script hold static hooks that lead to the manager. They are reset
    // here, while the runtime member is still alive, because members are destroyed after TearDown.
    void TearDown() override {
        TovanaAudioManager::ResetStatics();
        TovanaPopUp::ResetStatics();
        ButtonBounceAnimationScript::ResetStatics();
    }
    static int Played(const std::string& clip) { return AudioRecorder::Count(AudioEventKind::Play, clip); }

    engine::testing::TestRuntime rt;
    engine::AudioSource* common = nullptr;
    TovanaAudioManager* audio = nullptr;
};

TEST_F(Audio, KeysAreMatchedExactly) {
    std::vector<std::string> announced;
    // The listener stays attached for the whole test, so the list grows across the later steps and
    // is checked again at the end.
    audio->PlaySoundEvent.Add([&](const std::string& k) { announced.push_back(k); });
    audio->Play("ButtonClick");
    EXPECT_EQ(AudioRecorder::Events().size(), 0u) << "keys are lower case: buttonclick";
    audio->Play("compulsory");
    EXPECT_EQ(Played("clip_CompleteUnlock"), 1);
    audio->Play("generalError");
    EXPECT_EQ(Played("clip_GeneralError"), 1);
    // The event carries the key as it was asked for, even when no source matches: "ButtonClick" is
    // announced although nothing played.
    EXPECT_EQ(announced, (std::vector<std::string>{"ButtonClick", "compulsory", "generalError"}));
    for (const auto& [key, child] : TovanaAudioManager::KeyTable()) audio->Play(key);
    // At least one and not exactly one, because the clips played above are already in the record
    // when the loop plays the whole table.
    for (const auto& [key, child] : TovanaAudioManager::KeyTable()) EXPECT_GE(Played("clip_" + child), 1) << key;
    EXPECT_EQ(TovanaAudioManager::KeyTable().size(), 27u);

    TovanaAudioManager::PlaySound = false;
    AudioRecorder::Clear();
    audio->Play("compulsory");
    audio->PlayVoiceOver("q7_da");
    EXPECT_TRUE(AudioRecorder::Events().empty());
    // 3 announcements from the first part and 27 from the loop make 30. The two calls made with
    // the switch off must add nothing.
    EXPECT_EQ(announced.size(), 3u + 27u) << "no event while the switch is off";
}

TEST_F(Audio, VoiceOverIsTheSoundInTheSessionLanguage) {
    // The language is appended to the sound name, so "q7" in a "da" session becomes "q7_da". The
    // other four arguments show up in the warning for a missing sound, checked below.
    audio->PlayVoiceOverSound("q7", "st", "qid", "add", "2");
    EXPECT_EQ(Played("q7_da"), 1);
    EXPECT_FALSE(TovanaAudioManager::SoundNotFound);
    rt.ClearLogs();
    audio->PlayVoiceOverSound("q12", "st-1", "q-9", "sub", "3");
    EXPECT_TRUE(TovanaAudioManager::SoundNotFound);
    EXPECT_EQ(rt.CountLogs("failed to find voice audio: "), 1);
    EXPECT_TRUE(rt.HasLog("failed to find voice audio: q12  &&    subtopic id :::  st-1  &&    question id ::: q-9  &&    "
                          "operation  is ::: sub  &&    sublevel is ::: 3",
                          engine::LogSeverity::Warning));
    // This call takes the full name and adds no language, so the English clip plays in a Danish
    // session. Finding it also clears the SoundNotFound flag that the miss above had set.
    audio->PlayVoiceOver("q7_en_us");
    EXPECT_EQ(Played("q7_en_us"), 1);
    EXPECT_FALSE(TovanaAudioManager::SoundNotFound);
    EXPECT_TRUE(rt.HasLog("PlayVoiceOver  q7_en_us"));
    // Stopping builds the name the same way as playing does: "q7" stops "q7_da", not the English
    // clip that was started last.
    audio->StopVoiceOverSound("q7");
    EXPECT_EQ(AudioRecorder::Count(AudioEventKind::Stop, "q7_da"), 1);
    // The pop-up's voice-over button plays through the manager.
    ASSERT_TRUE(TovanaPopUp::PlayVoiceOverHook);
    // The hook expects the name without a language, as PlayVoiceOverSound does.
    TovanaPopUp::PlayVoiceOverHook("get_a_grownup");
    EXPECT_EQ(Played("get_a_grownup_da"), 1);
    ASSERT_TRUE(ButtonBounceAnimationScript::PlayInterfaceSound);
    // This hook leads to the keyed interface sounds, so no language is added to the name.
    ButtonBounceAnimationScript::PlayInterfaceSound("Button_pressed");
    EXPECT_EQ(Played("clip_Button_pressed"), 1);
}

// The null entry is skipped: three entries give two children. The three voice-overs from SetUp
// must be gone too, or the count would be five.
TEST_F(Audio, APackageReplacesEveryVoiceOverClip) {
    TovanaAudioManager::DownloadedSoundsAssetbundle({Clip("a_da"), nullptr, Clip("b_da")});
    rt.Frame();
    engine::Transform* root = audio->VoiceOverRoot()->GetTransform();
    ASSERT_EQ(root->GetChildCount(), 2);
    EXPECT_EQ(root->GetChild(0)->GetGameObject()->GetName(), "a_da");
    audio->PlayVoiceOverSound("b", "", "", "", "");
    EXPECT_EQ(Played("b_da"), 1);
    TovanaAudioManager::DownloadedSoundsAssetbundle({Clip("c_da")});
    // Asked before the next frame on purpose. The lookup must already miss the old clip, while the
    // children are counted after a frame has passed.
    audio->PlayVoiceOverSound("a", "", "", "", "");
    EXPECT_TRUE(TovanaAudioManager::SoundNotFound) << "the old clips are gone at once";
    rt.Frame();
    ASSERT_EQ(root->GetChildCount(), 1);
    EXPECT_EQ(root->GetChild(0)->GetGameObject()->GetName(), "c_da");
}

// A clip that arrives while the common source is busy is dropped, not queued and not mixed in.
TEST_F(Audio, OneTimeClipsAreDroppedWhileTheCommonSourcePlays) {
    audio->PlayOneTime(Clip("first"));
    audio->PlayOneTime(Clip("second"));
    EXPECT_EQ(AudioRecorder::Count(AudioEventKind::OneShot, "first"), 1);
    EXPECT_EQ(AudioRecorder::Count(AudioEventKind::OneShot, "second"), 0);
    // One second is longer than the 0.5 second clip, so the source is free again for the third.
    rt.Step(1.0f);
    audio->PlayOneTime(Clip("third"));
    EXPECT_EQ(AudioRecorder::Count(AudioEventKind::OneShot, "third"), 1);
}

// The static instance stays with the first manager. The later one gets no voice-over root, yet its
// component is not removed from its object.
TEST_F(Audio, SecondManagerLeavesTheFirstInCharge) {
    auto* second = rt.Scene().Add<TovanaAudioManager>("Other");
    EXPECT_EQ(TovanaAudioManager::Instance.Get(), audio);
    EXPECT_EQ(second->VoiceOverRoot(), nullptr);
    EXPECT_NE(rt.Scene().Object("Other")->GetComponent<TovanaAudioManager>(), nullptr) << "it stays";
}

// Nothing is stored before the first check, so the switch has to read a missing value as on.
TEST(MusicSwitch, AbsentMeansOnAndTheSwitchIsStored) {
    engine::testing::TestRuntime rt;
    MusicEnable::ResetStatics();
    auto s = rt.Scene();
    auto* music = s.Add<MusicEnable>("Music", [&](MusicEnable& m) { m.m_MusicIntro = s.Object("Music/Intro"); });
    rt.Frame();
    EXPECT_EQ(MusicEnable::m_Instance.Get(), music);
    EXPECT_TRUE(music->IsMusicEnabled());
    EXPECT_TRUE(s.Object("Music/Intro")->IsActiveSelf());
    music->EnableMusic(false);
    // The default of -1 separates a stored 0 from a value that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicEnabled", -1), 0);
    EXPECT_FALSE(s.Object("Music/Intro")->IsActiveSelf());
    EXPECT_FALSE(music->IsMusicEnabled());
    MusicEnable::ResetStatics();
}

// One clip from an address: a real OGG Vorbis stream becomes a clip; anything else answers null, once.
class ClipDownload : public ::testing::Test {
public:
    // Three answers cover the cases: a real stream, a body that has the "OggS" mark of an Ogg page
    // but no valid content, and a server error.
    void SetUp() override {
        engine::net::NetService::InstallReachabilityProvider();
        host = rt.Scene().Add<Root>("Host");
        server.Set("/media/q1_da.ogg", client_test::Answer{200, backend::ToneOgg::Make("q1_da.ogg"), {}});
        server.Set("/media/fake.ogg", client_test::Answer{200, "OggS but not really", {}});
        server.Set("/media/gone.ogg", client_test::Answer{500, R"({"Message":"x"})", {}});
    }
    // The callbacks it got: -1 none, 0 null, 1 a clip.
    std::vector<int> Download(const std::string& url) {
        std::vector<int> got;
        host->StartCoroutine(AudioUtility::DownloadAudioClip(url, [&](std::shared_ptr<engine::AudioClip> c) {
            got.push_back(c ? 1 : 0);
            if (c) clip = c;
        }));
        // Ends at the first callback, or gives up after 3000 rounds with an empty list, which then
        // fails the caller's comparison. Wait lets the network client make progress between
        // frames.
        for (int i = 0; i < 3000 && got.empty(); ++i) {
            rt.Frame();
            engine::net::NetService::CurrentClient().Wait(1);
        }
        // Two more frames give a second callback the chance to show: a clip answered twice would
        // read {1, 1} and not {1}.
        rt.Frames(2);
        return got;
    }
    engine::testing::TestRuntime rt;
    client_test::LoopbackServer server;
    Root* host = nullptr;
    std::shared_ptr<engine::AudioClip> clip;
};

TEST_F(ClipDownload, OnlyAVorbisStreamBecomesAClip) {
    EXPECT_EQ(Download(server.Base() + "/media/q1_da.ogg"), std::vector<int>{1});
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length, backend::ToneOgg::kSeconds, 0.01f);
    EXPECT_EQ(clip->frequency, backend::ToneOgg::kRate);
    // The clip is named after the last part of the address, extension included.
    EXPECT_EQ(clip->name, "q1_da.ogg");
    EXPECT_TRUE(rt.HasLog("Audio Url: " + server.Base() + "/media/q1_da.ogg"));
    EXPECT_EQ(Download(server.Base() + "/media/fake.ogg"), std::vector<int>{0});
    EXPECT_TRUE(rt.HasLog("Exception in audio download"));
    EXPECT_EQ(Download(server.Base() + "/media/gone.ogg"), std::vector<int>{0});
    // An address that is not a web address is also answered with null, so the caller does not wait
    // in vain.
    EXPECT_EQ(Download("file:///etc/hostname"), std::vector<int>{0});
    nettest::SilentPeer silent;
    // With frames of one second, a time limit counted in frame time runs out within the rounds of
    // the loop, without the test waiting that long.
    rt.SetFrameTime(1.0f);
    EXPECT_EQ(Download(silent.Url("/q.ogg")), std::vector<int>{0});

    // Applies to the requests that reached the loopback server: a clip is fetched by its bare
    // address, with no query and without the two headers.
    for (const auto& r : server.ReceivedRequests()) {
        EXPECT_EQ(r.query, "");
        EXPECT_FALSE(r.HasHeader("Authorization"));
        EXPECT_FALSE(r.HasHeader("Content-Type"));
    }
}

}  // namespace
