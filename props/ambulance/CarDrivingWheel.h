#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "world/core/InteractableObject.h"

class TweenScale;

// The steering wheel: a click sounds the horn and bounces the wheel.
class CarDrivingWheel : public InteractableObject {
public:
    engine::Ref<TweenScale> m_Tween;
    engine::Ref<engine::AudioSource> m_Audio;

    static void Reflect(engine::Reflector<CarDrivingWheel>& r);

    void OnSceneStart() override;
    void ActionClick(engine::Vector3 mousePosition) override;
};
