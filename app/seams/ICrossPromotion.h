#pragma once
#include "engine/core/Ref.h"

// What the question flow's example buttons use of the cross-promotion panel, which sits below them.
class ICrossPromotion {
public:
    virtual ~ICrossPromotion() = default;
    // The panel's title shown at once, the showing rules bypassed.
    virtual void TestCrossPromotion() = 0;

    static ICrossPromotion* Current() { return current_.Get(); }
    static void SetCurrent(ICrossPromotion* panel) { current_ = engine::Ref<ICrossPromotion>(panel); }

private:
    static inline engine::Ref<ICrossPromotion> current_;
};
