#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

enum class AllignType { All = 0, X = 1, Y = 2 };

// Keeps a background or decoration aligned with the main camera, within the current floor's x range.
class CameraAlign : public engine::MonoBehaviour {
public:
    float m_OffsetX = 0;
    float m_OffsetY = 0;
    engine::Vector3 m_Position{};
    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<engine::Transform> m_Camera;
    AllignType m_AllignType = AllignType::X;

    static void Reflect(engine::Reflector<CameraAlign>& r);

    // Follows the camera by m_AllignType; nothing without a main camera or while the world's camera
    // controller has movement off.
    void Allign();
    // x clamped into the current floor's rectangle (unchanged without a world root).
    void ClampPosition(engine::Vector3& pos);

protected:
    void Start() override;
    void Update() override { Allign(); }
};
