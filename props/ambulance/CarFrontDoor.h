#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "world/core/InteractableObject.h"

#include <memory>
#include <vector>

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine
class Ambulance;
class Driver;

// The driver's door: usable only in the garage; its collider covers the cab while closed, and a driver behind
// the closed door cannot be touched.
class CarFrontDoor : public InteractableObject {
public:
    engine::Ref<Ambulance> m_Car;
    bool m_Open = false;
    engine::Ref<engine::BoxCollider2D> m_Collider;
    engine::Ref<Driver> m_DriverSeat;
    std::shared_ptr<engine::AudioClip> m_SoundOpen;
    std::shared_ptr<engine::AudioClip> m_SoundClose;
    engine::Ref<engine::AudioSource> m_Audio;
    std::vector<engine::Ref<engine::Collider2D>> m_CollRef;

    static void Reflect(engine::Reflector<CarFrontDoor>& r);

    void ResetInteraction();

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;

protected:
    void OnEnable() override;

private:
    engine::Sequence CloseSound();
};
