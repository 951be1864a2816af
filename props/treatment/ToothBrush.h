#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "world/core/InteractableObject.h"

// A toothbrush that foams and sounds while it scrubs; its paste is used up after more than 5 s of one press.
class ToothBrush : public InteractableObject {
public:
    engine::Ref<engine::GameObject> m_Toothpaste;   // "toothpaste", the paste on the bristles
    engine::Ref<engine::AudioSource> m_Audio;
    engine::Ref<engine::ParticleSystem> m_Particle;  // "ToothBrush_Particle"
    float m_BrushTimer = 0;
    bool m_HasToothpaste = true;
    engine::Vector3 m_LastPosition{};
    float m_SoundVolume = 0;

    static constexpr float kPasteSeconds = 5.0f;

    static void Reflect(engine::Reflector<ToothBrush>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    // Time held counts, not distance: the volume follows the speed, the paste goes after 5 s.
    void ActionStay(engine::Vector3 mousePosition) override;
    // False and nothing changes when the paste is already so; otherwise it fades in or out in 0.4 s.
    bool EnableToothPaste(bool value);

private:
    void Brushing(bool on);
};
