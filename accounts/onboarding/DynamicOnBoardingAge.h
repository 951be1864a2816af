#pragma once
#include "accounts/onboarding/DynamicOnBoardingPanels.h"

// A panel with the age wheel's marks of its own; no behaviour beyond the base.
class DynamicOnBoardingAge : public DynamicOnBoardingPanels {
public:
    engine::Ref<engine::GameObject> Selector1, Selector2, Selector3;
    engine::Ref<engine::Button> continueAge;
    engine::Ref<engine::Text> ageContainer;

    static void Reflect(engine::Reflector<DynamicOnBoardingAge>& r) {
        r.Base<DynamicOnBoardingPanels>();
        r.Field("Selector1", &DynamicOnBoardingAge::Selector1);
        r.Field("Selector2", &DynamicOnBoardingAge::Selector2);
        r.Field("Selector3", &DynamicOnBoardingAge::Selector3);
        r.Field("continueAge", &DynamicOnBoardingAge::continueAge);
        r.Field("ageContainer", &DynamicOnBoardingAge::ageContainer);
    }
};
