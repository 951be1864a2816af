/*
 * Checks movement and poses that outlast the finger: carts that glide after a swipe, toys carried
 * by a trolley, and objects that turn to suit the ground below them. GlideTest supplies the
 * camera, a builder for wheeled objects and a frame-exact swipe, and the holder and ground-pose
 * fixtures derive from it. Objects are built, left to settle for a second and then handled through
 * touch input or direct calls. Frame order matters in the glide tests, since a glide loses power
 * on every frame, beginning with the release frame.
 */
#include "../characters/CharacterFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "world/helpers/AngleDependingOnGround.h"
#include "world/helpers/HoldingObject.h"
#include "world/helpers/InertableObject.h"
#include "world/helpers/RotateOnGround.h"

using namespace engine;

namespace {

// The character world with the camera far enough back to see every depth, and a wheeled cart on the ground.
class GlideTest : public CharacterTest {
protected:
    GlideTest() {
        Vector3 c = camera->GetTransform()->GetPosition();
        camera->GetTransform()->SetPosition({c.x, c.y, -50});
    }

    // Builds the object in the order position, box, bottom, component, then runs one second so
    // that it has settled before a test touches it. The bottom lies 0.5 below the centre, half the
    // unit box, so an object placed at y 0.5 rests on ground at y 0.
    template <class T = InertableObject>
    T* AddWheeled(const std::string& name, Vector3 position, std::function<void(T&)> configure = {}) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(position);
        g->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        g->AddComponent<ObjectBottom>()->m_Center = {0, -0.5f, 0};
        T* t = rt.Scene().AddTo<T>(g, configure);
        rt.Step(1);
        return t;
    }
    InertableObject* AddCart(Vector3 position) {
        return AddWheeled<InertableObject>("Cart", position, [](InertableObject& c) { c.m_CanSlide = true; });
    }

    Vector2 Screen(Vector3 world) {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A finger on `g` that moves `dx` pixels in each of `frames` frames, then lifts.
    void Swipe(GameObject* g, float dx, int frames) {
        InputState& dev = Input::Device();
        Vector2 at = Screen(g->GetTransform()->GetPosition());
        // The touch gets a frame of its own before it moves, so the first move is measured from a
        // finger already down.
        dev.FeedTouchDown(0, at);
        rt.Frame();
        for (int i = 1; i <= frames; ++i) {
            // Positions are absolute, counted from the start: with dx 10 the finger is at +10,
            // +20, +30 and +40, which is 10 pixels in each frame.
            dev.FeedTouchMove(0, {at.x + dx * float(i), at.y});
            rt.Frame();
        }
        dev.FeedTouchUp(0);
        rt.Frame();
    }
};

TEST_F(GlideTest, FourFramesOfFullPowerGlideForAboutNinetyFiveFrames) {
    InertableObject* cart = AddCart({0, 0.5f, 0});
    int started = 0, stoppedAt = -1, frame = 0;
    Swipe(cart->GetGameObject(), 10, 4);  // 10 pixels a frame: axis 1
    EXPECT_FLOAT_EQ(cart->m_InitialDragPower, 1.0f);
    // The hooks are armed after Swipe, so they count nothing from the release frame.
    cart->m_StartRide = [&] { ++started; };
    cart->m_StopRide = [&] { stoppedAt = frame; };
    // The release frame already ran one decay step before the hooks were armed.
    EXPECT_NEAR(cart->m_DragPower, 1.0f / 1.05f, 1e-5);
    // Power goes back to 1 so that the count starts from a known value. Each frame divides it by
    // 1.05: after 94 frames it is about 0.0102 and after 95 about 0.0097, so the expected window
    // fits a stop near 0.01.
    cart->m_DragPower = 1;
    const float x0 = cart->GetTransform()->GetPosition().x;
    // The stop hook captures frame by reference, so the counter has to live outside the loop. The
    // limit of 120 ends the loop if the hook doesn't fire.
    for (frame = 1; frame <= 120 && stoppedAt < 0; ++frame) rt.Frame();
    EXPECT_EQ(started, 1);
    EXPECT_GE(stoppedAt, 94);
    EXPECT_LE(stoppedAt, 97);
    EXPECT_GT(cart->GetTransform()->GetPosition().x, x0 + 1);
    // Ten more frames show that a finished glide doesn't start again by itself.
    rt.Frames(10);
    EXPECT_EQ(started, 1);
}

TEST_F(GlideTest, SlowDragDoesNotGlide) {
    InertableObject* cart = AddCart({0, 0.5f, 0});
    Swipe(cart->GetGameObject(), 2, 6);  // axis 0.2
    EXPECT_NEAR(cart->m_InitialDragPower, 0.2f, 1e-5);
    // The position is read after the release frame, so any change over the next two seconds could
    // come only from a glide.
    const float x = cart->GetTransform()->GetPosition().x;
    rt.Step(2);
    EXPECT_NEAR(cart->GetTransform()->GetPosition().x, x, 1e-4);
}

TEST_F(GlideTest, TwoFrameDragIsPaddedAndSkipsTheStartHook) {
    InertableObject* cart = AddCart({0, 0.5f, 0});
    InputState& dev = Input::Device();
    Vector2 at = Screen(cart->GetTransform()->GetPosition());
    dev.FeedTouchDown(0, at);
    rt.Frame();
    // The gesture is written out instead of calling Swipe because the start hook must be armed
    // between the last move and the release.
    for (int i = 1; i <= 2; ++i) {
        dev.FeedTouchMove(0, {at.x + 10 * float(i), at.y});
        rt.Frame();
    }
    int started = 0;
    cart->m_StartRide = [&] { ++started; };
    dev.FeedTouchUp(0);
    rt.Frame();
    EXPECT_FLOAT_EQ(cart->m_InitialDragPower, 1.0f);
    // Two moves at full power leave half of it, as (1 + 1 + 0 + 0) / 4 would. The release frame
    // then takes one decay step: 0.5 / 1.05 is about 0.476.
    EXPECT_NEAR(cart->m_DragPower, 0.5f / 1.05f, 1e-5);
    const float x = cart->GetTransform()->GetPosition().x;
    rt.Step(1);
    EXPECT_EQ(started, 0);
    EXPECT_GT(cart->GetTransform()->GetPosition().x, x);  // it still glides
}

TEST_F(GlideTest, GlideStopsAtTheCameraLimit) {
    // The limit is 1 unit to the right of the cart's start, so the drag already meets it. The
    // checks cover both the clamped drag position and the place where the glide ends.
    cam->m_MaxX = 30;
    InertableObject* cart = AddCart({29, 0.5f, 0});
    Swipe(cart->GetGameObject(), 10, 4);
    EXPECT_NEAR(cart->getOffsetPos().x, 30, 1e-4);
    rt.Step(3);
    EXPECT_NEAR(cart->GetTransform()->GetPosition().x, 30, 1e-3);
}

// Adds a trolley that can hold things and a small toy to drop on it, both built with AddWheeled so
// that they settle before use.
class HolderTest : public GlideTest {
protected:
    // A carrier with a holding zone 0.6 above it (span 1 wide).
    HoldingObject* AddTrolley(const std::string& name, Vector3 position) {
        // Asking for the child's path creates the trolley object too, and AddWheeled then finds it
        // by name. The child's offset is local, so it follows when the trolley is positioned
        // afterwards.
        GameObject* top = Obj("World/Floor0/" + name + "/Top");
        top->GetTransform()->SetLocalPosition({0, 0.6f, 0});
        auto* zone = top->AddComponent<BoxCollider2D>();
        zone->SetSize({1.2f, 0.6f});
        zone->SetIsTrigger(true);
        auto* h = top->AddComponent<HoldingObject>();
        h->m_OffsetY = 0.1f;
        AddWheeled<GravityObject>(name, position);
        return h;
    }
    GravityObject* AddToy(Vector3 position) {
        GravityObject* toy = AddWheeled<GravityObject>("Toy", position);
        // Box and bottom have to change together: half of 0.3 is 0.15, so a toy at y 0.15 stands
        // on the ground.
        toy->GetComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
        toy->GetComponent<ObjectBottom>()->m_Center = {0, -0.15f, 0};
        return toy;
    }
    void DropOn(GravityObject* toy, HoldingObject* h) {
        Press(toy->GetGameObject());
        // The drop point lies 0.2 above the middle of the zone and 1 unit nearer the camera than
        // the holder.
        DragTo(toy->GetGameObject(), h->GetTransform()->GetPosition() + Vector3{0, 0.2f, -1});
        Release(toy->GetGameObject());
        rt.Step(0.5f);
    }
};

TEST_F(HolderTest, DroppedToyRidesTheCarrierUntilPickedUpAgain) {
    HoldingObject* h = AddTrolley("Trolley", {5, 0.5f, 0});
    GravityObject* toy = AddToy({10, 0.15f, 0});
    DropOn(toy, h);
    ASSERT_EQ(toy->GetTransform()->GetParent(), h->GetTransform());
    EXPECT_FALSE(toy->m_UseGravity);
    EXPECT_TRUE(toy->m_IsHolding);
    EXPECT_NEAR(toy->GetTransform()->GetPosition().y, 1.1f + 0.1f + 0.15f, 1e-3);  // bottom on the holding line
    // The camera looks from negative z, so a smaller z keeps the toy drawn in front of its
    // carrier.
    EXPECT_LT(toy->GetTransform()->GetPosition().z, h->GetTransform()->GetPosition().z);

    GameObject* trolley = Obj("World/Floor0/Trolley");
    // Only the trolley is moved, from x 5 to 8. The toy has to arrive at 8 as its child, with no
    // frame run in between.
    trolley->GetTransform()->SetPosition(trolley->GetTransform()->GetPosition() + Vector3{3, 0, 0});
    EXPECT_NEAR(toy->GetTransform()->GetPosition().x, 8, 1e-3);

    Press(toy->GetGameObject());
    EXPECT_EQ(toy->GetTransform()->GetParent(), nullptr);
    EXPECT_TRUE(toy->m_UseGravity);
    DragTo(toy->GetGameObject(), {14, 3, -1});
    Release(toy->GetGameObject());
    rt.Step(1.5f);
    EXPECT_NEAR(toy->GetTransform()->GetPosition().y, 0.15f, 1e-3);
}

TEST_F(HolderTest, CarrierBeingDraggedCatchesNothing) {
    HoldingObject* h = AddTrolley("Trolley", {5, 0.5f, 0});
    GravityObject* toy = AddToy({10, 0.15f, 0});
    GravityObject* trolley = Obj("World/Floor0/Trolley")->GetComponent<GravityObject>();
    // Setting the flag by hand imitates a trolley under another finger while the test's own touch
    // drags the toy.
    trolley->m_Pressed = true;
    DropOn(toy, h);
    EXPECT_NE(toy->GetTransform()->GetParent(), h->GetTransform());
    EXPECT_TRUE(h->m_HoldingObjects.empty());
}

TEST_F(HolderTest, StaleNearerHolderTakesNothingOut) {
    HoldingObject* a = AddTrolley("A", {5, 0.5f, 0});
    HoldingObject* b = AddTrolley("B", {12, 0.5f, 0});
    GravityObject* toy = AddToy({20, 0.15f, 0});
    DropOn(toy, a);
    ASSERT_EQ(toy->GetTransform()->GetParent(), a->GetTransform());
    Press(toy->GetGameObject());  // out of A; A's Down registration stays
    Release(toy->GetGameObject());
    rt.Step(1);
    DropOn(toy, b);
    ASSERT_EQ(toy->GetTransform()->GetParent(), b->GetTransform());
    // A right under the toy: A's stale registration is now the nearest Down partner.
    GameObject* trolleyA = Obj("World/Floor0/A");
    // A's zone is 0.6 above its trolley and 0.6 high, so it now reaches from 0.1 below the toy's
    // centre to 0.5 above it and overlaps the toy.
    trolleyA->GetTransform()->SetPosition(toy->GetTransform()->GetPosition() + Vector3{0, -0.4f, 0});
    // A answers this press but isn't the toy's holder, so it must leave the toy's parent and
    // holding flag alone. Otherwise a leftover registration could pull a toy off another trolley.
    Press(toy->GetGameObject());
    EXPECT_EQ(toy->GetTransform()->GetParent(), b->GetTransform());
    EXPECT_TRUE(toy->m_IsHolding);
    Release(toy->GetGameObject());
}

}  // namespace

namespace {

// Sets up two grounds on different layers and a note whose angle, bottom and width come from the
// ground beneath it.
class GroundPoseTest : public GlideTest {
protected:
    // A second ground (layer 9) on the right half; the fixture's ground is layer 8.
    void AddCarpet() {
        GameObject* carpet = Obj("World/Floor0/Carpet");
        carpet->SetLayer(9);
        carpet->GetTransform()->SetPosition({10, -0.5f, 4});
        // The carpet covers x 8 to 12. Its top is at -0.5 + 0.51 = 0.01, a little above y 0, so it
        // is the uppermost ground there.
        carpet->AddComponent<BoxCollider2D>()->SetSize({4, 1.02f});
    }
    AngleDependingOnGround* AddNote(Vector3 at) {
        return AddWheeled<AngleDependingOnGround>("Note", at, [](AngleDependingOnGround& n) {
            n.m_Mask = (1 << 8) | (1 << 9);
            // Each entry holds a layer mask, an angle, a bottom centre and a bottom width. The
            // third entry matches both layers, so it overlaps the first two and makes the order of
            // entries matter.
            n.m_Rotations = {GroundTypeAndRotation{1 << 8, {0, 0, 10}, {0, -0.4f, 0}, 0.8f},
                             GroundTypeAndRotation{1 << 9, {0, 0, 90}, {0, -0.2f, 0}, 0.4f},
                             GroundTypeAndRotation{(1 << 8) | (1 << 9), {0, 0, 45}, {0, -0.3f, 0}, 0.6f}};
        });
    }
};

TEST_F(GroundPoseTest, LaterMatchingEntryWinsAndTheHeldPoseFollowsTheGround) {
    AddCarpet();
    AngleDependingOnGround* note = AddNote({0, 0.5f, 0});
    EXPECT_EQ(note->m_TargetAngle, (Vector3{0, 0, 45}));  // entries 1 and 3 match layer 8: the later wins
    // Without the third entry only the first still matches layer 8, so recalculating gives 10
    // degrees.
    note->m_Rotations.pop_back();
    note->CalculateRotation();
    EXPECT_EQ(note->m_TargetAngle, (Vector3{0, 0, 10}));
    rt.Step(1);
    EXPECT_NEAR(note->GetTransform()->GetLocalEulerAngles().z, 10, 1e-2);
    Press(note->GetGameObject());
    note->GetTransform()->SetPosition({10, 1, -1});
    note->ActionStay(ScreenOf(note->GetGameObject()));
    // The position is set again after ActionStay, so the remaining checks start from a known point
    // over the carpet.
    note->GetTransform()->SetPosition({10, 1, -1});
    EXPECT_EQ(note->m_TargetAngle, (Vector3{0, 0, 90}));
    rt.Step(0.1f);  // 300 degrees a second: 30 of the 80 to go
    EXPECT_NEAR(note->GetTransform()->GetLocalEulerAngles().z, 40, 1.5f);
    // 50 degrees remain and 0.3 s allows 90, so the turn must end exactly at 90 without running
    // past it.
    rt.Step(0.3f);
    EXPECT_NEAR(note->GetTransform()->GetLocalEulerAngles().z, 90, 1e-2);
    EXPECT_NEAR(note->m_Bottom()->m_Width, 0.4f, 1e-4);
    Release(note->GetGameObject());
}

TEST_F(GroundPoseTest, MountedNoteKeepsTheMountPose) {
    AngleDependingOnGround* note = AddNote({0, 0.5f, 0});
    auto* mount = note->GetGameObject()->AddComponent<MountRefactor>();
    note->m_Mount = mount;
    mount->m_IsMounted = true;
    // None of the note's entries has an angle of 200, and a second at 300 degrees a second would
    // be enough to reach any of them, so an unchanged 200 means the mount blocks the turn.
    note->GetTransform()->SetLocalEulerAngles({0, 0, 200});
    rt.Step(1);
    EXPECT_NEAR(note->GetTransform()->GetLocalEulerAngles().z, 200, 1e-3);
}

TEST_F(GroundPoseTest, RotateOnGroundTakesTheLandingPoseAndItsFirstPoseOnATouch) {
    GravityObject* cup = AddWheeled<GravityObject>("Cup", {4, 2, 0});
    auto* turn = rt.Scene().AddTo<RotateOnGround>(cup->GetGameObject(), [](RotateOnGround& r) {
        r.m_RotateBack = true;
        r.m_Rotation = {0, 0, 90};
    });
    // The angle has to be set before the next frame, because RotateOnGround records its first pose
    // then. That recorded 15 is what the touch restores at the end.
    cup->GetTransform()->SetLocalEulerAngles({0, 0, 15});
    rt.Frame();
    EXPECT_NEAR(turn->m_InitRotation.z, 15, 1e-3);
    cup->ApplyGravity(false);
    rt.Step(1);
    EXPECT_NEAR(cup->GetTransform()->GetEulerAngles().z, 90, 1e-3);
    Press(cup->GetGameObject());
    EXPECT_NEAR(cup->GetTransform()->GetLocalEulerAngles().z, 15, 1e-3);
    Release(cup->GetGameObject());
}

}  // namespace
