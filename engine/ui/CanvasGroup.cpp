/*
 * Walks from an object up through its transform parents and folds the enabled groups met on the
 * way into one opacity or one interaction answer.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1.0f;
    for (const Transform* t = go ? go->GetTransform() : nullptr; t; t = t->GetParent()) {
        bool stop = false;
        for (CanvasGroup* g : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!g->IsEnabled()) continue;
            a *= g->GetAlpha();
            if (g->GetIgnoreParentGroups()) stop = true;
        }
        // Tested after the inner loop, so groups sharing this object all count before the walk
        // ends: two alphas of 0.5 give 0.25 even if the first ignores its parents.
        if (stop) break;
    }
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    for (const Transform* t = go ? go->GetTransform() : nullptr; t; t = t->GetParent()) {
        bool stop = false;
        for (CanvasGroup* g : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!g->IsEnabled()) continue;
            if (!g->IsInteractable()) return false;
            if (g->GetIgnoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace engine
