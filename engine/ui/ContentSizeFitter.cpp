/*
 * Resizes the fitter's rectangle along one axis, 0 for horizontal and 1 for vertical, to the size
 * LayoutUtility reports, leaving unconstrained axes untouched.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
