/*
 * Runs the shared line layout as a row by passing false for `isVertical` on both axes, 0 for width
 * and 1 for height.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Reflect(Reflector<HorizontalLayoutGroup>& r) { r.Base<HorizontalOrVerticalLayoutGroup>(); }

    void CalculateLayoutInputHorizontal() override {
        // Must come first, as the base step precedes every use of RectChildren.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace engine
