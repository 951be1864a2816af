#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {
class LineRenderer;
}

// A trail in local space: a point is added each time the followed object has moved more than distIncrement.
class TrailRenderer_Local : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> objToFollow;
    engine::Ref<engine::LineRenderer> myLine;
    float distIncrement = 0.1f;
    engine::Vector3 lastPosition{};
    bool limitTrailLength = false;
    int maxPositions = 10;

    static void Reflect(engine::Reflector<TrailRenderer_Local>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("objToFollow", &TrailRenderer_Local::objToFollow);
        r.Field("distIncrement", &TrailRenderer_Local::distIncrement);
        r.Field("limitTrailLength", &TrailRenderer_Local::limitTrailLength);
        r.Field("maxPositions", &TrailRenderer_Local::maxPositions);
    }

    // No points, then the followed object's local position.
    void Reset();
    // Appends; with limitTrailLength only the newest maxPositions stay.
    void AddPoint(engine::Vector3 newPoint);
    // Keeps the newest newLength points in order.
    void TruncatePositions(int newLength);

protected:
    void Start() override;
    void Update() override;
};
