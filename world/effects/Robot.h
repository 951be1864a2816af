#pragma once

// STUB: the helper robot; comes with the robot work. Until then no robot exists, so FloorChange finds none.

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "world/core/GravityObject.h"

class Robot : public GravityObject {
public:
    static inline engine::Ref<Robot> m_Instance;

    static void Reflect(engine::Reflector<Robot>& r) { r.Base<GravityObject>(); }

    // Resets the robot to idle at the start of every floor ride; does nothing until the robot is built.
    static void FloorChange() {}
};
