#pragma once
// Internal state of a Runtime; included only by engine/core sources.

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Sequence.h"

#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

struct InvokeEntry;

namespace detail {
// A component's scheduler entries (stopped and cancelled ones stay until the end-of-frame compaction).
struct OwnerWork {
    std::vector<struct SequenceTask*> tasks;
    std::vector<InvokeEntry*> invokes;
};

struct SequenceTask {
    uint64_t id = 0;
    Ref<MonoBehaviour> owner;
    OwnerWork* work = nullptr;  // the owner's list holding this entry; null once the owner is gone
    uint32_t epoch = 0;         // the owner's sequence epoch when started
    Sequence root;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    double due = 0;
    std::function<bool()> predicate;
    int setFrame = 0;
    uint64_t setPass = 0;
    bool running = false;
    bool cancelled = false;
    bool finished = false;
};
}  // namespace detail

struct SceneRecord {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool live = true;  // objects in it can be active (false for the holder of templates and staging)
    detail::SiblingList roots;

    std::vector<GameObject*> RootObjects() const {
        std::vector<GameObject*> out;
        out.reserve(roots.Size());
        for (Transform* t : roots) out.push_back(t->GetGameObject());
        return out;
    }
};

struct InvokeEntry {
    uint64_t id = 0;
    Ref<MonoBehaviour> owner;
    detail::OwnerWork* work = nullptr;  // as SequenceTask::work
    std::string name;
    double due = 0;
    float repeat = -1;
    uint64_t setPass = 0;
    bool cancelled = false;
};

struct DelayedDestroy {
    uint64_t id = 0;
    Ref<Object> target;
    double due = 0;
    uint64_t setPass = 0;
};

struct BuildScene {
    std::string name;
    std::string path;  // file, or empty for code-built scenes
    std::function<void(Scene)> build;
};

// One set of work lists per nesting level of a walk whose calls may start the same walk again; sets are kept for
// reuse. `Use` takes the set of the level it enters and leaves that level when it ends.
template <class T>
class PerLevel {
public:
    class Use {
    public:
        explicit Use(PerLevel& levels) : levels_(levels) {
            if (levels.sets_.size() <= levels.depth_) levels.sets_.push_back(std::make_unique<T>());
            set_ = levels.sets_[levels.depth_++].get();
        }
        ~Use() { --levels_.depth_; }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        T& operator*() const { return *set_; }

    private:
        PerLevel& levels_;
        T* set_;
    };

private:
    std::vector<std::unique_ptr<T>> sets_;
    size_t depth_ = 0;
};

struct RuntimeState {
    RuntimeSettings settings;
    TypeRegistry types;

    // clocks
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0, fixedAccumulator = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    int frameCount = 0;
    bool inFixedStep = false;

    // objects and scenes
    // Every game object of this runtime, owned here; each knows its position (GameObject::registryIndex_).
    std::vector<GameObject*> objects;
    std::map<int, SceneRecord> scenes;
    int nextSceneHandle = 1;
    int activeScene = 0;
    int dontDestroyScene = 0;
    int holderScene = 0;  // templates and objects being built; never active

    // frame lists (FixedUpdate, Update, LateUpdate) in creation order; null = removed, closed up once the holes
    // are a good part of the list (closing moves every later entry, and each knows its index)
    std::vector<MonoBehaviour*> lists[3];
    size_t listHoles[3] = {0, 0, 0};
    int listDepth = 0;
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<Component>> spareStart;  // the last pass's buffer, so the next list starts with room
    int activationSuspended = 0;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<Ref<Object>> spareDestroyQueue;  // as spareStart
    uint64_t teardownPasses = 0;
    // Work lists of Teardown, one set per nesting level (a call inside a teardown may start another).
    struct TeardownScratch {
        std::vector<Ref<GameObject>> told, batch;
        std::vector<GameObject*> stack, order;
        std::vector<Ref<Component>> comps;
    };
    PerLevel<TeardownScratch> teardownScratch;
    // Work lists of RefreshActive, one set per nesting level (its calls may change the active state again).
    struct ActivationScratch {
        struct Visit {
            Ref<GameObject> object;
            const Transform* parent;  // the parent that queued it; null for the top
            const Transform* ahead;   // its transform when queued: only fetched ahead, never read through
        };
        std::vector<Visit> stack;
        std::vector<Ref<Component>> comps;
    };
    PerLevel<ActivationScratch> activationScratch;

    // scheduler: entries in start order; each owner also lists its own (Component::work_)
    uint64_t nextId = 1;
    uint64_t passCounter = 0;
    std::vector<std::unique_ptr<detail::SequenceTask>> tasks;
    int taskDepth = 0;
    std::vector<std::unique_ptr<InvokeEntry>> invokes;
    int invokeDepth = 0;
    std::vector<DelayedDestroy> delayedDestroys;

    // services in creation order
    std::vector<std::pair<std::type_index, std::unique_ptr<RuntimeService>>> services;

    // scene loading
    std::vector<BuildScene> buildScenes;
    std::optional<int> pendingLoad;
    std::optional<std::string> pendingLoadName;
    Event<Scene> sceneLoaded;
    Event<std::string> sceneLoadFailed;

    // resources
    std::string resourcesRoot;
    std::map<std::string, GameObject*> templates;
    std::vector<std::string> templateStack;  // loads in progress, for cycle checks

    // application
    bool quitting = false;
    bool paused = false;
    bool focused = true;
    std::function<NetworkReachability()> reachability;

    SceneRecord* FindScene(int handle) {
        auto it = scenes.find(handle);
        return it == scenes.end() ? nullptr : &it->second;
    }
};

namespace detail {
// The runtime's internals, for engine/core sources only.
struct RuntimeAccess {
    static RuntimeState& State(Runtime& rt) { return rt.State(); }
    static GameObject* NewGameObject(Runtime& rt, std::string name, Transform* parent, int scene, bool activate) {
        return rt.NewGameObject(std::move(name), parent, scene, activate);
    }
    static void OnComponentAttached(Runtime& rt, Component* c) { rt.OnComponentAttached(c); }
    static void RefreshActive(Runtime& rt, GameObject* go) { rt.RefreshActive(go); }
    static void SetComponentEnabled(Runtime& rt, Component* c, bool enabled) { rt.SetComponentEnabled(c, enabled); }
    static void MarkDestroy(Runtime& rt, Object* o) { rt.MarkDestroy(o); }
    static void DestroyNow(Runtime& rt, Object* o) { rt.DestroyNow(o); }
    static void OnReparented(Runtime& rt, GameObject* go) { rt.OnReparented(go); }
    static void CallGuarded(Runtime& rt, Component* c, const char* what, FunctionRef<void()> fn) {
        rt.CallGuarded(c, what, fn);
    }
    static void CallMethod(Runtime& rt, Component* c, const std::string& name, const Value& arg) {
        rt.CallMethod(c, name, arg);
    }
    static void StopSequencesOf(Runtime& rt, const Component* c) { rt.StopSequencesOf(c); }
};
inline RuntimeState& CurrentState() { return RuntimeAccess::State(Runtime::Current()); }

void ForEachBehaviour(RuntimeState& s, const std::function<void(MonoBehaviour*)>& fn);
void MoveToScene(GameObject* go, int handle);
void DetachFromScene(GameObject* go);
void SetSceneRecursive(GameObject* go, int handle);
// Scheduler passes (Scheduler.cpp).
void ResumeSequences(Runtime& rt, WaitKind stage);  // NextFrame runs the frame pass (frames, times, predicates)
void RunInvokes(Runtime& rt);
void CompactScheduler(Runtime& rt);
// Stops the component's sequences and cancels its delayed calls for good (it is being freed).
void ForgetOwner(Component* c);
}  // namespace detail

}  // namespace engine
