#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Sequence.h"
#include "world/core/InteractableObject.h"

// The dentist chair's seat-height button: held, it scrubs the chair's "Height" state toward one end; at an end
// it stops with a puff and a click, and the next press goes the other way. A short tap moves ten steps.
class DentistChairHeight : public InteractableObject {
public:
    enum class MoveDirection { Down = -1, None = 0, Up = 1 };

    MoveDirection m_MovingDirection = MoveDirection::Up;
    MoveDirection m_NextDirection = MoveDirection::None;
    engine::Ref<engine::Animator> m_Anim;
    float m_Speed = 0.1f;
    float m_Value = 0.1f;
    engine::Ref<engine::AudioSource> m_Audio;

    static constexpr float kTapSeconds = 0.5f;
    static constexpr int kTapSteps = 10;

    static void Reflect(engine::Reflector<DentistChairHeight>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    // A press shorter than 0.5 s moves ten more steps; then a pending direction is taken over.
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    // One step of m_Speed x the frame time; past an end, the end stop instead (the value overshoots by at
    // most one step).
    void ProcessMovement();

protected:
    // The seat keeps its height while the floor was away.
    void OnEnable() override;

private:
    engine::Sequence TapSteps();
    void ShowHeight();
};
