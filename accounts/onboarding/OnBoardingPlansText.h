/*
 * Exposes one text reference by name through reflection, so that other code can reach a plan
 * line's text component.
 */
#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A plan line's text holder.
class OnBoardingPlansText : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> plansText;
    static void Reflect(engine::Reflector<OnBoardingPlansText>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("plansText", &OnBoardingPlansText::plansText);
    }
};
