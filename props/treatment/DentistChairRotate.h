#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "world/characters/AnimationSnapper.h"
#include "world/core/InteractableObject.h"

// The backrest-tilt button, a child of the chair: held, it tilts the backrest ("RotateFactor") toward one
// end and the seated patient with it ("ChairMovingFactor").
class DentistChairRotate : public InteractableObject {
public:
    enum class MoveDirection { Down = -1, None = 0, Up = 1 };

    MoveDirection m_MovingDirection = MoveDirection::Up;
    MoveDirection m_NextDirection = MoveDirection::None;
    engine::Ref<AnimationSnapper> m_Snapper;
    engine::Ref<engine::Animator> m_Anim;
    float m_Speed = 0.1f;
    float m_Value = 0.5f;
    engine::Ref<engine::AudioSource> m_Audio;

    static void Reflect(engine::Reflector<DentistChairRotate>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;

protected:
    void OnEnable() override;

private:
    void TiltPatient();
};
