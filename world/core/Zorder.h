#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "world/core/MainComponent.h"
#include "world/core/OrderedObject.h"

#include <utility>

class CameraControll;

// The depth rule as a service, for the fall tween: the floor is the caller's, no bottom offset, no collider.
class Zorder : public MainComponent {
public:
    engine::Ref<CameraControll> m_CameraControll;

    static void Reflect(engine::Reflector<Zorder>& r);

    // Takes the root's camera controller.
    void Init() override;
    // Throws OrderError (after logging) for a floor that does not exist.
    std::pair<engine::Vector3, engine::Vector3> GetCorners(engine::Vector3 position, int floor);
    // x and y clamped into the floor's rectangle; z = base - 10 (1 - fy) - 4 (1 - fx).
    engine::Vector3 GetOrderedPosition(engine::Vector3 v, ZLayer layer, int floor);
};
