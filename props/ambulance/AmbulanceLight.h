#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/core/InteractableObject.h"

#include <vector>

// The ambulance's warning lights and siren: switched by the cycle and by a tap.
class AmbulanceLight : public InteractableObject {
public:
    bool m_IsActive = true;
    std::vector<engine::Ref<engine::GameObject>> m_LightsObject;

    static void Reflect(engine::Reflector<AmbulanceLight>& r);

    // Lights shown or hidden, the siren (the own audio source) playing or stopped.
    void ToggleLight(bool on);

    void ActionDown(engine::Vector3 mousePosition) override;
};
