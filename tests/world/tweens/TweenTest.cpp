/*
 * Drives tweens through a test runtime and checks the factors they produce, how they end and which
 * properties they move. ProbeTween records samples where a real tween would move something,
 * Receiver counts the completion message, and the TweenTest fixture supplies the runtime and
 * clears world statics around each test. Tests that need exact steps turn ignoreTimeScale off, so
 * the frame time set on the runtime decides the step; the two real-time tests leave it as Begin
 * set it. The last test covers random and relay helpers instead.
 */
#include "engine/core/Time.h"
#include "engine/testing/TestRuntime.h"
#include "world/RegisterWorldComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "world/helpers/PointerUpDownCallBack.h"
#include "world/helpers/RandomGroundPosition.h"
#include "world/tweens/CloudsTween.h"
#include "world/tweens/TweenCameraRect.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenSpriteFill.h"
#include "world/tweens/TweenUIArrayColor.h"
#include "world/tweens/TweenScale.h"
#include "world/tweens/UITweener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

// Records every value its tween writes.
class ProbeTween : public UITweener {
public:
    // The two lists grow together: entry i of finished is the flag that arrived with entry i of
    // values.
    std::vector<float> values;
    std::vector<bool> finished;
    static void Reflect(Reflector<ProbeTween>& r) { r.Base<UITweener>(); }
    void OnUpdate(float factor, bool isFinished) override {
        values.push_back(factor);
        finished.push_back(isFinished);
    }
};

// Receives the by-name completion message.
class Receiver : public MonoBehaviour {
public:
    int calls = 0;
    // The object passed with the last message, kept so that a test can check that the tween sends
    // itself.
    Object* argument = nullptr;
    static void Reflect(Reflector<Receiver>& r) {
        r.Base<MonoBehaviour>();
        // The string is what callWhenFinished has to match; without this entry the message could
        // not be tied to the method by name.
        r.Method("Done", &Receiver::Done);
    }
    void Done(Object* tween) {
        ++calls;
        argument = tween;
    }
};

class TweenTest : public ::testing::Test {
protected:
    // Members are built before this body runs and destroyed after the destructor's body, so both
    // resets happen while rt is alive.
    TweenTest() { ResetWorldStatics(); }
    ~TweenTest() override { ResetWorldStatics(); }
    // A game-clock tween (so frames drive it exactly) that has already taken its first frame.
    ProbeTween* GameClockProbe(float duration) {
        GameObject* go = rt.Scene().Object("Probe");
        auto* t = UITweener::Begin<ProbeTween>(go, duration);
        // Set after Begin, so that a step is frame time over duration: 0.1 s frames on a 2 s tween
        // move the factor by 0.05 each.
        t->ignoreTimeScale = false;
        return t;
    }
    engine::testing::TestRuntime rt;
};

TEST_F(TweenTest, OnceFinishesWithCallbackAndMessageOnce) {
    Receiver* receiver = rt.Scene().Add<Receiver>("Receiver");
    ProbeTween* t = GameClockProbe(2.0f);
    int finishedCalls = 0;
    t->onFinished = [&] { ++finishedCalls; };
    t->eventReceiver = receiver->GetGameObject();
    t->callWhenFinished = "Done";
    rt.SetFrameTime(0.1f);
    // 1.0 s of a 2 s tween is about half way, so neither the callback nor the disabling may have
    // happened yet.
    rt.Step(1.0f);
    EXPECT_EQ(finishedCalls, 0);
    EXPECT_TRUE(t->IsEnabled());
    // The total of 2.5 s overshoots the 2 s duration on purpose: a callback or message repeated
    // after the end would raise the counts above 1.
    rt.Step(1.5f);
    EXPECT_FLOAT_EQ(t->tweenFactor(), 1.0f);
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->argument, t);
    EXPECT_FALSE(t->IsEnabled());
    EXPECT_TRUE(t->finished.back());
    EXPECT_FLOAT_EQ(t->values.back(), 1.0f);
}

TEST_F(TweenTest, RestartInsideTheCallbackStaysEnabled) {
    ProbeTween* t = GameClockProbe(0.2f);
    int runs = 0;
    t->onFinished = [&] {
        if (++runs == 1) {
            // Begin reuses the tween already on the object, so this restarts t while t is still
            // finishing. The finishing code must not disable it afterwards, which is what the
            // IsEnabled check below establishes. The runs guard keeps the restart from repeating
            // itself.
            ProbeTween* again = UITweener::Begin<ProbeTween>(t->GetGameObject(), 0.2f);
            again->ignoreTimeScale = false;
        }
    };
    rt.SetFrameTime(0.1f);
    // Long enough for the first 0.2 s run to end, short enough that the restarted one is still
    // going.
    rt.Step(0.4f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(t->IsEnabled());
    rt.Step(0.4f);  // the restart cleared onFinished: it runs to its end once more, silently
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(t->tweenFactor(), 1.0f);
    EXPECT_FALSE(t->IsEnabled());
}

TEST_F(TweenTest, DurationZeroJumpsOrRunsAtThousandPerSecond) {
    GameObject* a = rt.Scene().Object("A");
    bool positionCalled = false;
    // With zero duration TweenPosition writes the target at once, without a frame, and comes back
    // disabled. The target argument precedes the start: the object lands on (3, 4, 5), not on the
    // origin.
    TweenPosition* p = TweenPosition::Begin(a, 0.0f, Vector3{3, 4, 5}, Vector3{0, 0, 0},
                                            [&] { positionCalled = true; }, UITweener::Method::Linear);
    EXPECT_EQ(a->GetTransform()->GetPosition(), (Vector3{3, 4, 5}));
    EXPECT_FALSE(p->IsEnabled());

    GameObject* b = rt.Scene().Object("B");
    bool scaleCalled = false;
    // TweenScale treats the same zero duration differently: it stays enabled, reaches its target
    // through ordinary frames, and so does call its callback.
    TweenScale* s = TweenScale::Begin(b, 0.0f, Vector3{2, 2, 2}, [&] { scaleCalled = true; });
    EXPECT_TRUE(s->IsEnabled());
    rt.Frames(2);
    EXPECT_EQ(b->GetTransform()->GetLocalScale(), (Vector3{2, 2, 2}));
    EXPECT_TRUE(scaleCalled);
    EXPECT_FALSE(s->IsEnabled());
    // Checked only after the frames have run, so a late callback from the zero-length position
    // tween would show up too.
    EXPECT_FALSE(positionCalled);
}

TEST_F(TweenTest, DelayHoldsThePropertyAndBeginKeepsTheDelay) {
    GameObject* go = rt.Scene().Object("Mover");
    // A place off the tween's path, so that any write during the delay is visible.
    go->GetTransform()->SetPosition({9, 9, 9});
    // This overload takes the delay (0.5 s) before the duration (1 s).
    TweenPosition* t = TweenPosition::Begin(go, 0.5f, 1.0f, Vector3{1, 0, 0}, Vector3{0, 0, 0}, nullptr,
                                            UITweener::Method::Linear);
    t->ignoreTimeScale = false;
    rt.SetFrameTime(0.1f);
    // 0.3 s is still inside the 0.5 s delay, so not even the start value may have been written.
    rt.Step(0.3f);
    EXPECT_EQ(go->GetTransform()->GetPosition(), (Vector3{9, 9, 9}));
    // At 0.8 s the tween is roughly 0.3 s into its 1 s run, so x lies strictly between the ends,
    // and y has dropped from 9 to the tween's own 0.
    rt.Step(0.5f);
    EXPECT_GT(go->GetTransform()->GetPosition().x, 0.0f);
    EXPECT_LT(go->GetTransform()->GetPosition().x, 1.0f);
    EXPECT_NEAR(go->GetTransform()->GetPosition().y, 0.0f, 1e-6);

    // A later overload without a delay inherits it; the curve goes back to identity.
    t->animationCurve = AnimationCurve::Constant(0, 1, 0.5f);
    t->method = UITweener::Method::EaseIn;
    TweenPosition* again = TweenPosition::Begin(go, 1.0f, Vector3{2, 0, 0}, Vector3{0, 0, 0});
    EXPECT_EQ(again, t);
    EXPECT_FLOAT_EQ(again->delay, 0.5f);
    EXPECT_EQ(again->method, UITweener::Method::EaseIn);
    // The constant curve would give 0.5 here; 0.25 in, 0.25 out shows that it was replaced, while
    // delay and method survived the same call.
    EXPECT_FLOAT_EQ(again->animationCurve.Evaluate(0.25f), 0.25f);
}

TEST_F(TweenTest, StylesAtTheEnds) {
    rt.SetFrameTime(0.25f);  // with a rate of 2: a step of 0.5
    struct Case {
        const char* name;
        UITweener::Style style;
        float startFactor;
        float rate;  // signed
        float factor;
        bool rateNegative;
    };
    // Each row takes one step of 0.5. PingPong reflects: 0.75 goes to 1.25 and folds back to 0.75
    // with the rate reversed, and 0.25 goes to -0.25 and folds to 0.25. Loop keeps the fraction
    // past one, so 1.25 becomes 0.25. Below zero Loop does not wrap: 0.25 becomes -0.25 and stays
    // there.
    const Case cases[] = {
        {"PingPongPastOne", UITweener::Style::PingPong, 0.75f, 2.0f, 0.75f, true},
        {"PingPongBelowZero", UITweener::Style::PingPong, 0.25f, -2.0f, 0.25f, false},
        {"LoopPastOneWraps", UITweener::Style::Loop, 0.75f, 2.0f, 0.25f, false},
        {"LoopBackwardRunsBelowZero", UITweener::Style::Loop, 0.25f, -2.0f, -0.25f, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets an object of its own, since Begin on a used one would hand back the
        // previous case's tween.
        auto* t = UITweener::Begin<ProbeTween>(rt.Scene().Object("P" + std::to_string(n++)), 1.0f);
        t->ignoreTimeScale = false;
        t->style = c.style;
        rt.Frame();  // first frame: start time fixed
        // Factor and rate are forced after the frame and followed by one direct UpdateStep, so
        // exactly one known step lies between the start factor and the checked one.
        t->mFactor = c.startFactor;
        t->mAmountPerDelta = c.rate;
        t->UpdateStep();
        EXPECT_NEAR(t->tweenFactor(), c.factor, 1e-5);
        EXPECT_EQ(t->mAmountPerDelta < 0, c.rateNegative);
        EXPECT_GE(t->values.back(), 0.0f);  // samples are clamped: a backward loop stays at its start
    }
}

TEST_F(TweenTest, RealTimeStepIsCappedAtOneSecond) {
    auto* t = UITweener::Begin<ProbeTween>(rt.Scene().Object("Real"), 10.0f);
    rt.Frames(2);
    float before = t->tweenFactor();
    // Uncapped, 5 s of a 10 s tween would add 0.5 to the factor; capped at 1 s it adds 0.1.
    rt.AdvanceRealtime(5.0f);
    rt.Frame();
    EXPECT_NEAR(t->tweenFactor() - before, 0.1f, 1e-4);
}

TEST_F(TweenTest, RealTimeStepsAreWholeMillisecondsWithTheRestCarried) {
    auto* t = UITweener::Begin<ProbeTween>(rt.Scene().Object("Real"), 1.0f);
    // Frames of 0.4 ms are shorter than the millisecond unit. If each frame dropped its remainder,
    // every step would be 0 and the total 0 instead of about 4 ms.
    rt.SetFrameTime(0.0004f);
    float total = 0;
    for (int i = 0; i < 10; ++i) {
        rt.Frame();
        float d = t->realTimeDelta();
        // Compares the step in milliseconds with its rounded self, so 0 or 1 passes and 0.4 fails.
        EXPECT_NEAR(std::round(d * 1000.0f), d * 1000.0f, 1e-3);
        total += d;
    }
    EXPECT_NEAR(total, 0.004f, 0.0011f);  // 4 ms lost at most to the last remainder
}

TEST_F(TweenTest, OnMaxValueFiresOnceAtTheEasedValue) {
    ProbeTween* t = GameClockProbe(1.0f);
    // BounceIn brings the eased value to its top well before the raw factor gets to 1, which
    // separates "maximum reached" from "finished".
    t->method = UITweener::Method::BounceIn;
    int fired = 0;
    float factorAtFire = -1;
    t->onMaxValue = [&] {
        ++fired;
        factorAtFire = t->tweenFactor();
    };
    // Fine steps of 0.01 sample the first arc closely enough to catch its top; running 1.2 s goes
    // past the end, so a second firing would be counted.
    rt.SetFrameTime(0.01f);
    rt.Step(1.2f);
    EXPECT_EQ(fired, 1);
    EXPECT_LT(factorAtFire, 0.363636f);  // still on the first arc
    // The handler is emptied once it has fired, which is what keeps later bounces from calling it
    // again.
    EXPECT_FALSE(bool(t->onMaxValue));
}

TEST_F(TweenTest, EaseEndPoints) {
    using M = UITweener::Method;
    auto* t = UITweener::Begin<ProbeTween>(rt.Scene().Object("Ease"), 1.0f);
    for (M m : {M::Linear, M::EaseIn, M::EaseOut, M::EaseInOut, M::BounceIn, M::BounceOut}) {
        for (bool steep : {false, true}) {
            // Packs both loop variables into one number for the failure message: the units digit
            // is steeperCurves, the rest is the method's value.
            SCOPED_TRACE(int(m) * 10 + steep);
            t->method = m;
            t->steeperCurves = steep;
            // Sample is called directly, so the easing is tested without frames or timing; the
            // probe's last value is the eased result.
            t->Sample(0, false);
            float at0 = t->values.back();
            t->Sample(1, false);
            float at1 = t->values.back();
            // BounceIn is still sampled, but it is not held to the 0 and 1 end points.
            if (m != M::BounceIn) {
                EXPECT_NEAR(at0, 0.0f, 1e-5);
                EXPECT_NEAR(at1, 1.0f, 1e-5);
            }
        }
    }
    EXPECT_NEAR(UITweener::BounceLogic(0.363636f), 1.0f, 1e-4);
    EXPECT_NEAR(UITweener::BounceLogic(0.0f), 0.0f, 1e-6);
}

TEST_F(TweenTest, ResetToggleAndDurationChange) {
    ProbeTween* t = GameClockProbe(1.0f);
    // A negative rate means playing backward, so Reset starts from the far end and samples 1
    // instead of 0.
    t->mAmountPerDelta = -1.0f;
    t->Reset();
    EXPECT_FLOAT_EQ(t->values.back(), 1.0f);

    t->mFactor = 0;
    // At factor 0 Toggle leaves the tween running forward; at 0.3, already running forward, it
    // turns it backward.
    t->Toggle();
    EXPECT_GT(t->mAmountPerDelta, 0);
    t->mFactor = 0.3f;
    t->Toggle();
    EXPECT_LT(t->mAmountPerDelta, 0);

    // Playing backward, a new duration turns it forward at the next step.
    t->duration = 2.0f;
    rt.Frame();
    EXPECT_GT(t->mAmountPerDelta, 0);
}


// The value tweens for a camera's viewport, a sprite's fill and a list of images' colours: about half way through a
// linear 1 s tween each shows the half value; a fill tween started by Begin removes itself when it ends.
TEST_F(TweenTest, ViewportFillAndImageColoursTweenHalfWay) {
    RegisterWorldComponents(rt.GetRuntime().Types());
    rt.SetFrameTime(0.05f);
    GameObject* camGo = rt.Scene().Object("Cam");
    auto* cam = camGo->AddComponent<Camera>();
    auto* view = TweenCameraRect::Begin(camGo, 1, Rect{0.5f, 0, 0.5f, 1}, Rect{0, 0, 1, 1});
    view->ignoreTimeScale = false;

    GameObject* bar = rt.Scene().Object("Bar");
    auto* sprite = bar->AddComponent<SpriteRenderer>();
    auto m = std::make_shared<Material>();
    sprite->materials = {m};
    bool filled = false;
    auto* fill = TweenSpriteFill::Begin(bar, 1, 0, 1, [&] { filled = true; });
    fill->ignoreTimeScale = false;

    GameObject* panel = rt.Scene().Object("Panel");
    std::vector<Ref<Image>> images;
    for (int i = 0; i < 2; ++i) {
        GameObject* g = rt.Scene().Object("Panel/Image" + std::to_string(i));
        g->AddComponent<RectTransform>();
        images.emplace_back(g->AddComponent<Image>());
    }
    auto* colours = rt.Scene().Add<TweenUIArrayColor>("Panel", [&](TweenUIArrayColor& t) {
        t.from = Color{1, 1, 1, 1};
        t.to = Color{0, 0, 0, 1};
        t.duration = 1;
        t.ignoreTimeScale = false;
        t.mImage = images;
    });
    // Ten frames of 0.05 s make 0.5 s, half of each 1 s tween.
    rt.Frames(10);
    // Half way between x 0 and 0.5 is 0.25, and between widths 1 and 0.5 it is 0.75. One extra
    // step of 0.05 moves either by 0.025, just inside the 0.03 tolerance.
    EXPECT_NEAR(cam->GetRect().x, 0.25f, 0.03f);  // a tween made by Begin has taken one more step
    EXPECT_NEAR(cam->GetRect().width, 0.75f, 0.03f);
    EXPECT_NEAR(MaterialProperties::GetFloat(*sprite->GetMaterial(), "_Alpha"), 0.5f, 0.06f);
    for (const auto& img : images) EXPECT_NEAR(img->GetColor().r, 0.5f, 0.06f);
    // Twelve more frames bring the total to 1.1 s, past the end of all three tweens.
    rt.Frames(12);
    EXPECT_TRUE(filled);
    EXPECT_EQ(bar->GetComponent<TweenSpriteFill>(), nullptr);
    EXPECT_NEAR(images[1]->GetColor().g, 0.0f, 1e-4f);
    (void)colours;
    (void)panel;
}

}  // namespace

// The random and relay helpers: a cloud's next drive takes its scene ends and a duration drawn within its bounds,
// a landing area draws points inside itself (the top lowered to a hit point below it), and the pointer relay
// passes presses and releases to its scene-bound lists.
TEST_F(TweenTest, CloudsLandingAreasAndPointerRelayStayInTheirBounds) {
    RegisterWorldComponents(rt.GetRuntime().Types());
    GameObject* cloud = rt.Scene().Object("Cloud");
    auto* drive = cloud->AddComponent<TweenLocalPosition>();
    // Disabled first, so that the enabled check in the loop proves RandomizeTween switches it on.
    drive->SetEnabled(false);
    auto* clouds = rt.Scene().Add<CloudsTween>("Cloud", [](CloudsTween& c) {
        c.m_nextFrom = {-10, 3, 0};
        c.m_nextTo = {10, 3, 0};
        c.m_minTime = 20;
        c.m_maxTime = 30;
    });
    // With the object at (4, -6), the centre lies at (5, -5.5). Half the width of 2 on either side
    // gives x from 4 to 6, and half the height of 1 gives y from -6 to -5, the bounds checked
    // below.
    auto* area = rt.Scene().Add<RandomGroundPosition>("Area", [](RandomGroundPosition& a) {
        a.m_Center = {1, 0.5f, 0};
        a.m_Height = 1;
        a.m_Width = 2;
    });
    area->GetTransform()->SetPosition({4, -6, 0});
    // The draws are random, so the ranges are tested over many rounds and no exact value is
    // expected.
    for (int i = 0; i < 50; ++i) {
        clouds->RandomizeTween();
        EXPECT_TRUE(drive->IsEnabled());
        EXPECT_EQ(drive->from, (Vector3{-10, 3, 0}));
        EXPECT_EQ(drive->to, (Vector3{10, 3, 0}));
        EXPECT_GE(drive->duration, 20.0f);
        EXPECT_LE(drive->duration, 30.0f);
        float y = area->GetRandomHeight();
        EXPECT_GE(y, -6.0f);
        EXPECT_LE(y, -5.0f);
        // The hit point -5.8 lies between the area's bottom of -6 and top of -5, so it becomes the
        // new upper limit.
        EXPECT_LE(area->GetRandomHeight(-5.8f), -5.8f);
        float x = area->GetRandomWidth();
        EXPECT_GE(x, 4.0f);
        EXPECT_LE(x, 6.0f);
    }

    GameObject* knob = rt.Scene().Object("Slider/Knob");
    knob->AddComponent<RectTransform>();
    auto* relay = knob->AddComponent<PointerUpDownCallBack>();
    std::vector<std::string> seen;
    relay->m_onPointerDown.AddListener([&] { seen.push_back("down"); });
    relay->m_onPointerUp.AddListener([&] { seen.push_back("up"); });
    // The handlers are called directly with a default event, so no pointer input or raycast is
    // involved.
    PointerEventData e;
    relay->OnPointerDown(e);
    relay->OnPointerUp(e);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
    // Besides calling its listeners, the relay logs each press and release at Error severity, so a
    // test that expects no errors must allow for it.
    EXPECT_TRUE(rt.HasLog("Slider Down", LogSeverity::Error));
    EXPECT_TRUE(rt.HasLog("Slider Up", LogSeverity::Error));
}
