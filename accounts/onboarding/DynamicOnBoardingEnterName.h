#pragma once
#include "accounts/onboarding/DynamicOnBoardingPanels.h"

// A panel without behaviour beyond the base.
class DynamicOnBoardingEnterName : public DynamicOnBoardingPanels {
public:
    static void Reflect(engine::Reflector<DynamicOnBoardingEnterName>& r) { r.Base<DynamicOnBoardingPanels>(); }
};
