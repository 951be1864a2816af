#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

#include <vector>

namespace engine {
class Renderer;
}

// Whenever enabled, every renderer on its object and below draws in render queue `queue`.
class SetRenderQueue : public engine::MonoBehaviour {
public:
    int queue = 2002;

    static void Reflect(engine::Reflector<SetRenderQueue>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("queue", &SetRenderQueue::queue);
    }

    // The material instance of each renderer gets the queue; null entries are skipped.
    static void SetQueue(const std::vector<engine::Renderer*>& r, int queue);

protected:
    void OnEnable() override;
};
