#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "world/characters/SnapperHolder.h"
#include "world/core/SoundManager.h"
#include "world/tweens/TweenScale.h"

#include <vector>

// The cup place under a drink machine's spout: a snapped cup fills with the drink (the stream's start colour)
// for as long as it stays there.
class WaterMashineSnapperHolder : public SnapperHolder {
public:
    static constexpr float kTurnTime = 0.2f;
    static constexpr float kMoveTime = 0.3f;
    static constexpr float kEmptyPour = 1.5f;
    static constexpr int kFillFrames = 101;

    bool m_Animate = false;
    CustomSoundType m_AnimationSound = CustomSoundType::Null;
    CustomSoundType m_FillSound = CustomSoundType::Null;
    engine::Ref<engine::ParticleSystem> m_Particle;
    // The machine's pump tween.
    engine::Ref<TweenScale> m_Tween;

    static void Reflect(engine::Reflector<WaterMashineSnapperHolder>& r);

    void OnSceneStart() override;
    void OnOverlapEnter(engine::Collider2D* c) override;
    // Turns the cup upright and slides it under the spout, where it starts to fill; no snap sound or effect.
    void MoveToHolder(engine::GameObject* g, engine::Vector3 offset, bool fast) override;

    // The stream alone, for 1.5 s.
    void StartParticles();
    engine::Sequence EnableParticles(engine::GameObject* cup);

protected:
    // A pour cut short (the floor left) ends its stream and sound.
    void OnDisable() override;

private:
    // The pour's sound object gone, the stream off.
    void EndPour(engine::GameObject* sound);
    std::vector<engine::Ref<engine::GameObject>> m_PourSounds;
};

