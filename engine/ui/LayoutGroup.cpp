/*
 * Gathers the children a layout group arranges, works out alignment offsets and writes positions
 * and sizes to the children. Derived groups supply the totals and call `SetChildAlongAxis`, which
 * remembers its last result per child and axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::Self() const { return dynamic_cast<RectTransform*>(GetTransform()); }

// Rebuilds the child list, so it has to run before the steps that read `RectChildren`.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    Transform* t = GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i) {
        auto* c = dynamic_cast<RectTransform*>(t->GetChild(i));
        if (!c || !c->GetGameObject()->IsActiveInHierarchy() || LayoutUtility::IsIgnored(c)) continue;
        rectChildren_.push_back(c);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    // The anchors form rows of three: value 5 gives 5 % 3 = 2, so 1.0 (right), and 5 / 3 = 1, so
    // 0.5 (middle).
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    Rect r = Self() ? Self()->GetRect() : Rect{};
    float available = axis == 0 ? r.width : r.height;
    // With width 100, padding 10 on each side and 40 required, the surplus is 40; centred, the
    // start is 10 + 20 = 30.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scale) {
    if (!child) return;
    Applied& a = applied_[Ref<RectTransform>(child)];
    float s = size >= 0.0f ? size : (axis == 0 ? child->GetSizeDelta().x : child->GetSizeDelta().y);
    // Compares with the last written result, not the child's current place.
    if (a.has[axis] && a.pos[axis] == pos && a.size[axis] == s) return;
    a.has[axis] = true;
    a.pos[axis] = pos;
    a.size[axis] = s;
    Vector2 anchor = child->GetAnchorMin();
    anchor[axis] = axis == 0 ? 0.0f : 1.0f;
    Vector2 amax = child->GetAnchorMax();
    amax[axis] = anchor[axis];
    child->SetAnchorMin(anchor);
    child->SetAnchorMax(amax);
    Vector2 sd = child->GetSizeDelta();
    sd[axis] = s;
    child->SetSizeDelta(sd);
    Vector2 ap = child->GetAnchoredPosition();
    Vector2 pivot = child->GetPivot();
    // Y points up, hence the negation. For pos 10, size 20, pivot 0.5 and scale 1, x is 20 and y
    // is -20.
    ap[axis] = axis == 0 ? pos + s * pivot.x * scale : -pos - s * (1.0f - pivot.y) * scale;
    child->SetAnchoredPosition(ap);
}

// Widths are applied before heights are calculated, so heights may depend on them.
void LayoutGroup::ForceLayout() {
    CalculateLayoutInputHorizontal();
    SetLayoutHorizontal();
    CalculateLayoutInputVertical();
    SetLayoutVertical();
}

}  // namespace engine
