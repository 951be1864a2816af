#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "props/kitchen/FlameResizer.h"
#include "world/characters/SnapperHolder.h"

// The pizza oven on the fire: while the fire burns above 1 and the tray holds a pizza, it smokes, hums and
// bakes the pizza.
class PicaBake : public engine::MonoBehaviour {
public:
    static constexpr float kBakeAbove = 1;

    engine::Ref<FlameResizer> m_Flames;
    engine::Ref<SnapperHolder> m_Snapper;
    engine::Ref<engine::ParticleSystem> m_Particle;
    // The particle system whose emission is the smoke.
    engine::Ref<engine::ParticleSystem> m_Emision;
    engine::Ref<engine::AudioSource> m_Audio;

    static void Reflect(engine::Reflector<PicaBake>& r);

    void Enable(bool value);

protected:
    void Start() override;
    void Update() override;
};
