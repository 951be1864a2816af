#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "world/characters/Character.h"
#include "world/core/InteractableObject.h"
#include "world/effects/MoveUV.h"

#include <memory>
#include <vector>

class HeartBeatClip;

// The treadmill's front: each press steps the speed 0, 1, 2, 3, 4, 0; the runner's animation and the belt
// ease toward it, the motor sound follows, and the wind blows at top speed.
class RunTrackButton : public InteractableObject {
public:
    static constexpr int kSpeeds = 5;

    float m_TargetSpeed = 0;
    engine::Coroutine m_Process;
    // The character on the belt, set by the treadmill.
    engine::Ref<Character> m_Character;
    float m_CurrentSpeed = 0;
    engine::Ref<MoveUV> m_TextureOffset;
    // Two motor sounds per speed 1 to 4: with a runner, then without.
    std::vector<std::shared_ptr<engine::AudioClip>> m_AClips;
    engine::Ref<engine::AudioSource> m_Audio;
    engine::Ref<HeartBeatClip> m_HeartClip;
    engine::Ref<engine::ParticleSystem> m_WindParticle;

    static void Reflect(engine::Reflector<RunTrackButton>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;

    void SetCharacter(Character* c) { m_Character = c; }
    // The runner's "RunTrackSpeed" = m_CurrentSpeed; nothing without a runner.
    void ApplySpeed();
    // The motor sound of the speed, louder with a runner; silent at 0.
    void ChooseSound();
    // Eases the running speed (5 a second) and the belt (10 a second) toward `target`.
    engine::Sequence ChangeSpeed(float target);
    // The speed as a whole number.
    int Speed() const;

protected:
    void OnEnable() override;
};
