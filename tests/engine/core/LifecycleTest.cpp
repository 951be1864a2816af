/*
 * Checks which lifecycle hooks a component receives, in what order and at what moment, and how
 * component queries walk the hierarchy. Probe and a few small classes append "object.Hook" to the
 * vector behind the global journal, and the tests compare that record after each change or frame.
 * The Lifecycle fixture connects the journal to its own vector, and Take() hands out the entries
 * and empties it, so each check covers only what happened since the one before. Probe's callbacks
 * let a test destroy, deactivate, move or throw from inside a hook.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::GameObject;
using engine::MonoBehaviour;
using engine::testing::TestRuntime;

namespace {

// Note and the small hook classes write through this without a check, so it must point at a vector
// whenever one of their hooks can run.
std::vector<std::string>* journal = nullptr;

// Writes "<object>.<Hook>" for every lifecycle call; optional actions run inside Awake / Update.
class Probe : public MonoBehaviour {
public:
    // These stay empty unless a test sets them, and they run after the hook has been noted, so an
    // entry comes before anything its action causes.
    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onDestroy;

protected:
    void Note(const char* hook) { journal->push_back(GetGameObject()->GetName() + "." + hook); }
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }
    // Leaves the vector empty but still connected to the journal, so recording goes on after each
    // call.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    TestRuntime rt;
    std::vector<std::string> calls;
};

using V = std::vector<std::string>;

TEST_F(Lifecycle, AddStartUpdateDestroyInFrameOrder) {
    Probe* p = rt.Scene().Add<Probe>("A");
    EXPECT_EQ(Take(), (V{"A.Awake", "A.OnEnable"}));
    // Adding ran Awake and OnEnable at once; Start waits for the frame and comes just before the
    // first Update.
    rt.Frame();
    EXPECT_EQ(Take(), (V{"A.Start", "A.Update", "A.LateUpdate"}));
    engine::Destroy(p->GetGameObject());
    EXPECT_TRUE(engine::Ref<Probe>(p).IsValid()) << "destroy is deferred to the end of the frame";
    // Taken while the component is alive, so it can be asked after the frame, when p itself must
    // no longer be used.
    engine::Ref<Probe> ref(p);
    rt.Frame();
    // No Update appears: an object marked for destruction is skipped for the rest of its last
    // frame, even though it is still valid.
    EXPECT_EQ(Take(), (V{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref.IsValid());
}

// The runtime skips lifecycle calls a class leaves empty; a hook declared anywhere on the way (public, in a
// middle class, or as a plain component's notification) still arrives.
class PublicDisable : public MonoBehaviour {
public:
    void OnDisable() override { journal->push_back(GetGameObject()->GetName() + ".OnDisable"); }
};
class MiddleHooks : public MonoBehaviour {
protected:
    void Awake() override { journal->push_back(GetGameObject()->GetName() + ".Awake"); }
    void OnDestroy() override { journal->push_back(GetGameObject()->GetName() + ".OnDestroy"); }
};
// Declares nothing itself, so its Awake and OnDestroy arrive only if inherited hooks are taken
// into account.
class FromMiddle : public MiddleHooks {};
// Derives from Component directly and so uses its enable and disable notifications, not the
// MonoBehaviour hooks.
class Noted : public engine::Component {
protected:
    void OnComponentEnable() override { journal->push_back(GetGameObject()->GetName() + ".enable"); }
    void OnComponentDisable() override { journal->push_back(GetGameObject()->GetName() + ".disable"); }
};

TEST_F(Lifecycle, HooksDeclaredAnywhereArriveAndEmptyOnesAreSkipped) {
    GameObject* a = rt.Scene().Object("A");
    a->AddComponent<PublicDisable>();
    a->AddComponent<FromMiddle>();
    a->AddComponent<Noted>();
    EXPECT_EQ(Take(), (V{"A.Awake", "A.enable"}));
    a->SetActive(false);
    EXPECT_EQ(Take(), (V{"A.OnDisable", "A.disable"}));
    a->SetActive(true);
    // Of the three components only Noted has something to run on enabling, and Awake is not
    // repeated.
    EXPECT_EQ(Take(), (V{"A.enable"}));
    engine::Destroy(a);
    rt.Frame();
    // All components are disabled before the first OnDestroy runs.
    EXPECT_EQ(Take(), (V{"A.OnDisable", "A.disable", "A.OnDestroy"}));
    // Quiet reports, at compile time, the hooks a class leaves empty. FromMiddle inherits Awake
    // and OnDestroy, so only the enable and disable bits are set, while Transform has all four.
    static_assert(engine::detail::LifecycleProbe::Quiet<FromMiddle>() ==
                  (engine::detail::kQuietEnable | engine::detail::kQuietDisable));
    static_assert(engine::detail::LifecycleProbe::Quiet<engine::Transform>() ==
                  (engine::detail::kQuietAwake | engine::detail::kQuietEnable | engine::detail::kQuietDisable |
                   engine::detail::kQuietDestroy));
}

TEST_F(Lifecycle, FixtureFieldsAreSetBeforeAwake) {
    rt.Scene().Add<Probe>("A");
    Take();
    std::vector<std::string> seen;
    // Adds a second Probe to the same object. The callback set here is itself called from Awake,
    // so "configured" can only appear if the setup ran first.
    rt.Scene().Add<Probe>("A", [&](Probe& p) { p.onAwake = [&](Probe&) { seen.push_back("configured"); }; });
    EXPECT_EQ(seen, std::vector<std::string>{"configured"});
    EXPECT_EQ(Take(), (V{"A.Awake", "A.OnEnable"})) << "the object's other component is not toggled";
}

TEST_F(Lifecycle, DeactivateAndReactivate) {
    Probe* p = rt.Scene().Add<Probe>("Root/Child");
    GameObject* root = p->GetTransform()->GetParent()->GetGameObject();
    rt.Frame();
    Take();
    root->SetActive(false);
    EXPECT_FALSE(p->GetGameObject()->IsActiveInHierarchy());
    // Runs a frame while the parent is off, to show that the child gets no Update; the single
    // entry comes from the deactivation.
    rt.Frame();
    EXPECT_EQ(Take(), (V{"Child.OnDisable"}));
    root->SetActive(true);
    rt.Frame();
    EXPECT_EQ(Take(), (V{"Child.OnEnable", "Child.Update", "Child.LateUpdate"})) << "no second Awake or Start";
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    GameObject* go = rt.Scene().Inactive("Sleeper");
    // On an inactive object even Awake is held back, and the frame that follows does not bring it.
    go->AddComponent<Probe>();
    rt.Frame();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (V{"Sleeper.Awake", "Sleeper.OnEnable"}));
}

TEST_F(Lifecycle, ParentDeactivatedInsideChildAwakeStopsTheWalk) {
    GameObject* root = rt.Scene().Inactive("Root");
    Probe* first = rt.Scene().Add<Probe>("Root/First");
    rt.Scene().Add<Probe>("Root/Second");
    // The root is still inactive here, so the callback is in place before First wakes.
    first->onAwake = [root](Probe&) { root->SetActive(false); };
    Take();
    root->SetActive(true);
    // First also misses its OnEnable, because its own hierarchy is inactive by the time its Awake
    // returns.
    EXPECT_EQ(Take(), (V{"First.Awake"})) << "the sibling after the deactivation gets no calls";
    EXPECT_FALSE(root->IsActiveInHierarchy());
}

TEST_F(Lifecycle, SiblingDeactivatedInsideAwakeGetsNoCalls) {
    GameObject* root = rt.Scene().Inactive("Root");
    Probe* first = rt.Scene().Add<Probe>("Root/First");
    rt.Scene().Add<Probe>("Root/Second");
    GameObject* second = root->GetTransform()->Find("Second")->GetGameObject();
    first->onAwake = [second](Probe&) { second->SetActive(false); };
    Take();
    root->SetActive(true);
    // First is unaffected and goes on to OnEnable; only Second, switched off before its turn, gets
    // nothing.
    EXPECT_EQ(Take(), (V{"First.Awake", "First.OnEnable"}));
}

TEST_F(Lifecycle, DestroyDuringAwakeGetsNoFurtherCalls) {
    GameObject* go = rt.Scene().Inactive("Doomed");
    // Destroys the component and not its object, which is why go can still be queried at the end.
    go->AddComponent<Probe>()->onAwake = [](Probe& self) { engine::Destroy(&self); };
    go->SetActive(true);
    // Leaves time for the deferred destruction. A component that was never enabled gets no
    // OnEnable, OnDisable or OnDestroy.
    rt.Frames(2);
    EXPECT_EQ(Take(), (V{"Doomed.Awake"}));
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
}

TEST_F(Lifecycle, OnDestroyThatAddsUnderOrMovesOutOfTheDyingTreeLeavesNoLiveObjectBehind) {
    Probe* root = rt.Scene().Add<Probe>("Root");
    Probe* kid = rt.Scene().Add<Probe>("Root/Kid");
    GameObject* keeper = rt.Scene().Object("Keeper");
    // References are used because both objects are gone after the frame and a plain pointer could
    // not be asked about that.
    engine::Ref<GameObject> late;
    engine::Ref<GameObject> kidObject(kid->GetGameObject());
    // Creates a new child while the root is being torn down, so the set of objects to remove grows
    // during the removal.
    root->onDestroy = [&](Probe& self) { late = GameObject::Create("Late", self.GetTransform()); };
    // Tries to escape by moving under an object that stays alive, after its own OnDestroy has
    // already begun.
    kid->onDestroy = [&](Probe& self) { self.GetTransform()->SetParent(keeper->GetTransform(), false); };
    engine::Destroy(root->GetGameObject());
    rt.Frame();
    EXPECT_FALSE(late.IsValid()) << "an object made under a dying parent goes with it";
    EXPECT_FALSE(kidObject.IsValid()) << "an object told OnDestroy goes even when moved away meanwhile";
    EXPECT_EQ(keeper->GetTransform()->GetChildCount(), 0);
    EXPECT_EQ(GameObject::Find("Late"), nullptr);
    // One more frame has to run through now that the tree is gone.
    rt.Frame();
}

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndOthersRun) {
    Probe* bad = rt.Scene().Add<Probe>("Bad");
    rt.Scene().Add<Probe>("Good");
    bad->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    Take();
    rt.Frame();
    EXPECT_TRUE(rt.HasLog("boom", engine::LogSeverity::Error));
    EXPECT_TRUE(rt.HasLog("Bad")) << rt.LogText();
    // Every Start comes before the first Update, and the throw costs Bad only the rest of that one
    // call: its LateUpdate still runs in the same frame.
    EXPECT_EQ(Take(), (V{"Bad.Start", "Good.Start", "Bad.Update", "Good.Update", "Bad.LateUpdate", "Good.LateUpdate"}));
}

// A throw from an Update that first freed its own component is reported without reading the freed one, and the
// walk goes on with the entries after it.
TEST_F(Lifecycle, ExceptionAfterDestroyingItselfInUpdateIsLoggedAndOthersRun) {
    Probe* bad = rt.Scene().Add<Probe>("Bad");
    rt.Scene().Add<Probe>("Good");
    bad->onUpdate = [](Probe& self) {
        // Takes effect at once, so OnDisable and OnDestroy land between Bad.Update and
        // Good.Update. The component must not be touched after this call.
        DestroyImmediate(&self);
        throw std::runtime_error("boom");
    };
    Take();
    rt.Frame();
    EXPECT_TRUE(rt.HasLog("Exception in Update of a destroyed component: boom", engine::LogSeverity::Error))
        << rt.LogText();
    EXPECT_EQ(Take(), (V{"Bad.Start", "Good.Start", "Bad.Update", "Bad.OnDisable", "Bad.OnDestroy", "Good.Update",
                         "Good.LateUpdate"}));
    // Checks that the freed component has left no entry behind for the next frame.
    rt.Frame();
    EXPECT_EQ(Take(), (V{"Good.Update", "Good.LateUpdate"}));
}

TEST_F(Lifecycle, InstantiateActiveAndInactiveTemplates) {
    Probe* original = rt.Scene().Add<Probe>("Original");
    rt.Frame();
    Take();
    GameObject* copy = engine::Instantiate(original->GetGameObject());
    EXPECT_EQ(copy->GetName(), "Original(Clone)");
    EXPECT_EQ(Take(), (V{"Original(Clone).Awake", "Original(Clone).OnEnable"})) << "creation calls run at once";
    rt.Frame();
    // The clone starts before anyone updates. The original had its Start in the earlier frame, so
    // it only updates, and does so ahead of its copy.
    EXPECT_EQ(Take(), (V{"Original(Clone).Start", "Original.Update", "Original(Clone).Update", "Original.LateUpdate",
                         "Original(Clone).LateUpdate"}));

    original->GetGameObject()->SetActive(false);
    Take();
    GameObject* sleeping = engine::Instantiate(original->GetGameObject());
    EXPECT_FALSE(sleeping->IsActiveSelf());
    rt.Frame();
    // The copy of an inactive object stays asleep. Both clones have the same name, so if the new
    // one ran too, the entries would appear twice.
    EXPECT_EQ(Take(), (V{"Original(Clone).Update", "Original(Clone).LateUpdate"}));
}

}  // namespace

namespace {

// Has no tie to the engine's component types, so finding it means asking each component whether it
// also implements this interface.
struct ITouchable {
    virtual ~ITouchable() = default;
    virtual int Id() const = 0;
};
class Touchable : public MonoBehaviour, public ITouchable {
public:
    int id = 0;
    int Id() const override { return id; }
};
// Is never added to an object, so every request for it has to come back empty.
class Plain : public MonoBehaviour {};

TEST(ComponentQueries, ByInterfaceDepthFirstWithAndWithoutInactive) {
    TestRuntime rt;
    auto* a = rt.Scene().Add<Touchable>("Root/A");
    // Keeps this branch inactive, so Deep below it is found only when inactive objects are asked
    // for.
    rt.Scene().Inactive("Root/B");
    auto* b = rt.Scene().Add<Touchable>("Root/B/Deep");
    auto* c = rt.Scene().Add<Touchable>("Root/C");
    a->id = 1;
    b->id = 2;
    c->id = 3;
    GameObject* root = rt.Scene().Object("Root");
    // Turns the results into plain numbers in search order, so one comparison checks both content
    // and order.
    auto ids = [](const std::vector<ITouchable*>& v) {
        std::vector<int> out;
        for (auto* t : v) out.push_back(t->Id());
        return out;
    };
    EXPECT_EQ(ids(root->GetComponentsInChildren<ITouchable>()), (std::vector<int>{1, 3}));
    // Deep appears between A and C because a branch is searched to its end before the next
    // sibling.
    EXPECT_EQ(ids(root->GetComponentsInChildren<ITouchable>(true)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(root->GetComponentInChildren<ITouchable>()->Id(), 1);
    // The search upwards begins at the component's own object.
    EXPECT_EQ(b->GetComponentInParent<ITouchable>(), b);
    // Root itself holds no Touchable, and GetComponent does not look into children.
    EXPECT_EQ(root->GetComponent<ITouchable>(), nullptr);
    EXPECT_EQ(a->GetComponent<Plain>(), nullptr);
    // Converting to a type the object is not gives an empty reference; converting from a base to
    // the actual type gives the same component.
    EXPECT_EQ(engine::Ref<Touchable>(a).As<Plain>().Get(), nullptr);
    EXPECT_EQ(engine::Ref<MonoBehaviour>(a).As<Touchable>().Get(), a);
}

TEST(ComponentQueries, DisabledBehaviourGetsNoUpdateButKeepsSequencesAndEnableRestartsIt) {
    TestRuntime rt;
    std::vector<std::string> calls;
    // This test has no Lifecycle fixture, so it connects the journal itself and must clear it
    // before the local vector is gone.
    journal = &calls;
    Probe* p = rt.Scene().Add<Probe>("P");
    rt.Frame();
    calls.clear();
    p->SetEnabled(false);
    rt.Frame();
    p->SetEnabled(true);
    // Enabling what is already enabled must have no effect, so OnEnable appears once.
    p->SetEnabled(true);
    rt.Frame();
    // The frame spent disabled leaves no entries, and enabling again brings neither a second Awake
    // nor a second Start.
    EXPECT_EQ(calls, (std::vector<std::string>{"P.OnDisable", "P.OnEnable", "P.Update", "P.LateUpdate"}));
    journal = nullptr;
}

}  // namespace
