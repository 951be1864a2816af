#pragma once
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Base of the client's components: one instance per concrete type, added by the root controller.
template <class T>
class MonoInterface : public engine::MonoBehaviour {
public:
    // Adds a new T to the caller's object when there is none yet or the held one was destroyed;
    // otherwise does nothing. A null caller adds nothing.
    static void CreateInstance(engine::Component* caller);
    // The instance made by CreateInstance, or null before it ran or after its destruction. A T placed
    // by other means is not found.
    static T* GetInstance() { return _instance.Get(); }
    // True when the device reports any network reachability.
    bool CheckConnection() const {
        return engine::Application::GetInternetReachability() != engine::NetworkReachability::NotReachable;
    }
    // Forgets the instance (tests).
    static void ResetStatics() { _instance = engine::Ref<T>(); }

protected:
    static inline engine::Ref<T> _instance;
};

template <class T>
void MonoInterface<T>::CreateInstance(engine::Component* caller) {
    if (_instance.Get()) return;
    if (!caller || !caller->GetGameObject()) {
        engine::Debug::LogError("CreateInstance without a caller");
        return;
    }
    _instance = engine::Ref<T>(caller->GetGameObject()->template AddComponent<T>());
}
