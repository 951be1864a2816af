#pragma once

#include "world/core/GravityObject.h"

// The yoga ball: bounces when it falls from 1.3 or higher, eases down from lower.
class YogaBall : public GravityObject {
public:
    static constexpr float kBounceHeight = 1.3f;

    static void Reflect(engine::Reflector<YogaBall>& r);

    void ApplyGravity(bool withsound) override;
};
