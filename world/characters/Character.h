#pragma once

// STUB: a character. Only what touch input and the platform bridge read is here; the character comes with
// the character work.

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "world/core/InteractableObject.h"

#include <vector>

class Character : public InteractableObject {
public:
    // Every active audio source of the scene when the last character started; entries may be destroyed.
    static inline std::vector<engine::Ref<engine::AudioSource>> allAudioSources;
    // The character sits on the shelf.
    bool m_InGUI = false;

    static void Reflect(engine::Reflector<Character>& r) {
        r.Base<InteractableObject>();
        r.Field("m_InGUI", &Character::m_InGUI);
    }

    static void ResetStatics() { allAudioSources.clear(); }
};
