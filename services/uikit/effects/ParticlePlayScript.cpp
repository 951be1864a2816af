/*
 * Looks up the particle system once and starts it through a delayed call on each enable.
 */
#include "services/uikit/effects/ParticlePlayScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

using namespace engine;

void ParticlePlayScript::Awake() { particle = GetComponent<ParticleSystem>(); }

void ParticlePlayScript::OnEnable() {
    // The callback tests a Ref because the system may be gone when the delay ends.
    Ref<ParticleSystem> p = particle;
    tween::Tween::DelayedCall(this, kDelay, [p] {
        if (ParticleSystem* s = p.Get()) s->Play();
    });
}
