/*
 * Runs one set of tests over three panel classes that share an interface, then tests what single
 * classes add. The Member traits hold the points where the classes differ, and the typed tests
 * take their expected values from them. Each test builds a panel through the fixture, starts a
 * show or close, steps simulated time and reads position, scale, opacity or active state. Inside
 * the tests, the fixture's rt is the engine runtime, while p->rt is the panel's own rectangle.
 */
#include "UiKitFixture.h"

#include "engine/core/Object.h"
#include "services/uikit/PlaneTweener.h"
#include "services/uikit/TweenMe.h"
#include "services/uikit/TweenPanel.h"
#include "services/uikit/utility/TweenPanel.h"

#include <cmath>

using namespace engine;
using UtilityPanel = Tovana::Tween::Utility::TweenPanel;

namespace {

// How each member differs, as a caller sees it.
template <class P> struct Member;
// kFlat is the scale a panel shrinks to when all axes are animated. The general template above has
// no body, so a class added to Members without its own traits does not compile.
template <> struct Member<UtilityPanel> {
    static constexpr Vector3 kFlat{0, 0, 0};
    static constexpr bool kCancelsOnEnable = true;
    static constexpr bool kDelayedClose = true;
};
// This class shrinks to 0.6 on all axes, but a single-axis effect still goes to zero, as the rows
// of the scale test show.
template <> struct Member<TweenPanel> {
    static constexpr Vector3 kFlat{0.6f, 0.6f, 0.6f};
    static constexpr bool kCancelsOnEnable = false;
    static constexpr bool kDelayedClose = false;
};
template <> struct Member<TweenMe> {
    static constexpr Vector3 kFlat{0, 0, 0};
    static constexpr bool kCancelsOnEnable = false;
    static constexpr bool kDelayedClose = false;
};

// Close(onClose) at once, whatever the member's signature.
template <class P>
void CloseNow(P& p, std::function<void()> onClose) {
    // The branch not taken is dropped at compile time, so the call with a delay is not built for
    // classes whose Close() takes just the callback. Passing a delay of zero keeps the utility
    // panel from waiting first.
    if constexpr (Member<P>::kDelayedClose) p.Close(std::move(onClose), 0.0f);
    else p.Close(std::move(onClose));
}

// The first argument picks the two- or three-component version, so callers can write the expected
// value as a plain braced list.
void ExpectNear(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}
void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

template <class P>
class PanelMember : public UiKitTest {
protected:
    // With no configure function the panel keeps the None effect, whose show and close take no
    // time. Pass active as false to get a panel that has not been initialised.
    P* Make(const std::function<void(P&)>& configure = nullptr, Vector2 at = {}, bool active = true) {
        return this->template Panel<P>("Panel", configure, at, active);
    }
    static Vector2 Anchored(P* p) { return p->rt->GetAnchoredPosition(); }
};

using Members = ::testing::Types<UtilityPanel, TweenPanel, TweenMe>;
class MemberNames {
public:
    // Puts a readable class name into each test's name in place of a bare index.
    template <class T>
    static std::string GetName(int) {
        if constexpr (std::is_same_v<T, UtilityPanel>) return "Utility";
        else if constexpr (std::is_same_v<T, TweenPanel>) return "TweenPanel";
        else return "TweenMe";
    }
};
TYPED_TEST_SUITE(PanelMember, Members, MemberNames);

// The first Show() on a panel that was never active spends itself on initialising: the object
// stays inactive and the callback is dropped, not kept for later. That is why done is 1, not 2,
// after the second call, which slides in from x -300, one panel width to the left.
TYPED_TEST(PanelMember, ShowOnANeverInitialisedPanelOnlyInitialisesIt) {
    int done = 0;
    TypeParam* p = this->Make([](TypeParam& t) { t.showEffect = TypeParam::ShowEffect::FromLeft; }, {}, false);
    ASSERT_FALSE(p->isInited);
    p->Show([&] { ++done; });
    EXPECT_TRUE(p->isInited);
    EXPECT_FALSE(p->GetGameObject()->IsActiveSelf());
    this->rt.Step(1.0f);
    EXPECT_EQ(done, 0);

    p->Show([&] { ++done; });
    EXPECT_TRUE(p->GetGameObject()->IsActiveSelf());
    ExpectNear(this->Anchored(p), {-300, 0});
    this->rt.Step(0.5f);
    ExpectNear(this->Anchored(p), {0, 0});
    EXPECT_EQ(done, 1);
}

TYPED_TEST(PanelMember, SlidesStartOnePanelSizeAwayAndEndAtRest) {
    struct Row {
        typename TypeParam::ShowEffect effect;
        Vector2 start;
    };
    // The panel is 300 x 200 and rests at (10, 20), so each start is the resting point moved by
    // one full width or height; from the left that is x -290.
    const Row rows[] = {{TypeParam::ShowEffect::FromLeft, {-300 + 10, 20}},
                        {TypeParam::ShowEffect::FromRight, {300 + 10, 20}},
                        {TypeParam::ShowEffect::FromUp, {10, 200 + 20}},
                        {TypeParam::ShowEffect::FromBottom, {10, -200 + 20}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.effect));
        TypeParam* p = this->Make([&](TypeParam& t) { t.showEffect = row.effect; }, {10, 20});
        p->Show();
        ExpectNear(this->Anchored(p), row.start);
        this->rt.Step(0.2f);
        Vector2 mid = this->Anchored(p);
        // Midway the panel must have left its start by more than one unit; this catches a slide
        // that waits and then jumps to the end.
        EXPECT_GT(std::abs(mid.x - row.start.x) + std::abs(mid.y - row.start.y), 1.0f);
        this->rt.Step(0.25f);
        ExpectNear(this->Anchored(p), {10, 20});
        // Destroys the panel and lets a frame pass, so the next row starts without it.
        Destroy(p->GetGameObject());
        this->rt.Frame();
    }
}

// The start position is stored when a slide runs, so with no slide it is still (0, 0). Show()
// therefore puts the panel there for a moment and the next frame returns it to rest, while a close
// leaves it at (0, 0) and active.
TYPED_TEST(PanelMember, NoneEffectHasZeroDurationsAndClosesToTheLastSlideStart) {
    int shown = 0, closed = 0;
    TypeParam* p = this->Make(nullptr, {50, 60});
    EXPECT_EQ(p->showTime, 0.0f);
    EXPECT_EQ(p->closeTime, 0.0f);
    p->Show([&] { ++shown; });
    ExpectNear(this->Anchored(p), {0, 0});  // startingPos is still zero: no slide ran
    this->rt.Frame();
    EXPECT_EQ(shown, 1);
    ExpectNear(this->Anchored(p), {50, 60});
    CloseNow(*p, [&] { ++closed; });
    this->rt.Frame();
    EXPECT_EQ(closed, 1);
    ExpectNear(this->Anchored(p), {0, 0});
    EXPECT_TRUE(p->GetGameObject()->IsActiveSelf());
}

TYPED_TEST(PanelMember, AShowDuringACloseCancelsTheClose) {
    int closed = 0;
    TypeParam* p = this->Make([](TypeParam& t) { t.showEffect = TypeParam::ShowEffect::FromRight; });
    CloseNow(*p, [&] { ++closed; });
    // The close is still running at 0.1 s. The new show must stop both its movement and its
    // callback, so the full second afterwards is there to expose a late one.
    this->rt.Step(0.1f);
    p->Show();
    this->rt.Step(1.0f);
    EXPECT_EQ(closed, 0);
    ExpectNear(this->Anchored(p), {0, 0});
}

// Switching the object off and on in mid-close splits the classes: the utility panel drops the
// close and its callback, while the other two carry on and call back once.
TYPED_TEST(PanelMember, EnablingCancelsARunningCloseOnlyForTheUtilityMember) {
    int closed = 0;
    TypeParam* p = this->Make([](TypeParam& t) { t.showEffect = TypeParam::ShowEffect::FromRight; });
    CloseNow(*p, [&] { ++closed; });
    this->rt.Frame();
    p->GetGameObject()->SetActive(false);
    p->GetGameObject()->SetActive(true);
    this->rt.Step(0.5f);
    EXPECT_EQ(closed, Member<TypeParam>::kCancelsOnEnable ? 0 : 1);
}

TYPED_TEST(PanelMember, ScaleShowStartsFromTheFlattenedScale) {
    using D = typename TypeParam::ScaleDimension;
    // A single-axis effect flattens that axis and leaves the others at 1. The value 7 matches none
    // of the four dimensions and stands for an unknown setting: the scale must then stay at full
    // size throughout.
    const std::pair<D, Vector3> rows[] = {{D::ALL, Member<TypeParam>::kFlat},
                                          {D::X, {0, 1, 1}},
                                          {D::Y, {1, 0, 1}},
                                          {D::Z, {1, 1, 0}},
                                          {D(7), {1, 1, 1}}};
    for (const auto& row : rows) {
        const D dimension = row.first;  // a plain local: clang 14 lambdas cannot capture a structured binding
        const Vector3 flat = row.second;
        SCOPED_TRACE(int(dimension));
        TypeParam* p = this->Make([&](TypeParam& t) {
            t.showEffect = TypeParam::ShowEffect::Scale0to1;
            t.scaleDimension = dimension;
        });
        p->Show();
        ExpectNear(p->GetTransform()->GetLocalScale(), flat);
        this->rt.Step(0.5f);
        ExpectNear(p->GetTransform()->GetLocalScale(), {1, 1, 1});
        Destroy(p->GetGameObject());
        this->rt.Frame();
    }
}

TYPED_TEST(PanelMember, OnlyTheUtilityMembersArgumentLessCloseWaitsTheShowDelay) {
    TypeParam* p = this->Make([](TypeParam& t) {
        t.showEffect = TypeParam::ShowEffect::FromLeft;
        t.showDelay = 0.5f;
    });
    p->Show();
    // One second covers the 0.5 s show delay and the slide, so the close starts from a panel at
    // rest.
    this->rt.Step(1.0f);
    p->Close();
    this->rt.Step(0.3f);
    // At 0.3 s the utility panel is still waiting out its 0.5 s delay. Another 0.5 s brings it to
    // 0.8 s, which leaves 0.3 s for the slide; the other classes have finished by now.
    if (Member<TypeParam>::kDelayedClose) {
        ExpectNear(this->Anchored(p), {0, 0});
        this->rt.Step(0.5f);
    }
    ExpectNear(this->Anchored(p), {-300, 0});
}

TYPED_TEST(PanelMember, ScaleCloseStartsFromFullSizeExceptForTheUtilityMember) {
    TypeParam* p = this->Make([](TypeParam& t) { t.showEffect = TypeParam::ShowEffect::Scale0to1; });
    p->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    CloseNow(*p, nullptr);
    // The delay trait serves here as the mark of the utility panel, which shrinks from its current
    // scale of 0.5. The other classes jump to full size first.
    const float start = Member<TypeParam>::kDelayedClose ? 0.5f : 1.0f;
    EXPECT_FLOAT_EQ(p->GetTransform()->GetLocalScale().x, start);
    this->rt.Step(0.4f);
    ExpectNear(p->GetTransform()->GetLocalScale(), Member<TypeParam>::kFlat);
}

TYPED_TEST(PanelMember, AlphaEffectFadesTheCanvasGroupAndSkipsWithoutOne) {
    TypeParam* p = this->Make([](TypeParam& t) { t.showEffect = TypeParam::ShowEffect::Alpha; });
    p->Show();
    EXPECT_FLOAT_EQ(p->cg->GetAlpha(), 0.0f);
    this->rt.Step(0.5f);
    EXPECT_FLOAT_EQ(p->cg->GetAlpha(), 1.0f);

    int closed = 0;
    // With the canvas group gone there is nothing to fade, but the close must still finish and
    // call back, or a caller waiting for it would hang.
    DestroyImmediate(p->cg.Get());
    CloseNow(*p, [&] { ++closed; });
    this->rt.Step(0.5f);
    EXPECT_EQ(closed, 1);
}

// The two steps, to 1.9 s and 2.1 s, enclose the 2 s limit. The second visit shows that enabling
// the panel again starts a new countdown.
TYPED_TEST(PanelMember, DisabledAnimationHidesThePanelAfterEveryEnable) {
    TypeParam* p = this->Make([](TypeParam& t) {
        t.DisabledAnimation = true;
        t.DisabledAfter = 2.0f;
    });
    GameObject* go = p->GetGameObject();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        this->rt.Step(1.9f);
        EXPECT_TRUE(go->IsActiveSelf());
        this->rt.Step(0.2f);
        EXPECT_FALSE(go->IsActiveSelf());
        go->SetActive(true);
    }
}

TYPED_TEST(PanelMember, RealTimeShowRunsWhileTheGameIsPaused) {
    TypeParam* p = this->Make([](TypeParam& t) { t.showEffect = TypeParam::ShowEffect::FromLeft; });
    // The first panel keeps the default, which runs on real time. This one follows game time, so
    // with the time scale at zero it is placed at its start and stays there.
    TypeParam* scaled = this->template Panel<TypeParam>("Scaled", [](TypeParam& t) {
        t.showEffect = TypeParam::ShowEffect::FromLeft;
        t.timeIndependent = false;
    });
    Time::SetTimeScale(0.0f);
    p->Show();
    scaled->Show();
    this->rt.Step(0.5f);
    ExpectNear(this->Anchored(p), {0, 0});
    ExpectNear(this->Anchored(scaled), {-300, 0});
}

// ---- fades alongside and pulses, which only the two TweenPanels have

template <class P>
using FadingMember = PanelMember<P>;
using FadingMembers = ::testing::Types<UtilityPanel, TweenPanel>;
// The alias gives these tests a suite name and a type list of their own while reusing the same
// fixture, so TweenMe is left out.
TYPED_TEST_SUITE(FadingMember, FadingMembers, MemberNames);

TYPED_TEST(FadingMember, FadesAlongsideASlideShowAndAScaleClose) {
    TypeParam* p = this->Make([](TypeParam& t) {
        t.showEffect = TypeParam::ShowEffect::FromBottom;
        t.enableWithAlpha = true;
        t.disableWithAlpha = true;
    });
    p->Show();
    this->rt.Frame();
    // One frame into the show the opacity must still be near zero, which proves that the fade
    // starts from transparent and not from the current value.
    EXPECT_LT(p->cg->GetAlpha(), 0.2f);
    this->rt.Step(0.5f);
    EXPECT_FLOAT_EQ(p->cg->GetAlpha(), 1.0f);
    CloseNow(*p, nullptr);
    this->rt.Step(0.4f);
    EXPECT_FLOAT_EQ(p->cg->GetAlpha(), 0.0f);

    // Without the flags the opacity is left alone.
    TypeParam* q = this->Make([](TypeParam& t) { t.showEffect = TypeParam::ShowEffect::Scale0to1; });
    // An opacity of 0.7 is neither end of a fade, so any fade that ran by mistake would leave a
    // different value.
    q->cg->SetAlpha(0.7f);
    q->Show();
    this->rt.Step(0.5f);
    CloseNow(*q, nullptr);
    this->rt.Step(0.4f);
    EXPECT_FLOAT_EQ(q->cg->GetAlpha(), 0.7f);
}

using PanelTweens = UiKitTest;

TEST_F(PanelTweens, UtilityScaleUpThenScaleDownEndsAtNineTenths) {
    UtilityPanel* p = Panel<UtilityPanel>("Panel");
    p->ScaleUp(true);
    rt.Step(0.1f);
    // The rise is interrupted after 0.1 s. Passing true cancels it first, so the panel ends at 0.9
    // and is not pulled back up to 1.1. The calls with false further down start once the earlier
    // pulse has finished, so they have nothing to cancel.
    p->ScaleDown(true, 0.0f);
    rt.Step(0.3f);
    ExpectNear(p->GetTransform()->GetLocalScale(), {0.9f, 0.9f, 0.9f});

    p->ScaleUp(false);
    rt.Step(0.3f);
    ExpectNear(p->GetTransform()->GetLocalScale(), {1.1f, 1.1f, 1.1f});
    p->ScaleDown(false, 0.5f);
    rt.Step(0.4f);
    ExpectNear(p->GetTransform()->GetLocalScale(), {1.1f, 1.1f, 1.1f});  // still waiting its delay
    rt.Step(0.4f);
    ExpectNear(p->GetTransform()->GetLocalScale(), {0.9f, 0.9f, 0.9f});
}

TEST_F(PanelTweens, PlainPanelPulsesAlwaysCancelFirst) {
    TweenPanel* p = Panel<TweenPanel>("Panel");
    p->ScaleUp();
    rt.Step(0.1f);
    p->ScaleDown();
    rt.Step(0.3f);
    ExpectNear(p->GetTransform()->GetLocalScale(), {0.9f, 0.9f, 0.9f});
}

TEST_F(PanelTweens, AlphaDownFadesToHalfOverTheCloseTime) {
    UtilityPanel* p = Panel<UtilityPanel>("Panel", [](UtilityPanel& t) { t.showEffect = UtilityPanel::ShowEffect::Alpha; });
    // At 0.15 s the 0.2 s delay is still running and the opacity is untouched. The next 0.4 s
    // covers the rest of the delay and the whole fade.
    p->AlphaDown(true, 0.2f);
    rt.Step(0.15f);
    EXPECT_FLOAT_EQ(p->cg->GetAlpha(), 1.0f);
    rt.Step(0.4f);
    EXPECT_FLOAT_EQ(p->cg->GetAlpha(), 0.5f);
}

TEST_F(PanelTweens, CloseDisableHidesAfterTheCloseAndCallsOnDestroyedPanelsDoNothing) {
    UtilityPanel* p = Panel<UtilityPanel>("Panel", [](UtilityPanel& t) { t.showEffect = UtilityPanel::ShowEffect::FromUp; });
    Ref<UtilityPanel> ref(p);
    p->CloseDisable();
    rt.Step(0.2f);
    EXPECT_TRUE(p->GetGameObject()->IsActiveSelf());
    rt.Step(0.2f);
    EXPECT_FALSE(p->GetGameObject()->IsActiveSelf());

    // A close started just before its object is destroyed never calls back.
    int closed = 0;
    // The panel is enabled before the close starts, because enabling a utility panel cancels a
    // close that is already running.
    p->GetGameObject()->SetActive(true);
    p->Close([&] { ++closed; }, 0.0f);
    Destroy(p->GetGameObject());
    rt.Step(0.5f);
    EXPECT_FALSE(ref.IsValid());
    EXPECT_EQ(closed, 0);
}

// ---- PlaneTweener

using PlaneTweenerTest = UiKitTest;

TEST_F(PlaneTweenerTest, CloseHidesThePanelBeforeItsCallback) {
    PlaneTweener* p = Panel<PlaneTweener>("Plane", [](PlaneTweener& t) { t.showEffect = TweenMe::ShowEffect::Scale0to1; });
    // Records the active state as seen inside the callback, which checks the order of hiding and
    // calling back. Having a single entry also shows that the callback ran once.
    std::vector<bool> activeInCallback;
    p->Close([&] { activeInCallback.push_back(p->GetGameObject()->IsActiveSelf()); });
    rt.Step(0.2f);
    EXPECT_TRUE(activeInCallback.empty());
    rt.Step(0.2f);
    EXPECT_EQ(activeInCallback, std::vector<bool>{false});
}

// Destroying the component treats the two callbacks differently: the one for a show is lost, while
// the one for a close still runs, though the object then stays visible. The objects are fetched
// before their components go, so their active state can still be read.
TEST_F(PlaneTweenerTest, CallbacksAfterTheComponentIsDestroyed) {
    PlaneTweener* p = Panel<PlaneTweener>("Plane", [](PlaneTweener& t) { t.showEffect = TweenMe::ShowEffect::FromLeft; });
    GameObject* go = p->GetGameObject();
    int shown = 0;
    p->Show([&] { ++shown; });
    Destroy(p);
    rt.Step(0.5f);
    EXPECT_EQ(shown, 0);

    PlaneTweener* q = Panel<PlaneTweener>("Plane2", [](PlaneTweener& t) { t.showEffect = TweenMe::ShowEffect::FromLeft; });
    int closed = 0;
    q->Close([&] { ++closed; });
    GameObject* go2 = q->GetGameObject();
    Destroy(q);
    rt.Step(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(go2->IsActiveSelf());  // nothing left to hide it
    EXPECT_TRUE(go->IsActiveSelf());
}

TEST_F(PlaneTweenerTest, EnableShowsButNeverClosesByItself) {
    PlaneTweener* p = Panel<PlaneTweener>("Plane", [](PlaneTweener& t) {
        t.showEffect = TweenMe::ShowEffect::FromRight;
        t.showOnEnable = true;
        t.DisabledAnimation = true;
        t.DisabledAfter = 0.5f;
    });
    // No Show() call is needed: enabling has already placed the panel one width to the right. Two
    // seconds later it has slid in and is still active, although DisabledAfter was 0.5 s.
    EXPECT_NEAR(p->rt->GetAnchoredPosition().x, 300.0f, 1e-3f);
    rt.Step(2.0f);
    EXPECT_TRUE(p->GetGameObject()->IsActiveSelf());
    EXPECT_NEAR(p->rt->GetAnchoredPosition().x, 0.0f, 1e-3f);
}

}  // namespace
