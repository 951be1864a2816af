#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"

#include <vector>

// Pauses the object's sources while the platform UI is shown and resumes them when it goes away.
class MuteAudio : public engine::MonoBehaviour {
public:
    bool tovanaStatus = false;
    std::vector<engine::Ref<engine::AudioSource>> getAudio;

    static void Reflect(engine::Reflector<MuteAudio>& r) { r.Base<engine::MonoBehaviour>(); }

protected:
    void Start() override;
    void Update() override;
};
