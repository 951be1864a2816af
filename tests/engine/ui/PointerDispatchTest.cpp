/*
 * Sends scripted touches through the UI and checks which objects receive which pointer events, and
 * in what order. Recorder components append to one shared log, and the tests compare that log with
 * the expected sequence. The cases cover choice of target by draw order and raycast switches,
 * elements scaled to zero, dragging and dropping, clicks, hover, and handlers that are switched
 * off or throw. Several scripts can follow each other in a test, and a finger left down by one is
 * still down in the next.
 */
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"

using namespace engine;

namespace {

// Shared by all recorders so that events on different objects keep their relative order. It
// outlives a test, which is why the fixture clears it.
std::vector<std::string> g_log;

// Records the pointer events it gets as "name:event".
class Recorder : public MonoBehaviour,
                 public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                 public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IDropHandler,
                 public IPointerEnterHandler, public IPointerExitHandler {
public:
    // Needs a CanvasGroup on the same object, since OnBeginDrag uses it without a null check.
    bool passThroughWhileDragging = false;  // like a dragged tile: let the drop reach what lies below
    // Off by default, so that expected logs need not list enter and exit.
    bool logHover = false;
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnBeginDrag(PointerEventData&) override {
        Log("beginDrag");
        if (passThroughWhileDragging) GetGameObject()->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("endDrag"); }
    // Logs the receiver and the dragged object together, as in "Slot:drop<Tile".
    void OnDrop(PointerEventData& e) override { Log("drop<" + e.pointerDrag->GetName()); }
    void OnPointerEnter(PointerEventData&) override { if (logHover) Log("enter"); }
    void OnPointerExit(PointerEventData&) override { if (logHover) Log("exit"); }

private:
    void Log(const std::string& what) { g_log.push_back(GetGameObject()->GetName() + ":" + what); }
};

class PointerDispatch : public UiFixture {
protected:
    // Runs before each test body, so no events remain from the test before.
    PointerDispatch() { g_log.clear(); }
    // The image gives the object something to hit; the recorder alone draws nothing.
    Recorder* At(Transform* parent, const char* name, Vector2 pos) {
        return ImageAt(parent, name, pos)->GetGameObject()->AddComponent<Recorder>();
    }
    // Returns just the first event, normally the press, or an empty string if nothing was hit. The
    // log is cleared first, so afterwards it holds this tap alone.
    std::string Tap(Vector2 fromCentre) {
        g_log.clear();
        engine::testing::TouchScript s;
        s.Tap(0, Screen(fromCentre));
        Run(s);
        return g_log.empty() ? "" : g_log.front();
    }
};

TEST_F(PointerDispatch, TopmostGraphicTakesThePress) {
    At(canvas->GetTransform(), "Below", {0, 0});
    At(canvas->GetTransform(), "Above", {50, 0});  // later sibling: drawn on top
    // Above is shifted by 50, so 60 lies on both images, -60 on Below only and 400 on neither.
    EXPECT_EQ(Tap({60, 0}), "Above:down");
    EXPECT_EQ(Tap({-60, 0}), "Below:down");
    EXPECT_EQ(Tap({400, 0}), "");

    Canvas* front = MakeCanvas("Front", 5);  // a higher sorting order beats hierarchy order
    At(front->GetTransform(), "OnFront", {0, 0});
    EXPECT_EQ(Tap({60, 0}), "OnFront:down");
    // Below the first canvas's order, the front canvas loses the same point again.
    front->SetSortingOrder(-1);
    EXPECT_EQ(Tap({60, 0}), "Above:down");
}

TEST_F(PointerDispatch, SkipsGraphicsThatDoNotTakeRaycasts) {
    At(canvas->GetTransform(), "Below", {0, 0});
    Recorder* above = At(canvas->GetTransform(), "Above", {0, 0});
    auto* group = above->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(Tap({0, 0}), "Below:down");
    group->SetBlocksRaycasts(true);
    above->GetGameObject()->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(Tap({0, 0}), "Below:down");
    above->GetGameObject()->GetComponent<Image>()->SetRaycastTarget(true);
    // With both switches back on the upper image wins again, so the two misses above came from the
    // switches and not from its position.
    EXPECT_EQ(Tap({0, 0}), "Above:down");
    canvas->GetGameObject()->GetComponent<GraphicRaycaster>()->SetEnabled(false);  // no raycaster: no events
    EXPECT_EQ(Tap({0, 0}), "");
}

// Nothing drawn at zero size takes a touch, not even at its centre, where a zero scale maps every point; what
// lies below takes it instead. Each row shrinks the upper element (or its parent) one way; the camera row
// reaches the elements through the exact test instead of the overlay's cached screen rectangles.
struct ZeroCase {
    const char* name;
    Vector3 ownScale;
    Vector3 parentScale;
    bool cameraCanvas;
};

class ZeroSizeTakesNoTouch : public PointerDispatch, public ::testing::WithParamInterface<ZeroCase> {};

// Taps once at full size to prove that the upper element is in reach, then applies the row's
// scales and expects the same tap to fall through. The tap at (1, 1) covers a point just off the
// centre.
TEST_P(ZeroSizeTakesNoTouch, AtItsCentre) {
    const ZeroCase& row = GetParam();
    if (row.cameraCanvas) {
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(nullptr);
    }
    At(canvas->GetTransform(), "Below", {0, 0});
    RectTransform* holder = Rect(canvas->GetTransform(), "Holder", {0, 0}, {400, 400});
    Recorder* option = At(holder, "Option", {0, 0});
    auto* rect = static_cast<RectTransform*>(option->GetTransform());
    EXPECT_EQ(Tap({0, 0}), "Option:down") << "at full size it takes the touch";
    rect->SetLocalScale(row.ownScale);
    holder->SetLocalScale(row.parentScale);
    EXPECT_EQ(Tap({0, 0}), "Below:down");
    EXPECT_EQ(Tap({1, 1}), "Below:down");
}

INSTANTIATE_TEST_SUITE_P(
    PointerDispatch, ZeroSizeTakesNoTouch,
    ::testing::Values(ZeroCase{"ScaleZero", {0, 0, 1}, {1, 1, 1}, false},
                      ZeroCase{"WidthScaleZero", {0, 1, 1}, {1, 1, 1}, false},
                      ZeroCase{"ParentScaleZero", {1, 1, 1}, {0, 0, 0}, false},
                      ZeroCase{"ScaleZeroOnACameraCanvas", {0, 0, 1}, {1, 1, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerDispatch, DragDeliversReleaseThenDropThenEndDrag) {
    Recorder* tile = At(canvas->GetTransform(), "Tile", {-500, 0});
    // Must be there before the drag begins, because the recorder turns off its raycast blocking at
    // that moment.
    tile->GetGameObject()->AddComponent<CanvasGroup>();
    tile->passThroughWhileDragging = true;
    At(canvas->GetTransform(), "Slot", {500, 0});
    // The tile moves with the finger, as a dragged tile does, so it lies over the slot at the release.
    engine::testing::TouchScript s;
    s.Drag(0, Screen({-500, 0}), Screen({500, 0}), 4);
    // The callback stands in for the game loop. It runs a frame, then puts the tile where the
    // touch is, so the tile follows one step behind the events. After the release there is no
    // touch and the tile stays put.
    s.Run([&] {
        rt.Frames(1);
        if (!Input::GetTouches().empty()) {
            Vector2 p = Input::GetTouches()[0].position;
            tile->GetTransform()->SetPosition({p.x, p.y, 0.0f});
        }
    });
    // Four moves give four drag events. The release goes to the tile, then the slot gets the drop
    // while the drag is still open, and endDrag closes it. There is no click after a drag.
    std::vector<std::string> expected{"Tile:down", "Tile:beginDrag", "Tile:drag", "Tile:drag", "Tile:drag",
                                      "Tile:drag", "Tile:up", "Slot:drop<Tile", "Tile:endDrag"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(PointerDispatch, ClickNeedsReleaseOverThePressedObject) {
    At(canvas->GetTransform(), "A", {-300, 0});
    At(canvas->GetTransform(), "B", {300, 0});
    engine::testing::TouchScript s;
    s.Tap(0, Screen({-300, 0}));
    Run(s);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:down", "A:up", "A:click"}));
    g_log.clear();
    // Released over another object: neither is clicked; the drag ends with a drop on B.
    engine::testing::TouchScript t;
    // A single jump from A to B, lifted there. A keeps the pointer for the whole gesture although
    // the finger ends on B.
    t.Frame().Down(0, Screen({-300, 0})).Frame().Move(0, Screen({300, 0})).Frame().Up(0);
    Run(t);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "A:click"), 0);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "B:click"), 0);
    EXPECT_EQ(g_log.back(), "A:endDrag");
    EXPECT_EQ(g_log[g_log.size() - 2], "B:drop<A");
}

TEST_F(PointerDispatch, ReleaseIsNotDeliveredToAnObjectDeactivatedAfterThePress) {
    Recorder* a = At(canvas->GetTransform(), "A", {0, 0});
    engine::testing::TouchScript s;
    // The script ends without lifting the finger, so the object can be switched off in the middle
    // of the press.
    s.Frame().Down(0, Screen({0, 0}));
    Run(s);
    a->GetGameObject()->SetActive(false);
    engine::testing::TouchScript t;
    t.Frame().Up(0);
    Run(t);
    // Neither the up nor a click may appear once the object is inactive.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:down"}));
}

TEST_F(PointerDispatch, EnterAndExitFollowTheFinger) {
    Recorder* a = At(canvas->GetTransform(), "A", {-300, 0});
    a->logHover = true;
    engine::testing::TouchScript s;
    // The one move off the object yields the exit first and then the drag events; the release
    // still goes to A, since A was pressed.
    s.Frame().Down(0, Screen({-300, 0})).Frame().Move(0, Screen({300, 0})).Frame().Up(0);
    Run(s);
    // Recorder also takes drags, so the move past the threshold starts one.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "A:beginDrag", "A:drag", "A:up", "A:endDrag"}));
}

TEST_F(PointerDispatch, SetsThePointerOverInterfaceFlag) {
    At(canvas->GetTransform(), "A", {0, 0});
    engine::testing::TouchScript s;
    s.Frame().Down(0, Screen({0, 0}));
    Run(s);
    EXPECT_TRUE(Input::IsPointerOverInterfaceElement());
    engine::testing::TouchScript t;
    // The same finger moves to an empty spot. The flag follows where it is now, not where it was
    // pressed.
    t.Frame().Move(0, Screen({800, 0}));
    Run(t);
    EXPECT_FALSE(Input::IsPointerOverInterfaceElement());
}

TEST_F(PointerDispatch, ThrowingHandlerIsLoggedAndOthersStillRun) {
    class Thrower : public MonoBehaviour, public IPointerDownHandler {
    public:
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("handler broke"); }
    };
    Recorder* a = At(canvas->GetTransform(), "A", {0, 0});
    // The thrower sits between two recorders, so in either order of delivery one recorder comes
    // after it. Two "A:down" entries show that the exception stopped neither.
    a->GetGameObject()->AddComponent<Thrower>();
    a->GetGameObject()->AddComponent<Recorder>();
    EXPECT_EQ(Tap({0, 0}), "A:down");
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "A:down"), 2);
    EXPECT_TRUE(rt.HasLog("handler broke"));
}

}  // namespace
