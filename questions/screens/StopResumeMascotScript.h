#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// Placed on a screen that covers the older home screen: 1 s after it is enabled, the older home screen's
// per-frame work (its mascot's boredom among it) is switched off.
class StopResumeMascotScript : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<StopResumeMascotScript>& r);
    void StopHomeScreen();

protected:
    void OnEnable() override;
};
