// Object lifetime at the edges: destroys that race reparenting, scene unloads and creation calls.
#include "engine/core/Instantiate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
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

// Points at the running fixture's list and is null otherwise, so a hook that fires outside a test
// body notes nothing.
std::vector<std::string>* journal = nullptr;

// Notes each lifetime call as text and then hands it to an optional callback. The note comes first
// and the callback last, because the callback may destroy this very component, after which no
// member may be touched.
class Hooked : public MonoBehaviour {
public:
    std::function<void(Hooked&)> onAwake, onEnable, onDisable, onDestroy;
    // Read before onAwake runs, so it holds where the object stood when it woke, even if the
    // callback moves or destroys it.
    engine::Vector3 awakePosition;

    // An outer sequence whose inner one runs `act` (at once, or after a frame); the outer one notes that it went
    // on, which it must not do once `act` took its component.
    engine::Sequence Outer(std::function<void(Hooked&)> act, bool afterAFrame) {
        engine::Sequence inner = Inner(std::move(act), afterAFrame);  // named: see WaitUntil on g++ 12
        co_await inner;
        Note("AfterInner");
    }
    // `act` is taken by value: a coroutine keeps its parameters in its own frame, so the function
    // is still there after the wait for a frame, when the caller's copy may be gone.
    engine::Sequence Inner(std::function<void(Hooked&)> act, bool afterAFrame) {
        if (afterAFrame) co_await engine::NextFrame{};
        // Has to stay the last statement, as `this` may be destroyed once it returns.
        act(*this);
    }

protected:
    // The entry is the object's name plus the hook, such as "Child.OnDestroy". Two Hooked on one
    // object would write the same entries, so the tests give their objects different names.
    void Note(const char* hook) {
        if (journal) journal->push_back(GetGameObject()->GetName() + "." + hook);
    }
    void Awake() override {
        Note("Awake");
        awakePosition = GetTransform()->GetPosition();
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override {
        Note("OnEnable");
        if (onEnable) onEnable(*this);
    }
    void OnDisable() override {
        Note("OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
};

class Lifetime : public ::testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    // Members are destroyed in reverse order, `calls` before `rt`. Hooks that run while the
    // runtime shuts down would write into a dead vector if the pointer were still set.
    void TearDown() override { journal = nullptr; }
    // Hands over the entries and leaves the list empty, so a test can drop what its setup caused
    // and then compare only what follows.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    bool Called(const std::string& entry) const {
        return std::find(calls.begin(), calls.end(), entry) != calls.end();
    }
    TestRuntime rt;
    std::vector<std::string> calls;
};

using V = std::vector<std::string>;

// A dying mark is never taken back: what leaves or joins a dying tree before the end of the frame dies with it,
// with its calls, so nothing is left marked and alive.
TEST_F(Lifetime, ObjectsMovedOutOfOrIntoADyingTreeDieWithItAtTheEndOfTheFrame) {
    rt.Scene().Add<Hooked>("Doomed/Leaver");
    rt.Scene().Add<Hooked>("Joiner");
    GameObject* keeper = rt.Scene().Object("Keeper");
    // The parent already made for the path "Doomed/Leaver", not a second object: Leaver is found
    // beneath it on the next line.
    GameObject* doomed = rt.Scene().Object("Doomed");
    Ref<GameObject> leaver(doomed->GetTransform()->Find("Leaver")->GetGameObject());
    Ref<GameObject> joiner(GameObject::Find("Joiner"));
    rt.Frame();
    // Drops the entries of creation, leaving the list to the teardown under test.
    Take();

    // Only marks the object and its children; they stay usable until the frame ends, which is what
    // lets the moves below happen at all.
    engine::Destroy(doomed);
    // Leaver already carries the mark from its old parent, so a living new parent does not save
    // it. Joiner and Late take the mark from the parent they come under.
    leaver->GetTransform()->SetParent(keeper->GetTransform());
    joiner->GetTransform()->SetParent(doomed->GetTransform());
    Ref<GameObject> late(GameObject::Create("Late", doomed->GetTransform()));
    EXPECT_TRUE(joiner->IsDestroyPending()) << "moved under a dying parent";
    EXPECT_TRUE(late->IsDestroyPending()) << "made under a dying parent";
    EXPECT_TRUE(leaver->IsDestroyPending());
    rt.Frame();

    EXPECT_FALSE(leaver.IsValid()) << "the child moved out is not left half-dead";
    EXPECT_FALSE(joiner.IsValid());
    EXPECT_FALSE(late.IsValid());
    // Keeper itself lives on and must not keep an entry for the child that died under it.
    EXPECT_EQ(keeper->GetTransform()->GetChildCount(), 0);
    EXPECT_TRUE(Called("Leaver.OnDisable") && Called("Leaver.OnDestroy")) << ::testing::PrintToString(calls);
    EXPECT_TRUE(Called("Joiner.OnDestroy"));
}

// The child is marked through its parent, becomes a root and is then requested again by itself.
// Three ways to reach it must still add up to one OnDestroy.
TEST_F(Lifetime, DestroyedChildMovedOutStillAcceptsNothingAndGoesOnce) {
    Hooked* child = rt.Scene().Add<Hooked>("Parent/Child");
    GameObject* parent = rt.Scene().Object("Parent");
    Ref<GameObject> childObject(child->GetGameObject());
    engine::Destroy(parent);
    child->GetTransform()->SetParent(nullptr);
    engine::Destroy(childObject.Get());  // a second request is no error and no second teardown
    // The second frame would bring out a teardown that was queued twice.
    rt.Frames(2);
    EXPECT_FALSE(childObject.IsValid());
    int destroys = int(std::count(calls.begin(), calls.end(), "Child.OnDestroy"));
    EXPECT_EQ(destroys, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootCount(), 0);
}

// The object is born in the middle of the unload, from the OnDestroy of an object that is itself
// going, so it was not there when the unload began.
TEST_F(Lifetime, ObjectMadeInOnDestroyDuringASceneLoadDiesWithTheOldScene) {
    Ref<GameObject> orphan;
    engine::SceneManager::AddBuildScene("Old", [&](engine::Scene) {
        rt.Scene().Add<Hooked>("Leaving")->onDestroy = [&](Hooked&) {
            orphan = Ref<GameObject>(GameObject::Create("Orphan"));
            orphan->AddComponent<Hooked>();
        };
    });
    engine::SceneManager::AddBuildScene("New", [&](engine::Scene) { rt.Scene().Object("Arrived"); });
    engine::SceneManager::LoadScene("Old");
    rt.Frame();
    // Forgets the Awake and OnEnable of Leaving, so the exact list below starts with the unload.
    Take();
    engine::SceneManager::LoadScene("New");
    rt.Frame();

    EXPECT_FALSE(orphan.IsValid()) << "no live object outlives its scene's record";
    // Orphan.Awake follows Leaving.OnDestroy because the hook notes itself before its callback
    // creates the object. Orphan then gets its full set of calls, ending within the same frame.
    EXPECT_EQ(Take(), (V{"Leaving.OnDisable", "Leaving.OnDestroy", "Orphan.Awake", "Orphan.OnEnable",
                         "Orphan.OnDisable", "Orphan.OnDestroy"}));
    engine::Scene now = engine::SceneManager::GetActiveScene();
    EXPECT_EQ(now.GetName(), "New");
    ASSERT_EQ(now.GetRootCount(), 1);
    EXPECT_EQ(now.GetRootGameObjects()[0]->GetName(), "Arrived");
}

// Had a copy woken before it was placed, awakePosition would not match the position asked for,
// which differs from the template's in all three calls.
TEST_F(Lifetime, InstantiateIsPlacedBeforeItsAwake) {
    GameObject* templ = rt.Scene().Inactive("Template");
    templ->AddComponent<Hooked>();
    templ->GetTransform()->SetPosition({1, 2, 0});
    // The template is active by the time it is copied, so the copies wake inside Instantiate and
    // can be checked without running a frame.
    templ->SetActive(true);
    GameObject* parent = rt.Scene().Object("Parent");
    parent->GetTransform()->SetPosition({10, 0, 0});

    GameObject* rooted = engine::Instantiate(templ, {5, 6, 0}, engine::Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(rooted->GetComponent<Hooked>()->awakePosition, (engine::Vector3{5, 6, 0}));
    GameObject* nested = engine::Instantiate(templ, {7, 8, 0}, engine::Quaternion::identity(), parent->GetTransform());
    EXPECT_EQ(nested->GetComponent<Hooked>()->awakePosition, (engine::Vector3{7, 8, 0})) << "world position";
    // The position passed is in world space: under a parent at (10, 0, 0) without rotation, 7 - 10
    // gives -3 and the rest is unchanged.
    EXPECT_EQ(nested->GetTransform()->GetLocalPosition(), (engine::Vector3{-3, 8, 0}));
    // Given a component, Instantiate copies its whole object and returns the matching component of
    // the copy.
    Hooked* copy = engine::Instantiate(templ->GetComponent<Hooked>(), {3, 3, 0}, engine::Quaternion::identity());
    EXPECT_EQ(copy->awakePosition, (engine::Vector3{3, 3, 0}));
}

// DestroyImmediate inside creation and teardown calls, and inside a sequence's inner sequence: each completes
// without touching freed memory (the sanitizer run checks that) and leaves nothing behind.
enum class Inside { Call, InnerSequence, InnerSequenceAfterAFrame };
struct ImmediateCase {
    const char* name;
    // Pointer to member that picks which callback of Hooked does the destroying.
    std::function<void(Hooked&)> Hooked::*hook;
    bool wholeObject;  // DestroyImmediate of the game object, else of the component
    // Expected "Host.OnDestroy" entries: 0 when the destroy falls inside Awake or OnEnable during
    // activation, 1 once those calls are over.
    int onDestroyCalls;
    Inside inside = Inside::Call;  // else the hook starts Outer, whose inner sequence destroys
};

class DestroyImmediateInCall : public Lifetime, public ::testing::WithParamInterface<ImmediateCase> {};

// Walks the host through activation, two frames, deactivation and destruction, so whichever hook
// the row picked is reached. What the hook has already removed is skipped by the checks on `host`.
TEST_P(DestroyImmediateInCall, CompletesAndLeavesNothing) {
    const ImmediateCase& row = GetParam();
    // Inactive while it is set up, so the callback is in place before Awake runs.
    GameObject* go = rt.Scene().Inactive("Host");
    Ref<GameObject> host(go);
    Hooked* h = go->AddComponent<Hooked>();
    Ref<Hooked> ref(h);
    // A child with its own Hooked, so destroying the whole object also has a subtree to take down.
    // Its entries begin with "Sibling." and stay out of the host's count.
    rt.Scene().Add<Hooked>("Host/Sibling");
    bool wholeObject = row.wholeObject;
    auto destroy = [wholeObject](Hooked& self) {
        if (wholeObject) {
            engine::DestroyImmediate(self.GetGameObject());
        } else {
            engine::DestroyImmediate(&self);
        }
    };
    if (row.inside == Inside::Call) {
        h->*row.hook = destroy;
    } else {
        bool afterAFrame = row.inside == Inside::InnerSequenceAfterAFrame;
        // `destroy` is captured by value and copied on into the sequence, which may run it a frame
        // after this hook has returned.
        h->*row.hook = [destroy, afterAFrame](Hooked& self) { self.StartCoroutine(self.Outer(destroy, afterAFrame)); };
    }
    go->SetActive(true);
    // Enough for a sequence that waits one frame to resume and destroy its target.
    rt.Frames(2);
    EXPECT_FALSE(Called("Host.AfterInner")) << "the outer sequence stops with its component";
    // Tested again before each step: in the ObjectInOnDisable row the deactivation itself frees
    // the host, and `go` would dangle on the next line.
    if (host) go->SetActive(false);
    // In the ObjectInOnDestroy row the callback asks for the destruction of an object already
    // being torn down, and OnDestroy must still be noted once.
    if (host) engine::Destroy(go);
    rt.Frames(2);
    EXPECT_FALSE(ref.IsValid());
    EXPECT_FALSE(host.IsValid());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Host.OnDestroy"), row.onDestroyCalls)
        << "a component destroyed in its own creation call gets no further calls; OnDestroy runs once";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootCount(), 0);
}

// The sequence rows show the border between 0 and 1. All start from OnEnable: without a wait the
// destroy still happens inside the creation call and gives 0, while after a frame creation is
// complete and it gives 1.
INSTANTIATE_TEST_SUITE_P(
    Lifetime, DestroyImmediateInCall,
    ::testing::Values(ImmediateCase{"ComponentInAwake", &Hooked::onAwake, false, 0},
                      ImmediateCase{"ObjectInAwake", &Hooked::onAwake, true, 0},
                      ImmediateCase{"ComponentInOnEnable", &Hooked::onEnable, false, 0},
                      ImmediateCase{"ObjectInOnEnable", &Hooked::onEnable, true, 0},
                      ImmediateCase{"ComponentInOnDisable", &Hooked::onDisable, false, 1},
                      ImmediateCase{"ObjectInOnDisable", &Hooked::onDisable, true, 1},
                      ImmediateCase{"ObjectInOnDestroy", &Hooked::onDestroy, true, 1},
                      ImmediateCase{"ComponentInAnInnerSequence", &Hooked::onEnable, false, 0, Inside::InnerSequence},
                      ImmediateCase{"ObjectInAnInnerSequence", &Hooked::onEnable, true, 0, Inside::InnerSequence},
                      ImmediateCase{"ComponentInAnInnerSequenceAfterAFrame", &Hooked::onEnable, false, 1,
                                    Inside::InnerSequenceAfterAFrame},
                      ImmediateCase{"ObjectInAnInnerSequenceAfterAFrame", &Hooked::onEnable, true, 1,
                                    Inside::InnerSequenceAfterAFrame}),
    [](const auto& info) { return std::string(info.param.name); });

// The end of the frame fetches queued objects ahead of their teardown; one freed meanwhile is skipped there too.
TEST_F(Lifetime, DestroyQueueOfManyWithOneFreedMeanwhile) {
    // Handles rather than raw pointers, since they are asked about after their objects are freed.
    std::vector<Ref<GameObject>> queued;
    for (int i = 0; i < 40; ++i) {
        queued.emplace_back(rt.Scene().Add<Hooked>("Queued" + std::to_string(i))->GetGameObject());
        engine::Destroy(queued.back().Get());
    }
    // One from the middle of the queue and the very last one, both freed while their requests
    // still wait for the end of the frame.
    engine::DestroyImmediate(queued[20].Get());
    engine::DestroyImmediate(queued[39].Get());
    rt.Frame();
    for (const auto& r : queued) EXPECT_FALSE(r.IsValid());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Queued5.OnDestroy"), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootCount(), 0);
}

// The hooked `child` is the grandchild, two levels down. Its OnDisable frees the root of the tree
// that SetActive is still walking, with Second not yet destroyed.
TEST_F(Lifetime, ParentDestroyedAtOnceInAChildsOnDisable) {
    Hooked* child = rt.Scene().Add<Hooked>("Parent/Child/Grandchild");
    GameObject* parent = rt.Scene().Object("Parent");
    Ref<GameObject> parentRef(parent);
    rt.Scene().Add<Hooked>("Parent/Second");
    child->onDisable = [parent](Hooked&) { engine::DestroyImmediate(parent); };
    parent->SetActive(false);
    // Checked before any frame runs: the parent is gone by the time SetActive returns.
    EXPECT_FALSE(parentRef.IsValid());
    EXPECT_TRUE(Called("Second.OnDestroy")) << "the rest of the tree is told before it goes";
    rt.Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootCount(), 0);
}

TEST_F(Lifetime, AddComponentDestroyedByItsOwnAwakeReturnsNull) {
    GameObject* go = rt.Scene().Object("Host");
    struct SelfDestroying : MonoBehaviour {
        void Awake() override { engine::DestroyImmediate(this); }
    };
    EXPECT_EQ(go->AddComponent<SelfDestroying>(), nullptr);
    // The transform is what remains; the destroyed component leaves no empty place behind.
    EXPECT_EQ(go->GetComponentCount(), 1);
}

// AddComponent still returns a component here, but already marked. It never woke, so even
// OnDestroy is left out and the list stays empty.
TEST_F(Lifetime, ComponentAddedToADyingObjectGetsNoCallsAndGoesWithIt) {
    GameObject* go = rt.Scene().Object("Host");
    engine::Destroy(go);
    Ref<Hooked> late(go->AddComponent<Hooked>());
    EXPECT_TRUE(late->IsDestroyPending());
    rt.Frame();
    EXPECT_FALSE(late.IsValid());
    EXPECT_TRUE(calls.empty()) << ::testing::PrintToString(calls);
}

}  // namespace
