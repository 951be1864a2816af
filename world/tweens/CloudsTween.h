#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"

// Restarts its object's local-position tween from m_nextFrom to m_nextTo with a random duration.
class CloudsTween : public engine::MonoBehaviour {
public:
    engine::Vector3 m_nextFrom{};
    engine::Vector3 m_nextTo{};
    float m_minTime = 0;
    float m_maxTime = 0;

    static void Reflect(engine::Reflector<CloudsTween>& r);

    // Duration drawn in [m_minTime, m_maxTime]; nothing without a TweenLocalPosition.
    void RandomizeTween();
};
