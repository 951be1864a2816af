#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

#include <vector>

// The robot's waypoints on one floor, in driving order.
class RobotPath : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> m_WayPoints;

    static void Reflect(engine::Reflector<RobotPath>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_WayPoints", &RobotPath::m_WayPoints);
    }
};
