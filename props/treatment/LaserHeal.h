#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "props/treatment/SurgeryLamp.h"
#include "world/characters/Character.h"
#include "world/characters/SickMode.h"
#include "world/characters/SnapperHolder.h"

// Cures a broken head when the switched-on laser points at the head of the sick patient on the bed for more
// than 1.5 s in all (the time adds up across presses and patients; a heal call restarts it).
class LaserHeal : public engine::MonoBehaviour {
public:
    float m_Timer = 0;
    engine::Ref<engine::Transform> m_LaserPoint;
    engine::Ref<SnapperHolder> m_Snapper;
    engine::Ref<SurgeryLamp> m_Laser;
    // The head's area on the bed; only its x and y extent counts (the world is flat).
    engine::Ref<engine::Collider2D> m_HeadCollider;

    static constexpr float kHealSeconds = 1.5f;

    static void Reflect(engine::Reflector<LaserHeal>& r);

    void HealTarget(Character* c, ConditionType type);

protected:
    void Update() override;
};
