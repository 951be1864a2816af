#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector2.h"

#include <vector>

// A grid built by the visual hint builder: its path (column and row of each step) and its cell measures.
class TovanaVisualHintGrid : public engine::MonoBehaviour {
public:
    std::vector<engine::Vector2> path;
    float cellSize = 0.0f;
    float spacing = 0.0f;

    static void Reflect(engine::Reflector<TovanaVisualHintGrid>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("path", &TovanaVisualHintGrid::path);
        r.Field("cellSize", &TovanaVisualHintGrid::cellSize);
        r.Field("spacing", &TovanaVisualHintGrid::spacing);
    }

    // `length` steps, all (0, 0).
    void SetupGrid(int length) { path.assign(size_t(length < 0 ? 0 : length), engine::Vector2{0.0f, 0.0f}); }
};
