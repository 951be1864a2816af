#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

namespace Zib {

// Turns or rocks a background about its depth axis: the offset from the starting angle grows at
// rotationSpeed degrees a second and wraps by maxAngleTilt; with `flip` it changes direction at each
// wrap. Keeps moving while the game is paused (unscaled time at time scale 0).
class RotatingBackground : public engine::MonoBehaviour {
public:
    float rotationSpeed = 10.0f;
    bool flip = false;
    float maxAngleTilt = 360.0f;
    float angleTilt = 0.0f;
    bool isIncreasing = true;
    float initialAngle = 0.0f;

    static void Reflect(engine::Reflector<RotatingBackground>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("rotationSpeed", &RotatingBackground::rotationSpeed);
        r.Field("flip", &RotatingBackground::flip);
        r.Field("maxAngleTilt", &RotatingBackground::maxAngleTilt);
        r.Field("angleTilt", &RotatingBackground::angleTilt);
        r.Field("isIncreasing", &RotatingBackground::isIncreasing);
    }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Zib
