/*
 * Lays out children along the vertical axis by forwarding each layout step to the shared base
 * code, with axis 0 for horizontal, 1 for vertical, and the same true flag each time.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Reflect(Reflector<VerticalLayoutGroup>& r) { r.Base<HorizontalOrVerticalLayoutGroup>(); }

    void CalculateLayoutInputHorizontal() override {
        // Calls LayoutGroup's version before CalcAlongAxis; the vertical step has no such call, so
        // horizontal must run first.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine
