#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Sequence.h"

#include <cstdint>
#include <string>

namespace engine {

class Collider2D;
class Runtime;

// Handle of a started sequence; StopCoroutine with a finished or foreign handle does nothing.
struct Coroutine {
    uint64_t id = 0;
    bool IsValid() const { return id != 0; }
};

namespace detail {
enum LifecycleHook : uint8_t {
    kHookFixedUpdate = 1,
    kHookUpdate = 2,
    kHookLateUpdate = 4,
    kHookStart = 8,
    // Trigger calls a class overrides: the physics area calls only those.
    kHookTriggerEnter = 16,
    kHookTriggerStay = 32,
    kHookTriggerExit = 64,
};
// Lifecycle calls a class leaves as the empty defaults (in its behaviour hooks and its component
// notifications alike): the runtime skips them. Zero, the default, skips nothing.
enum QuietCall : uint8_t { kQuietAwake = 1, kQuietEnable = 2, kQuietDisable = 4, kQuietDestroy = 8 };
struct LifecycleProbe;
}  // namespace detail

// A scripted component. The engine calls the protected hooks (see the frame order in Runtime.h); every call
// is wrapped, so an exception is logged with the object path and the frame goes on.
class MonoBehaviour : public Behaviour {
public:
    static void Reflect(Reflector<MonoBehaviour>&) {}
    MonoBehaviour() { behaviour_ = true; }

    // Runs the sequence at once up to its first wait. On an object inactive in the hierarchy it is dropped
    // with a warning. Sequences stop when the object leaves the active hierarchy or the component is destroyed.
    Coroutine StartCoroutine(Sequence sequence);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    // Calls the reflected method `name` after `seconds` of game time. Each call makes its own entry; the
    // entries keep running while the object is inactive and die with the component. A method returning a
    // Sequence is started on this component when due, as StartCoroutine would (so not while inactive).
    // SendMessage and BroadcastMessage start such methods the same way, with their argument.
    void Invoke(const std::string& name, float seconds);
    // First call after `time`, then every `repeatRate` seconds (a rate <= 0 makes it a single call).
    void InvokeRepeating(const std::string& name, float time, float repeatRate);
    void CancelInvoke();
    // Cancels every pending entry of `name` on this component.
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Entry points for the physics area's trigger delivery and the runtime's application events; each call is
    // wrapped like the other lifecycle calls.
    static void DispatchTriggerEnter2D(MonoBehaviour* target, Collider2D* other);
    static void DispatchTriggerStay2D(MonoBehaviour* target, Collider2D* other);
    static void DispatchTriggerExit2D(MonoBehaviour* target, Collider2D* other);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}

private:
    friend class Runtime;
    friend struct detail::LifecycleProbe;
    int listIndex_[3] = {-1, -1, -1};  // places in the runtime's FixedUpdate, Update and LateUpdate lists
};

namespace detail {
// Which per-frame hooks a class overrides, so the frame only visits those. A hook redeclared in T or in any
// class between T and MonoBehaviour counts as overridden.
struct LifecycleProbe {
    // Whether T still has Base's empty `name` (not redeclared in T or any class between). A hook that cannot
    // be named from here (redeclared as protected) counts as redeclared.
#define ENGINE_KEEPS_DEFAULT(T, name, Base)                                                    \
    [] {                                                                                       \
        if constexpr (requires { &T::name; })                                                  \
            return std::is_same_v<decltype(&T::name), void (Base::*)()>;                       \
        else                                                                                   \
            return false;                                                                      \
    }()
    // The same for the trigger calls, which take the other collider.
#define ENGINE_KEEPS_TRIGGER_DEFAULT(T, name)                                                  \
    [] {                                                                                       \
        if constexpr (requires { &T::name; })                                                  \
            return std::is_same_v<decltype(&T::name), void (MonoBehaviour::*)(Collider2D*)>;   \
        else                                                                                   \
            return false;                                                                      \
    }()
    template <class T>
    static constexpr uint8_t Hooks() {
        uint8_t m = 0;
        if (!ENGINE_KEEPS_DEFAULT(T, FixedUpdate, MonoBehaviour)) m |= kHookFixedUpdate;
        if (!ENGINE_KEEPS_DEFAULT(T, Update, MonoBehaviour)) m |= kHookUpdate;
        if (!ENGINE_KEEPS_DEFAULT(T, LateUpdate, MonoBehaviour)) m |= kHookLateUpdate;
        if (!ENGINE_KEEPS_DEFAULT(T, Start, MonoBehaviour)) m |= kHookStart;
        if (!ENGINE_KEEPS_TRIGGER_DEFAULT(T, OnTriggerEnter2D)) m |= kHookTriggerEnter;
        if (!ENGINE_KEEPS_TRIGGER_DEFAULT(T, OnTriggerStay2D)) m |= kHookTriggerStay;
        if (!ENGINE_KEEPS_TRIGGER_DEFAULT(T, OnTriggerExit2D)) m |= kHookTriggerExit;
        return m;
    }
#undef ENGINE_KEEPS_TRIGGER_DEFAULT

    template <class T>
    static constexpr uint8_t Quiet() {
        uint8_t q = 0;
        constexpr bool behaviour = std::is_base_of_v<MonoBehaviour, T>;
        if constexpr (behaviour) {
            if (ENGINE_KEEPS_DEFAULT(T, Awake, MonoBehaviour)) q |= kQuietAwake;
        } else {
            q |= kQuietAwake;  // only behaviours are woken
        }
        bool enable = ENGINE_KEEPS_DEFAULT(T, OnComponentEnable, Component);
        bool disable = ENGINE_KEEPS_DEFAULT(T, OnComponentDisable, Component);
        bool destroy = ENGINE_KEEPS_DEFAULT(T, OnComponentDestroy, Component);
        if constexpr (behaviour) {
            enable = enable && ENGINE_KEEPS_DEFAULT(T, OnEnable, MonoBehaviour);
            disable = disable && ENGINE_KEEPS_DEFAULT(T, OnDisable, MonoBehaviour);
            destroy = destroy && ENGINE_KEEPS_DEFAULT(T, OnDestroy, MonoBehaviour);
        }
        if (enable) q |= kQuietEnable;
        if (disable) q |= kQuietDisable;
        if (destroy) q |= kQuietDestroy;
        return q;
    }
#undef ENGINE_KEEPS_DEFAULT
};
template <class T>
uint8_t QuietCalls() {
    return LifecycleProbe::Quiet<T>();
}
template <class T>
uint8_t LifecycleHooks() {
    if constexpr (std::is_base_of_v<MonoBehaviour, T>) {
        return LifecycleProbe::Hooks<T>();
    } else {
        return 0;
    }
}
}  // namespace detail

}  // namespace engine
