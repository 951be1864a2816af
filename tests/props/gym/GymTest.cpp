/*
 * Tests the gym props on the character fixture's floor. GymTest wires a treadmill, its front
 * button and a heart-rate clip to each other and checks how speed, sound, wind and pulse follow
 * the button and the person on the belt; it also covers the shock paddle. ExerciseTest drags
 * characters and props about to check yoga poses, the ball, dumbbells and the hoop. Snaps and
 * falls take time, so the helpers step the clock after a release before anything is checked. A
 * table of incomplete props closes the file and expects a load error for each row.
 */
#include "tests/props/PropSceneRules.h"
#include "../../world/characters/CharacterFixture.h"

#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/TextMesh.h"
#include "props/RegisterPropsComponents.h"
#include "props/gym/Circle.h"
#include "props/gym/ElectrickShock.h"
#include "props/gym/HeartBeatClip.h"
#include "props/gym/RunTrackButton.h"
#include "props/gym/RunTrackSnapper.h"
#include "props/gym/WeightLiftingMount.h"
#include "props/gym/YogaBall.h"
#include "props/gym/YogaBallSnapper.h"
#include "props/gym/YogaCarpetSnapper.h"
#include "world/characters/CharacterTrigger.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenTextNumber.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// The gym on the character fixture's floor: a treadmill (belt, front button, texture scroll, wind) and a
// heart-rate clip wired to it, its monitor under "World/Floor0/Cart".
class GymTest : public CharacterTest {
protected:
    // Builds the parts before the props that point at them. Clip, button and track refer to one
    // another in a circle: the button and the track receive the clip as they are added, and the
    // clip gets its links back at the end, before the first frame runs.
    void SetUp() override {
        GameObject* belt = Obj("World/Floor0/Track");
        belt->GetTransform()->SetPosition({0, 0, 0});
        auto* box = belt->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        // With the offset of 0.5 the trigger spans x from -0.8 to 0.8 and y from 0 to 1, so the
        // drop point that OnTrack uses, 0 and 0.3, lies inside it.
        box->SetSize({1.6f, 1.0f});
        box->SetOffset({0, 0.5f});
        uv = Obj("World/Floor0/Track/Belt")->AddComponent<MoveUV>();
        wind = Obj("World/Floor0/Track/Wind")->AddComponent<ParticleSystem>();
        motor = Obj("World/Floor0/Track/RunTrackFront")->AddComponent<AudioSource>();
        motor->SetPlayOnAwake(false);

        // The monitor's parts start hidden, so a test that finds one active knows that wearing the
        // clip switched it on.
        for (const char* p : {"Line", "Number", "Heart"}) Obj(std::string("World/Floor0/Cart/") + p)->SetActive(false);
        number = Obj("World/Floor0/Cart/Number")->AddComponent<TweenTextNumber>();
        heartAudio = Obj("World/Floor0/Cart")->AddComponent<AudioSource>();
        heartAudio->SetPlayOnAwake(false);
        // Created inactive and activated only after its fields are filled, so the clip does not
        // come alive half configured.
        GameObject* clipGo = rt.Scene().Inactive("World/Floor0/Cart/Clip");
        clipGo->GetTransform()->SetPosition({-4, 1, 0});
        auto* cbox = clipGo->AddComponent<BoxCollider2D>();
        cbox->SetIsTrigger(true);
        cbox->SetSize({0.2f, 0.2f});
        clipGo->AddComponent<TweenLocalPosition>()->SetEnabled(false);
        clip = clipGo->AddComponent<HeartBeatClip>();
        clip->m_Type = MountType::RightHand;
        clip->m_HeartBeatLine = Obj("World/Floor0/Cart/Line");
        clip->m_NumbersTween = Obj("World/Floor0/Cart/Number");
        clip->m_HeartTween = Obj("World/Floor0/Cart/Heart");
        clip->m_HeartAudio = heartAudio;
        // HeartBeatClip needs at least five sounds. The tests expect Heart0 at rest and Heart4 on
        // a treadmill set to 4.
        for (int i = 0; i < 5; ++i) clip->m_HeartSounds.push_back(fixture::Clip("Heart" + std::to_string(i)));
        clipGo->SetActive(true);

        button = rt.Scene().Add<RunTrackButton>("World/Floor0/Track/RunTrackFront", [&](RunTrackButton& b) {
            b.m_CanOrder = false;
            b.m_TextureOffset = uv;
            b.m_WindParticle = wind;
            b.m_HeartClip = clip;
            // Order matters: the list runs Motor1Runner, Motor1Empty, Motor2Runner, Motor2Empty
            // and so on, eight clips for four speeds. Speed 2 with an empty belt is therefore
            // entry 3, counted from 0.
            for (int s = 1; s <= 4; ++s)
                for (const char* k : {"Runner", "Empty"}) b.m_AClips.push_back(fixture::Clip("Motor" + std::to_string(s) + k));
        });
        track = rt.Scene().Add<RunTrackSnapper>("World/Floor0/Track", [&](RunTrackSnapper& t) {
            t.m_CanOrder = false;
            t.m_SnapTags = {"Patient"};
            t.m_StateName = "Lie";
            t.m_HeartClip = clip;
        });
        clip->m_RunTrack = track;
        clip->m_RunTrackSpeed = button;
        rt.Frame();
    }
    // The body animator with the gym's parameters.
    Character* AddAthlete(const std::string& name, Vector3 at) {
        Character* c = AddCharacter(name, at);
        // Takes the fixture's body controller, appends the two parameters that the treadmill and
        // the paddle set, and puts the result in place of the one on the character's animator.
        // Tests that read those parameters need a character made here rather than by AddCharacter.
        AnimatorController body = fixture::BodyController();
        body.parameters.push_back(fixture::Param("RunTrackSpeed", AnimatorControllerParameterType::Float));
        body.parameters.push_back(fixture::Param("ElectrickShock", AnimatorControllerParameterType::Bool));
        c->GetGameObject()->GetComponent<Animator>()->SetRuntimeAnimatorController(body);
        return c;
    }
    // Hides the fixture's Press that takes a game object, so the calls in this class that grab
    // something must name CharacterTest::Press. A press of the button is a down and an up, with no
    // frame between them.
    void Press(int times) {
        for (int i = 0; i < times; ++i) {
            button->ActionDown({});
            button->ActionUp({});
        }
    }
    // Picks the character up, drops it inside the belt's trigger and waits for the snap to finish.
    // A failed ASSERT leaves only this helper, not the calling test, so the checks after the call
    // still run.
    void OnTrack(Character* c) {
        GameObject* g = c->GetGameObject();
        CharacterTest::Press(g);
        DragTo(g, {0, 0.3f, 0});
        Release(g);
        rt.Step(0.6f);
        ASSERT_EQ(track->Patient(), c);
    }
    CharacterTrigger* RightHand(Character* c) {
        return c->GetTransform()->Find(Character::kRightHandPath)->GetGameObject()->GetComponent<CharacterTrigger>();
    }
    // Puts the clip on without dragging it, by taking the mounting steps in order: ask whether the
    // hand accepts it, place it, mark it as mounted, then let it choose its sound and numbers.
    // CheckSounds comes last so that it finds the clip already mounted on the hand.
    void Wear(Character* c) {
        CharacterTrigger* hand = RightHand(c);
        ASSERT_TRUE(clip->CanMount(hand));
        clip->ApplyMountVisual(hand);
        clip->m_IsMounted = true;
        clip->CheckSounds();
    }

    MoveUV* uv = nullptr;
    ParticleSystem* wind = nullptr;
    AudioSource* motor = nullptr;
    AudioSource* heartAudio = nullptr;
    TweenTextNumber* number = nullptr;
    HeartBeatClip* clip = nullptr;
    RunTrackButton* button = nullptr;
    RunTrackSnapper* track = nullptr;
};

TEST_F(GymTest, FivePressesBringTheTreadmillBackToRest) {
    Character* runner = AddAthlete("Runner", {5, 0, 0});
    rt.Frame();
    OnTrack(runner);
    Press(4);
    // Long enough for the belt to reach speed 4. The texture then scrolls at -16, four times the
    // speed and in the opposite direction.
    rt.Step(1.2f);
    EXPECT_FLOAT_EQ(button->m_CurrentSpeed, 4);
    EXPECT_FLOAT_EQ(uv->m_Speed, -16);
    EXPECT_TRUE(wind->IsPlaying());
    Animator* body = runner->GetGameObject()->GetComponent<Animator>();
    EXPECT_FLOAT_EQ(body->GetFloat("RunTrackSpeed"), 4);

    Press(1);
    // The fifth press wraps the target from 4 to 0. Motor and wind stop with the press itself,
    // while the belt and the runner's animation still have to slow down.
    EXPECT_EQ(button->m_TargetSpeed, 0);
    EXPECT_FALSE(motor->IsPlaying());
    EXPECT_FALSE(wind->IsPlaying());
    // Halfway through the 0.8 s slowdown, so the belt must still be turning. After 0.9 s in total
    // the speed has to be exactly 0, since the comparison allows no remainder.
    rt.Step(0.4f);
    EXPECT_GT(button->m_CurrentSpeed, 0);  // 0.8 s from 4 to 0
    EXPECT_LT(uv->m_Speed, 0);
    rt.Step(0.5f);
    EXPECT_EQ(button->m_CurrentSpeed, 0);
    EXPECT_EQ(uv->m_Speed, 0);
    EXPECT_EQ(body->GetFloat("RunTrackSpeed"), 0);
}

TEST_F(GymTest, MotorClipAndVolumeFollowTheRunner) {
    struct Case {
        const char* name;
        bool runner;
        const char* clip;
        float volume;
    };
    int n = 0;
    for (Case c : {Case{"EmptyBelt", false, "Motor2Empty", 0.12f}, Case{"WithARunner", true, "Motor2Runner", 0.3f}}) {
        SCOPED_TRACE(c.name);
        Character* ch = nullptr;
        if (c.runner) {
            ch = AddCharacter("Runner" + std::to_string(n++), {5, 0, 0});
            rt.Frame();
            OnTrack(ch);
        }
        while (button->m_TargetSpeed != 2) Press(1);
        // Starting from rest, the first case takes two presses to get here. It leaves the target
        // at 2, so unless the landing changes that, the second case needs no press and the switch
        // to the runner's clip and the louder volume must come from the character stepping on.
        EXPECT_EQ(motor->GetClip()->name, c.clip);
        EXPECT_FLOAT_EQ(motor->GetVolume(), c.volume);
        EXPECT_TRUE(motor->IsPlaying());
        if (ch) {
            CharacterTest::Press(ch->GetGameObject());  // off the belt: the empty sound at once
            EXPECT_EQ(motor->GetClip()->name, "Motor2Empty");
            Release(ch->GetGameObject());
            // Sets the character down well away from the belt.
            ch->GetTransform()->SetPosition({8, 0, 0});
            rt.Frames(3);
        }
    }
}

TEST_F(GymTest, HeartRateFollowsOnlyTheWearersOwnRunAndTheLiftRefusesTheClip) {
    Character* walker = AddCharacter("Walker", {-6, 0, 0});
    Character* runner = AddCharacter("Runner", {5, 0, 0});
    GameObject* car = Obj("World/Lift/Car");
    // Names the car's tween as the elevator for the camera; the check at the end of the test
    // depends on it.
    cam->m_ElevatorCollider = car->AddComponent<TweenLocalPosition>();
    rt.Frame();
    OnTrack(runner);
    Press(4);

    // The treadmill is set to 4 with someone else on it, so a clip that looked at the speed alone
    // would show a running pulse here.
    Wear(walker);  // not on the treadmill: rest whatever the speed
    EXPECT_EQ(number->from, 74);
    EXPECT_EQ(number->to, 77);
    EXPECT_EQ(heartAudio->GetClip()->name, "Heart0");
    EXPECT_TRUE(Obj("World/Floor0/Cart/Number")->IsActiveSelf());
    // Takes off by hand what Wear put on, so that the same clip can go to the runner next.
    clip->ResetVisual(RightHand(walker));
    clip->m_IsMounted = false;
    EXPECT_FALSE(Obj("World/Floor0/Cart/Number")->IsActiveSelf());

    // No time has passed since the four presses, so the reading of 130 to 137 must follow the
    // speed that was chosen and not wait for the belt to reach it. The single press below works
    // the same way: the target drops to 0 and the numbers start from 74 again without a frame.
    Wear(runner);
    EXPECT_EQ(number->from, 130);
    EXPECT_EQ(number->to, 137);
    EXPECT_EQ(heartAudio->GetClip()->name, "Heart4");
    Press(1);  // the press tells the clip at once
    EXPECT_EQ(number->from, 74);

    // Being a child of the lift car is enough for the same hand that took the clip before to
    // refuse it now.
    walker->GetTransform()->SetParent(car->GetTransform());
    EXPECT_FALSE(clip->CanMount(RightHand(walker)));
}

TEST_F(GymTest, PaddleShocksEachCharacterOnceAndIgnoresTouchesWhileNotHeld) {
    Character* patient = AddAthlete("Patient", {4, 0, 0});
    GameObject* home = Obj("World/Floor0/Defib");
    home->GetTransform()->SetPosition({-8, 2, 0});
    GameObject* paddleGo = Obj("World/Floor0/Defib/Paddle");
    auto* box = paddleGo->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    paddleGo->AddComponent<TweenLocalPosition>()->SetEnabled(false);
    auto* zap = paddleGo->AddComponent<AudioSource>();
    zap->SetPlayOnAwake(false);
    zap->SetClip(fixture::Clip("Zap"));
    // The paddle requires a child with this name.
    Obj("World/Floor0/Defib/Paddle/HeartBeat1")->GetTransform()->SetLocalPosition({-0.6f, 0, 0});
    auto* paddle = rt.Scene().Add<ElectrickShock>("World/Floor0/Defib/Paddle", [](ElectrickShock& e) {
        // Without gravity the paddle stays where the test puts it, so contact depends on the
        // positions set below and not on a fall.
        e.m_UseGravity = false;
        e.m_CanOrder = false;
    });
    rt.Frame();
    Animator* body = patient->GetGameObject()->GetComponent<Animator>();
    // Drops sounds recorded during set-up, so the counts below start from zero.
    engine::testing::AudioRecorder::Clear();

    paddleGo->GetTransform()->SetPosition({4, 1.2f, 0});  // not held: nothing
    rt.Frames(3);
    EXPECT_EQ(engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Zap"), 0);
    // Moves the paddle off the patient again before it is picked up, so that the contact tested
    // next begins while it is held.
    paddleGo->GetTransform()->SetPosition({-8, 2.7f, 0});
    rt.Frames(3);

    paddle->ActionDown({});
    // Holding the paddle narrows its touch box from 1.4 to 0.88; the release below has to widen it
    // again.
    EXPECT_FLOAT_EQ(box->GetSize().x, 0.88f);
    paddleGo->GetTransform()->SetPosition({4, 1.2f, 0});
    // Contact lasts for several of the one-second repeats, yet the list must still hold one entry
    // and the sound must have been started once, which catches code that adds the patient or
    // restarts the clip at every repeat.
    rt.Step(2.5f);  // staying in contact: shocked again every second, added once
    EXPECT_EQ(paddle->m_Characters.size(), 1u);
    EXPECT_EQ(engine::testing::AudioRecorder::Count(AudioEventKind::Play, "Zap"), 1);
    EXPECT_TRUE(body->GetBool("ElectrickShock"));

    paddle->ActionUp({});
    // Letting go undoes the whole shock at once, with no frame in between: the list is emptied,
    // the patient's flag cleared, the sound stopped and the paddle hung under its home object
    // again. The flight back takes time, so the snap sound is counted a second later.
    EXPECT_TRUE(paddle->m_Characters.empty());
    EXPECT_FALSE(body->GetBool("ElectrickShock"));
    EXPECT_FALSE(zap->IsPlaying());
    EXPECT_FLOAT_EQ(box->GetSize().x, 1.4f);
    EXPECT_EQ(paddleGo->GetTransform()->GetParent(), home->GetTransform());
    rt.Step(1);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::SnapSound)), 1);
}

// The exercise corner: yoga carpet and ball, dumbbells and hoop on the character fixture's floor.
class ExerciseTest : public CharacterTest {
protected:
    // In a pose Rect, x and y are the offset of the character's collider and width and height its
    // size. The list is taken by value because it is moved into the component, which leaves the
    // caller's own copy intact for later comparison.
    YogaCarpetSnapper* AddCarpet(const std::string& name, float x, std::vector<Rect> poses) {
        const std::string path = "World/Floor0/" + name;
        GameObject* g = Obj(path);
        g->GetTransform()->SetPosition({x, 0, 0});
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({1.6f, 1.0f});
        box->SetOffset({0, 0.5f});
        auto* a = g->AddComponent<AudioSource>();
        a->SetPlayOnAwake(false);
        a->SetClip(fixture::Clip("Calm"));
        auto* glow = Obj(path + "/Glow")->AddComponent<ParticleSystem>();
        // The glow starts off, so a carpet that finds it on must have switched it on itself.
        glow->GetEmission().SetEnabled(false);
        return rt.Scene().Add<YogaCarpetSnapper>(path, [&](YogaCarpetSnapper& c) {
            c.m_CanOrder = false;
            c.m_SnapTags = {"Patient"};
            c.m_StateName = "Lie";
            c.m_Particle = glow;
            c.m_ColliderSettings = std::move(poses);
        });
    }
    // Drags c onto the slot at `at` and lets it arrive; the next call takes it off again first.
    void LayOn(Character* c, Vector3 at) {
        // The wait after the release covers the snap, so callers can check the slot straight away.
        GameObject* g = c->GetGameObject();
        CharacterTest::Press(g);
        DragTo(g, at);
        Release(g);
        rt.Step(0.8f);
    }
    // Waits longer than LayOn, which gives the character time to drop to the floor before it is
    // picked up again.
    void TakeOff(Character* c, Vector3 to) {
        GameObject* g = c->GetGameObject();
        CharacterTest::Press(g);
        DragTo(g, to);
        Release(g);
        rt.Step(1.5f);
    }
};

TEST_F(ExerciseTest, CarpetCyclesPosesAndGlowsOnlyForTheSecondAndThird) {
    struct Case {
        const char* name;
        std::vector<Rect> poses;
        std::vector<int> expected;
    };
    float x = -8;
    int n = 0;
    // The pose index steps on before it is used, so three poses give 1, 2, 0, 1 and a single pose
    // gives 0 each time. The repeated 1 at the end shows that the count wraps and does not stop.
    for (const Case& k : {Case{"ThreePoses", {{0, 0.5f, 0.6f, 1}, {0, 0.4f, 1.2f, 0.8f}, {0, 0.3f, 1.4f, 0.6f}}, {1, 2, 0, 1}},
                          Case{"OnePose", {{0, 0.3f, 1.4f, 0.6f}}, {0, 0, 0}}}) {
        SCOPED_TRACE(k.name);
        YogaCarpetSnapper* carpet = AddCarpet(std::string("Carpet") + k.name, x, k.poses);
        Character* c = AddCharacter(std::string("Yogi") + std::to_string(n++), {x + 4, 0, 0});
        rt.Frame();
        auto* box = c->GetGameObject()->GetComponent<BoxCollider2D>();
        // Kept from before the first pose, since taking the character off must bring back exactly
        // this collider.
        Vector2 size0 = box->GetSize(), offset0 = box->GetOffset();
        AudioSource* calm = carpet->GetGameObject()->GetComponent<AudioSource>();
        ParticleSystem* glow = carpet->m_Particle.Get();
        for (int want : k.expected) {
            LayOn(c, {x, 0.3f, 0});
            ASSERT_EQ(carpet->Patient(), c);
            EXPECT_EQ(carpet->m_Random, want);
            EXPECT_EQ(c->m_YogaPoseIndex, want);
            EXPECT_EQ(c->GetGameObject()->GetComponent<Animator>()->GetInteger("YogaPoseIndex"), want);
            // For index 1 on the first carpet this means a collider 1.2 wide with an offset of 0.4
            // in y.
            EXPECT_FLOAT_EQ(box->GetSize().x, k.poses[size_t(want)].width);
            EXPECT_FLOAT_EQ(box->GetOffset().y, k.poses[size_t(want)].y);
            // Goes by the index and not by the order of use, so the carpet with one pose, always
            // at index 0, stays dark and quiet.
            bool glows = want == 1 || want == 2;
            EXPECT_EQ(glow->GetEmission().GetEnabled(), glows);
            EXPECT_EQ(calm->IsPlaying(), glows);
            if (glows) {
                // The glow follows the pose by standing 0.15 above the head, wherever lying down
                // has put it. It must go back under the carpet when the character leaves, or it
                // would be carried off.
                Vector3 head = c->GetTransform()->Find(Character::kHeadPath)->GetPosition();
                EXPECT_NEAR(glow->GetTransform()->GetPosition().y, head.y + 0.15f, 1e-4);
            }
            TakeOff(c, {x + 4, 0, 0});
            EXPECT_EQ(carpet->Patient(), nullptr);
            EXPECT_EQ(box->GetSize(), size0);
            EXPECT_EQ(box->GetOffset(), offset0);
            EXPECT_FALSE(glow->GetEmission().GetEnabled());
            EXPECT_FALSE(calm->IsPlaying());
            EXPECT_EQ(glow->GetTransform()->GetParent(), carpet->GetTransform());
        }
        // Moves the second carpet to x 4, with its character starting at 8, clear of the first
        // pair.
        x += 12;
    }
}

TEST_F(ExerciseTest, BallSeatTellsTheBallAndTheBallBouncesOnlyFromHigh) {
    GameObject* ballGo = Obj("World/Floor0/Ball");
    ballGo->GetTransform()->SetPosition({-6, 0, 0});
    ballGo->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
    ballGo->AddComponent<ObjectBottom>()->m_Width = 0.8f;
    AnimatorController ctl;
    ctl.parameters = {fixture::Param("Snapper", AnimatorControllerParameterType::Bool)};
    ctl.layers = {fixture::Layer("Base", {"Still"})};
    Animator* anim = ballGo->AddComponent<Animator>();
    anim->SetRuntimeAnimatorController(ctl);
    auto* ball = rt.Scene().Add<YogaBall>("World/Floor0/Ball", [](YogaBall& b) { b.m_DontUseGravityOnStart = true; });
    GameObject* seatGo = Obj("World/Floor0/Ball/Seat");
    // The seat is a child of the ball, so it stands at x -6 and y 0.75, and LayOn's drop point at
    // y 0.8 falls within its trigger.
    seatGo->GetTransform()->SetLocalPosition({0, 0.75f, 0});
    auto* sbox = seatGo->AddComponent<BoxCollider2D>();
    sbox->SetIsTrigger(true);
    sbox->SetSize({0.7f, 0.3f});
    auto* seat = rt.Scene().Add<YogaBallSnapper>("World/Floor0/Ball/Seat", [](YogaBallSnapper& s) {
        s.m_CanOrder = false;
        s.m_SnapTags = {"Patient"};
        s.m_StateName = "Lie";
        s.m_ColliderSettings = {{0, 0.6f, 0.6f, 1.2f}, {0, 0.5f, 0.8f, 1.0f}};
    });
    Character* c = AddCharacter("Sitter", {-2, 0, 0});
    rt.Frame();
    // The test assigns no animator to the seat, so it must have found the one on the ball above
    // it.
    EXPECT_EQ(seat->m_Animator.Get(), anim);
    EXPECT_FALSE(anim->GetBool("Snapper"));

    // Two seat poses alternate, beginning with 1 because the index steps on before use. The
    // Snapper flag has to follow on both boarding and leaving, each time round.
    for (int want : {1, 0, 1}) {
        LayOn(c, {-6, 0.8f, 0});
        ASSERT_EQ(seat->Patient(), c);
        EXPECT_TRUE(anim->GetBool("Snapper"));
        EXPECT_EQ(c->m_YogaBallIndex, want);
        EXPECT_EQ(c->GetGameObject()->GetComponent<Animator>()->GetInteger("YogaBallIndex"), want);
        TakeOff(c, {-2, 0, 0});
        EXPECT_FALSE(anim->GetBool("Snapper"));
    }

    struct Drop {
        float height;
        bool disabled;
        UITweener::Method method;
    };
    // The first two heights lie on either side of the limit between a plain fall and a bounce,
    // somewhere from 1.25 to 1.35. The third is high enough to bounce, but with gravity disabled
    // the method must stay as it was.
    for (Drop d : {Drop{1.25f, false, UITweener::Method::EaseIn}, Drop{1.35f, false, UITweener::Method::BounceIn},
                   Drop{3.0f, true, UITweener::Method::Linear}}) {
        SCOPED_TRACE(d.height);
        ballGo->GetTransform()->SetPosition({-6, d.height, 0});
        // Reset each time, so that a method left over from the drop before cannot pass for the
        // right answer.
        ball->m_FallMethod = UITweener::Method::Linear;
        ball->m_DisabledGravity = d.disabled;
        ball->ApplyGravity(true);
        EXPECT_EQ(ball->m_FallMethod, d.method);
        rt.Step(2);
    }
}

TEST_F(ExerciseTest, DumbbellsGoOneInEachHandMirroredAndHealNothing) {
    Character* c = AddCharacter("Lifter", {0, 0, 0}, ConditionType::BrokenArmRight);
    GameObject* g = Obj("World/Floor0/Dumbbells");
    g->GetTransform()->SetPosition({4, 0.1f, 0});
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({0.4f, 0.2f});
    g->AddComponent<ObjectBottom>();
    g->AddComponent<TweenLocalPosition>()->SetEnabled(false);
    Transform* second = Obj("World/Floor0/Dumbbells/Weights2")->GetTransform();
    second->SetLocalPosition({0.25f, 0, 0});
    auto* weights = rt.Scene().Add<WeightLiftingMount>("World/Floor0/Dumbbells", [](WeightLiftingMount& w) {
        w.m_Type = MountType::Body;
        // The same condition that the character has, so if the dumbbells healed on mounting, the
        // sick type checked below would change.
        w.m_HealingType = ConditionType::BrokenArmRight;
        w.m_AnimationStateName = "Lie";
        w.m_Position = {0.1f, -0.05f, -0.1f};
        w.m_Rotation = {0, 0, 90};
        w.m_DontUseGravityOnStart = true;
    });
    rt.Frame();
    CharacterTrigger* body = c->m_BodyTrigger.Get();
    Press(g);
    // Drags to the body trigger although the weights end up in the hands: the trigger decides who
    // gets them, and the mount then hands them out. The 0.7 s hold over the trigger comes before
    // the release.
    DragTo(g, body->GetTransform()->GetPosition());
    rt.Step(0.7f);
    Release(g);
    rt.Frame();

    ASSERT_TRUE(weights->m_IsMounted);
    Transform* root = c->GetTransform();
    EXPECT_EQ(weights->GetTransform()->GetParent(), root->Find(Character::kRightHandPath));
    EXPECT_EQ(second->GetParent(), root->Find(Character::kLeftHandPath));
    // The mirror image changes the sign of x alone: the right hand holds its weight at 0.1, the
    // left at -0.1, with y, z and the 90 degree turn the same.
    EXPECT_EQ(weights->GetTransform()->GetLocalPosition(), (Vector3{0.1f, -0.05f, -0.1f}));
    EXPECT_EQ(second->GetLocalPosition(), (Vector3{-0.1f, -0.05f, -0.1f}));
    EXPECT_NEAR(second->GetLocalEulerAngles().z, 90, 1e-3);
    EXPECT_TRUE(c->GetGameObject()->GetComponent<Animator>()->GetBool("Lie"));
    EXPECT_EQ(c->GetGameObject()->GetComponent<SickMode>()->m_SickType, ConditionType::BrokenArmRight);

    Press(g);  // off again: the second weight back under the first
    DragTo(g, {4, 1, 0});
    Release(g);
    rt.Step(1);
    EXPECT_FALSE(weights->m_IsMounted);
    // The second weight must leave the other hand and return to its place 0.25 beside the first.
    // Otherwise it would stay with the character when the pair is carried away.
    EXPECT_EQ(second->GetParent(), weights->GetTransform());
    EXPECT_EQ(second->GetLocalPosition(), (Vector3{0.25f, 0, 0}));
    EXPECT_FALSE(c->GetGameObject()->GetComponent<Animator>()->GetBool("Lie"));
}

TEST_F(ExerciseTest, HoopSpinsWithItsSoundWhileWornAndLiesFlatAfterAFall) {
    Character* c = AddCharacter("Hooper", {0, 0, 0});
    GameObject* g = Obj("World/Floor0/Hoop");
    g->GetTransform()->SetPosition({4, 2, 0});
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({1, 0.2f});
    g->AddComponent<ObjectBottom>();
    g->AddComponent<TweenLocalPosition>()->SetEnabled(false);
    auto* spin = g->AddComponent<AudioSource>();
    spin->SetPlayOnAwake(false);
    spin->SetClip(fixture::Clip("Spin"));
    auto* hoop = rt.Scene().Add<Circle>("World/Floor0/Hoop", [](Circle& h) {
        h.m_Type = MountType::Body;
        h.m_DontUseGravityOnStart = true;
    });
    rt.Frame();
    // Comes without a Press, so the hoop simply drops from y 2. Lying flat shows as a y scale of
    // 0.6, and picking it up has to restore 1 at once.
    Release(g);  // let go in the air: it falls and lies flat
    rt.Step(2);
    EXPECT_FLOAT_EQ(g->GetTransform()->GetLocalScale().y, 0.6f);

    Press(g);
    EXPECT_FLOAT_EQ(g->GetTransform()->GetLocalScale().y, 1);
    DragTo(g, c->m_BodyTrigger->GetTransform()->GetPosition());
    rt.Step(0.7f);
    Release(g);
    rt.Frame();
    ASSERT_TRUE(hoop->m_IsMounted);
    EXPECT_EQ(g->GetTransform()->GetParent(), c->GetTransform()->Find("Body1"));
    EXPECT_TRUE(spin->IsPlaying());

    Press(g);
    DragTo(g, {4, 2, 0});
    // Checked before the release, so the sound must stop when the hoop is pulled off and not when
    // it lands.
    EXPECT_FALSE(spin->IsPlaying());
    Release(g);
    rt.Step(2);
    EXPECT_FLOAT_EQ(g->GetTransform()->GetLocalScale().y, 0.6f);
}

// One gym object "Room/Prop" with the given components and children.
using prop_rules::Rule;
// Needs none of the gym fixtures, because a row describes its whole prop as JSON.
class GymRules : public ::testing::TestWithParam<Rule> {};

TEST_P(GymRules, AMissingPartIsALoadErrorWithThePath) { prop_rules::ExpectLoadError(GetParam(), "gym.json", "Room", ""); }

// A row holds a name, the prop's components, extra children and the expected message. Two of them
// sit just below a minimum: seven motor clips where four speeds with and without a runner need
// eight, and four heartbeats where five are needed. Where other parts are required too, the row
// includes them, as with the carpet's particle system, so that the error names the part being
// tested.
INSTANTIATE_TEST_SUITE_P(
    Gym, GymRules,
    ::testing::Values(Rule{"ButtonWithSevenMotorSounds",
                           R"({"type":"RunTrackButton","fields":{"m_AClips":["Treadmill_Motor1Runner","Treadmill_Motor1Empty","Treadmill_Motor2Runner","Treadmill_Motor2Empty","Treadmill_Motor3Runner","Treadmill_Motor3Empty","Treadmill_Motor4Runner"]}})",
                           "", "missing required field \"m_AClips\" with at least 8 entries"},
                      Rule{"BeltWithoutFront", R"({"type":"RunTrackSnapper"})", "",
                           "missing required child \"RunTrackFront\""},
                      Rule{"ClipWithFourHeartbeats",
                           R"({"type":"HeartBeatClip","fields":{"m_HeartBeatLine":{"ref":"Room/Prop"},"m_NumbersTween":{"ref":"Room/Prop"},"m_HeartTween":{"ref":"Room/Prop"},"m_HeartSounds":["HeartBeat0","HeartBeat1","HeartBeat2","HeartBeat3"]}})",
                           "", "missing required field \"m_HeartSounds\" with at least 5 entries"},
                      Rule{"CarpetWithoutPoses", R"({"type":"YogaCarpetSnapper","fields":{"m_Particle":{"ref":"Room/Prop","component":"ParticleSystem"}}},{"type":"ParticleSystem"})",
                           "", "missing required field \"m_ColliderSettings\""},
                      Rule{"BallSeatWithoutPoses", R"({"type":"YogaBallSnapper"})", "",
                           "missing required field \"m_ColliderSettings\""},
                      Rule{"DumbbellsWithoutTheSecondWeight", R"({"type":"BoxCollider2D"},{"type":"WeightLiftingMount"})", "",
                           "missing required child \"Weights2\""},
                      Rule{"PaddleWithoutSecondPaddle", R"({"type":"BoxCollider2D"},{"type":"TweenLocalPosition"},{"type":"ElectrickShock"})",
                           "", "missing required child \"HeartBeat1\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
