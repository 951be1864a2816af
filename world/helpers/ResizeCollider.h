#pragma once

#include "engine/core/Vector2.h"
#include "world/core/InteractableObject.h"

// Its box collider takes another shape while the object is held.
class ResizeCollider : public InteractableObject {
public:
    engine::Vector2 m_GroundOffset{};
    engine::Vector2 m_GroundSize{};
    engine::Vector2 m_PickedOffset{};
    engine::Vector2 m_PickedSize{};

    static void Reflect(engine::Reflector<ResizeCollider>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
};
