#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

#include <span>
#include <type_traits>
#include <vector>

// Clones templates under a parent and destroys lists of clones.
class TovanaInstantiateObject : public engine::MonoBehaviour {
public:
    // Stays empty: nothing sets it.
    static inline engine::Ref<TovanaInstantiateObject> instance;

    static void Reflect(engine::Reflector<TovanaInstantiateObject>& r) { r.Base<engine::MonoBehaviour>(); }

    // For a scene object: a copy of `source` under `parentTransform`, active; any other type (or no
    // source) gives null.
    template <class T>
    static T* Clone(T* source, engine::Transform* parentTransform);
    // Destroys every object of the list (entries already gone are skipped).
    static void DestroyClonesObject(const std::vector<engine::Ref<engine::GameObject>>& clones);
    static void DestroyClonesObject(std::span<const engine::Ref<engine::GameObject>> clones);
    // This component while `instance` is empty, else null.
    TovanaInstantiateObject* GetInstance();

    static void ResetStatics() { instance = nullptr; }
};

template <class T>
T* TovanaInstantiateObject::Clone(T* source, engine::Transform* parentTransform) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        if (!source) return nullptr;
        engine::GameObject* copy = engine::Instantiate(source, parentTransform);
        if (copy && !copy->IsActiveSelf()) copy->SetActive(true);
        return copy;
    } else {
        (void)source;
        (void)parentTransform;
        return nullptr;
    }
}
