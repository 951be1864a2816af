#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "world/characters/AnimationSnapper.h"

namespace engine {
class ParticleSystem;
}
class CarFrontDoor;
class TweenLocalPosition;

// The driver seat: a character sits down only through the open driver's door, which starts the engine; the
// engine stops when the driver leaves.
class Driver : public AnimationSnapper {
public:
    engine::Ref<CarFrontDoor> m_Door;
    engine::Ref<TweenLocalPosition> m_Wroom;
    bool m_TurnedOn = false;
    engine::Ref<engine::AudioSource> m_Audio;
    engine::Ref<engine::ParticleSystem> m_Particles;

    static void Reflect(engine::Reflector<Driver>& r);

    // Offered only while the driver's door is open.
    void AddSnappEvent(Snapper* go) override;
    void SnapDelegate(Snapper* go, bool init) override;
    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;
    // Plays the running engine.
    void PlayDelayed();
};
