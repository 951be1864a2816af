#pragma once

#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One listener bound in scene data: a method of a target component by its by-name table, with a
// fixed argument, or with the event's own argument when `m_UseEventArgument` is set.
struct PersistentCall {
    Ref<Object> m_Target;
    std::string m_MethodName;
    bool m_UseEventArgument = false;
    bool m_BoolArgument = false;
    int m_IntArgument = 0;
    float m_FloatArgument = 0.0f;
    std::string m_StringArgument;
    Ref<Object> m_ObjectArgument;  // an object or a component, for methods that take one
    std::string m_ArgumentType;  // "", "bool", "int", "float", "string", "object"

    static void Reflect(Reflector<PersistentCall>& r) {
        r.Field("m_Target", &PersistentCall::m_Target);
        r.Field("m_MethodName", &PersistentCall::m_MethodName);
        r.Field("m_UseEventArgument", &PersistentCall::m_UseEventArgument);
        r.Field("m_BoolArgument", &PersistentCall::m_BoolArgument);
        r.Field("m_IntArgument", &PersistentCall::m_IntArgument);
        r.Field("m_FloatArgument", &PersistentCall::m_FloatArgument);
        r.Field("m_StringArgument", &PersistentCall::m_StringArgument);
        r.Field("m_ObjectArgument", &PersistentCall::m_ObjectArgument);
        r.Field("m_ArgumentType", &PersistentCall::m_ArgumentType);
    }
    // Calls the method; a destroyed target or an unknown method does nothing (a warning names it).
    void Call(const Value& eventArgument) const;
};

namespace detail {
Value ToValue(bool v);
Value ToValue(int v);
Value ToValue(float v);
Value ToValue(const std::string& v);
template <class T>
Value ToValue(const T&) { return {}; }
void LogListenerException(const char* what);
}  // namespace detail

// Token of a listener added by code as a function; 0 is "none".
using ListenerToken = std::uint64_t;

// An event of the interface toolkit (a click, a value change). Scene-bound listeners (loaded with
// the scene) and code-added listeners live in two lists: RemoveAllListeners clears only the second.
// Invoke runs the scene-bound ones first, then the code-added ones in the order they were added,
// over a snapshot (a listener may add or remove listeners); each runs guarded, so an exception is
// logged and the rest still run. A member listener whose target is destroyed is skipped.
template <class... Args>
class ToolkitEvent {
public:
    std::vector<PersistentCall> m_PersistentCalls;

    static void Reflect(Reflector<ToolkitEvent>& r) { r.Field("m_PersistentCalls", &ToolkitEvent::m_PersistentCalls); }

    ListenerToken AddListener(std::function<void(Args...)> fn) {
        auto l = std::make_shared<Listener>();
        l->token = NextToken();
        l->fn = std::move(fn);
        listeners_.push_back(l);
        return l->token;
    }
    // Member listener; identity is (target, method), so the same pair can be removed later.
    template <class T>
    void AddListener(T* target, void (T::*method)(Args...)) {
        auto l = std::make_shared<Listener>();
        Ref<T> ref(target);
        l->alive = [ref] { return ref.IsValid(); };
        l->fn = [ref, method](Args... a) {
            if (T* t = ref.Get()) (t->*method)(a...);
        };
        l->identity = std::make_shared<MemberIdentity<T>>(ref, method);
        listeners_.push_back(l);
    }
    // Removes the listener added with this token; an unknown token does nothing.
    void RemoveListener(ListenerToken token) {
        std::erase_if(listeners_, [token](const auto& l) { return l->token == token && token != 0; });
    }
    // Removes every registration of (target, method); none is no error.
    template <class T>
    void RemoveListener(T* target, void (T::*method)(Args...)) {
        MemberIdentity<T> probe(Ref<T>(target), method);
        std::erase_if(listeners_, [&probe](const auto& l) { return l->identity && l->identity->Equals(probe); });
    }
    // Clears the code-added listeners; scene-bound ones stay.
    void RemoveAllListeners() { listeners_.clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(m_PersistentCalls.size()); }
    int GetListenerCount() const { return static_cast<int>(listeners_.size()); }
    // A scene-bound listener added by code (as the scene loader would).
    void AddPersistentListener(PersistentCall call) { m_PersistentCalls.push_back(std::move(call)); }

    void Invoke(Args... args) {
        std::vector<PersistentCall> persistent = m_PersistentCalls;
        for (const PersistentCall& p : persistent) {
            try {
                Value v;
                if constexpr (sizeof...(Args) == 1) v = detail::ToValue(args...);
                p.Call(v);
            } catch (const std::exception& ex) {
                detail::LogListenerException(ex.what());
            }
        }
        auto snapshot = listeners_;
        for (const auto& l : snapshot) {
            if (l->alive && !l->alive()) continue;
            try {
                if (l->fn) l->fn(args...);
            } catch (const std::exception& ex) {
                detail::LogListenerException(ex.what());
            } catch (...) {
                detail::LogListenerException("non-standard exception");
            }
        }
        std::erase_if(listeners_, [](const auto& l) { return l->alive && !l->alive(); });
    }

private:
    struct Identity {
        virtual ~Identity() = default;
        virtual bool Equals(const Identity& other) const = 0;
    };
    template <class T>
    struct MemberIdentity : Identity {
        MemberIdentity(Ref<T> t, void (T::*m)(Args...)) : target(t), method(m) {}
        bool Equals(const Identity& other) const override {
            auto* o = dynamic_cast<const MemberIdentity<T>*>(&other);
            return o && o->target == target && o->method == method;
        }
        Ref<T> target;
        void (T::*method)(Args...);
    };
    struct Listener {
        ListenerToken token = 0;
        std::function<void(Args...)> fn;
        std::function<bool()> alive;
        std::shared_ptr<Identity> identity;
    };
    static ListenerToken NextToken() {
        static ListenerToken next = 0;
        return ++next;
    }
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
