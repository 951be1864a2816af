#pragma once

#include "engine/core/Rect.h"

#include <vector>

class Snapper;

// A slot with one box-collider shape per pose (yoga carpet, yoga ball seat): each new occupant takes the
// next pose, 1, 2, ..., n - 1, 0, 1, ..., and the collider of that pose until it leaves.
struct PoseColliders {
    // Advances `index` and gives g's box collider the shape of that pose, keeping the old one in `init`.
    static void Next(int& index, const std::vector<engine::Rect>& poses, engine::Rect& init, Snapper* g);
    static void Restore(const engine::Rect& init, Snapper* g);
};
