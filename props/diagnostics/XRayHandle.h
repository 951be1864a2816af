#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "world/core/MovingObject.h"

// The X-ray arm's handle: dragged, it moves the carriage and the arm up and down with it and stretches the
// arm sideways, with a motor sound while it moves.
class XRayHandle : public MovingObject {
public:
    engine::Ref<engine::GameObject> m_Base;
    engine::Ref<engine::GameObject> m_Arm;
    float m_StartX = 0;
    float m_DiffYBase = 0;
    float m_DiffYArm = 0;
    engine::Ref<engine::AudioSource> m_Audio;

    static void Reflect(engine::Reflector<XRayHandle>& r);

    void OnSceneStart() override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
};
