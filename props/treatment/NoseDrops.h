#pragma once

#include "world/characters/HatTrigger.h"
#include "world/core/InteractableObject.h"

// Nose drops: held at a head for more than 2 s they cure the flu; leaving the head restarts the count.
class NoseDrops : public InteractableObject {
public:
    engine::Ref<HatTrigger> m_Head;
    float m_TriggerTime = 0;

    static constexpr float kDropSeconds = 2.0f;

    static void Reflect(engine::Reflector<NoseDrops>& r) {
        r.Base<InteractableObject>();
        r.Field("m_Head", &NoseDrops::m_Head);
        r.Field("m_TriggerTime", &NoseDrops::m_TriggerTime);
    }

    void ActionStay(engine::Vector3 mousePosition) override;

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;
};
