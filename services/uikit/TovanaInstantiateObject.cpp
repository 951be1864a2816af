/*
 * Destroys lists of cloned objects, leaving the lists themselves unchanged.
 */
#include "services/uikit/TovanaInstantiateObject.h"

using namespace engine;

void TovanaInstantiateObject::DestroyClonesObject(const std::vector<Ref<GameObject>>& clones) {
    // The explicit span selects the other overload; passing the vector itself would call this one
    // again without end.
    DestroyClonesObject(std::span<const Ref<GameObject>>(clones));
}

void TovanaInstantiateObject::DestroyClonesObject(std::span<const Ref<GameObject>> clones) {
    for (const Ref<GameObject>& clone : clones)
        if (GameObject* go = clone.Get()) Destroy(go);
}

TovanaInstantiateObject* TovanaInstantiateObject::GetInstance() { return instance.IsValid() ? nullptr : this; }
