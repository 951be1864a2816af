/*
 * Declares the layout code and settings that row and column groups share. A subclass passes the
 * axis and its direction to CalcAlongAxis to measure, then to SetChildrenAlongAxis to place. Both
 * take each child's figures from GetChildSizes, so measuring and placing follow the same rules.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places children in a row (horizontal) or a column, `spacing` apart inside the padding. With
// control of a child's size the group sets it from the child's min/preferred/flexible sizes;
// force-expand gives every child a share of the spare room (as flexible size 1 at least).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Reflect(Reflector<HorizontalOrVerticalLayoutGroup>& r) {
        r.Base<LayoutGroup>();
        r.Field("m_Spacing", &HorizontalOrVerticalLayoutGroup::spacing_);
        r.Field("m_ChildForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth_);
        r.Field("m_ChildForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight_);
        r.Field("m_ChildControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth_);
        r.Field("m_ChildControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight_);
        r.Field("m_ChildScaleWidth", &HorizontalOrVerticalLayoutGroup::childScaleWidth_);
        r.Field("m_ChildScaleHeight", &HorizontalOrVerticalLayoutGroup::childScaleHeight_);
        r.Field("m_ReverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement_);
    }

    float GetSpacing() const { return spacing_; }
    // There is no equality test, so storing the same value still marks the layout dirty; the
    // setters below do likewise.
    void SetSpacing(float s) { spacing_ = s; SetDirty(); }
    bool GetChildForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool v) { childForceExpandWidth_ = v; SetDirty(); }
    bool GetChildForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool v) { childForceExpandHeight_ = v; SetDirty(); }
    bool GetChildControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool v) { childControlWidth_ = v; SetDirty(); }
    bool GetChildControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool v) { childControlHeight_ = v; SetDirty(); }
    bool GetChildScaleWidth() const { return childScaleWidth_; }
    void SetChildScaleWidth(bool v) { childScaleWidth_ = v; SetDirty(); }
    bool GetChildScaleHeight() const { return childScaleHeight_; }
    void SetChildScaleHeight(bool v) { childScaleHeight_ = v; SetDirty(); }
    bool GetReverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool v) { reverseArrangement_ = v; SetDirty(); }

protected:
    // `isVertical` is the direction of the line and `axis` the dimension handled by this call; a
    // row therefore needs both axes with the same flag.
    void CalcAlongAxis(int axis, bool isVertical);
    // Along the line this relies on the totals that CalcAlongAxis stored for the same axis.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    // The sizes come back unscaled; callers multiply by the child's scale themselves.
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;

    // Not clamped: a negative value pulls neighbours over each other.
    float spacing_ = 0.0f;
    // With this on, each child's flexible size is at least 1, so children without one of their own
    // share spare room equally.
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    // When on, the child's local scale multiplies its size in the totals and in the step to the
    // next child; when off, the scale counts as 1.
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    // Affects placing along the line only; measuring gives the same totals in either order.
    bool reverseArrangement_ = false;
};

}  // namespace engine
