#pragma once

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// Draws its polygon collider's outline (or its box collider's bounds) as debug guide lines every frame.
class DrawPolyCollider : public engine::MonoBehaviour {
public:
    engine::Color m_Color = engine::Color::white();

    static void Reflect(engine::Reflector<DrawPolyCollider>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_Color", &DrawPolyCollider::m_Color);
    }

protected:
    void Update() override;
};
