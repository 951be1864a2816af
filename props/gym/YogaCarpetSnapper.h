#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "world/characters/AnimationSnapper.h"

#include <vector>

// The yoga carpet: each character laid on it takes the next pose with closed eyes; poses 1 and 2 add a soft
// sound and a glow above the head.
class YogaCarpetSnapper : public AnimationSnapper {
public:
    int m_Random = 0;
    engine::Ref<engine::ParticleSystem> m_Particle;
    // One per pose: offset (x, y) and size of the posing character's box collider.
    std::vector<engine::Rect> m_ColliderSettings;
    engine::Rect m_InitColliderSettings{};
    engine::Ref<engine::AudioSource> m_Audio;

    static void Reflect(engine::Reflector<YogaCarpetSnapper>& r);

    void OnSceneStart() override;
    void PlaySnapSound() override;
    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;

protected:
    void OnEnable() override;
};
