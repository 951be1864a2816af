#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/characters/LimitedPositionMount.h"

#include <memory>
#include <vector>

class RunTrackButton;
class RunTrackSnapper;

// The heart-rate clip on a hose: worn, it shows a heart-rate line, a beating heart and a number that swings
// between two values; its wearer running on the treadmill raises the rate and the heartbeat sound.
class HeartBeatClip : public LimitedPositionMount {
public:
    engine::Ref<Character> m_MountChar;
    engine::Ref<engine::Animator> m_CharacterAnimator;
    engine::Ref<engine::GameObject> m_HeartBeatLine;
    engine::Ref<engine::Animator> m_HBAnimator;
    // Carries the number's TweenTextNumber.
    engine::Ref<engine::GameObject> m_NumbersTween;
    engine::Ref<engine::GameObject> m_HeartTween;
    engine::Ref<RunTrackSnapper> m_RunTrack;
    engine::Ref<RunTrackButton> m_RunTrackSpeed;
    engine::Ref<engine::AudioSource> m_HeartAudio;
    // Index 0 at rest, 1 to 4 for the speeds.
    std::vector<std::shared_ptr<engine::AudioClip>> m_HeartSounds;

    static void Reflect(engine::Reflector<HeartBeatClip>& r);

    // Refused for a character standing in the lift.
    bool CanMount(CharacterTrigger* ct) override;
    void ResetVisual(CharacterTrigger* ct) override;
    void ApplyMountVisual(CharacterTrigger* ct) override;
    void ActionUp(engine::Vector3 mousePosition) override;

    // The rate of the wearer's treadmill speed (rest when the wearer is not its runner): 74..77 + 14..15 a step.
    void CheckSounds();

protected:
    void Update() override;
};
