/*
 * Runs particle systems through their life cycle by stepping the runtime's clock and reading
 * particle counts and state flags. A system is built on an inactive object, configured, and then
 * woken by activating that object. From there the tests cover looping and one-shot play, pause,
 * both kinds of stop, and the spread of Play and Stop to child systems. Counts follow from rate
 * and lifetime, with a tolerance of one particle where emission timing matters.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::TestRuntime;

namespace {

// 10 particles a second, each living 1 s; made inactive so the test decides when it wakes.
ParticleSystem* Fountain(bool loop = true, float duration = 5.0f) {
    GameObject* go = GameObject::Create("Fountain");
    // Deactivating before the component is added keeps it from waking, so the settings below and
    // those a test adds are in place when it does.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.loop = loop;
    ps->main.duration = duration;
    ps->main.startLifetime = 1.0f;
    ps->emission.rateOverTime = 10.0f;
    return ps;
}

}  // namespace

TEST(ParticleSystem, PlaysOnActivationAndCountsLiveParticles) {
    TestRuntime rt;
    ParticleSystem* ps = Fountain();
    EXPECT_FALSE(ps->IsPlaying());
    ps->GetGameObject()->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    rt.Step(0.5f);
    EXPECT_NEAR(ps->GetParticleCount(), 5, 1);
    rt.Step(2.0f);  // steady state: rate x lifetime
    EXPECT_NEAR(ps->GetParticleCount(), 10, 1);

    ps->GetEmission().SetEnabled(false);  // emission off: still playing, the live ones age out
    // 1.1 s is longer than the 1 s lifetime, so even a particle born just before emission was
    // turned off has gone.
    rt.Step(1.1f);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsEmitting() && ps->GetParticleCount() > 0);
    EXPECT_EQ(ps->GetParticleCount(), 0);

    ps->GetGameObject()->SetActive(false);  // deactivation stops and clears
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsStopped());
}

TEST(ParticleSystem, StopPauseAndOneShotCycle) {
    TestRuntime rt;
    ParticleSystem* ps = Fountain(false, 0.5f);
    ps->main.playOnAwake = false;
    ps->GetGameObject()->SetActive(true);
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    // 10 a second over a 0.5 s cycle gives about 5 particles, and at 0.7 s even the oldest is
    // under its 1 s lifetime.
    rt.Step(0.7f);  // the 0.5 s cycle has ended; its particles still live
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());
    int count = ps->GetParticleCount();
    EXPECT_NEAR(count, 5, 1);
    ps->Pause();
    // Twice the lifetime passes, so the unchanged count shows that ageing is frozen too, not only
    // emission.
    rt.Step(2.0f);
    EXPECT_TRUE(ps->IsPaused());
    EXPECT_EQ(ps->GetParticleCount(), count);
    ps->Play();  // resumes
    // This brings the play time to 1.7 s, past the 1.5 s at which the last particle of the cycle
    // can die.
    rt.Step(1.0f);
    EXPECT_EQ(ps->GetParticleCount(), 0);
    EXPECT_TRUE(ps->IsStopped());

    ps->main.loop = true;
    ps->Play();
    rt.Step(0.5f);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_GT(ps->GetParticleCount(), 0);  // stop lets the live ones finish
    // Stopped means neither emitting nor holding live particles, so it turns true only after they
    // age out.
    EXPECT_FALSE(ps->IsStopped());
    rt.Step(1.1f);
    EXPECT_TRUE(ps->IsStopped());
    ps->Emit(3);
    EXPECT_EQ(ps->GetParticleCount(), 3);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->GetParticleCount(), 0);
}

TEST(ParticleSystem, ChildrenFollowAndModuleHandlesOutliveTheSystem) {
    TestRuntime rt;
    ParticleSystem* parent = Fountain();
    GameObject* childGo = GameObject::Create("Sparks", parent->GetTransform());
    auto* child = childGo->AddComponent<ParticleSystem>();
    parent->main.playOnAwake = false;
    child->main.playOnAwake = false;
    parent->GetGameObject()->SetActive(true);
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    // False limits the stop to the parent, while Play above reached the child as well.
    parent->Stop(false);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());

    ParticleSystem::EmissionModule emission = child->GetEmission();
    ParticleSystem::MainModule main = child->GetMain();
    main.SetStartColor(Color::red());
    EXPECT_EQ(child->main.startColor, Color::red());
    DestroyImmediate(childGo);
    emission.SetEnabled(false);  // a handle to a destroyed system does nothing
    EXPECT_TRUE(emission.GetEnabled());
    // White comes back although red was set above, since the handle no longer reaches the
    // destroyed system.
    EXPECT_EQ(main.GetStartColor(), Color::white());
    rt.Step(0.1f);
}
