/*
 * Placement and order in the transform tree are checked against values worked out by hand. The
 * first tests cover angles, conversion between local and world space, changes of parent, and
 * lookup by path. The last two follow the sibling order of children and scene roots through
 * creation, moves, replacement and removal. Destroy takes effect at the end of a frame and
 * DestroyImmediate at once, so tests that use Destroy run a frame before they read the order
 * again.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

using engine::Quaternion;
using engine::Vector3;
using engine::testing::TestRuntime;

namespace {

// Compares each component on its own. Callers that compare angles in degrees pass a wider
// tolerance than the default.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, EulerReadBackInZeroTo360) {
    // Angles come back wrapped into one turn: -90 + 360 = 270, and 725 - 2 * 360 = 5. A full 360
    // reads as 0, since the upper end is excluded.
    struct Row {
        Vector3 in, out;
    } rows[] = {
        {{0, 0, -90}, {0, 0, 270}},
        {{0, -30, 0}, {0, 330, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, 360}, {0, 0, 0}},
        {{0, 0, 725}, {0, 0, 5}},
    };
    TestRuntime rt;
    auto* t = rt.Scene().Object("T")->GetTransform();
    for (const Row& r : rows) {
        // The same transform serves every row, so a set must replace the previous rotation
        // completely.
        t->SetEulerAngles(r.in);
        Vector3 e = t->GetEulerAngles();
        // The range needs its own check: a reading of -0.001 would pass the 1e-2 tolerance around
        // 0 and still be outside the range.
        for (float c : {e.x, e.y, e.z}) {
            EXPECT_GE(c, 0.0f);
            EXPECT_LT(c, 360.0f);
        }
        ExpectNear(e, r.out, 1e-2f);
    }
}

TEST(Transform, WorldLocalRoundTripsWithRotatedNegativelyScaledParent) {
    TestRuntime rt;
    auto* parent = rt.Scene().Object("P")->GetTransform();
    auto* child = rt.Scene().Object("P/C")->GetTransform();
    // The parent's position is added last, after scale and rotation: (0,-2,0) + (3,-2,1) =
    // (3,-4,1).
    parent->SetPosition({3, -2, 1});
    parent->SetRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({-2, 1, 1});
    child->SetLocalPosition({1, 0, 0});
    // x is mirrored and doubled, then turned 90 degrees about z: (1,0,0) -> (-2,0,0) -> (0,-2,0).
    ExpectNear(child->GetPosition(), {3, -4, 1});
    ExpectNear(parent->InverseTransformPoint(child->GetPosition()), {1, 0, 0});
    // Setting a world position has to undo the parent's steps in reverse. (5,5,0) - (3,-2,1) =
    // (2,7,-1), turned back by 90 degrees it is (7,-2,-1), and divided by the scale it gives the
    // local position (-3.5,-2,-1).
    child->SetPosition({5, 5, 0});
    ExpectNear(child->GetPosition(), {5, 5, 0});
    ExpectNear(parent->TransformPoint(child->GetLocalPosition()), {5, 5, 0});
    ExpectNear(parent->GetLocalToWorldMatrix().MultiplyPoint3x4(child->GetLocalPosition()), {5, 5, 0});
    // The child has no scale of its own, so the parent's comes through, with the minus sign kept.
    ExpectNear(child->GetLossyScale(), {-2, 1, 1});
}

TEST(Transform, SetParentKeepsOrResetsWorldPlacement) {
    TestRuntime rt;
    auto* a = rt.Scene().Object("A")->GetTransform();
    auto* b = rt.Scene().Object("B")->GetTransform();
    a->SetPosition({10, 0, 0});
    a->SetEulerAngles({0, 0, 45});
    b->SetPosition({1, 2, 0});
    // Keeping the world placement means new local values: the offset (-9,2,0) turned back by 45
    // degrees is about (-4.95,7.78,0), and the local angle becomes -45 to cancel the parent's.
    b->SetParent(a, true);
    ExpectNear(b->GetPosition(), {1, 2, 0});
    ExpectNear(b->GetEulerAngles(), {0, 0, 0}, 1e-2f);
    b->SetParent(nullptr, false);
    EXPECT_EQ(b->GetParent(), nullptr);
    b->SetParent(a, false);
    ExpectNear(b->GetPosition(), a->TransformPoint(b->GetLocalPosition()));
}

TEST(Transform, RefusesCyclesAndBumpsVersionsDownTheTree) {
    TestRuntime rt;
    auto* a = rt.Scene().Object("A")->GetTransform();
    auto* c = rt.Scene().Object("A/B/C")->GetTransform();
    // C is below A, so accepting this would close a loop and a walk up the parents would never
    // reach a root.
    a->SetParent(c);
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_TRUE(rt.HasLog("cannot be parented", engine::LogSeverity::Error));
    // Versions are compared for being different; the test does not depend on how far one move
    // advances them.
    uint64_t v = c->GetVersion();
    a->SetLocalPosition({1, 0, 0});
    EXPECT_NE(c->GetVersion(), v) << "an ancestor's move changes the descendant's version";
    // B and C sit at local zero, so C lands exactly where A was moved.
    ExpectNear(c->GetPosition(), {1, 0, 0});
}

TEST(Transform, FindBySlashPathIncludesInactiveAndSiblingOrder) {
    TestRuntime rt;
    auto* root = rt.Scene().Object("GUI")->GetTransform();
    // Two levels share the name "Up", so the lookup must go down one path segment at a time. Paths
    // given to a transform start below it, while the global find starts with the root's own name.
    rt.Scene().Inactive("GUI/Up/Up");
    rt.Scene().Object("GUI/Down");
    EXPECT_NE(root->Find("Up/Up"), nullptr);
    EXPECT_EQ(root->Find("Up/Missing"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("GUI/Up/Up"), nullptr) << "global find sees active objects only";
    EXPECT_NE(engine::GameObject::Find("GUI/Down"), nullptr);
    root->Find("Down")->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0)->GetGameObject()->GetName(), "Down");
    // An index past the last child gives null.
    EXPECT_EQ(root->GetChild(5), nullptr);
}

}  // namespace

namespace {

// Removal from a sibling list is constant time; the order a caller sees stays the one of the operations.
TEST(Transform, SiblingOrderSurvivesRemovalsMovesAndReplacementsOfChildrenAndRoots) {
    engine::testing::TestRuntime rt;
    // Joins the names in list order and adds "?" after an object whose sibling index is negative,
    // so one string comparison checks both the order and that each listed object has a place.
    auto names = [](const std::vector<engine::GameObject*>& objects) {
        std::string out;
        for (auto* g : objects) out += g->GetName() + (g->GetTransform()->GetSiblingIndex() >= 0 ? "" : "?");
        return out;
    };
    auto children = [](engine::Transform* t) {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < t->GetChildCount(); ++i) out.push_back(t->GetChild(i)->GetGameObject());
        return out;
    };
    engine::Transform* parent = rt.Scene().Object("P")->GetTransform();
    for (const char* n : {"a", "b", "c", "d", "e"}) engine::GameObject::Create(n, parent);
    for (const char* n : {"R", "S", "T"}) engine::GameObject::Create(n);
    engine::Scene scene = engine::SceneManager::GetActiveScene();

    engine::Destroy(parent->Find("b")->GetGameObject());
    // Only d leaves at once, so the count is 5 - 1 = 4 until the frame runs.
    engine::DestroyImmediate(parent->Find("d")->GetGameObject());
    EXPECT_EQ(parent->GetChildCount(), 4) << "b goes at the end of the frame";
    rt.Frame();
    EXPECT_EQ(names(children(parent)), "ace");
    EXPECT_EQ(parent->Find("e")->GetSiblingIndex(), 2);

    // c leaves "ace" and joins the end of the roots after T. f is created behind "ae" and then
    // moved to index 0, which gives "fae".
    parent->Find("c")->SetParent(nullptr);
    engine::GameObject::Create("f", parent);
    parent->Find("f")->SetSiblingIndex(0);
    EXPECT_EQ(names(children(parent)), "fae");
    EXPECT_EQ(names(scene.GetRootGameObjects()), "PRSTc");

    engine::Destroy(engine::GameObject::Find("S"));
    rt.Frame();
    // With S gone the roots are P, R, T, c, and moving T to the front gives T, P, R, c.
    engine::GameObject::Find("T")->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(names(scene.GetRootGameObjects()), "TPRc");
    EXPECT_EQ(engine::GameObject::Find("c")->GetTransform()->GetSiblingIndex(), 3);

    struct Wide : engine::Transform {};
    // The object's transform is exchanged for the new one, so the check below fetches it again.
    engine::GameObject::Find("R")->AddComponent<Wide>();  // a replaced transform keeps its place
    EXPECT_EQ(names(scene.GetRootGameObjects()), "TPRc");
    EXPECT_EQ(engine::GameObject::Find("R")->GetTransform()->GetSiblingIndex(), 2);
}

}  // namespace

namespace {

// The oldest roots leaving first (a scene's churn) closes the list from the front; positions stay right after
// the front is dropped, across moves, replacements and removals from the middle.
TEST(Transform, SiblingPositionsHoldWhileTheOldestLeaveFirst) {
    engine::testing::TestRuntime rt;
    // Mirrors the expected root order, oldest at the front, so an object's index here should equal
    // its sibling index.
    std::vector<engine::Ref<engine::GameObject>> alive;
    int made = 0;
    auto make = [&] { alive.emplace_back(engine::GameObject::Create("n" + std::to_string(made++))); };
    for (int i = 0; i < 300; ++i) make();
    // Five rounds of 100 remove 500 roots while 300 are alive, so the whole starting set is gone
    // before the end. Each step removes one and adds one, which keeps the last index at 299.
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 100; ++i) {
            engine::DestroyImmediate(alive.front().Get());
            alive.erase(alive.begin());
            make();
        }
        rt.Frame();
        ASSERT_EQ(alive.size(), 300u);
        EXPECT_EQ(alive.back()->GetTransform()->GetSiblingIndex(), 299) << "round " << round;
        EXPECT_EQ(alive[0]->GetTransform()->GetSiblingIndex(), 0) << "round " << round;
    }
    for (int i = 0; i < 200; ++i) {  // no read in between: the removals drop the front themselves
        engine::DestroyImmediate(alive.front().Get());
        alive.erase(alive.begin());
    }
    // 300 - 200 leaves 100 roots; this one makes 101, so its index is 100.
    make();
    EXPECT_EQ(alive[0]->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_EQ(alive.back()->GetTransform()->GetSiblingIndex(), 100);
    engine::Scene scene = engine::SceneManager::GetActiveScene();
    engine::GameObject* last = alive.back().Get();
    // From here the mirror is off by one: the moved root is at 0 and alive[i] is at i + 1 for the
    // others.
    last->GetTransform()->SetSiblingIndex(0);
    EXPECT_EQ(scene.GetRootGameObjects().front(), last);
    // Removing a root from the middle leaves 100. alive[10] stands before it and keeps index 11.
    engine::Destroy(alive[50].Get());
    rt.Frame();
    struct Wide : engine::Transform {};
    alive[10]->AddComponent<Wide>();
    auto roots = scene.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 100u);
    for (size_t i = 0; i < roots.size(); ++i) ASSERT_EQ(roots[i]->GetTransform()->GetSiblingIndex(), int(i));
    EXPECT_EQ(roots[11], alive[10].Get()) << "the replaced transform kept its place after the moved one";
}

}  // namespace
