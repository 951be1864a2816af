#pragma once

#include "engine/core/Ref.h"
#include "world/characters/AnimationSnapper.h"

class CarSlidingDoor;

// A seat of the patient compartment: it takes a character only through the open side door (or from the scene).
class SnapperBackSeat : public AnimationSnapper {
public:
    engine::Ref<CarSlidingDoor> m_Door;

    static void Reflect(engine::Reflector<SnapperBackSeat>& r);

    void SnapDelegate(Snapper* go, bool init) override;
};
