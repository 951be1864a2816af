/*
 * Ties one clip to being in a character's hand: mounting, or being enabled while mounted, starts
 * it, and ResetVisual or the finger's release stops it.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "world/characters/AnimatingMirrorMount.h"

#include <memory>

// A shaker: silent in the finger, it sounds from the moment a character holds it.
class ShakerMount : public AnimatingMirrorMount {
public:
    // Looked up on the same object at scene start; without one the shaker is silent.
    engine::Ref<engine::AudioSource> m_Source;
    std::shared_ptr<engine::AudioClip> m_MountSound;

    static void Reflect(engine::Reflector<ShakerMount>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;
    void ResetVisual(CharacterTrigger* ct) override;
    void ApplyMountVisual(CharacterTrigger* ct) override;

protected:
    void OnEnable() override;
};
