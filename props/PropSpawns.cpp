/*
 * Activates copies of a template and keeps a capped list of them, so props can hand out copies
 * without piling them up.
 */
#include "props/PropSpawns.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"

#include <algorithm>

using namespace engine;

GameObject* prop_spawn::CopyAtTemplate(GameObject* hidden, Transform* parent) {
    if (!hidden) return nullptr;
    Transform* t = hidden->GetTransform();
    GameObject* copy = Instantiate(hidden, t->GetPosition(), t->GetRotation(), parent);
    copy->SetActive(true);
    return copy;
}

void prop_spawn::AppendCapped(std::vector<Ref<GameObject>>& list, GameObject* copy, size_t cap) {
    // A copy waiting for destruction can still be reached through its Ref, hence the second test.
    std::erase_if(list, [](const Ref<GameObject>& r) { return !r.Get() || r.Get()->IsDestroyPending(); });
    if (copy) list.emplace_back(copy);
    while (list.size() > cap) {
        GameObject* oldest = list.front().Get();
        // With `cap` 0 even the new copy goes.
        list.erase(list.begin());
        if (oldest) Destroy(oldest);
    }
}
