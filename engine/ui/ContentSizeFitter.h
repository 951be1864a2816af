/*
 * Declares a component that fits its own rectangle to its content, with an independent mode per
 * axis; both layout callbacks lead to Fit and differ only in the axis index they pass.
 */
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to its layout's min or preferred size along each fitted axis.
class ContentSizeFitter : public MonoBehaviour, public ILayoutController {
public:
    static void Reflect(Reflector<ContentSizeFitter>& r) {
        r.Base<MonoBehaviour>();
        r.Field("m_HorizontalFit", &ContentSizeFitter::horizontalFit_);
        r.Field("m_VerticalFit", &ContentSizeFitter::verticalFit_);
    }

    FitMode GetHorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode m) { horizontalFit_ = m; }
    FitMode GetVerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode m) { verticalFit_ = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
    // Both axes start unconstrained, so a newly added fitter changes no size until a mode is set.
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
