#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/core/InteractableObject.h"

namespace engine {
class Collider2D;
}

// The thermometer: held against a patient or a baby for 0.5 s its column rises to a random level, stays 4 s
// and sinks. One rise per contact.
class Thermometer : public InteractableObject {
public:
    static constexpr float kContactSeconds = 0.5f;

    float m_TimePassed = 0;
    // The patient's or baby's collider being measured; none when not in contact.
    engine::Ref<engine::Collider2D> m_Current;
    // The column, scaled along y.
    engine::Ref<engine::GameObject> m_FillObj;
    bool m_Extended = false;

    static void Reflect(engine::Reflector<Thermometer>& r);

    // The ordered object's start only.
    void OnSceneStart() override;
    // Counts the contact time while held; at 0.5 s the column rises.
    void ActionStay(engine::Vector3 mousePosition) override;

    // Cancels a pending sink, rises to 0.45..0.8 in 1 s, then sinks by name 4 s after the rise.
    void ExpandTween();
    // Sinks to 0 in 0.5 s.
    void ContractTween();

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;
};
