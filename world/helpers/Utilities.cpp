/*
 * Keeps one object alive across scene loads, destroying later rivals, and gives an object's direct
 * children a CanvasRenderer where they lack one.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasRenderer.h"
#include "world/helpers/AddComponent.h"
#include "world/helpers/DontDestroy.h"
#include "world/helpers/DontDestroyParent.h"

using namespace engine;

void DontDestroy::Awake() {
    DontDestroyOnLoad(GetGameObject());
    GameObject* first = instance.Get();
    // The first object to wake claims `instance`; a different one arriving later destroys itself
    // and leaves the claim untouched.
    if (first && first != GetGameObject()) {
        Destroy(GetGameObject());
        return;
    }
    instance = GetGameObject();
}

void DontDestroyParent::Awake() {
    GameObject* first = instance.Get();
    if (first && first != GetGameObject()) {
        Destroy(GetGameObject());
        return;
    }
    instance = GetGameObject();
    // The parent is what gets kept, so an object without a parent claims `instance` but is not
    // marked to survive a load.
    if (Transform* parent = GetTransform()->GetParent()) DontDestroyOnLoad(parent->GetGameObject());
}

void AddComponent::Start() {
    Transform* t = GetTransform();
    // Direct children only; deeper descendants are not visited.
    for (int i = 0; i < t->GetChildCount(); ++i) {
        GameObject* child = t->GetChild(i)->GetGameObject();
        if (!child->GetComponent<CanvasRenderer>()) child->AddComponent<CanvasRenderer>();
    }
}
