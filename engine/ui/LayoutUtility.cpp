/*
 * Answers layout queries for a rectangle by polling the ILayoutElement and ILayoutIgnorer
 * components on its object, skipping disabled ones. The size queries share Combined, which lets
 * the highest priority win. A null rectangle measures 0 and counts as ignored.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// A component that is no Behaviour has no enabled switch, so it counts as enabled.
bool Enabled(const Component* c) {
    auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->IsActiveAndEnabled();
}

// Values 50 and 80 at priority 0 give 80; adding 20 at priority 1 gives 20, since a higher
// priority replaces even a larger value.
template <class Get>
float Combined(const RectTransform* rect, float fallback, Get get) {
    if (!rect) return 0.0f;
    float best = fallback;
    int priority = -1000000;
    for (ILayoutElement* e : rect->GetGameObject()->GetComponents<ILayoutElement>()) {
        if (!Enabled(dynamic_cast<const Component*>(e))) continue;
        float v = get(e);
        // Skipped before the priority is looked at, so an element without an opinion can't hide
        // lower-priority ones.
        if (v < 0.0f) continue;
        int p = e->GetLayoutPriority();
        if (p > priority) {
            priority = p;
            best = v;
        } else if (p == priority) {
            best = std::max(best, v);
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Combined(rect, 0.0f, [](ILayoutElement* e) { return e->GetMinWidth(); })
                     : Combined(rect, 0.0f, [](ILayoutElement* e) { return e->GetMinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? Combined(rect, 0.0f, [](ILayoutElement* e) { return e->GetPreferredWidth(); })
                           : Combined(rect, 0.0f, [](ILayoutElement* e) { return e->GetPreferredHeight(); });
    // Min and preferred may be won by different elements, so preferred can come out smaller
    // without this.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Combined(rect, 0.0f, [](ILayoutElement* e) { return e->GetFlexibleWidth(); })
                     : Combined(rect, 0.0f, [](ILayoutElement* e) { return e->GetFlexibleHeight(); });
}

bool LayoutUtility::IsIgnored(const RectTransform* rect) {
    if (!rect) return true;
    for (ILayoutIgnorer* i : rect->GetGameObject()->GetComponents<ILayoutIgnorer>()) {
        if (Enabled(dynamic_cast<const Component*>(i)) && i->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace engine
