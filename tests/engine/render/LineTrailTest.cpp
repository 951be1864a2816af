/*
 * Exercises the point lists behind line and trail renderers. The line test sets a count directly,
 * then reads, writes and resizes points, including indices out of range. The trail test steps
 * frames by hand, since points are added and expire as time passes, and compares the list after
 * each change.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using engine::testing::TestRuntime;

TEST(LineRenderer, CountFromSceneAndIndexChecks) {
    TestRuntime rt;
    auto* line = GameObject::Create("Wires")->AddComponent<LineRenderer>();
    line->positionCount = 4;  // as a scene sets it, with no point list
    EXPECT_EQ(line->GetPositions().size(), 4u);
    line->SetPosition(3, {1, 2, 3});
    EXPECT_EQ(line->GetPosition(3), (Vector3{1, 2, 3}));

    // With 4 points the last valid index is 3. A bad write is logged and a bad read yields zero,
    // neither stopping the program.
    line->SetPosition(4, {9, 9, 9});
    EXPECT_TRUE(rt.HasLog("LineRenderer.SetPosition: index 4 is out of bounds for 4 points"));
    EXPECT_EQ(line->GetPosition(-1), (Vector3{0, 0, 0}));
    EXPECT_TRUE(rt.HasLog("LineRenderer.GetPosition: index -1"));

    line->SetPositions({{5, 5, 5}, {6, 6, 6}});  // only the first two change; the count stays
    EXPECT_EQ(line->GetPositionCount(), 4);
    EXPECT_EQ(line->GetPosition(1), (Vector3{6, 6, 6}));
    EXPECT_EQ(line->GetPosition(3), (Vector3{1, 2, 3}));
    line->SetPositionCount(2);
    line->SetPositionCount(3);  // regrown points start at zero
    EXPECT_EQ(line->GetPosition(2), (Vector3{0, 0, 0}));
}

TEST(TrailRenderer, RecordsMovesAndForgetsOldPoints) {
    TestRuntime rt;
    GameObject* go = GameObject::Create("Skate");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 1.0f;
    trail->minVertexDistance = 0.5f;
    // The first frame records the starting point without any movement.
    rt.Frames(1);
    EXPECT_EQ(trail->GetPositionCount(), 1);
    go->GetTransform()->SetPosition({0.3f, 0, 0});  // closer than the minimum: no point
    rt.Frames(1);
    EXPECT_EQ(trail->GetPositionCount(), 1);
    // One unit from the recorded point at the origin, past the minimum of 0.5.
    go->GetTransform()->SetPosition({1, 0, 0});
    rt.Frames(1);
    ASSERT_EQ(trail->GetPositionCount(), 2);
    EXPECT_EQ(trail->GetPosition(1), (Vector3{1, 0, 0}));

    // Switched off before the move, so the jump to x = 5 leaves no point. The step of 1.5 then
    // outlasts the trail time of 1.0.
    trail->SetEmitting(false);
    go->GetTransform()->SetPosition({5, 0, 0});
    rt.Step(1.5f);  // nothing new while not emitting, and the old points expire
    EXPECT_EQ(trail->GetPositionCount(), 0);
    trail->SetEmitting(true);
    rt.Frames(1);
    EXPECT_EQ(trail->GetPositions(), (std::vector<Vector3>{{5, 0, 0}}));
    // Takes effect at once, with no frame in between.
    trail->Clear();
    EXPECT_EQ(trail->GetPositionCount(), 0);
}
