#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "world/core/InteractableObject.h"

#include <memory>

namespace engine {
class Collider2D;
}
class TweenRotation;

// The rear doors: a click on the car or a touch on the doors swings them open about x (closed is -179 degrees)
// or shut.
class CarBackdoors : public InteractableObject {
public:
    std::shared_ptr<engine::AudioClip> m_OpenSound;
    std::shared_ptr<engine::AudioClip> m_CloseSound;
    engine::Ref<engine::AudioSource> m_Source;
    bool m_IsOpened = false;
    engine::Ref<TweenRotation> m_OpenTween;
    engine::Ref<engine::Collider2D> m_Collider;

    static void Reflect(engine::Reflector<CarBackdoors>& r);

    void ToggleDoors(bool open);

    // Finds its parts ("BackDoors", "Collider"); the ordered object's start does not run.
    void OnSceneStart() override;
    void ActionClick(engine::Vector3 mousePosition) override;

private:
    void Toggle(bool withBaseClick, engine::Vector3 mousePosition);
};
