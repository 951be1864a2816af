#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

// Plays its source while the platform's interface is shown and stops it when play resumes.
class TovanaExampleAudio : public engine::MonoBehaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;

    static void Reflect(engine::Reflector<TovanaExampleAudio>& r);

    void HandleAudio(bool val);
    void PlayAudio();
    void StopAudio();

protected:
    void Start() override;
};
