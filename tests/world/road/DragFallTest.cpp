/*
 * Tests props being dragged by a finger and props falling to the ground. DragTest presses a prop
 * with gravity off and feeds it a screen point each frame, converted from a world point by the
 * main camera. FallTest hands a prop to ApplyGravity, steps the clock and counts landings through
 * the hit-ground delegate, which has to be set first because a short fall lands inside that call.
 * A falling prop's position is 0.5 above its bottom, so resting on the ground means y 0.5.
 */
#include "RoadFixture.h"

#include "engine/core/Time.h"
#include "world/tweens/TweenPositionY.h"

using namespace engine;

namespace {
// Screen point of a world point through the main camera.
Vector3 Screen(Camera* c, Vector3 world) { return c->WorldToScreenPoint(world); }
}  // namespace

class DragTest : public RoadTest {
protected:
    void SetUp() override {
        BuildWorld();
        prop = AddProp("Play/Game/Floor0/Prop", {10, 2, 0});
        prop->m_UseGravity = false;  // dragging alone
        rt.Frame();
    }
    // Presses at the prop, holds for `seconds` while moving it by `move` in world units, releases.
    void Drag(Vector3 move, float seconds) {
        // Points are measured from where the press began, not from the prop as it moves. The
        // finger is still down at the end, so a test that needs a release calls ActionUp itself.
        Vector3 start = prop->GetTransform()->GetPosition();
        prop->ActionDown(Screen(camera, start));
        int frames = int(seconds / rt.GetFrameTime() + 0.5f);
        for (int i = 1; i <= frames; ++i) {
            rt.Frame();
            prop->ActionStay(Screen(camera, start + move * (float(i) / float(frames))));
        }
    }
    GravityObject* prop = nullptr;
};

// 0.08 units in 0.2 s passes the 0.05 that starts the lift, yet the release still counts as a
// click.
TEST_F(DragTest, QuickSmallMoveStillClicks) {
    prop->m_PickOffset = Vector3{};  // only the finger moves it
    int clicks = 0;
    prop->AddEvent(ActionType::Click, prop->GetGameObject(), [&] { ++clicks; }, 10);
    Drag(Vector3{0.08f, 0, 0}, 0.2f);
    EXPECT_TRUE(prop->m_StartedOffset);  // moved more than 0.05: the lift started
    prop->ActionUp(Screen(camera, prop->GetTransform()->GetPosition()));
    EXPECT_EQ(clicks, 1);
}

// The finger never moves, so the hold time alone starts the lift, from y 2 to 2.2, and a press
// that long is no click.
TEST_F(DragTest, LongStillPressLiftsByThePickOffsetAndDoesNotClick) {
    int clicks = 0;
    prop->AddEvent(ActionType::Click, prop->GetGameObject(), [&] { ++clicks; }, 10);
    Drag(Vector3{}, 0.6f);
    EXPECT_NEAR(prop->GetTransform()->GetPosition().y, 2.2f, 1e-3f);
    prop->ActionUp(Screen(camera, prop->GetTransform()->GetPosition()));
    EXPECT_EQ(clicks, 0);
}

TEST_F(DragTest, SpeedLimitTakesHalfASecondForOneUnitAtTwoPerSecond) {
    prop->m_Speed = 2;
    prop->m_CanOrderWhileDragging = false;
    prop->m_PickOffset = Vector3{};
    Vector3 start = prop->GetTransform()->GetPosition();
    prop->ActionDown(Screen(camera, start));
    Vector3 finger = Screen(camera, start + Vector3{1, 0, 0});
    // 2 units a second x 0.4 s is 0.8, so x is 10.8. The next 0.2 s would allow 0.4 more, but the
    // prop stops at the finger, at 11.
    for (int i = 0; i < 20; ++i) {  // 0.4 s
        rt.Frame();
        prop->ActionStay(finger);
    }
    EXPECT_NEAR(prop->GetTransform()->GetPosition().x, 10.8f, 1e-3f);
    for (int i = 0; i < 10; ++i) {
        rt.Frame();
        prop->ActionStay(finger);
    }
    EXPECT_NEAR(prop->GetTransform()->GetPosition().x, 11.0f, 1e-3f);
}

// Two requests and one release leave the limit on, so a point 4 units from the centre is brought
// in to 1, x 11; the second release frees it.
TEST_F(DragTest, RadiusLimitIsCountedPerRequest) {
    GameObject* centre = Obj("Play/Game/Floor0/Centre");
    centre->GetTransform()->SetPosition({10, 2, 0});
    prop->m_CenterObj = centre->GetTransform();
    prop->m_Radius = 1;
    const Vector3 far{14, 2, 0};
    prop->LimitRadius(true);
    prop->LimitRadius(true);
    prop->LimitRadius(false);
    EXPECT_NEAR(prop->GetRadiusLimitPosition(far).x, 11.0f, 1e-5f);  // one request left
    prop->LimitRadius(false);
    EXPECT_FLOAT_EQ(prop->GetRadiusLimitPosition(far).x, 14.0f);
    prop->m_LimitRadius = true;
    EXPECT_NEAR(prop->GetRadiusLimitPosition(far).x, 11.0f, 1e-5f);
}

TEST_F(DragTest, DraggedObjectIsNearerThanAtRestAndStaysOnItsFloor) {
    prop->m_PickOffset = Vector3{};
    prop->GetGameObject()->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    Drag(Vector3{50, 0, 0}, 0.2f);  // far past the floor's right end
    Vector3 p = prop->GetTransform()->GetPosition();
    EXPECT_LE(p.x, 40.0f);
    Vector3 rest = prop->GetOrderedPosition(p, ZLayer::Idle, 0);
    // The idle depth at the same point is 5 greater; the camera looks from negative z, so the
    // smaller value is nearer.
    EXPECT_NEAR(p.z, rest.z - 5.0f, 1e-4f);
}

// With dragging off, the Up event still has to run for a finger that ended 3 units away, and the
// position must be exactly unchanged.
TEST_F(DragTest, ObjectThatCannotDragStillFiresPartnersButNeverMoves) {
    prop->m_CanDrag = false;
    int ups = 0;
    prop->AddEvent(ActionType::Up, prop->GetGameObject(), [&] { ++ups; }, 10);
    Vector3 start = prop->GetTransform()->GetPosition();
    Drag(Vector3{3, 0, 0}, 0.5f);
    prop->ActionUp(Screen(camera, start + Vector3{3, 0, 0}));
    EXPECT_EQ(prop->GetTransform()->GetPosition(), start);
    EXPECT_EQ(ups, 1);
}

// ---- falls ----

class FallTest : public RoadTest {
protected:
    void SetUp() override {
        BuildWorld();
        rt.Frame();
    }
    // A prop whose bottom is `height` above floor 0's ground, released by a finger.
    GravityObject* Drop(float height, UITweener::Method method = UITweener::Method::EaseIn) {
        GravityObject* g = AddProp("Play/Game/Floor0/Prop", {10, height + 0.5f, 0});
        g->m_FallMethod = method;
        g->m_HitGroundDelegate = [this] { ++landings; };
        gravity->ApplyGravity(g, true, Vector3{});
        return g;
    }
    float BottomY(GravityObject* g) { return g->GetTransform()->GetPosition().y - 0.5f; }
    int landings = 0;
};

TEST_F(FallTest, FallDurationsFollowTheDistance) {
    // Time is a tenth of a second per unit, held between 0.1 and 2 s, so 25 units take 2 and not
    // 2.5, and half a unit 0.1 and not 0.05. A bounce takes twice as long: 4 units need 0.8 s.
    struct Row { const char* name; float d; bool bounce; float seconds; };
    for (Row row : {Row{"ThreeUnits", 3, false, 0.3f}, Row{"TwentyFiveCapsAtTwo", 25, false, 2.0f},
                    Row{"ShortFallAtLeastATenth", 0.5f, false, 0.1f}, Row{"BounceFourUnits", 4, true, 0.8f}}) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(GravityManager::FallDuration(row.d, row.bounce), row.seconds);
    }
}

TEST_F(FallTest, ThreeUnitsFallsInAThirdOfASecondAndLandsOnTheGround) {
    GravityObject* g = Drop(3);
    GameObject* ground = Obj("Play/Game/Floor0/Ground");
    EXPECT_TRUE(g->m_IsFalling);
    rt.Step(0.24f);
    EXPECT_EQ(landings, 0);
    EXPECT_GT(BottomY(g), 0.01f);
    rt.Step(0.1f);
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(BottomY(g), 0, 1e-3f);
    EXPECT_FALSE(g->m_IsFalling);
    EXPECT_EQ(g->GetTransform()->GetParent(), ground->GetTransform());
    Vector3 ordered = g->GetOrderedPosition(g->GetTransform()->GetPosition(), ZLayer::Idle, 0);
    // The ordered depth counts from the ground that is now the parent, so the ground's own z is
    // added.
    EXPECT_NEAR(g->GetTransform()->GetPosition().z, ordered.z + ground->GetTransform()->GetPosition().z, 1e-4f);
}

// No step follows the drop: 0.05 units is close enough to land inside ApplyGravity, without a
// tween.
TEST_F(FallTest, CloseToTheGroundLandsAtOnce) {
    GravityObject* g = Drop(0.05f);
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(g->m_IsFalling);
    EXPECT_EQ(g->GetComponent<TweenPositionY>(), nullptr);
}

// The prop is left 0.05 deep instead of being raised, and the landing is still reported.
TEST_F(FallTest, BottomJustInsideTheGroundDoesNotFallThrough) {
    GravityObject* g = Drop(-0.05f);
    rt.Step(0.5f);
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(BottomY(g), -0.05f, 1e-4f);
}

TEST_F(FallTest, BounceLandsAtTheFirstTouchOfTheGround) {
    GravityObject* g = Drop(4, UITweener::Method::BounceIn);
    rt.Step(0.2f);
    EXPECT_EQ(landings, 0);
    rt.Step(0.16f);  // the first arc ends at 0.36 of 0.8 s
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(g->GetComponent<TweenPositionY>()->IsEnabled());  // the bounce goes on
    rt.Step(0.6f);
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(BottomY(g), 0, 1e-3f);
}

TEST_F(FallTest, SecondReleaseDuringAFallDoesNotRestartIt) {
    GravityObject* g = Drop(3);
    rt.Step(0.1f);
    gravity->ApplyGravity(g, true, Vector3{});
    rt.Step(0.25f);
    EXPECT_EQ(landings, 1);
}

TEST_F(FallTest, OverhangPushesBackOnlyFromADifferenceOfThreeTenths) {
    struct Row { const char* name; float step; bool slides; float x0; };
    // The step is the height difference under the prop's two bottom points. At 1.0 the prop is
    // pushed 0.7 to the right; 0.2 is below 0.3, so it stays. x0 keeps the second block, from x
    // 30.2, clear of the first, which ends at 14.2.
    for (Row row : {Row{"OneUnitStepSlides", 1.0f, true, 0}, Row{"SmallStepStays", 0.2f, false, 20}}) {
        SCOPED_TRACE(row.name);
        // A block whose left edge is at x = 10.2 and top at y = row.step; the prop's left point hangs over.
        GameObject* block = Obj(std::string("Play/Game/Floor0/Block") + row.name);
        block->SetLayer(8);
        block->GetTransform()->SetPosition({row.x0 + 12.2f, row.step / 2, -0.5f});
        block->AddComponent<BoxCollider2D>()->SetSize({4, row.step});
        GravityObject* g = AddProp(std::string("Play/Game/Floor0/Over") + row.name, {row.x0 + 10, row.step + 1.5f, 0});
        gravity->ApplyGravity(g, false, Vector3{});
        rt.Step(1);
        float x = g->GetTransform()->GetPosition().x;
        if (row.slides)
            EXPECT_NEAR(x, row.x0 + 10.7f, 1e-3f);  // left point (9.5) moved onto the edge at 10.2
        else
            EXPECT_FLOAT_EQ(x, row.x0 + 10.0f);
    }
}

TEST_F(FallTest, ObjectThatMayNotChangeFloorFallsThroughTheCabin) {
    GameObject* cabinGround = car->GetGameObject();
    cabinGround->SetLayer(8);
    cabinGround->GetTransform()->SetPosition({30, 1.5f, 0});
    cabinGround->AddComponent<BoxCollider2D>()->SetSize({4, 1});  // top at 2
    GravityObject* rider = AddProp("Play/Game/Floor0/Rider", {30, 4.5f, 0});
    GravityObject* stayer = AddProp("Play/Game/Floor0/Stayer", {31, 4.5f, 0});
    // Both props start above the cabin's ground, which spans x 28 to 32, so this flag is what
    // makes the stayer go on to floor 0.
    stayer->m_CanChangeFloor = false;
    gravity->ApplyGravity(rider, false, Vector3{});
    gravity->ApplyGravity(stayer, false, Vector3{});
    rt.Step(1);
    EXPECT_EQ(rider->GetTransform()->GetParent(), cabinGround->GetTransform());
    EXPECT_NEAR(stayer->GetTransform()->GetPosition().y - 0.5f, 0, 1e-3f);
    EXPECT_TRUE(cabinGround->GetComponent<BoxCollider2D>()->IsEnabled());
}

// Let go over the car just as a ride leaves: it lands in the car after the passengers got the new floor, and
// takes that floor too, so that a drag there keeps it on the floor it rode to.
TEST_F(FallTest, PassengerLandingAfterTheRideLeftTakesTheNewFloor) {
    GameObject* cabinGround = car->GetGameObject();
    cabinGround->SetLayer(8);
    cabinGround->GetTransform()->SetPosition({30, 1.5f, 0});
    cabinGround->AddComponent<BoxCollider2D>()->SetSize({4, 1});  // top at 2
    GravityObject* rider = AddProp("Play/Game/Floor0/Rider", {30, 4.5f, 0});
    gravity->ApplyGravity(rider, false, Vector3{});
    // No time passes between the two calls, so the 2-unit fall, 0.2 s long, is still under way
    // when the floor changes.
    cam->ElevatorSwitchFloor(1, 0);
    rt.Step(3);
    ASSERT_EQ(rider->GetTransform()->GetParent(), cabinGround->GetTransform());
    EXPECT_EQ(rider->m_Floor(), 1);
    const Vector3 onFloor1 = rider->GetTransform()->GetPosition() + Vector3{0, 2, 0};
    EXPECT_NEAR(rider->GetOrdered(onFloor1, ZLayer::Selected, rider->m_Floor()).y, onFloor1.y, 1e-4f);
}

TEST_F(FallTest, NoGroundBelowLandsInPlaceWithoutCallbacksAndLeavesItsParent) {
    // Made below Shelf, so that a null parent afterwards shows that the prop was detached.
    GravityObject* g = AddProp("Play/Game/Floor0/Shelf/Cup", {10, 3, 0});
    g->GetTransform()->SetPosition({45, 3, 0});  // beyond the ground's right end: the right ray meets nothing
    g->m_HitGroundDelegate = [this] { ++landings; };
    gravity->ApplyGravity(g, true, Vector3{});
    EXPECT_EQ(landings, 0);
    EXPECT_FALSE(g->m_IsFalling);
    EXPECT_EQ(g->GetTransform()->GetParent(), nullptr);
    EXPECT_FLOAT_EQ(g->GetTransform()->GetPosition().y, 3.0f);
    EXPECT_FLOAT_EQ(g->GetGroundDistance(), 0.0f);
}

TEST_F(FallTest, GroundObjectIsTheNearestRayWithTheLaterWinningTies) {
    GameObject* a = Obj("A");
    GameObject* b = Obj("B");
    auto* ca = a->AddComponent<BoxCollider2D>();
    auto* cb = b->AddComponent<BoxCollider2D>();
    RaycastHit2D ha, hb, none;
    ha.collider = ca;
    ha.distance = 1;
    hb.collider = cb;
    hb.distance = 1;
    EXPECT_EQ(GravityObject::GetGroundObject({ha, hb}), b);
    hb.distance = 2;
    EXPECT_EQ(GravityObject::GetGroundObject({ha, hb}), a);
    // The empty hit's distance of 0 is less than 1, so it is the nearest, and it has no collider
    // to name.
    EXPECT_EQ(GravityObject::GetGroundObject({ha, none}), nullptr);  // a ray that met nothing counts 0
}

TEST_F(FallTest, LandingCallbackMayClearItselfWhileItRuns) {
    GravityObject* g = AddProp("Play/Game/Floor0/Food", {10, 0.55f, 0});  // close enough to land at once
    const std::string label(64, 'x');  // a capture this size puts the callback on the heap
    std::string seen;
    // The delegate destroys itself on its first line and then still reads label, which works only
    // if the caller keeps the running callable alive, apart from the field, until it returns.
    g->m_HitGroundDelegate = [g, label, &seen] {
        g->m_HitGroundDelegate = nullptr;  // a one-shot landing reaction
        seen = label;
    };
    gravity->ApplyGravity(g, true, Vector3{});
    EXPECT_EQ(seen, label);
    EXPECT_FALSE(g->m_HitGroundDelegate);
}
