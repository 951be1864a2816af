/*
 * Tests helpers that run callbacks over components, walk and copy transforms, shuffle lists and
 * keep one object alive. Each test builds objects by path in a fresh runtime and may put the
 * marker components on them; callbacks then record their visits, and the tests compare the order
 * or the count. World statics are reset before and after each test, because they outlive the
 * fixture.
 */
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/CanvasRenderer.h"
#include "world/RegisterWorldComponents.h"
#include "world/helpers/ActionOnEnable.h"
#include "world/helpers/AddComponent.h"
#include "world/helpers/AdvancedMonoBehaviourWithInit.h"
#include "world/helpers/DontDestroy.h"
#include "world/helpers/GameObjectHelper.h"
#include "world/helpers/ShuffleList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Marker classes for the runners.
class Tagged : public MonoBehaviour {
public:
    int runs = 0;
};
class Cut : public MonoBehaviour {};

class Runner : public AdvancedMonoBehaviourWithInit {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

class UtilitiesTest : public ::testing::Test {
protected:
    UtilitiesTest() { ResetWorldStatics(); }
    ~UtilitiesTest() override { ResetWorldStatics(); }
    engine::testing::TestRuntime rt;
};

// The runner's own object comes first and is visited twice, then its parent, so a callback given
// to RunParent has to tolerate a repeat.
TEST_F(UtilitiesTest, RunParentVisitsTheObjectsOwnTwice) {
    Tagged* parent = rt.Scene().Add<Tagged>("Root");
    Tagged* own = rt.Scene().Add<Tagged>("Root/Child");
    Runner* runner = rt.Scene().Add<Runner>("Root/Child");
    std::vector<Tagged*> seen;
    runner->RunParent<Tagged>([&](Tagged* t) { seen.push_back(t); });
    EXPECT_EQ(seen, (std::vector<Tagged*>{own, own, parent}));
}

TEST_F(UtilitiesTest, NullComponentOrCallbackIsLoggedOrIgnored) {
    AdvancedMonoBehaviour::StaticRun<Tagged>(nullptr, [](Tagged*) {});
    EXPECT_TRUE(rt.HasLog("component == null on static run"));
    Runner* runner = rt.Scene().Add<Runner>("Root");
    // Getting past this call is the check; the empty callback must not be called.
    AdvancedMonoBehaviour::StaticRun<Tagged>(runner, nullptr);  // nothing
}

// A has a Cut, so its own Tagged is left out as well as the one on B below it. Root also has a Cut
// and still counts, leaving Root and C in that order.
TEST_F(UtilitiesTest, TreeExceptionCutsOffItsSubtreeButNeverTheTop) {
    Tagged* top = rt.Scene().Add<Tagged>("Root");
    rt.Scene().Add<Cut>("Root/A");
    rt.Scene().Add<Tagged>("Root/A");
    rt.Scene().Add<Tagged>("Root/A/B");
    Tagged* c = rt.Scene().Add<Tagged>("Root/C");
    rt.Scene().Add<Cut>("Root");  // the top itself is never tested
    auto found = GameObjectHelper::FindComponentsWithTreeException<Tagged, Cut>(top->GetTransform());
    EXPECT_EQ(found, (std::vector<Tagged*>{top, c}));
}

// Root and A are visited, and the inactive Off is not. Each of the 2 outer visits starts a full
// inner run of 2, giving 4.
TEST_F(UtilitiesTest, RunChildsVisitsActiveDescendantsAndMayReenterWithACopy) {
    Runner* runner = rt.Scene().Add<Runner>("Root");
    rt.Scene().Add<Tagged>("Root");
    rt.Scene().Add<Tagged>("Root/A");
    rt.Scene().Inactive("Root/Off")->AddComponent<Tagged>();
    int visits = 0, inner = 0;
    AdvancedMonoBehaviour::StaticRunChilds<Tagged>(runner, [&](Tagged*) {
        ++visits;
        AdvancedMonoBehaviour::StaticRunChilds<Tagged>(runner, [&](Tagged*) { ++inner; }, false);
    }, true);
    EXPECT_EQ(visits, 2);
    EXPECT_EQ(inner, 4);
}

TEST_F(UtilitiesTest, DelayedRunsSkipDestroyedTargetsAndInitRunsOnce) {
    Runner* runner = rt.Scene().Add<Runner>("Root");
    Tagged* a = rt.Scene().Add<Tagged>("Root");
    Tagged* b = rt.Scene().Add<Tagged>("Root");
    AdvancedMonoBehaviour::StaticRunDelayed<Tagged>(runner, [](Tagged* t) { ++t->runs; }, 0.5f);
    // Destroyed during the wait: the run at 0.5 s has to pass over it and still reach a.
    Destroy(b);
    rt.Step(0.4f);
    EXPECT_EQ(a->runs, 0);
    rt.Step(0.2f);
    EXPECT_EQ(a->runs, 1);
    EXPECT_EQ(runner->inits, 1);
    int later = 0;
    runner->StartCoroutine(AdvancedMonoBehaviour::Delayed([&] { ++later; }, 0.3f));
    // The exception must end inside SafeRun; if it came through, the test would fail here.
    runner->SafeRun([] { throw std::runtime_error("dropped"); });
    rt.Step(0.4f);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(runner->inits, 1);
}

TEST_F(UtilitiesTest, InstanceStartRegistersOnlyItsOwnClass) {
    Runner* runner = rt.Scene().Add<Runner>("Root");
    Ref<Runner> slot;
    runner->InstanceStart(slot);
    EXPECT_EQ(slot.Get(), runner);
    runner->InstanceStop(slot);
    EXPECT_EQ(slot.Get(), nullptr);
    Ref<Tagged> wrong;
    EXPECT_THROW(runner->InstanceStart(wrong), InstanceClassError);
}

TEST_F(UtilitiesTest, PathsScalesAndPlacements) {
    GameObject* head = rt.Scene().Object("Character/Body/Head");
    EXPECT_EQ(GameObjectHelper::GetGameObjectPath(head->GetTransform()), "Character/Body/Head");
    rt.Scene().Object("Character")->GetTransform()->SetLocalScale({2, 3, 4});
    head->GetTransform()->SetLocalScale({-1, 0.5f, 9});
    // x is 2 x -1 and y is 3 x 0.5, but z is given as 1 and not as the product 4 x 9.
    EXPECT_EQ(GameObjectHelper::GetLossyScale(head->GetTransform()), (Vector3{-2, 1.5f, 1}));
    GameObject* copy = rt.Scene().Object("Copy");
    head->GetTransform()->SetLocalPosition({1, 2, 3});
    GameObjectHelper::ParentizeCopy(copy->GetTransform(), head->GetTransform());
    EXPECT_EQ(copy->GetTransform()->GetParent(), head->GetTransform()->GetParent());
    EXPECT_EQ(copy->GetTransform()->GetLocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(copy->GetTransform()->GetLocalScale(), (Vector3{-1, 0.5f, 9}));
    GameObjectHelper::Identity(copy->GetTransform());
    EXPECT_EQ(copy->GetTransform()->GetLocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(GameObjectHelper::GetChildTransforms(static_cast<GameObject*>(nullptr)).size(), 0u);
}

// The fixed seed makes the run repeatable, so the check that a and b differ gives the same answer
// each time. Sorting a back to 0 to 19 shows that no entry was lost or doubled.
TEST_F(UtilitiesTest, ShuffleKeepsTheEntriesAndTwoShufflesInOneTickDiffer) {
    Random::InitState(11);
    std::vector<int> one{7};
    ShuffleList::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> a(20), b(20);
    for (int i = 0; i < 20; ++i) a[size_t(i)] = b[size_t(i)] = i;
    ShuffleList::Shuffle(a);
    ShuffleList::Shuffle(b);  // same tick: one generator, so not the same order
    EXPECT_NE(a, b);
    std::sort(a.begin(), a.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a[size_t(i)], i);
}

TEST_F(UtilitiesTest, SecondDontDestroyDestroysItself) {
    GameObject* first = rt.Scene().Object("Keeper");
    first->AddComponent<DontDestroy>();
    GameObject* second = rt.Scene().Object("Keeper2");
    second->AddComponent<DontDestroy>();
    // A Ref tests false once its object is destroyed, so both outcomes can be read after the
    // frame; the raw pointers could not tell.
    Ref<GameObject> keep(first), gone(second);
    rt.Frame();
    EXPECT_TRUE(keep);
    EXPECT_FALSE(gone);
    EXPECT_EQ(DontDestroy::instance.Get(), first);
}

TEST_F(UtilitiesTest, ActionOnEnableAndInterfaceRenderers) {
    GameObject* g = rt.Scene().Object("Panel");
    rt.Scene().Object("Panel/A");
    rt.Scene().Object("Panel/B/Deep");
    int runs = 0;
    auto* action = g->AddComponent<ActionOnEnable>();
    // Set after the component was added, so adding is not counted: the switch back to active gives
    // 1 and ManualCall gives 2.
    action->m_Action = [&] { ++runs; };
    g->SetActive(false);
    g->SetActive(true);
    action->ManualCall();
    EXPECT_EQ(runs, 2);
    // Direct children A and B receive a CanvasRenderer, while Deep, one level lower, does not.
    g->AddComponent<AddComponent>();
    rt.Frame();
    EXPECT_NE(rt.Scene().Object("Panel/A")->GetComponent<CanvasRenderer>(), nullptr);
    EXPECT_NE(rt.Scene().Object("Panel/B")->GetComponent<CanvasRenderer>(), nullptr);
    EXPECT_EQ(rt.Scene().Object("Panel/B/Deep")->GetComponent<CanvasRenderer>(), nullptr);
}

}  // namespace
