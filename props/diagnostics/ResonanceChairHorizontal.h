#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "world/core/InteractableObject.h"

#include <string>

namespace engine {
class Animator;
}
class AnimationSnapper;
class ResonanceButton;

// A slider that, while pressed, moves an animated part toward one end at m_Speed per second, shows the
// position as the normalized time of an animator state (played there and held: the state's speed is 0 in
// the scene) and passes it on to the patient's animator. In the MRI ("ResosanceBedHorizontal") it heals a
// BrokenHead patient of a running scanner once the bed is past 0.3, once per press.
class ResonanceChairHorizontal : public InteractableObject {
public:
    // The value doubles as the end the slider moves to.
    enum class MoveDirection { Down = 0, Up = 1 };

    MoveDirection m_MovingDirection = MoveDirection::Up;
    std::string m_AnimName = "Height";
    int m_AnimLayer = 0;
    engine::Ref<engine::Animator> m_Anim;
    float m_Speed = 0.1f;
    float m_Value = 0.1f;
    engine::Ref<AnimationSnapper> m_Snapper;
    std::string m_BlendName;
    engine::Ref<ResonanceButton> m_Resonance;
    bool m_TriggeredHeal = false;
    engine::Ref<engine::AudioSource> m_Audio;
    bool m_Limit = false;
    engine::Ref<engine::GameObject> m_ParticlePos;

    static void Reflect(engine::Reflector<ResonanceChairHorizontal>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    // Near an end (> 0.95 or < 0.05) the next press goes the other way.
    void ActionUp(engine::Vector3 mousePosition) override;

protected:
    void OnEnable() override;
};
