// The draw list's order, read back as object names: world renderers per camera, interface batches per canvas.
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// One sprite to place. The path may have several parts: "P/First" makes a parent P that has no
// renderer of its own.
struct SpriteSpec {
    const char* path;  // under "World"; a later sibling comes later in the hierarchy
    const char* layer;
    int order;
    float z;
};

// One row of the parameterised test. The name becomes part of the gtest test name, so it must be
// unique and made of letters and digits; backToFront holds object names, not paths.
struct OrderCase {
    const char* name;
    std::vector<SpriteSpec> sprites;
    std::vector<std::string> backToFront;
};

class WorldDrawOrder : public ::testing::TestWithParam<OrderCase> {};

// Gives the last part of each object's path in draw order, so "World/P/First" reads as "First".
// Objects in one case need different last parts to be told apart.
std::vector<std::string> Names(const CameraPass& pass) {
    std::vector<std::string> out;
    for (const DrawItem& i : pass.items) out.push_back(i.component->GetGameObject()->GetName());
    return out;
}

TEST_P(WorldDrawOrder, BackToFront) {
    engine::testing::TestRuntime rt;
    // The list runs from back to front: in LayerBeatsOrderAndDepth the sprites on Back, Default
    // and Front come out as B, C, A.
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Square";
    sprite->size = {100, 100};
    GameObject* cam = GameObject::Create("Camera");
    // From z = -10 the sprites, at z -5 to 5, are all on the same side, and a larger z is farther
    // away. In FartherFirst the distances are 12, 10 and 9 for Far, Mid and Near.
    cam->GetTransform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    for (const SpriteSpec& s : GetParam().sprites) {
        GameObject* go = rt.Scene().Object(std::string("World/") + s.path);
        go->GetTransform()->SetPosition({0, 0, s.z});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        sr->sortingLayerName = s.layer;
        sr->sortingOrder = s.order;
    }
    const auto& passes = rt.GetRuntime().Service<DrawList>().Build();
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(Names(passes[0]), GetParam().backToFront);
    // Takes back the three layers set above, which belong to this test alone.
    SortingLayer::Reset();
}

// Each case sets the stronger rule against the weaker ones. In the first, A has the lowest order
// and the greatest depth, yet its layer puts it last; in the second, Far is drawn over Near
// because its order is 1 against 0. The last case leaves layer, order and depth equal, so the
// hierarchy alone decides.
INSTANTIATE_TEST_SUITE_P(
    Frontend, WorldDrawOrder,
    ::testing::Values(
        OrderCase{"LayerBeatsOrderAndDepth",
                  {{"A", "Front", -5, 5}, {"B", "Back", 9, -5}, {"C", "Default", 0, 0}},
                  {"B", "C", "A"}},
        OrderCase{"OrderBeatsDepth", {{"Near", "Default", 0, -3}, {"Far", "Default", 1, 3}}, {"Near", "Far"}},
        OrderCase{"FartherFirst", {{"Near", "Default", 0, -1}, {"Far", "Default", 0, 2}, {"Mid", "Default", 0, 0}},
                  {"Far", "Mid", "Near"}},
        OrderCase{"HierarchyBreaksTies",
                  {{"P/First", "Default", 0, 0}, {"P/Second", "Default", 0, 0}, {"Q", "Default", 0, 0}},
                  {"First", "Second", "Q"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawList, FollowsEnableReparentAndSiblingOrderWithoutWalkingEveryFrame) {
    engine::testing::TestRuntime rt;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Square";
    sprite->size = {100, 100};
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto make = [&](const char* path) {
        auto* sr = rt.Scene().Object(path)->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        return sr;
    };
    SpriteRenderer* a = make("Root/A");
    SpriteRenderer* b = make("Root/B");
    DrawList& list = rt.GetRuntime().Service<DrawList>();
    EXPECT_EQ(Names(list.Build()[0]), (std::vector<std::string>{"A", "B"}));
    // The first Build has already done its walk, so this is the count that must hold while nothing
    // changes.
    uint64_t walks = list.GetHierarchyWalks();
    rt.Frames(3);
    list.Build();
    EXPECT_EQ(list.GetHierarchyWalks(), walks) << "nothing changed shape: no walk";

    // From here each step changes one thing and builds again with no frame run between, so the
    // list has to notice the change by itself.
    a->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(Names(list.Build()[0]), (std::vector<std::string>{"B", "A"}));
    b->SetEnabled(false);
    EXPECT_EQ(Names(list.Build()[0]), (std::vector<std::string>{"A"}));
    b->SetEnabled(true);
    b->GetTransform()->SetParent(a->GetTransform());  // under A: after it in a depth-first walk
    EXPECT_EQ(Names(list.Build()[0]), (std::vector<std::string>{"A", "B"}));
    // B is now a child of A, so switching A off hides both. The camera still has its pass, with no
    // items in it, which is why index 0 stays valid.
    a->GetGameObject()->SetActive(false);
    EXPECT_TRUE(list.Build()[0].items.empty());
    a->GetGameObject()->SetActive(true);
    Destroy(b->GetGameObject());
    // The destroyed object is given a frame to go before the list is read again.
    rt.Frame();
    EXPECT_EQ(Names(list.Build()[0]), (std::vector<std::string>{"A"}));
}

TEST(DrawList, SkipsItemsAtPositionsThatAreNotNumbersAndLogsOnce) {
    engine::testing::TestRuntime rt;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Square";
    sprite->size = {100, 100};
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto* sr = rt.Scene().Object("Lost")->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    // Comparisons with NaN are false both ways, so a depth worked out from such a position could
    // not be sorted reliably; the item has to be left out.
    sr->GetTransform()->SetPosition({std::nanf(""), 0, 0});
    DrawList& list = rt.GetRuntime().Service<DrawList>();
    EXPECT_TRUE(list.Build()[0].items.empty());
    // A second Build with the object still lost, so that the count of 1 below shows the message is
    // not repeated.
    list.Build();
    EXPECT_EQ(rt.CountLogs("Not drawn: Lost"), 1);
}

TEST(DrawList, CameraDrawsOnlyTheLayersInItsMaskAndCamerasGoByDepth) {
    engine::testing::TestRuntime rt;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Square";
    sprite->size = {100, 100};
    auto* top = GameObject::Create("Top")->AddComponent<Camera>();
    top->SetDepth(5);
    // Masks hold one bit per layer: 1 << 8 accepts layer 8, where Ground is put, and 1 << 0
    // accepts layer 0, where Toy is left.
    top->SetCullingMask(1 << 8);
    auto* main = GameObject::Create("Main")->AddComponent<Camera>();
    main->SetCullingMask(1 << 0);
    auto* ground = rt.Scene().Object("Ground")->AddComponent<SpriteRenderer>();
    ground->sprite = sprite;
    ground->GetGameObject()->SetLayer(8);
    rt.Scene().Object("Toy")->AddComponent<SpriteRenderer>()->sprite = sprite;
    const auto& passes = rt.GetRuntime().Service<DrawList>().Build();
    ASSERT_EQ(passes.size(), 2u);
    // Top was created first but has depth 5, so Main coming first shows that depth decides and not
    // the order of creation.
    EXPECT_EQ(passes[0].camera, main);
    EXPECT_EQ(Names(passes[0]), (std::vector<std::string>{"Toy"}));
    EXPECT_EQ(Names(passes[1]), (std::vector<std::string>{"Ground"}));
}

// ---- interface batches ----

struct Ui {
    // A reference, so the runtime must outlive this helper; the tests declare rt first.
    engine::testing::TestRuntime& rt;
    // A path below another canvas, such as "Overlay/Popup", makes a nested canvas. The raycaster
    // is added so that the canvas's images can be hit.
    Canvas* CanvasAt(const char* path, RenderMode mode, int order, Camera* camera = nullptr) {
        GameObject* go = rt.Scene().Object(path);
        go->AddComponent<RectTransform>();
        auto* c = go->AddComponent<Canvas>();
        c->SetRenderMode(mode);
        c->SetSortingOrder(order);
        if (camera) c->SetWorldCamera(camera);
        go->AddComponent<GraphicRaycaster>();
        return c;
    }
    Image* ImageAt(const char* path) {
        GameObject* go = rt.Scene().Object(path);
        auto* r = go->AddComponent<RectTransform>();
        // No position is set, so the images lie over each other at the screen's centre, (1170,
        // 540), and a raycast there depends on draw order alone.
        r->SetSizeDelta({400, 400});
        return go->AddComponent<Image>();
    }
};

// One name per batch, back to front. A canvas without a batch of its own does not appear, which is
// how the tests see whether a nested canvas is sorted separately.
std::vector<std::string> BatchNames(UiService& ui) {
    std::vector<std::string> out;
    for (const UiBatch& b : ui.Batches()) out.push_back(b.canvas->GetGameObject()->GetName());
    return out;
}

TEST(InterfaceBatches, OverlayOverCameraCanvasThenSortingOrderAndOverrideSortingAsOwnBatch) {
    engine::testing::TestRuntime rt;
    Ui u{rt};
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->GetTransform()->SetPosition({0, 0, -10});
    u.CanvasAt("Overlay", RenderMode::ScreenSpaceOverlay, 0);
    u.CanvasAt("OnCamera", RenderMode::ScreenSpaceCamera, 50, cam);
    u.CanvasAt("OverlayHigh", RenderMode::ScreenSpaceOverlay, 3);
    Canvas* nested = u.CanvasAt("Overlay/Popup", RenderMode::ScreenSpaceOverlay, 10);
    nested->SetOverrideSorting(true);
    u.ImageAt("Overlay/Below");
    u.ImageAt("Overlay/Popup/Card");
    u.ImageAt("OnCamera/Behind");
    Canvas::ForceUpdateCanvases();
    UiService& ui = rt.GetRuntime().Service<UiService>();
    // OnCamera has the highest order, 50, and still comes first, since orders are compared among
    // the overlays: 0, 3, then 10 for Popup.
    EXPECT_EQ(BatchNames(ui), (std::vector<std::string>{"OnCamera", "Overlay", "OverlayHigh", "Popup"}));

    // The raycast reads the same batches top first: the nested canvas's card over the overlay's image.
    RaycastResult top = ui.Raycast({1170, 540});
    ASSERT_TRUE(top.IsValid());
    EXPECT_EQ(top.gameObject->GetName(), "Card");
    std::vector<std::string> hits;
    for (const RaycastResult& r : ui.RaycastAll({1170, 540})) hits.push_back(r.gameObject->GetName());
    // OverlayHigh has a batch but no image, so it gives no hit. The other three come in the
    // reverse of the batch order.
    EXPECT_EQ(hits, (std::vector<std::string>{"Card", "Below", "Behind"}));

    // Read after the raycasts above, so whatever they had to build is already counted.
    uint64_t builds = ui.GetRebuildCount();
    rt.Frames(2);
    ui.Raycast({1170, 540});
    EXPECT_EQ(ui.GetRebuildCount(), builds) << "no change: the batches are kept";
    // Without its own sorting the card draws with its parent canvas in hierarchy order: under the later "Below".
    nested->SetOverrideSorting(false);
    // Popup's order of 10 no longer counts, and its card is now part of Overlay's batch.
    EXPECT_EQ(BatchNames(ui), (std::vector<std::string>{"OnCamera", "Overlay", "OverlayHigh"}));
    EXPECT_EQ(ui.Raycast({1170, 540}).gameObject->GetName(), "Below");
}

TEST(InterfaceBatches, SiblingOrderAndDisablingChangeWhatIsHit) {
    engine::testing::TestRuntime rt;
    Ui u{rt};
    u.CanvasAt("Canvas", RenderMode::ScreenSpaceOverlay, 0);
    Image* a = u.ImageAt("Canvas/A");
    Image* b = u.ImageAt("Canvas/B");
    Canvas::ForceUpdateCanvases();
    UiService& ui = rt.GetRuntime().Service<UiService>();
    EXPECT_EQ(ui.Raycast({1170, 540}).gameObject->GetName(), "B");
    a->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(ui.Raycast({1170, 540}).gameObject->GetName(), "A");
    // A keeps its place as last sibling but can no longer be hit, so the ray reaches B beneath it.
    a->SetEnabled(false);
    EXPECT_EQ(ui.Raycast({1170, 540}).gameObject->GetName(), "B");
    b->GetTransform()->SetLocalPosition({600, 0, 0});  // moved: the cached rectangle follows
    // B now spans x from 1570 to 1970 and A is still disabled, so nothing is left at the centre.
    // The next check finds B at its new middle, 1170 + 600 = 1770.
    EXPECT_FALSE(ui.Raycast({1170, 540}).IsValid());
    EXPECT_EQ(ui.Raycast({1770, 540}).gameObject->GetName(), "B");
}

}  // namespace
