// How objects are kept: pooled memory behind generation-checked handles, components held inside the object
// (spilling over for many), the runtime's list of owned objects, and the update list closed up during a pass.
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::GameObject;
using engine::MonoBehaviour;
using engine::Ref;
using engine::testing::TestRuntime;

namespace {

std::vector<int>* updates = nullptr;

class Counted : public MonoBehaviour {
public:
    int id = 0;
    std::function<void(Counted&)> onUpdate;

protected:
    void Update() override {
        if (updates) updates->push_back(id);
        if (onUpdate) onUpdate(*this);
    }
};

template <int N>
class Part : public engine::Behaviour {};

TEST(ObjectLayout, HandleOfAFreedObjectStaysNullWhenItsMemoryIsReused) {
    TestRuntime rt;
    GameObject* first = GameObject::Create("First");
    Ref<GameObject> stale(first);
    Ref<Counted> staleComponent(first->AddComponent<Counted>());
    engine::DestroyImmediate(first);
    // The next objects take the freed slots (and, from the pools, the freed memory) under a new generation.
    GameObject* second = GameObject::Create("Second");
    Counted* component = second->AddComponent<Counted>();
    EXPECT_EQ(Ref<GameObject>(second).RefSlot(), stale.RefSlot());
    EXPECT_EQ(Ref<Counted>(component).RefSlot(), staleComponent.RefSlot());
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(staleComponent.Get(), nullptr);
    EXPECT_FALSE(stale == Ref<GameObject>(second));
    EXPECT_EQ(Ref<Counted>(component).Get(), component);
}

TEST(ObjectLayout, ComponentsKeepTheirOrderPastTheOnesHeldInline) {
    TestRuntime rt;
    GameObject* go = GameObject::Create("Host");
    std::vector<engine::Component*> added{go->GetTransform()};
    added.push_back(go->AddComponent<Part<1>>());
    added.push_back(go->AddComponent<Part<2>>());
    added.push_back(go->AddComponent<Part<3>>());
    added.push_back(go->AddComponent<Part<4>>());
    added.push_back(go->AddComponent<Part<5>>());
    EXPECT_EQ(go->GetAllComponents(), added);
    EXPECT_EQ(go->GetComponent<Part<5>>(), added[5]);

    // Removal from the middle, then down to what fits inline again, and growing once more.
    engine::Destroy(added[2]);
    rt.Frame();
    added.erase(added.begin() + 2);
    EXPECT_EQ(go->GetAllComponents(), added);
    engine::DestroyImmediate(added[4]);
    engine::DestroyImmediate(added[3]);
    added.resize(3);
    EXPECT_EQ(go->GetAllComponents(), added);
    added.push_back(go->AddComponent<Part<6>>());
    added.push_back(go->AddComponent<Part<7>>());
    EXPECT_EQ(go->GetAllComponents(), added);
    EXPECT_EQ(go->GetComponentAt(4), added[4]);
    EXPECT_EQ(go->GetComponentAt(5), nullptr);

    // A derived transform takes the first place, keeping the others where they were.
    auto* replaced = go->AddComponent<engine::Transform>();
    ASSERT_NE(replaced, nullptr);
    added[0] = replaced;
    EXPECT_EQ(go->GetAllComponents(), added);
    EXPECT_EQ(go->GetTransform(), replaced);
}

TEST(ObjectLayout, ObjectCountFollowsDestroysInAnyOrderAndTheRuntimeFreesTheRest) {
    TestRuntime rt;
    const int before = rt.GetRuntime().GetObjectCount();
    std::vector<Ref<GameObject>> made;
    for (int i = 0; i < 10; ++i) made.emplace_back(GameObject::Create("Object" + std::to_string(i)));
    GameObject::Create("Child", made[3]->GetTransform());
    EXPECT_EQ(rt.GetRuntime().GetObjectCount(), before + 11);
    for (int i : {0, 9, 3, 5}) engine::Destroy(made[size_t(i)].Get());
    rt.Frame();
    EXPECT_EQ(rt.GetRuntime().GetObjectCount(), before + 6);
    for (int i : {1, 2, 4, 6, 7, 8}) {
        ASSERT_TRUE(made[size_t(i)]) << i;
        EXPECT_EQ(made[size_t(i)]->GetName(), "Object" + std::to_string(i));
    }
    engine::DestroyImmediate(made[8].Get());
    engine::DestroyImmediate(made[1].Get());
    EXPECT_EQ(rt.GetRuntime().GetObjectCount(), before + 4);
}

TEST(ObjectLayout, RuntimeEndFreesEveryObjectItOwns) {
    std::vector<Ref<GameObject>> made;
    {
        TestRuntime rt;
        for (int i = 0; i < 5; ++i) {
            GameObject* go = GameObject::Create("Object" + std::to_string(i));
            GameObject::Create("Child", go->GetTransform())->AddComponent<Counted>();
            made.emplace_back(go);
        }
    }
    for (auto& r : made) EXPECT_EQ(r.Get(), nullptr);
}

// Once many behaviours are gone, the next pass closes their holes while it runs: calls still go in creation
// order, each once, what a call frees is skipped, and what a call adds waits for the next frame.
class UpdateList : public ::testing::Test {
protected:
    void SetUp() override { updates = &seen; }
    void TearDown() override { updates = nullptr; }
    Counted* Make(int id) {
        GameObject* go = GameObject::Create("Object" + std::to_string(id));
        auto* c = go->AddComponent<Counted>();
        c->id = id;
        return c;
    }
    TestRuntime rt;
    std::vector<int> seen;
};

TEST_F(UpdateList, PassThatClosesHolesKeepsOrderAndSkipsWhatItsCallsFree) {
    std::vector<Counted*> all;
    for (int i = 0; i < 400; ++i) all.push_back(Make(i));
    rt.Frame();
    // Holes: every other one of the first 300.
    for (int i = 0; i < 300; i += 2) engine::Destroy(all[size_t(i)]->GetGameObject());
    rt.Frame();

    Counted* added = nullptr;
    // Midway, one frees a later entry and one that already ran, and adds a new behaviour.
    all[201]->onUpdate = [&](Counted&) {
        engine::DestroyImmediate(all[351]->GetGameObject());
        engine::DestroyImmediate(all[3]->GetGameObject());
        added = Make(1000);
    };
    // One frees itself during its call.
    all[399]->onUpdate = [&](Counted& self) { engine::DestroyImmediate(self.GetGameObject()); };
    seen.clear();
    rt.Frame();
    std::vector<int> expected;
    for (int i = 1; i < 300; i += 2) expected.push_back(i);
    for (int i = 300; i < 400; ++i)
        if (i != 351) expected.push_back(i);
    EXPECT_EQ(seen, expected);
    ASSERT_NE(added, nullptr);

    all[201]->onUpdate = nullptr;
    seen.clear();
    rt.Frame();
    expected.clear();
    for (int i = 1; i < 300; i += 2)
        if (i != 3) expected.push_back(i);
    for (int i = 300; i < 399; ++i)
        if (i != 351) expected.push_back(i);
    expected.push_back(1000);
    EXPECT_EQ(seen, expected);

    // After the close-up, removals still find their entries.
    for (int i = 301; i < 399; i += 2)
        if (i != 351) engine::Destroy(all[size_t(i)]->GetGameObject());
    engine::Destroy(added->GetGameObject());
    rt.Frame();
    seen.clear();
    rt.Frame();
    expected.clear();
    for (int i = 1; i < 300; i += 2)
        if (i != 3) expected.push_back(i);
    for (int i = 300; i < 399; i += 2) expected.push_back(i);
    EXPECT_EQ(seen, expected);
}

}  // namespace
