#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "world/core/MovingObject.h"
#include "world/tweens/UITweener.h"

#include <memory>
#include <vector>

// The dental X-ray lamp: it shoots while pressed, its camera drawing the picture into its own texture.
class Dentist_Xray : public MovingObject {
public:
    engine::Ref<engine::AudioSource> m_Audio;
    bool m_IsOn = false;
    engine::Ref<UITweener> m_LampLight;
    std::vector<engine::Ref<engine::GameObject>> m_OnObjects;
    std::vector<engine::Ref<engine::GameObject>> m_OffObjects;
    engine::Ref<engine::Camera> m_Camera;               // "Camera"
    std::shared_ptr<engine::Material> m_RayMaterial;   // "DantistXRay", shared

    static void Reflect(engine::Reflector<Dentist_Xray>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;

protected:
    void OnEnable() override;

private:
    void Shoot(bool on);
};
