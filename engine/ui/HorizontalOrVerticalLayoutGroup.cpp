/*
 * Measures and places children in one line, for rows and columns alike. Each call handles one
 * axis, 0 for x and 1 for y, and works either along the line, where child sizes add up, or across
 * it, where the largest child decides. CalcAlongAxis stores the group's totals, and
 * SetChildrenAlongAxis reads them back along the line to share out the real size, so an axis must
 * be measured before it is placed.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    // An uncontrolled child's size delta serves as both minimum and preferred, so its slot has no
    // range to shrink in.
    if (!controlSize) {
        min = axis == 0 ? child->GetSizeDelta().x : child->GetSizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot can grow although their own size is not
    // set.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True across the line: a row on axis 1 or a column on axis 0.
    bool alongOther = isVertical != (axis == 1);
    const auto& children = RectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        float scale = useScale ? (axis == 0 ? child->GetLocalScale().x : child->GetLocalScale().y) : 1.0f;
        if (alongOther) {
            totalMin = std::max(min * scale + combinedPadding, totalMin);
            totalPreferred = std::max(preferred * scale + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min * scale + spacing_;
            totalPreferred += preferred * scale + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after each child, so the last one comes off. Widths 50 and 30 with
    // spacing 10 and padding 20 give 20 + 60 + 40 - 10 = 110.
    if (!alongOther && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect r = Self() ? Self()->GetRect() : Rect{};
    float size = axis == 0 ? r.width : r.height;
    bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOther = isVertical != (axis == 1);
    // A copy, so that reversing leaves the group's own list in order.
    std::vector<RectTransform*> children = RectChildren();
    if (reverseArrangement_ && !alongOther) std::reverse(children.begin(), children.end());
    auto scaleOf = [&](RectTransform* c) { return useScale ? (axis == 0 ? c->GetLocalScale().x : c->GetLocalScale().y) : 1.0f; };
    if (alongOther) {
        float inner = size - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, control, expand, min, preferred, flexible);
            float scale = scaleOf(child);
            // A child with flexible size may fill the inner space, others stop at preferred: with
            // inner 80, minimum 20 and preferred 50 the result is 80 or 50.
            float required = std::clamp(inner, min, flexible > 0.0f ? size : preferred);
            float start = GetStartOffset(axis, required * scale);
            if (control) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                float own = axis == 0 ? child->GetSizeDelta().x : child->GetSizeDelta().y;
                // The slack in the slot is split by alignment: slot 80, own size 50 and alignment
                // 0.5 shift the child by 15.
                SetChildAlongAxis(child, axis, start + (required - own) * alignment, -1.0f, scale);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float itemFlexibleMultiplier = 0.0f;
    float totalPreferred = axis == 0 ? GetPreferredWidth() : GetPreferredHeight();
    float totalMin = axis == 0 ? GetMinWidth() : GetMinHeight();
    float totalFlexible = axis == 0 ? GetFlexibleWidth() : GetFlexibleHeight();
    float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f) {
            // No child takes the surplus, so the children are aligned as one block. The total
            // includes padding, which is removed to get the block's own size.
            pos = GetStartOffset(axis, totalPreferred - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical()));
        } else {
            // Room per unit of flexible size: a surplus of 60 over a total of 3 gives 20.
            itemFlexibleMultiplier = surplus / totalFlexible;
        }
    }
    float minMaxLerp = 0.0f;
    // Runs from 0 at the minimum to 1 at the preferred size: totals 100 and 200 with size 150 give
    // 0.5. Equal totals would divide by zero and keep 0.
    if (totalMin != totalPreferred) minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        float scale = scaleOf(child);
        // A child with minimum 20 and preferred 40 gets 30 at 0.5. The flexible part is zero
        // unless the group exceeds its preferred size.
        float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            float own = axis == 0 ? child->GetSizeDelta().x : child->GetSizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment, -1.0f, scale);
        }
        // Advances by the slot, not by the child's own size, so neighbours stay clear of the
        // alignment shift.
        pos += childSize * scale + spacing_;
    }
}

}  // namespace engine
