#pragma once

#include "engine/core/GameObject.h"

namespace engine {

// Deep copy of `original` and its subtree with every reflected field; references into the copied subtree point
// at the copies, others are kept. The copy is named original + "(Clone)" and keeps original's local values
// under `parent` (the active scene's root when null). Awake/OnEnable of an active copy run before this returns.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
// Same, placed at a world position and rotation before its Awake/OnEnable run.
GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

namespace detail {
Component* CloneAndFind(Component* original, Transform* parent, const Vector3* position, const Quaternion* rotation);
}

// Copies the component's object; returns the copy's matching component.
template <class T>
T* Instantiate(T* original, Transform* parent = nullptr) {
    return static_cast<T*>(detail::CloneAndFind(original, parent, nullptr, nullptr));
}
template <class T>
T* Instantiate(T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    return static_cast<T*>(detail::CloneAndFind(original, parent, &position, &rotation));
}

}  // namespace engine
