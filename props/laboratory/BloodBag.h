#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/characters/Snapper.h"

// A blood bag for the drip stand's bag place: hanging while held or hung, lying anywhere else. The level and
// colour live in the LiquidContainer beside it.
class BloodBag : public Snapper {
public:
    engine::Ref<engine::GameObject> m_StateUp;
    engine::Ref<engine::GameObject> m_StateDown;

    static void Reflect(engine::Reflector<BloodBag>& r);

    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ChangeState(bool up);
};
