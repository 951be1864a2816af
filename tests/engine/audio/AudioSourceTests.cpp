/*
 * Plays AudioSource components through simulated time and checks them from two sides: the state
 * the source reports, and the events AudioRecorder has collected. The clips carry just a name and
 * a length, which is enough to decide when a sound ends and to find its events by name. Each test
 * creates its TestRuntime before any object, then alternates calls on the source with steps of the
 * clock. Main sounds and one-shots are followed separately, since a source can run both at once.
 */
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>

using engine::AudioClip;
using engine::AudioEventKind;
using engine::AudioSource;
using engine::GameObject;
using engine::Vector3;
using engine::testing::AudioRecorder;
using engine::testing::TestRuntime;

namespace {

std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = seconds;
    return c;
}

// A source on its own object, not playing on enable unless asked.
AudioSource* NewSource(const char* name, std::shared_ptr<AudioClip> clip = nullptr) {
    GameObject* go = GameObject::Create(name);
    AudioSource* s = go->AddComponent<AudioSource>();
    // The component is already on an active object when it gets its clip, so adding it starts no
    // sound and the tests call Play themselves.
    s->SetClip(std::move(clip));
    return s;
}

}  // namespace

TEST(AudioSource, PlaysForTheClipLengthThenStops) {
    TestRuntime rt;
    AudioSource* s = NewSource("Radio", Clip("Song", 1.0f));
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    rt.Step(0.25f);
    rt.Step(0.25f);
    EXPECT_NEAR(s->GetTime(), 0.5f, 1e-4f);
    s->Pause();
    // Far longer than the clip, so a pause that let time run on would show as a finished sound.
    rt.Step(5.0f);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_NEAR(s->GetTime(), 0.5f, 1e-4f);  // pause keeps the place
    s->UnPause();
    rt.Step(0.25f);
    EXPECT_TRUE(s->IsPlaying());
    // The fourth quarter second of actual playing completes the 1 s clip; the paused 5 s do not
    // count.
    rt.Step(0.25f);
    EXPECT_FALSE(s->IsPlaying());
    // A natural end rewinds the position and records one End. Resuming from the pause adds no
    // second Play event.
    EXPECT_EQ(s->GetTime(), 0.0f);
    EXPECT_EQ(AudioRecorder::Count(AudioEventKind::End, "Song"), 1);
    EXPECT_EQ(AudioRecorder::Count(AudioEventKind::Play, "Song"), 1);
}

TEST(AudioSource, OneShotsOverlapAndStopEndsThemAll) {
    TestRuntime rt;
    AudioSource* s = NewSource("Manager");
    auto drop = Clip("Drop", 1.0f);
    s->PlayOneShot(drop);
    rt.Step(0.5f);
    s->PlayOneShot(drop, 0.5f);
    EXPECT_EQ(s->GetOneShotCount(), 2);
    // At 1.1 s the first shot, which ran from 0 to 1.0, is over, while the second runs from 0.5 to
    // 1.5.
    rt.Step(0.6f);  // the first has ended, the second goes on
    EXPECT_EQ(s->GetOneShotCount(), 1);
    EXPECT_TRUE(s->IsPlaying());
    rt.Step(0.5f);
    EXPECT_FALSE(s->IsPlaying());

    s->PlayOneShot(drop);
    s->PlayOneShot(drop);
    s->Stop();
    EXPECT_EQ(s->GetOneShotCount(), 0);
    // Two overlapping shots and the two cut off by Stop make four; stopping does not take back the
    // recorded starts.
    EXPECT_EQ(AudioRecorder::Count(AudioEventKind::OneShot, "Drop"), 4);
    // Index 1 is the second one-shot only if the recorder was empty when this test began and
    // nothing was recorded between the two shots.
    EXPECT_FLOAT_EQ(AudioRecorder::Events()[1].volume, 0.5f);  // the scaled one-shot
    s->PlayOneShot(nullptr);  // warns, plays nothing
    EXPECT_EQ(s->GetOneShotCount(), 0);
}

TEST(AudioSource, LoopPitchAndTimeScale) {
    TestRuntime rt;
    AudioSource* loop = NewSource("Loop", Clip("Engine", 1.0f));
    loop->SetLoop(true);
    loop->Play();
    AudioSource* fast = NewSource("Fast", Clip("Beep", 1.0f));
    fast->SetPitch(2.0f);
    fast->Play();
    engine::Time::SetTimeScale(0.0f);  // game pause does not hold sound
    rt.Step(0.75f);
    EXPECT_FALSE(fast->IsPlaying());  // 1 s clip at double speed
    rt.Step(0.5f);
    EXPECT_TRUE(loop->IsPlaying());
    // 0.75 s and 0.5 s make 1.25 s, which wraps to 0.25 in a 1 s loop. The wrap is not recorded as
    // an End.
    EXPECT_NEAR(loop->GetTime(), 0.25f, 1e-4f);
    EXPECT_EQ(AudioRecorder::Count(AudioEventKind::End, "Engine"), 0);
}

TEST(AudioSource, StartTimeSetWhileStopped) {
    TestRuntime rt;
    AudioSource* s = NewSource("Rail", Clip("Slide", 2.0f));
    // A position set on a stopped source is where the next Play begins: 1.5 s plus 0.4 s gives 1.9
    // s, still inside the 2 s clip.
    s->SetTime(1.5f);
    s->Play();
    rt.Step(0.4f);
    EXPECT_NEAR(s->GetTime(), 1.9f, 1e-4f);
    s->Play();  // restarts from the beginning
    EXPECT_EQ(s->GetTime(), 0.0f);
    s->SetTime(99.0f);
    EXPECT_EQ(s->GetTime(), 2.0f);  // clamped to the clip
}

TEST(AudioSource, PlayOnEnableAndStopOnDeactivate) {
    TestRuntime rt;
    GameObject* go = GameObject::Create("Tap");
    // The object is inactive while the source is set up, so clip and loop are in place when the
    // source is first enabled.
    go->SetActive(false);
    AudioSource* s = go->AddComponent<AudioSource>();
    s->SetClip(Clip("Water", 3.0f));
    s->SetLoop(true);
    go->SetActive(true);  // plays on enable
    EXPECT_TRUE(s->IsPlaying());
    rt.Step(0.5f);
    go->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    // Deactivation cuts the sound off and is recorded as Stop, not as End.
    EXPECT_EQ(AudioRecorder::Count(AudioEventKind::Stop, "Water"), 1);
    s->Play();  // inactive: refused with a warning
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(rt.HasLog("disabled audio source"));
    // Disabled before the object comes back, so the activation has no enabled source to start.
    s->SetEnabled(false);
    go->SetActive(true);  // a disabled source stays silent
    EXPECT_FALSE(s->IsPlaying());
    s->SetEnabled(true);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(s->GetTime(), 0.0f);  // from the start again
}

TEST(AudioSource, ChangingTheClipStopsTheMainSound) {
    TestRuntime rt;
    AudioSource* s = NewSource("Box", Clip("A", 1.0f));
    s->SetPlayOnAwake(false);
    s->Play();
    s->PlayOneShot(Clip("Shot", 1.0f));
    s->SetClip(Clip("B", 1.0f));
    EXPECT_EQ(AudioRecorder::Count(AudioEventKind::Stop, "A"), 1);
    // IsPlaying covers one-shots too, so it stays true although the main sound was stopped by the
    // clip change.
    EXPECT_TRUE(s->IsPlaying());  // the one-shot goes on
    EXPECT_EQ(s->GetOneShotCount(), 1);
}

TEST(AudioSource, PlayClipAtPointCleansUpAfterTheClip) {
    TestRuntime rt;
    AudioSource::PlayClipAtPoint(Clip("Pop", 0.5f), Vector3{1, 2, 3}, 0.7f);
    GameObject* temp = GameObject::Find("One shot audio");
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->GetTransform()->GetPosition(), (Vector3{1, 2, 3}));
    ASSERT_EQ(AudioRecorder::Count(AudioEventKind::Play, "Pop"), 1);
    EXPECT_FLOAT_EQ(AudioRecorder::Events().back().volume, 0.7f);
    // At 0.3 s the 0.5 s clip is still running, so the temporary object must exist. At 0.6 s the
    // clip is over, and the short extra step leaves a frame for the removal to take effect.
    rt.Step(0.3f);
    EXPECT_NE(GameObject::Find("One shot audio"), nullptr);
    rt.Step(0.3f);
    rt.Step(0.02f);
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
    AudioSource::PlayClipAtPoint(nullptr, Vector3{});  // nothing, no crash
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
}
