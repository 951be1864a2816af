#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"

#include <vector>

class TweenLocalPosition;

// An endless random walk between local positions of the scene on its object's local-position tween.
class RandomLocalTween : public engine::MonoBehaviour {
public:
    int m_LastIndex = 0;
    std::vector<engine::Vector3> m_Positions;
    engine::Ref<TweenLocalPosition> m_Tween;

    static void Reflect(engine::Reflector<RandomLocalTween>& r);

    // The next leg toward GetPosition(); the leg after starts when this one ends. With no position nothing
    // starts.
    void StartMoving();
    // A random position other than the last one. With one position it returns that one (a walk in place)
    // instead of searching for ever; with none, the object's own local position.
    engine::Vector3 GetPosition();
    // |pos.y - local y| / 100 seconds.
    float GetDuration(engine::Vector3 pos);
    // The current leg completes; no further leg starts.
    void StopAnimation();

protected:
    void Start() override;
};
