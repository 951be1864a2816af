#pragma once

#include "world/core/InteractableObject.h"

// A ride-on toy (a skateboard): released with a rider in its slot, the glide gives the rider its riding pose
// and a trail while it lasts.
class SkateRide : public InteractableObject {
public:
    static void Reflect(engine::Reflector<SkateRide>& r) { r.Base<InteractableObject>(); }

    void ActionUp(engine::Vector3 mousePosition) override;
};
