#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "world/core/InteractableObject.h"

#include <memory>
#include <vector>

namespace engine {
class Collider2D;
}
class Ambulance;
class CarBedAnimationSnapper;

// The side door of the ambulance's patient compartment: usable only in the garage, refused ("Fail") while the
// breath mask is out of the car or the mask or the paddles are held; closing it over a lying patient switches the
// patient's colliders off, opening switches them on again.
class CarSlidingDoor : public InteractableObject {
public:
    engine::Ref<Ambulance> m_Car;
    engine::Ref<InteractableObject> m_BreathMask;
    engine::Ref<InteractableObject> m_Elektroshock;
    bool m_isOpen = false;
    engine::Ref<CarBedAnimationSnapper> m_StretchersInner;
    std::vector<engine::Ref<engine::Collider2D>> m_CollRef2;
    std::shared_ptr<engine::AudioClip> m_SoundOpen;
    std::shared_ptr<engine::AudioClip> m_SoundClose;
    engine::Ref<engine::AudioSource> m_Audio;

    static void Reflect(engine::Reflector<CarSlidingDoor>& r);

    // Every 2D collider of the patient on the inner slot (and its children) off, kept in m_CollRef2.
    void SavePatientColliders();
    // Usable again, only while the car is in the garage.
    void ResetInteraction();

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;

protected:
    // The door's picture matches its state ("Opened" / "Closed") after its floor was switched off and on.
    void OnEnable() override;
};
