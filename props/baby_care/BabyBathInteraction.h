#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "world/characters/SnapperHolder.h"
#include "world/core/InteractableObject.h"

#include <vector>

// The bath water: touched while the bath is empty it splashes at the finger.
class BabyBathInteraction : public InteractableObject {
public:
    // Every holder among the water's children, found on the first frame.
    std::vector<engine::Ref<SnapperHolder>> m_OtherCs;

    static void Reflect(engine::Reflector<BabyBathInteraction>& r);

    void OnSceneStart() override;
    // Base press; while no holder holds anyone, the water sounds 0.1 s later and a 2 s splash appears at the
    // finger, 0.5 in front of the water.
    void ActionDown(engine::Vector3 mousePosition) override;

private:
    engine::Sequence PlayLater(engine::Ref<engine::AudioSource> source, float delay);
};
