#pragma once

#include "engine/core/Assets.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

#include <memory>

// Scrolls the shared material's main texture along one axis at m_Speed per second (the treadmill sets the
// speed), wrapping within (-1, 1) with the sign kept.
class MoveUV : public engine::MonoBehaviour {
public:
    enum class Direction { U = 0, V = 1 };

    Direction m_MoveDirection = Direction::V;
    float m_Speed = 0;
    float m_Offset = 0;
    std::shared_ptr<engine::Material> m_Material;

    static void Reflect(engine::Reflector<MoveUV>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_MoveDirection", &MoveUV::m_MoveDirection);
        r.Field("m_Speed", &MoveUV::m_Speed);
        r.Field("m_Offset", &MoveUV::m_Offset);
    }

protected:
    void Start() override;
    void Update() override;
};
