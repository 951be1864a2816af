/*
 * Runs a toy car, a fire extinguisher and a small fish in scenes built by hand and checks how they
 * answer to touch. Each test adds the colliders, sounds, tweens or animator first and the tested
 * component last, then runs a frame before the first touch. The car's button and the fish get
 * their action calls directly, while the extinguisher is pressed, dragged and released through the
 * fixture. Crash and fish sounds are checked by counting recorded play events.
 */
#include "../../world/characters/CharacterFixture.h"

#include "props/service/FireExtinguisher.h"
#include "props/service/Fish.h"
#include "props/service/ToyMashineController.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenRotation.h"

using namespace engine;

namespace {

constexpr int kRoadLayer = 10;

class WaitingToysTest : public CharacterTest {
protected:
    // Holds the pressed prop for `seconds`, one hold call a frame.
    void Hold(InteractableObject* p, float seconds) {
        // Rounds to the nearest whole frame at 60 a second: 0.25 s gives int(15.5), so 15 calls.
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) {
            p->ActionStay({});
            rt.Frame();
        }
    }
    // A running total. The car test does not clear the recorder, so the values it expects go 1, 1,
    // 2.
    int Crashes() { return engine::testing::AudioRecorder::Count(AudioEventKind::Play, Custom(CustomSoundType::CarHit)); }
};

TEST_F(WaitingToysTest, ToyCarDrivesToTheEndOfItsRoadAndCrashesOncePerArrival) {
    GameObject* road = Obj("World/Floor0/Road");
    road->SetLayer(kRoadLayer);
    road->GetTransform()->SetPosition({0, 0, 0});
    road->AddComponent<BoxCollider2D>()->SetSize({4, 0.1f});  // x -2 .. 2
    GameObject* car = Obj("World/Floor0/Car");
    car->GetTransform()->SetPosition({-1, 0.2f, 0});
    car->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.2f});
    car->AddComponent<ObjectBottom>();
    auto* carBody = car->AddComponent<GravityObject>();
    carBody->m_UseGravity = false;
    auto* engineSound = car->AddComponent<AudioSource>();
    // The engine must not start by itself, or the check after the press would pass without the
    // button doing anything.
    engineSound->SetPlayOnAwake(false);
    engineSound->SetClip(fixture::Clip("Engine"));
    Transform* wheel = Obj("World/Floor0/Car/WheelL")->GetTransform();
    auto* puff = Obj("World/Floor0/Car/Puff")->AddComponent<ParticleSystem>();
    Obj("World/Floor0/Button")->GetTransform()->SetLocalPosition({-3, 0.3f, 0});
    Obj("World/Floor0/Button")->AddComponent<BoxCollider2D>();
    auto* button = rt.Scene().Add<ToyMashineController>("World/Floor0/Button", [&](ToyMashineController& b) {
        b.m_CanOrder = false;
        b.m_Car = car->GetTransform();
        b.m_WheelL = wheel;
        b.m_ParticleFront = puff;
        // Bit 10 alone, the layer the road was put on above; the two have to change together.
        b.m_Mask = 1 << kRoadLayer;
    });
    rt.Frame();
    EXPECT_FALSE(puff->IsPlaying());

    button->ActionDown({});
    // The press sinks the button by 0.12, from 0.3 to 0.18; letting go has to restore the full
    // height.
    EXPECT_FLOAT_EQ(button->GetTransform()->GetLocalPosition().y, 0.18f);
    EXPECT_TRUE(car->GetComponent<AudioSource>()->IsPlaying());
    Hold(button, 0.25f);
    // A quarter second at 3 a second covers about 0.75, so the car should be near -0.25 after
    // starting at -1.
    float x = car->GetTransform()->GetPosition().x;
    EXPECT_GT(x, -0.4f);  // 3 a second
    EXPECT_LT(x, 0);
    // Angles read from 0 to 360, so a small clockwise turn shows as a value just below 360. The
    // window fits only while the wheel is less than half a turn round, so a longer hold before
    // this point could break it.
    EXPECT_LT(wheel->GetLocalEulerAngles().z, 360);
    EXPECT_GT(wheel->GetLocalEulerAngles().z, 180);  // turning clockwise
    // About 1.95 is left to drive, roughly 0.65 s, so most of this hold is spent standing at the
    // end. A single crash afterwards shows that the sound belongs to the arrival and does not
    // repeat with every held frame.
    Hold(button, 2);
    float end = car->GetTransform()->GetPosition().x;
    EXPECT_NEAR(end, 1.7f, 0.06f);  // the probe left the road's end
    EXPECT_TRUE(button->m_Hit);
    EXPECT_EQ(Crashes(), 1);
    EXPECT_TRUE(puff->IsPlaying());
    button->ActionUp({});
    EXPECT_FLOAT_EQ(button->GetTransform()->GetLocalPosition().y, 0.3f);
    EXPECT_FALSE(car->GetComponent<AudioSource>()->IsPlaying());

    button->ActionDown({});  // still at the end: silent
    Hold(button, 0.5f);
    button->ActionUp({});
    EXPECT_EQ(Crashes(), 1);
    EXPECT_FLOAT_EQ(car->GetTransform()->GetPosition().x, end);

    car->GetTransform()->SetPosition({0, 0.2f, 0});  // moved back by the child
    button->ActionDown({});
    // The end is 1.7 away from x 0, under 0.6 s of driving, so this hold is long enough for a
    // second arrival.
    Hold(button, 1.5f);
    button->ActionUp({});
    EXPECT_EQ(Crashes(), 2);
}

TEST_F(WaitingToysTest, ExtinguisherGoesBackToItsHookOnlyWhenLetGoOverTheHolder) {
    GameObject* hook = Obj("World/Floor0/Hook");
    hook->GetTransform()->SetPosition({0, 3, 0});
    auto* hookBox = hook->AddComponent<BoxCollider2D>();
    hookBox->SetIsTrigger(true);
    hookBox->SetSize({1, 1});
    hook->AddComponent<FireExtinguisherHolder>();
    GameObject* g = Obj("World/Floor0/Extinguisher");
    g->SetTag("FireExtinguisher");
    g->GetTransform()->SetPosition({0, 3, 0});
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({0.3f, 0.6f});
    // Sets the bottom at the lower edge of the box, half of its 0.6 height below the centre.
    g->AddComponent<ObjectBottom>()->m_Center = {0, -0.3f, 0};
    auto* back = g->AddComponent<TweenPosition>();
    // The waits in the loop must outlast the tweens: 1.5 s covers this 0.5 s, and 0.3 s covers the
    // nozzle's 0.2 s.
    back->duration = 0.5f;
    back->SetEnabled(false);
    g->AddComponent<AudioSource>()->SetPlayOnAwake(false);
    auto* nozzle = Obj("World/Floor0/Extinguisher/Fire_Tip")->AddComponent<TweenRotation>();
    nozzle->duration = 0.2f;
    nozzle->SetEnabled(false);
    auto* spray = Obj("World/Floor0/Extinguisher/Fire_Tip/Particles")->AddComponent<ParticleSystem>();
    auto* ext = rt.Scene().Add<FireExtinguisher>("World/Floor0/Extinguisher", [](FireExtinguisher& f) { f.m_CanOrder = false; });
    rt.Frame();
    EXPECT_EQ(g->GetTransform()->GetPosition(), (Vector3{0, 3, 0}));  // it hangs, it does not fall
    EXPECT_FALSE(spray->GetEmission().GetEnabled());

    struct Case {
        const char* name;
        Vector3 letGo;
        bool home;
    };
    // Order matters, because both cases share one extinguisher: the first leaves it on the hook,
    // where the second picks it up. The hook's box spans x -0.5 to 0.5 and y 2.5 to 3.5, so
    // letting go at (0.3, 3.2) overlaps it and at x 5 does not.
    for (Case c : {Case{"OverTheHolder", {0.3f, 3.2f, 0}, true}, Case{"Away", {5, 3, 0}, false}}) {
        SCOPED_TRACE(c.name);
        Press(g);
        EXPECT_TRUE(spray->GetEmission().GetEnabled());
        rt.Step(0.3f);
        // 315 is -45 degrees in the 0 to 360 reading.
        EXPECT_NEAR(nozzle->GetTransform()->GetLocalEulerAngles().z, 315, 0.5f);
        DragTo(g, c.letGo);
        EXPECT_EQ(ext->m_InTrigger, c.home);
        Release(g);
        EXPECT_FALSE(spray->GetEmission().GetEnabled());
        rt.Step(1.5f);
        Vector3 p = g->GetTransform()->GetPosition();
        if (c.home) EXPECT_EQ(p, (Vector3{0, 3, 0}));
        else EXPECT_LT(p.y, 1);  // fallen to the floor
        EXPECT_NEAR(nozzle->GetTransform()->GetLocalEulerAngles().z, 0, 0.5f);
    }
}

TEST_F(WaitingToysTest, SmallFishIgnoresTouchesWhileItHides) {
    GameObject* g = Obj("World/Floor0/Fish");
    g->AddComponent<BoxCollider2D>();
    auto* blub = g->AddComponent<AudioSource>();
    blub->SetPlayOnAwake(false);
    blub->SetClip(fixture::Clip("Blub", 2));
    AnimatorController ctl;
    ctl.parameters = {fixture::Param("Hide", AnimatorControllerParameterType::Trigger)};
    AnimatorControllerLayer base = fixture::Layer("Base", {"Idle", "Hidden"});
    AnimatorStateTransition hide;
    hide.from = "Idle";
    hide.to = "Hidden";
    hide.conditions = {AnimatorCondition{AnimatorConditionMode::If, "Hide", 0}};
    AnimatorStateTransition out;
    out.from = "Hidden";
    out.to = "Idle";
    // No condition here, only an exit time: the animator leaves Hidden by itself, which the 1.5 s
    // wait further down relies on.
    out.hasExitTime = true;
    base.transitions = {hide, out};
    ctl.layers = {base};
    Animator* anim = g->AddComponent<Animator>();
    anim->SetRuntimeAnimatorController(ctl);
    auto* fish = rt.Scene().Add<FishSmall>("World/Floor0/Fish", [](FishSmall& f) { f.m_CanOrder = false; });
    rt.Frame();
    // Drops anything recorded during setup, so the counts below start at zero.
    engine::testing::AudioRecorder::Clear();
    fish->ActionDown({});
    fish->ActionUp({});
    // Gives the animator frames to act on the trigger; the next touch only tests the hiding case
    // if Hidden has been reached.
    rt.Frames(2);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    EXPECT_EQ(engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Blub"), 1);
    fish->ActionDown({});  // while hiding: nothing
    fish->ActionUp({});
    EXPECT_EQ(engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Blub"), 1);
    rt.Step(1.5f);  // back to its swim
    // The count is read with no release or frame in between, so the sound has to come from the
    // press itself.
    fish->ActionDown({});
    EXPECT_EQ(engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Blub"), 2);
}

}  // namespace
