#pragma once

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "world/characters/MountRefactor.h"

#include <memory>

// A pair of shoes: worn, "Left" and "Right" go onto the two feet and the box hides; taken off, they are a
// pair in the box again, 0.6 lower.
class ShoeMount : public MountRefactor {
public:
    bool m_Initialized = false;
    engine::Vector3 m_LeftStartPosition{}, m_LeftStartRotation{}, m_LeftStartScale{};
    engine::Vector3 m_RightStartPosition{}, m_RightStartRotation{}, m_RightStartScale{};
    engine::Vector3 m_LeftPosition{}, m_LeftRotation{}, m_LeftScale{1, 1, 1};
    engine::Vector3 m_RightPosition{}, m_RightRotation{}, m_RightScale{1, 1, 1};
    engine::Ref<engine::Transform> m_LeftShoe;   // "Left"
    engine::Ref<engine::Transform> m_RightShoe;  // "Right"
    engine::Ref<engine::GameObject> m_DeactivationObject;
    std::shared_ptr<engine::AudioClip> m_SlideSound;
    // Unset: the first mount is silent (and sets it).
    bool m_EnableParticles = false;

    static constexpr float kPairScale = 3.92f;

    static void Reflect(engine::Reflector<ShoeMount>& r);

    // After the mount's first frame, unless a feet receiver ran Init first.
    void OnSceneStart() override;
    // Replaces the base: the pair back in its box pose.
    void ResetVisual(CharacterTrigger* ct) override;
    void ApplyMountVisual(CharacterTrigger* ct) override;
    // The pair's scale and each shoe's pose in the pair; once.
    void Init();
};
