#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/core/GravityObject.h"
#include "world/core/MovingObject.h"

#include <vector>

namespace engine {
class Collider2D;
}

// A catching zone carried by a falling object (a trolley's top): an object dropped onto it is parked on its
// holding line and rides along until it is picked up again.
class HoldingObject : public engine::MonoBehaviour {
public:
    // Height of the holding line above the holder, and the span's shift and width.
    float m_OffsetY = 0;
    float m_Offset = 0;
    float m_Width = 1;
    std::vector<engine::Ref<MovingObject>> m_HoldingObjects;
    // The carrier: the GravityObject of the holder's parent when not set.
    engine::Ref<GravityObject> m_Parent;

    // How far in front of the holder a caught object rests.
    static constexpr float kDepthStep = 0.05f;

    static void Reflect(engine::Reflector<HoldingObject>& r);

    // g glides (0.3 s) onto the holding line, clamped into the span, and becomes the holder's child at once.
    void MoveToHolder(engine::GameObject* g);
    // g gets no parent.
    void MoveOutOfHolder(engine::GameObject* g);

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;

private:
    // The carrier is being dragged or is falling, or rides free: it catches nothing.
    bool CarrierBusy(bool checkFreeRide);
};
