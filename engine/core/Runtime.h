#pragma once

#include "engine/core/Application.h"
#include "engine/core/FunctionRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;
class MonoBehaviour;
class Transform;
struct RuntimeState;
namespace detail {
struct RuntimeAccess;
}
namespace testing {
class SceneBuilder;
}

// Where a service is called in the frame (see Runtime::Frame).
enum class FrameStage {
    Input,
    FixedStep,  // after FixedUpdate, per fixed step
    PointerEvents,
    Network,
    Tweens,
    Animation,
    LateFrame,  // after LateUpdate, before the end of the frame
};

// A per-runtime subsystem (physics, input, UI events, net, tweens, animator, audio...), made on first use.
class RuntimeService {
public:
    virtual ~RuntimeService() = default;
    virtual void OnStage(FrameStage) {}
};

struct RuntimeSettings {
    int screenWidth = 2340;
    int screenHeight = 1080;
    float screenDpi = 420.0f;
    std::string persistentDataPath = "data";
    std::string platformName = "Android";
    std::string assetRoot = "assets";   // manifests, scenes/ and resources/ below it
    std::string version = "1.0.0";
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // longer frames are cut to this for game time
    int targetFrameRate = -1;
    bool registerCoreTypes = true;
};

// The engine instance: objects, scenes, clocks, scheduler and services. Runtimes nest; Current() is the most
// recently made one still alive (a default one is made on first use when none exists).
//
// One frame (Frame):
//  1. services: Input
//  2. fixed steps (as many as game time needs): FixedUpdate, services FixedStep, WaitForFixedUpdate sequences
//  3. services: PointerEvents; Start of components not started yet; Update in creation order
//  4. services: Network; sequences waiting for a frame, a time or a predicate; due delayed calls and delayed
//     destroys; services: Tweens, Animation
//  5. LateUpdate; services: LateFrame
//  6. end of frame: WaitForEndOfFrame sequences, deferred destroys, a pending scene load
// Work added during a pass (a new sequence wait, a new delayed call) never runs in that same pass.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // Runs one frame in which `realSeconds` of real time passed.
    void Frame(float realSeconds);
    // Moves only the real clock (realtimeSinceStartup).
    void AdvanceRealtime(float seconds);

    template <class S>
    S& Service() {
        if (RuntimeService* s = FindService(typeid(S))) return static_cast<S&>(*s);
        auto owned = std::make_unique<S>();
        S& ref = *owned;
        AddService(typeid(S), std::move(owned));
        return ref;
    }
    template <class S>
    S* FindService() {
        return static_cast<S*>(FindService(typeid(S)));
    }

    TypeRegistry& Types();
    RuntimeSettings& Settings();
    // Game objects alive now in every scene, loaded templates included (leak checks in tests).
    int GetObjectCount() const;
    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    void Quit();
    bool IsQuitting() const;

private:
    // The object model's internals: engine/core reaches them through detail::RuntimeAccess (RuntimeState.h,
    // which no other layer includes); the test scene builder holds activation back while it sets fields.
    friend struct detail::RuntimeAccess;
    friend class testing::SceneBuilder;

    RuntimeState& State() { return *s_; }
    GameObject* NewGameObject(std::string name, Transform* parent, int sceneHandle, bool activate);
    void OnComponentAttached(Component* c);
    // While suspended, components added to active objects wait for ActivateIfLive (fixtures set fields first).
    void SuspendActivation(bool suspend);
    void ActivateIfLive(Component* c);
    void RefreshActive(GameObject* go);
    void SetComponentEnabled(Component* c, bool enabled);
    void MarkDestroy(Object* o);
    void DestroyNow(Object* o);
    // After a reparent: an object moved under a dying one dies with it; a dying one moved away still dies.
    void OnReparented(GameObject* go);
    void CallGuarded(Component* c, const char* what, detail::FunctionRef<void()> fn);
    void CallMethod(Component* c, const std::string& name, const Value& arg);
    void StopSequencesOf(const Component* c);

    RuntimeService* FindService(std::type_index t);
    void AddService(std::type_index t, std::unique_ptr<RuntimeService> s);
    void RunStage(FrameStage stage);
    void FixedStep();
    void RunStarts();
    void RunUpdates(int list);
    template <int K>
    void RunList();
    void Report(Component* c, const TypeInfo* type, const char* what, const char* message);
    void EndOfFrame();
    void ProcessDestroyQueue();
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void MarkComponent(Component* c);
    void Teardown(Object* o, bool callbacks);
    void CallOnDestroy(Component* c);
    void ReleaseComponent(Component* c);
    void RemoveFromLists(Component* c);
    void LoadPendingScene();

    std::unique_ptr<RuntimeState> s_;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
