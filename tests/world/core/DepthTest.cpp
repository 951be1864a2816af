/*
 * Pins down how a position on a floor turns into a depth, for ordered objects, for Zorder and for
 * an object that orders another one. Two floors, each 10 wide and 5 high, give the frame of
 * reference, and Prop places an object with a bottom point on the first. OrderObject clamps a
 * collider into the floor and then sets z from where the bottom stands, the layer and the parent.
 * Smaller z is nearer, so lower and further right means in front.
 */
#include "WorldFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "world/camera/CameraControll.h"
#include "world/core/ObjectBottom.h"
#include "world/core/OrderOtherObject.h"
#include "world/core/OrderedObject.h"
#include "world/core/Zorder.h"

using namespace engine;

namespace {

class DepthTest : public WorldTest {
protected:
    DepthTest() {
        floors = rt.Scene().Add<CameraControll>("Floors");
        floors->m_FloorRects = {Rect{0, 0, 10, 5}, Rect{0, 10, 10, 5}};
    }
    // An ordered object with a bottom (centre offset `bottom`) at `pos`, floor 0 preset.
    OrderedObject* Prop(const std::string& path, Vector3 pos, Vector3 bottom = {}) {
        GameObject* go = rt.Scene().Object(path);
        go->GetTransform()->SetPosition(pos);
        go->AddComponent<ObjectBottom>()->m_Center = bottom;
        auto* o = go->AddComponent<OrderedObject>();
        o->m_CameraControll(floors);
        // A preset floor skips the search by position. Tests that want the search set this to -1
        // afterwards.
        o->m_PFloor = 0;
        return o;
    }
    CameraControll* floors = nullptr;
};

// One row of the depth table: where the object stands, its layer and parent depth, and the z that
// must come out.
struct DepthCase {
    const char* name;
    Vector3 position;
    ZLayer layer;
    float parentZ;
    float z;  // expected world z
};

TEST_F(DepthTest, OrderedDepthByCornerLayerAndParent) {
    // On this floor the depth runs from 0 at the top left to -20 at the bottom right, with -10 in
    // the middle. The layer is added on top: Selected gives -20 - 5 = -25 and Elevator gives -20 +
    // 45 = 25. The starting z of 7 leaves no trace in the results.
    const DepthCase cases[] = {
        {"BottomRightIsNearest", {10, 0, 7}, ZLayer::Idle, 0, -20},
        {"TopLeftIsFarthest", {0, 5, 7}, ZLayer::Idle, 0, 0},
        {"SelectedIsFiveNearer", {10, 0, 7}, ZLayer::Selected, 0, -25},
        {"ElevatorBandStartsAt45", {10, 0, 7}, ZLayer::Elevator, 0, 25},
        {"MiddleOfFloor", {5, 2.5f, 7}, ZLayer::Idle, 0, -10},
        {"ParentDepthIsAdded", {10, 0, 7}, ZLayer::Idle, 3, -17},
    };
    int n = 0;
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string root = "Case" + std::to_string(n++);
        // Each case gets its own parent, so that a parent depth applies to that row alone. In the
        // last row it gives -20 + 3 = -17.
        GameObject* parent = rt.Scene().Object(root);
        parent->GetTransform()->SetPosition({0, 0, c.parentZ});
        OrderedObject* o = Prop(root + "/Prop", c.position);
        o->OrderObject(c.layer);
        Vector3 p = o->GetTransform()->GetPosition();
        EXPECT_NEAR(p.x, c.position.x, 1e-5);
        EXPECT_NEAR(p.y, c.position.y, 1e-5);
        EXPECT_NEAR(p.z, c.z, 1e-4);
    }
}

TEST_F(DepthTest, BottomOffsetCountsTowardTheFractions) {
    // Bottom 1 unit below and 5 right of the position: the bottom stands on the bottom right corner.
    OrderedObject* o = Prop("Prop", {5, 1, 0}, {5, -1, 0});
    // Judged by its position the prop would stand at half the width; the expected -20 is reached
    // because {5, 1} + {5, -1} gives the corner {10, 0}.
    o->OrderObject(ZLayer::Idle);
    EXPECT_NEAR(o->GetTransform()->GetPosition().z, -20, 1e-4);
}

TEST_F(DepthTest, LaterOverlappingFloorWins) {
    // The two floors share x from 5 to 10. At x = 6 both contain the point and the later index 1
    // is returned, at x = 4 just the first does, and y = 7 is above both, which gives -1.
    floors->m_FloorRects = {Rect{0, 0, 10, 5}, Rect{5, 0, 10, 5}};
    OrderedObject* o = Prop("Prop", {6, 1, 0});
    o->m_PFloor = -1;
    EXPECT_EQ(o->m_Floor(), 1);
    o->GetTransform()->SetPosition({4, 1, 0});
    EXPECT_EQ(o->m_Floor(), 0);
    o->GetTransform()->SetPosition({4, 7, 0});
    EXPECT_EQ(o->m_Floor(), -1);
}

TEST_F(DepthTest, NoFloorLogsAndKeepsPosition) {
    OrderedObject* o = Prop("Stray", {50, 50, 3});
    o->m_PFloor = -1;
    // With no floor under the object, ordering logs an error naming the object and its component
    // and leaves even z untouched.
    o->OrderObject(ZLayer::Idle);
    EXPECT_TRUE(rt.HasLog("Stray (OrderedObject) order", LogSeverity::Error)) << rt.LogText();
    Vector3 p = o->GetTransform()->GetPosition();
    EXPECT_EQ(p, (Vector3{50, 50, 3}));
}

TEST_F(DepthTest, ColliderIsPutBackOntoTheFloor) {
    struct Case {
        const char* name;
        Vector2 offset;
        float y;  // expected position y: puts the collider's lower edge on the floor's lower edge (0)
    };
    // The box is 2 high, so its lower edge is y + offset - 1. Setting that to 0 gives y = 1 for
    // the centred box and y = 0.5 for the one raised by 0.5.
    const Case cases[] = {{"CentredBox", {0, 0}, 1.0f}, {"RaisedBox", {0, 0.5f}, 0.5f}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrderedObject* o = Prop("Box" + std::to_string(n++), {5, -3, 0});
        auto* box = o->GetGameObject()->AddComponent<BoxCollider2D>();
        box->SetSize({1, 2});
        box->SetOffset(c.offset);
        o->OrderObject(ZLayer::Idle);
        EXPECT_NEAR(o->GetTransform()->GetPosition().y, c.y, 1e-5);
    }
}

TEST_F(DepthTest, ColliderKeepsHalfItsWidthFromTheSides) {
    OrderedObject* o = Prop("Wide", {0.2f, 1, 0});
    // Half the width is 1. At x = 0.2 the left edge would be at -0.8, outside the floor, so x
    // moves to 1.
    o->GetGameObject()->AddComponent<BoxCollider2D>()->SetSize({2, 1});
    o->OrderObject(ZLayer::Idle);
    EXPECT_NEAR(o->GetTransform()->GetPosition().x, 1.0f, 1e-5);
}

TEST_F(DepthTest, ZorderClampsIntoTheFloorWithItsOwnWeights) {
    auto* z = rt.Scene().Add<Zorder>("Zorder");
    z->m_CameraControll = floors;
    struct Case {
        const char* name;
        Vector3 v;
        ZLayer layer;
        Vector3 expected;
    };
    // Zorder clamps the point first, so {20, -4} becomes the corner {10, 0}. Its depth runs from
    // -4 at the top left to -10 at the bottom right. The middle of the second floor fits that
    // range: -7 halfway, less 5 for Selected, gives -12.
    const Case cases[] = {
        {"BelowAndRightIsClamped", {20, -4, 0}, ZLayer::Idle, {10, 0, -10}},
        {"TopLeft", {0, 5, 0}, ZLayer::Idle, {0, 5, -4}},
        {"SecondFloorSelected", {5, 12.5f, 0}, ZLayer::Selected, {5, 12.5f, -12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int floor = c.v.y > 9 ? 1 : 0;
        Vector3 r = z->GetOrderedPosition(c.v, c.layer, floor);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5);
        EXPECT_NEAR(r.y, c.expected.y, 1e-5);
        EXPECT_NEAR(r.z, c.expected.z, 1e-4);
    }
    // There are two floors, so index 4 is out of range: the call logs an error and also throws.
    EXPECT_THROW(z->GetOrderedPosition({0, 0, 0}, ZLayer::Idle, 4), OrderError);
    EXPECT_TRUE(rt.HasLog("Zorder (Zorder) order", LogSeverity::Error));
}

TEST_F(DepthTest, OrderOtherObjectRestoresTheDepthOfThePress) {
    GameObject* other = rt.Scene().Object("Tray");
    other->GetTransform()->SetPosition({1, 1, -3});
    GameObject* go = rt.Scene().Object("Handle");
    go->GetTransform()->SetPosition({2, 1, -6});
    go->AddComponent<ObjectBottom>();
    auto* h = go->AddComponent<OrderOtherObject>();
    h->m_ObjectToOrder = other;
    h->m_CanOrder = false;
    rt.Frame();
    h->ActionDown({});
    // While held, the tray takes the handle's z of -6. Letting go has to bring back the -3 it had
    // at the press, not the -4 set here.
    other->GetTransform()->SetPosition({1, 1, -4});  // moved in depth meanwhile
    h->ActionStay({});
    EXPECT_FLOAT_EQ(other->GetTransform()->GetPosition().z, -6);
    h->ActionUp({});
    EXPECT_EQ(other->GetTransform()->GetPosition(), (Vector3{1, 1, -3}));
}

}  // namespace
