#pragma once

#include "questions/screens/MascotAnimationHandler.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// Puts the shared mascot animator back to its mascot's idle whenever this object is enabled.
class ResetAnimatorHandler : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<ResetAnimatorHandler>& r) { r.Base<engine::MonoBehaviour>(); }

protected:
    void OnEnable() override { MascotAnimationHandler::ResetAnimator(); }
};
