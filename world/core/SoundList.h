#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Reflect.h"

#include <memory>
#include <vector>

// Clips handed out in turn, starting again at the first after the last.
struct SoundList {
    std::vector<std::shared_ptr<engine::AudioClip>> m_Sounds;
    int index = 0;

    static void Reflect(engine::Reflector<SoundList>& r) {
        r.Field("m_Sounds", &SoundList::m_Sounds);
        r.Field("index", &SoundList::index);
    }

    // Null for an empty list.
    std::shared_ptr<engine::AudioClip> GetSound() {
        if (m_Sounds.empty()) return nullptr;
        if (index >= 0 && index < int(m_Sounds.size())) return m_Sounds[size_t(index++)];
        index = 1;
        return m_Sounds.front();
    }
};
