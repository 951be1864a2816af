#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <functional>
#include <string>

namespace engine::testing {

// Builds fixture objects in the active scene by slash path; missing parents are made on the way.
class SceneBuilder {
public:
    // The object at `path`, made (active) when absent.
    engine::GameObject* Object(const std::string& path);
    // A T added to the object at `path`; Awake/OnEnable run at once.
    template <class T>
    T* Add(const std::string& path) {
        return Object(path)->AddComponent<T>();
    }
    // A T whose fields `configure` sets before Awake/OnEnable run.
    template <class T>
    T* Add(const std::string& path, const std::function<void(T&)>& configure) {
        return AddTo<T>(Object(path), configure);
    }
    // The same on a given object. Null when its own calls destroyed it at once.
    template <class T>
    T* AddTo(engine::GameObject* go, const std::function<void(T&)>& configure) {
        engine::Runtime& rt = engine::Runtime::Current();
        rt.SuspendActivation(true);
        T* t = go->AddComponent<T>();
        rt.SuspendActivation(false);
        engine::Ref<T> ref(t);
        if (configure) configure(*t);
        rt.ActivateIfLive(ref.Get());
        return ref.Get();
    }
    // An inactive object at `path` (made when absent).
    engine::GameObject* Inactive(const std::string& path);
};

}  // namespace engine::testing
