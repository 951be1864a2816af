#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "world/core/InteractableObject.h"

#include <memory>
#include <vector>

// A radio with three stations: taps cycle off -> 0 -> 1 -> 2 -> off, with music notes in the station's colour
// and a lit marker per station. Its music pauses in place while the platform's screens cover the world.
class Radio : public InteractableObject {
public:
    static constexpr int kStations = 3;

    bool tovanaRadioStatus = false;  // true while the music is not held paused by the platform flag
    engine::Ref<engine::ParticleSystem> m_Particle;      // of the child "Particle2", when it exists
    engine::ParticleSystem::EmissionModule m_Particle2;  // its emission: on while a station plays
    engine::Ref<engine::AudioSource> m_Audio;            // the object's own, taken on the first frame
    std::vector<engine::Color> m_Colors;                  // the notes' colour per station
    std::vector<std::shared_ptr<engine::AudioClip>> m_Sounds;  // the music per station
    std::vector<engine::Ref<engine::SpriteRenderer>> m_SpritesOn;   // lit markers, one per station
    std::vector<engine::Ref<engine::SpriteRenderer>> m_SpritesOff;  // unlit markers, one per station
    int m_Index = -1;  // the playing station, -1 for off

    static void Reflect(engine::Reflector<Radio>& r);

    // The ordered object's start, the own source, and the notes (emission off) when "Particle2" exists.
    void OnSceneStart() override;
    // RadioClick, the next station (or off after the last), the markers, then the base touch-down. A station
    // without a clip or colour in the lists plays no music or keeps the notes' colour.
    void ActionDown(engine::Vector3 mousePosition) override;

protected:
    // Back on its floor, a station starts its clip again from the beginning.
    void OnEnable() override;
    // Pauses the music while the platform's screens are shown and resumes it where it stopped after.
    void Update() override;

private:
    engine::AudioSource* Audio();
    void PlayStation();
    void StopMusic();
    void SetNotes(bool on);
};
