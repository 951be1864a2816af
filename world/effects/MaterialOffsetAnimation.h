/*
 * Start picks up the renderer's material with its current texture offset, and Update moves that
 * offset by speed times frame time; without a material both leave everything alone.
 */
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector2.h"

#include <memory>

// Scrolls its renderer's own main texture by (m_XSpeed, m_YSpeed) per second, wrapping within (-1, 1).
class MaterialOffsetAnimation : public engine::MonoBehaviour {
public:
    // Running total, never wrapped itself; only the value written to the material is.
    engine::Vector2 offset{};
    float m_XSpeed = 0;
    float m_YSpeed = 0;
    std::shared_ptr<engine::Material> m_Material;

    static void Reflect(engine::Reflector<MaterialOffsetAnimation>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_XSpeed", &MaterialOffsetAnimation::m_XSpeed);
        r.Field("m_YSpeed", &MaterialOffsetAnimation::m_YSpeed);
    }

protected:
    void Start() override;
    void Update() override;
};
