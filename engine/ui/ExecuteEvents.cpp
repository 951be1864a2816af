/*
 * Supports the event delivery templates: they take a snapshot of an object's components, filter it
 * with Usable and run handlers through Guard, so one that throws does not stop the rest.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"

#include <exception>

namespace engine {

bool ExecuteEvents::Usable(const void* component, GameObject* go) {
    auto* c = static_cast<const Component*>(component);
    if (!go->IsActiveInHierarchy()) return false;
    // Only a Behaviour can be disabled; other components pass once the object is active.
    if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->IsEnabled();
    return true;
}

void ExecuteEvents::Guard(GameObject* go, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& ex) {
        Debug::LogError("Exception in pointer handler on " + go->GetPath() + ": " + ex.what());
    } catch (...) {
        Debug::LogError("Exception in pointer handler on " + go->GetPath());
    }
}

std::vector<Component*> ExecuteEvents::Snapshot(GameObject* go) { return go->GetAllComponents(); }

}  // namespace engine
