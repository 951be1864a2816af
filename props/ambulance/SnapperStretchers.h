#pragma once

#include "engine/core/Ref.h"
#include "world/characters/SnapperHolder.h"

class CarSlidingDoor;

// The place of the hospital's wheeled stretchers in the car: offered only while the side door is open.
class SnapperStretchers : public SnapperHolder {
public:
    engine::Ref<CarSlidingDoor> m_Door;

    static void Reflect(engine::Reflector<SnapperStretchers>& r);

    void OnOverlapEnter(engine::Collider2D* c) override;
};
