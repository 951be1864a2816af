#pragma once

#include "world/core/GravityObject.h"

// A tethered object dropped on the ground beyond 0.8 of its radius slides back to 0.8 of it.
class WiredObject : public GravityObject {
public:
    static void Reflect(engine::Reflector<WiredObject>& r) { r.Base<GravityObject>(); }
    void ActionUp(engine::Vector3 mousePosition) override;
};
