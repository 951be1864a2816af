#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "world/core/InteractableObject.h"
#include "world/effects/PolygonBuilding.h"

#include <memory>

// The surgery laser lamp: its light spot follows the lamp inside the table's rectangle, the lamp head turns
// to the spot and the light cone joins them; switched on by a click, or only while pressed.
class SurgeryLamp : public InteractableObject {
public:
    engine::Ref<PolygonBuilding> m_Light;
    engine::Ref<engine::Transform> m_LightCircle;
    engine::Ref<engine::GameObject> m_Effect;
    engine::Ref<engine::Transform> m_ClampPosMin;
    engine::Ref<engine::Transform> m_ClampPosMax;
    engine::Ref<engine::Transform> m_RotatingElement;
    engine::Vector3 m_Offset{};
    bool m_On = false;
    std::shared_ptr<engine::AudioClip> m_SoundOn;
    std::shared_ptr<engine::AudioClip> m_SoundOff;
    engine::Ref<engine::AudioSource> m_Audio;
    engine::Ref<engine::AudioSource> m_LaserSound;  // "Sound"
    bool m_ActiveOnDown = false;

    static void Reflect(engine::Reflector<SurgeryLamp>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionClick(engine::Vector3 mousePosition) override;
    void RotateTowardsTable();
    // The spot under the lamp + offset, clamped into the corners' rectangle.
    void SetLightPosition();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Switch(bool on);
    void ShowLight();
    void RebuildCone();
};
