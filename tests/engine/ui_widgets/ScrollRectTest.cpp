#include "WidgetFixture.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

#include <vector>

using namespace engine;

namespace {

// A 400 x 400 view at the screen's centre over a 1200 x 1600 content whose top-left corner sits on
// the view's top-left corner: horizontally at 0, vertically at 1 (the top).
class Scroll : public WidgetFixture {
protected:
    Scroll() {
        RectTransform* view = Rect(canvas->GetTransform(), "Scroll", {0, 0}, {400, 400});
        view->GetGameObject()->AddComponent<Image>();
        scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        content = Rect(view, "Content", {0, 0}, {1200, 1600});
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->GetOnValueChanged().AddListener([this](Vector2 v) { changes.push_back(v); });
    }

    // Presses at the view's centre, starts the drag with a 12-pixel nudge (past the threshold; not
    // counted), then moves `delta` more in `steps` frames; lifts in a last frame when `release`.
    void Pull(Vector2 delta, int steps = 1, bool release = true) {
        engine::testing::TouchScript s;
        Vector2 start = Screen({0, 12});
        s.Frame().Down(0, Screen({0, 0})).Frame().Move(0, start);
        for (int i = 1; i <= steps; ++i) s.Frame().Move(0, start + delta * (static_cast<float>(i) / steps));
        if (release) s.Frame().Up(0);
        Run(s);
    }

    void Release() {
        engine::testing::TouchScript s;
        s.Frame().Up(0);
        Run(s);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> changes;
};

TEST_F(Scroll, NormalizedPositionPlacesTheContentAndReportsOnce) {
    EXPECT_EQ(scroll->GetNormalizedPosition(), (Vector2{0, 1}));
    scroll->SetNormalizedPosition({0.5f, 0.25f});
    // 800 hidden columns, half of them left of the view; 1200 hidden rows, a quarter below it.
    EXPECT_EQ(content->GetAnchoredPosition(), (Vector2{-400, 900}));
    EXPECT_EQ(scroll->GetNormalizedPosition(), (Vector2{0.5f, 0.25f}));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (Vector2{0.5f, 0.25f}));

    rt.Frames(3);  // nothing moved: no further report
    EXPECT_EQ(changes.size(), 1u);

    scroll->SetVerticalNormalizedPosition(0.25f);  // same place: no report
    EXPECT_EQ(changes.size(), 1u);

    // A layout change of the content's size is reported at the next frame.
    content->SetSizeDelta({1200, 2800});
    rt.Frames(1);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[1].y, (2400.0f - 900.0f) / 2400.0f, 1e-4f);
}

TEST_F(Scroll, ContentThatFitsTheViewDoesNotMove) {
    content->SetSizeDelta({300, 300});
    rt.Frames(1);
    changes.clear();
    scroll->SetNormalizedPosition({1, 0});
    Pull({-150, -150});
    rt.Step(1.0f);
    EXPECT_NEAR(content->GetAnchoredPosition().x, 0.0f, 1e-3f);  // elastic pulls it back to its place
    EXPECT_NEAR(content->GetAnchoredPosition().y, 0.0f, 1e-3f);
    content->SetAnchoredPosition({0, 0});
    scroll->SetMovementType(MovementType::Clamped);
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_EQ(content->GetAnchoredPosition(), (Vector2{0, 0}));
}

TEST_F(Scroll, DragMovesTheContentWithThePointerOnEnabledAxesOnly) {
    Pull({-100, 100}, 4, false);
    EXPECT_EQ(content->GetAnchoredPosition(), (Vector2{-100, 100}));
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().x, 100.0f / 800.0f, 1e-4f);
    Release();
    EXPECT_FALSE(scroll->IsDragging());

    scroll->SetInertia(false);
    content->SetAnchoredPosition({0, 0});
    scroll->SetHorizontal(false);
    Pull({-100, 100});
    EXPECT_EQ(content->GetAnchoredPosition(), (Vector2{0, 100}));
}

TEST_F(Scroll, DragOnAScaledCanvasMovesByCanvasUnits) {
    canvas->SetScaleFactor(2.0f);  // one unit is two pixels; the view stays at the screen's centre
    Canvas::ForceUpdateCanvases();
    scroll->SetInertia(false);
    Pull({-100, 100}, 2);
    EXPECT_EQ(content->GetAnchoredPosition(), (Vector2{-50, 50}));
}

struct EdgeCase {
    const char* name;
    MovementType type;
    bool duringDragBetween;  // the content follows part of the pull only
    float duringDrag;        // exact y while held, when not between
    float afterRelease;      // y once settled
};

class ScrollEdges : public Scroll, public ::testing::WithParamInterface<EdgeCase> {};

// Pulling the content 200 down past its top edge, then letting go.
TEST_P(ScrollEdges, PullPastTheTopEdge) {
    const EdgeCase& c = GetParam();
    scroll->SetMovementType(c.type);
    scroll->SetInertia(false);
    Pull({0, -200}, 2, false);
    float held = content->GetAnchoredPosition().y;
    if (c.duringDragBetween) {
        EXPECT_LT(held, -20.0f);
        EXPECT_GT(held, -200.0f);
    } else {
        EXPECT_EQ(held, c.duringDrag);
    }
    Release();
    rt.Step(2.0f);
    EXPECT_NEAR(content->GetAnchoredPosition().y, c.afterRelease, 1e-3f);
    EXPECT_EQ(scroll->GetVelocity(), (Vector2{0, 0}));
    std::size_t settled = changes.size();
    rt.Frames(5);  // the spring has come to rest: no more reports
    EXPECT_EQ(changes.size(), settled);
}

INSTANTIATE_TEST_SUITE_P(ScrollRect, ScrollEdges,
                         ::testing::Values(EdgeCase{"UnrestrictedFollowsAndStays", MovementType::Unrestricted, false, -200, -200},
                                           EdgeCase{"ElasticStretchesAndSpringsBack", MovementType::Elastic, true, 0, 0},
                                           EdgeCase{"ClampedNeverLeavesTheEdge", MovementType::Clamped, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GlideCase {
    const char* name;
    bool inertia;
    float decelerationRate;
    float timeScale;
    bool glides;
};

class ScrollGlide : public Scroll, public ::testing::WithParamInterface<GlideCase> {};

// A steady upward drag of 10 units a frame, then a release mid-content.
TEST_P(ScrollGlide, AfterRelease) {
    const GlideCase& c = GetParam();
    scroll->SetInertia(c.inertia);
    scroll->SetDecelerationRate(c.decelerationRate);
    Pull({0, 60}, 6, false);
    Time::SetTimeScale(c.timeScale);
    float atRelease = content->GetAnchoredPosition().y;
    EXPECT_EQ(atRelease, 60.0f);
    if (c.inertia) {
        EXPECT_GT(scroll->GetVelocity().y, 100.0f);  // drag speed is 500 units per second
    }

    Release();
    rt.Frames(1);
    float glide1 = content->GetAnchoredPosition().y - atRelease;
    rt.Step(10.0f);
    float stopped = content->GetAnchoredPosition().y;
    rt.Frames(3);
    EXPECT_EQ(content->GetAnchoredPosition().y, stopped);
    EXPECT_EQ(scroll->GetVelocity(), (Vector2{0, 0}));
    if (c.glides) {
        EXPECT_GT(glide1, 0.0f);
        EXPECT_GT(stopped - atRelease, 2.0f * glide1);  // kept going, slower and slower
        EXPECT_LT(stopped, 1200.0f);                   // and stopped before the far edge
    } else {
        EXPECT_EQ(stopped, atRelease);
    }
    Time::SetTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(ScrollRect, ScrollGlide,
                         ::testing::Values(GlideCase{"InertiaGlides", true, 0.135f, 1.0f, true},
                                           GlideCase{"GlidesWhileTheGameIsPaused", true, 0.135f, 0.0f, true},
                                           GlideCase{"NoInertiaStopsAtRelease", false, 0.135f, 1.0f, false},
                                           GlideCase{"ZeroDecelerationRateStopsAtOnce", true, 0.0f, 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scroll, BoundScrollbarDrivesAndFollowsTheContent) {
    auto* bar = GameObject::Create("Bar", canvas->GetTransform())->AddComponent<Scrollbar>();
    bar->SetDirection(ScrollbarDirection::BottomToTop);
    int barReports = 0;
    bar->GetOnValueChanged().AddListener([&barReports](float) { ++barReports; });
    scroll->SetVerticalScrollbar(bar);
    EXPECT_FLOAT_EQ(bar->GetSize(), 0.25f);  // 400 of 1600 rows visible
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);

    bar->SetValue(0.25f);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.25f, 1e-5f);
    EXPECT_EQ(barReports, 1);

    scroll->SetVerticalNormalizedPosition(0.75f);  // the bar follows without reporting
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.75f);
    EXPECT_EQ(barReports, 1);

    scroll->SetEnabled(false);  // a disabled view is not driven
    bar->SetValue(0.5f);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.75f, 1e-5f);
    scroll->SetEnabled(true);
    bar->SetValue(0.5f);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.5f, 1e-5f);

    scroll->SetVerticalScrollbar(nullptr);  // an unbound bar no longer drives it
    bar->SetValue(0.1f);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST_F(Scroll, DragThatStartsOnAButtonScrollsInsteadOfClicking) {
    RectTransform* cell = Rect(content, "Cell", {0, 0}, {200, 100});
    cell->SetAnchorMin({0, 1});
    cell->SetAnchorMax({0, 1});
    cell->SetAnchoredPosition({200, -200});  // its centre is the view's centre
    cell->GetGameObject()->AddComponent<Image>();
    int clicks = 0;
    cell->GetGameObject()->AddComponent<Button>()->GetOnClick().AddListener([&clicks] { ++clicks; });

    Pull({0, 80}, 2);
    EXPECT_EQ(clicks, 0);
    EXPECT_GE(content->GetAnchoredPosition().y, 80.0f);

    scroll->StopMovement();
    rt.Frames(1);
    TapAt({0, content->GetAnchoredPosition().y});  // a plain tap on the moved cell still clicks it
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scroll, LosingTheContentIsHarmless) {
    DestroyImmediate(content->GetGameObject());
    rt.Frames(1);
    EXPECT_EQ(scroll->GetNormalizedPosition(), (Vector2{0, 0}));
    scroll->SetNormalizedPosition({0.5f, 0.5f});
    Pull({30, 30});
    rt.Frames(2);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
