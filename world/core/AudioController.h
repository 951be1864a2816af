#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"

// Fades a playing source with its 2D distance from the main camera: full within 5 units, silent from 15,
// linear between; silent while the platform UI is shown.
class AudioController : public engine::MonoBehaviour {
public:
    float m_MaxVolume = 1;
    engine::Ref<engine::Transform> m_Camera;
    engine::Ref<engine::AudioSource> m_Source;

    static void Reflect(engine::Reflector<AudioController>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_MaxVolume", &AudioController::m_MaxVolume);
    }

    // The volume for a distance d.
    static float VolumeAt(float d, float maxVolume);

protected:
    void Start() override;
    void Update() override;
};
