/*
 * Checks UI layout by building small panels, forcing a canvas update and comparing the resulting
 * positions and sizes with hand-worked numbers. Grid and horizontal groups, a layout element and a
 * content size fitter each get cases, as do plain anchors under a resized parent and
 * screen-to-local conversion. Layout results are read only after an update or a frame, since
 * setters alone need not place anything. The last test covers groups that come and go between
 * passes and a pass started from within another.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class Layout : public UiFixture {
protected:
    RectTransform* Panel(Vector2 size) { return Rect(canvas->GetTransform(), "Panel", {0, 0}, size); }
    std::vector<RectTransform*> Children(RectTransform* parent, int n, Vector2 size) {
        std::vector<RectTransform*> out;
        // The temporary string lives until the end of the full expression, so the pointer from
        // c_str() stays valid for the whole Rect call.
        for (int i = 0; i < n; ++i) out.push_back(Rect(parent, ("c" + std::to_string(i)).c_str(), {0, 0}, size));
        return out;
    }
};

// Five cells, two columns, the third child inactive: the four active ones fill two rows.
TEST_F(Layout, GridSkipsInactiveChildrenAndFollowsTheConstraint) {
    RectTransform* panel = Panel({400, 400});
    auto* grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    // Padding is given as left, right, top, bottom, so here the grid starts 5 from the left and 7
    // from the top.
    grid->SetPadding({5, 0, 7, 0});
    auto c = Children(panel, 5, {30, 30});
    c[2]->GetGameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    struct Cell { int child; float x, y; };
    // Positions run from the panel's top left to the cell's centre, y negative downwards. The
    // first is 5 + 100 / 2 = 55 and -(7 + 50 / 2) = -32. A column adds 100 + 10 and a row 50 + 10,
    // so child 3 takes the third slot at (55, -92).
    for (Cell cell : {Cell{0, 55, -32}, Cell{1, 165, -32}, Cell{3, 55, -92}, Cell{4, 165, -92}}) {
        SCOPED_TRACE(cell.child);
        EXPECT_FLOAT_EQ(c[cell.child]->GetAnchoredPosition().x, cell.x);
        EXPECT_FLOAT_EQ(c[cell.child]->GetAnchoredPosition().y, cell.y);
        EXPECT_EQ(c[cell.child]->GetSizeDelta(), (Vector2{100, 50}));
    }
    EXPECT_EQ(c[2]->GetSizeDelta(), (Vector2{30, 30}));  // left alone
    c[2]->GetGameObject()->SetActive(true);              // back in: the rest move on by one cell
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(c[3]->GetAnchoredPosition().x, 165);
    // The fifth cell opens a third row: -92 - 60 = -152.
    EXPECT_FLOAT_EQ(c[4]->GetAnchoredPosition().y, -152);
}

TEST_F(Layout, GridCentresItsBlockAndStartsFromTheChosenCorner) {
    RectTransform* panel = Panel({300, 300});
    auto* grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    // Starting at the upper right fills each row from right to left.
    grid->SetStartCorner(GridCorner::UpperRight);
    auto c = Children(panel, 3, {10, 10});
    Canvas::ForceUpdateCanvases();
    // Two columns (200 wide) centred in 300: columns at 50..150 and 150..250, the first child on the right.
    EXPECT_FLOAT_EQ(c[0]->GetAnchoredPosition().x, 200);
    EXPECT_FLOAT_EQ(c[1]->GetAnchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(c[0]->GetAnchoredPosition().y, -100);  // two rows (200 high) centred in 300
}

TEST_F(Layout, HorizontalGroupWithPaddingAndSpacing) {
    RectTransform* panel = Panel({500, 100});
    auto* row = panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetPadding({10, 10, 5, 5});
    row->SetSpacing(20);
    // With control and expansion both off, the children keep their own sizes and the group only
    // places them.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    RectTransform* a = Rect(panel, "a", {0, 0}, {100, 40});
    RectTransform* b = Rect(panel, "b", {0, 0}, {50, 40});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(a->GetAnchoredPosition().x, 60);   // 10 + 100 / 2
    EXPECT_FLOAT_EQ(b->GetAnchoredPosition().x, 155);  // 10 + 100 + 20 + 50 / 2
    EXPECT_FLOAT_EQ(a->GetAnchoredPosition().y, -25);  // 5 + 40 / 2 down from the top

    // Controlling widths and expanding: the spare room is shared evenly.
    row->SetChildControlWidth(true);
    row->SetChildForceExpandWidth(true);
    Canvas::ForceUpdateCanvases();
    // 500 less 20 of padding and 20 of spacing leaves 460, or 230 each. The centre of b is then 10
    // + 230 + 20 + 230 / 2 = 375.
    EXPECT_FLOAT_EQ(a->GetSizeDelta().x, 230);
    EXPECT_FLOAT_EQ(b->GetAnchoredPosition().x, 375);

    // A preferred width from a layout element counts before the share.
    auto* le = a->GetGameObject()->AddComponent<LayoutElement>();
    le->SetPreferredWidth(100);
    row->SetChildForceExpandWidth(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(a->GetSizeDelta().x, 100);
    // The group controls widths, b has no preferred width and nothing is expanded any more, so b
    // shrinks to 0 in spite of the width it was made with.
    EXPECT_FLOAT_EQ(b->GetSizeDelta().x, 0);
}

TEST_F(Layout, AChildMovedByCodeStaysUntilTheArrangementChanges) {
    RectTransform* panel = Panel({500, 100});
    auto* row = panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    row->SetChildControlWidth(false);
    RectTransform* a = Rect(panel, "a", {0, 0}, {100, 40});
    RectTransform* b = Rect(panel, "b", {0, 0}, {100, 40});
    Canvas::ForceUpdateCanvases();
    b->SetAnchoredPosition({400, -50});
    // Nothing that affects the group changes in these frames, so the hand-set position must
    // survive them.
    rt.Frames(2);
    EXPECT_FLOAT_EQ(b->GetAnchoredPosition().x, 400);
    a->GetGameObject()->SetActive(false);  // b's slot changes: the layout places it again
    rt.Frames(1);
    // Now the first active child, b is centred at 100 / 2 = 50; in its old slot it would stand at
    // 150.
    EXPECT_FLOAT_EQ(b->GetAnchoredPosition().x, 50);
}

// One child set-up with the rect size and local position expected before and after the parent
// grows. Size is the parent's size times the anchor span, plus sizeDelta. Local position is taken
// from the parent's centre.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Vector2 rectSizeBefore, localBefore, rectSizeAfter, localAfter;
};

class Anchors : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

// The parent goes from 400 x 200 to 600 x 300; the child keeps its anchored position.
TEST_P(Anchors, ParentResize) {
    const AnchorCase& c = GetParam();
    RectTransform* parent = Rect(canvas->GetTransform(), "Parent", {0, 0}, {400, 200});
    RectTransform* child = Rect(parent, "Child", {0, 0}, {10, 10});
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    // Size delta and anchored position are measured against the anchors and pivot, so they are set
    // after them.
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchored);
    EXPECT_EQ((Vector2{child->GetRect().width, child->GetRect().height}), c.rectSizeBefore);
    EXPECT_EQ(Vector2(child->GetLocalPosition()), c.localBefore);
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ((Vector2{child->GetRect().width, child->GetRect().height}), c.rectSizeAfter);
    EXPECT_EQ(Vector2(child->GetLocalPosition()), c.localAfter);
    // Resizing the parent may change the rect and the local position, but not this stored offset.
    EXPECT_EQ(child->GetAnchoredPosition(), c.anchored);
}

// For PointAtTopLeft the anchor lies at (-200, 100) from the parent's centre, and the offset (10,
// -10) makes (-190, 90). After the resize the anchor is at (-300, 150), which gives (-290, 140).
// StretchedWithMargins spans the parent less 20: 380 x 180, then 580 x 280.
INSTANTIATE_TEST_SUITE_P(RectTransform, Anchors, ::testing::Values(
    AnchorCase{"PointAtCentre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {10, 5},
               {50, 20}, {10, 5}, {50, 20}, {10, 5}},
    AnchorCase{"PointAtTopLeft", {0, 1}, {0, 1}, {0, 1}, {50, 20}, {10, -10},
               {50, 20}, {-190, 90}, {50, 20}, {-290, 140}},
    AnchorCase{"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0},
               {380, 180}, {0, 0}, {580, 280}, {0, 0}},
    AnchorCase{"StretchedHorizontallyOnly", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0, 30}, {0, 0},
               {400, 30}, {-200, 0}, {600, 30}, {-300, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Layout, ScreenPointToLocalPointHonoursPivotAndCanvasScale) {
    RectTransform* r = Rect(canvas->GetTransform(), "R", {100, 50}, {200, 100});
    // With the pivot in the lower left corner the rect covers 100 to 300 across and 50 to 150 up,
    // measured from the screen's centre. The point (110, 70) is therefore (10, 20) inside it, and
    // x = 299 and 301 lie on either side of its right edge.
    r->SetPivot({0, 0});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, Screen({110, 70}), nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, Screen({299, 149})));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, Screen({301, 149})));
    canvas->SetScaleFactor(2.0f);  // canvas units become two pixels
    Canvas::ForceUpdateCanvases();
    // At two pixels a unit, (220, 140) is the same canvas point (110, 70) as before, so the local
    // result must not change.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, Screen({220, 140}), nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);
}

TEST_F(Layout, ContentSizeFitterTakesTheTextsPreferredSize) {
    RectTransform* r = Rect(canvas->GetTransform(), "Label", {0, 0}, {10, 10});
    auto* text = r->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    // Overflow keeps the 10 unit wide rect from wrapping the text, so the preferred width is that
    // of one line.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->SetText("abcd");
    auto* fit = r->GetGameObject()->AddComponent<ContentSizeFitter>();
    fit->SetHorizontalFit(FitMode::PreferredSize);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(r->GetSizeDelta().x, 40);  // four glyphs of half the font size
}

// A controller that asks for a whole layout pass from inside its first call, as a script may.
class PassAsker : public MonoBehaviour, public ILayoutController {
public:
    static void Reflect(Reflector<PassAsker>& r) { r.Base<MonoBehaviour>(); }
    void SetLayoutHorizontal() override {
        // The counter goes up before the inner pass starts, so that pass finds 1 here and does not
        // start another without end.
        if (calls++ == 0) Canvas::ForceUpdateCanvases();
    }
    void SetLayoutVertical() override {}
    int calls = 0;
};

// The pass keeps each canvas's layout parts from one run to the next; a group removed, a group added and a pass
// asked for from inside a layout call each take effect at once.
TEST_F(Layout, PartsChangedBetweenPassesAndPassesWithinPasses) {
    RectTransform* panel = Panel({500, 100});
    auto* row = panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    row->SetChildControlWidth(false);
    RectTransform* a = Rect(panel, "a", {0, 0}, {100, 40});
    RectTransform* b = Rect(panel, "b", {0, 0}, {100, 40});
    Canvas::ForceUpdateCanvases();
    // No padding or spacing: 100 + 100 / 2.
    EXPECT_FLOAT_EQ(b->GetAnchoredPosition().x, 150);
    // Removed at once, so the next pass must already do without it.
    DestroyImmediate(row);
    b->SetAnchoredPosition({400, -50});
    // A group still at work would now have to move b to 250, so b staying at 400 shows that none
    // is.
    a->SetSizeDelta({200, 40});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(b->GetAnchoredPosition().x, 400);  // no group: left where it was put
    auto* again = panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    again->SetChildForceExpandWidth(false);
    again->SetChildControlWidth(false);
    // Sits on a child of the new group, so the inner pass starts while the outer one is still
    // under way.
    auto* asker = b->GetGameObject()->AddComponent<PassAsker>();
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(b->GetAnchoredPosition().x, 250);  // 200 + 100 / 2
    EXPECT_EQ(asker->calls, 2);                         // its own call and the inner pass's
}

}  // namespace
