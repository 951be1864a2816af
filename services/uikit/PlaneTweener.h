#pragma once

#include "services/uikit/TweenMe.h"

// A TweenMe for panels that disappear when they close: the close hides the object before its callback,
// and callbacks arriving after this component was destroyed are guarded. No automatic close.
class PlaneTweener : public TweenMe {
public:
    static void Reflect(engine::Reflector<PlaneTweener>& r);

    using TweenMe::Close;
    using TweenMe::Show;
    // onComplete runs only while this component still exists.
    void Show(std::function<void()> onComplete) override;
    // On completion: deactivates the object (while this component and its object exist), then onClose.
    void Close(std::function<void()> onClose) override;

protected:
    // Shows when showOnEnable; DisabledAnimation is not honoured.
    void OnEnable() override;
};
