#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Camera* AddCamera(engine::testing::TestRuntime& rt, const std::string& name, Vector3 pos, float size,
                  Rect rect = {0, 0, 1, 1}) {
    auto* cam = rt.Scene().Add<Camera>(name);
    cam->GetTransform()->SetPosition(pos);
    cam->SetOrthographicSize(size);
    cam->SetRect(rect);
    return cam;
}

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Two overlapping boxes under the touch: the one nearer to the camera (smaller z) is picked, whichever
// the scene made first.
TEST(CameraRay, PicksTheColliderNearestToTheCamera) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near made first" : "near made later");
        engine::testing::TestRuntime rt;
        Camera* cam = AddCamera(rt, "Main Camera", {0, 0, -10}, 5);
        auto make = [&](const char* name, float z) {
            auto* b = rt.Scene().Add<BoxCollider2D>(name);
            b->GetTransform()->SetPosition({0, 0, z});
            b->SetSize({4, 4});
        };
        if (nearFirst) {
            make("near", -3);
            make("far", 2);
        } else {
            make("far", 2);
            make("near", -3);
        }
        Vector3 centre{1170, 540, 0};
        RaycastHit2D hit = Physics2D::GetRayIntersection(cam->ScreenPointToRay(centre));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.GetCollider()->GetName(), "near");
        EXPECT_NEAR(hit.distance, 7 - cam->GetNearClipPlane(), 1e-4f);

        // Behind the camera is never met, and a miss off to the side meets nothing.
        cam->GetTransform()->SetPosition({0, 0, 0});
        EXPECT_EQ(Physics2D::GetRayIntersection(cam->ScreenPointToRay(centre)).GetCollider()->GetName(), "far");
        EXPECT_FALSE(Physics2D::GetRayIntersection(cam->ScreenPointToRay({0, 0, 0})));
    }
}

TEST(CameraRay, ObliqueRayMeetsEachColliderAtItsOwnDepth) {
    engine::testing::TestRuntime rt;
    // Two small boxes where a ray from the origin along (1, 0, 1) crosses z = 3 and z = 8.
    auto* a = rt.Scene().Add<BoxCollider2D>("a");
    a->GetTransform()->SetPosition({8, 0, 8});
    auto* b = rt.Scene().Add<BoxCollider2D>("b");
    b->GetTransform()->SetPosition({3, 0, 3});
    RaycastHit2D hit = Physics2D::GetRayIntersection(Ray({0, 0, 0}, {1, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.GetCollider()->GetName(), "b");
    // A box at z = 3 but off the ray's path there is not met.
    b->GetTransform()->SetPosition({6, 0, 3});
    EXPECT_EQ(Physics2D::GetRayIntersection(Ray({0, 0, 0}, {1, 0, 1})).GetCollider()->GetName(), "a");
}

// A ray that starts inside an object's own collider passes through it when that object is ignored.
TEST(CameraRay, IgnoredObjectIsPassedThrough) {
    engine::testing::TestRuntime rt;
    auto* self = rt.Scene().Add<BoxCollider2D>("self");
    self->GetTransform()->SetPosition({0, 0, -5});
    auto* target = rt.Scene().Add<BoxCollider2D>("target");
    target->GetTransform()->SetPosition({0, -0.2f, 0});
    Ray toward({0, 0, -5}, {0, -0.2f, 5});
    EXPECT_EQ(Physics2D::GetRayIntersection(toward).GetCollider()->GetName(), "self");
    RaycastHit2D hit = Physics2D::GetRayIntersection(toward, Physics2D::Infinity, Physics2D::DefaultRaycastLayers,
                                                     self->GetGameObject());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.GetCollider()->GetName(), "target");
}

// A full-screen world camera and a smaller shelf camera in the bottom 30 % of the screen.
TEST(Camera, ConversionsForTwoCameras) {
    engine::testing::TestRuntime rt;
    Camera* world = AddCamera(rt, "world", {9, 20, -10}, 5);
    Camera* shelf = AddCamera(rt, "shelf", {100, -50, -20}, 2, {0, 0, 1, 0.3f});

    const float aspect = 2340.0f / 1080.0f;
    EXPECT_NEAR(world->GetAspect(), aspect, 1e-5f);
    EXPECT_NEAR(shelf->GetAspect(), 2340.0f / (1080.0f * 0.3f), 1e-4f);
    EXPECT_EQ(shelf->GetPixelHeight(), 324);

    // Screen corners are the view's corners, z is the distance in front of the camera.
    ExpectNear(world->ScreenToWorldPoint({0, 0, 10}), {9 - 5 * aspect, 15, 0});
    ExpectNear(world->ScreenToWorldPoint({2340, 1080, 0}), {9 + 5 * aspect, 25, -10});
    ExpectNear(world->WorldToViewportPoint({9, 20, 0}), {0.5f, 0.5f, 10});
    ExpectNear(shelf->ScreenToWorldPoint({1170, 162, 0}), {100, -50, -20});
    ExpectNear(shelf->WorldToScreenPoint({100, -48, 0}), {1170, 324, 20});

    for (Camera* cam : {world, shelf}) {
        SCOPED_TRACE(cam->GetName());
        for (Vector3 s : {Vector3{0, 0, 0}, Vector3{2340, 1080, 5}, Vector3{333, 77, 1}, Vector3{1500, 300, 12}}) {
            ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 2e-2f);
            Vector3 v = cam->ScreenToViewportPoint(s);
            ExpectNear(cam->ViewportToScreenPoint(v), s, 2e-2f);
            ExpectNear(cam->ViewportToWorldPoint(v), cam->ScreenToWorldPoint(s));
        }
    }

    // A turned camera maps through its rotation.
    world->GetTransform()->SetEulerAngles({0, 0, 90});
    ExpectNear(world->ViewportToWorldPoint({1, 0.5f, 0}), {9, 20 + 5 * aspect, -10});
    ExpectNear(world->WorldToViewportPoint({9, 20 + 5 * aspect, -10}), {1, 0.5f, 0});
}

TEST(Camera, AspectFollowsTheScreenSetting) {
    engine::testing::TestRuntime rt;
    Camera* cam = AddCamera(rt, "cam", {0, 0, -10}, 5);
    rt.GetRuntime().Settings().screenWidth = 1080;
    rt.GetRuntime().Settings().screenHeight = 1920;
    EXPECT_NEAR(cam->GetAspect(), 1080.0f / 1920.0f, 1e-6f);
    ExpectNear(cam->ScreenToWorldPoint({1080, 1920, 0}), {5 * 1080.0f / 1920.0f, 5, -10});
}

TEST(Camera, MainIsTheFirstEnabledTaggedCamera) {
    engine::testing::TestRuntime rt;
    EXPECT_EQ(Camera::GetMain(), nullptr);
    Camera* shelf = AddCamera(rt, "shelf", {}, 2);
    Camera* a = AddCamera(rt, "a", {}, 5);
    Camera* b = AddCamera(rt, "b", {}, 5);
    a->GetGameObject()->SetTag("MainCamera");
    b->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::GetMain(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::GetMain(), b);
    EXPECT_EQ(Camera::GetAllCameras(), (std::vector<Camera*>{shelf, b}));
    Destroy(b->GetGameObject());
    rt.Frames(1);
    EXPECT_EQ(Camera::GetMain(), nullptr);
    a->SetEnabled(true);
    EXPECT_EQ(Camera::GetMain(), a);
}

}  // namespace
