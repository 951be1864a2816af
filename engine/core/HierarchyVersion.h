#pragma once

#include <cstdint>

namespace engine {

// Changes whenever the shape of the object tree changes: an object made or destroyed, a reparenting, a new
// sibling order, a move between scenes. Transform moves do not count. Caches of tree order (the draw list)
// compare it instead of walking the tree every frame.
uint64_t GetHierarchyVersion();
void BumpHierarchyVersion();

}  // namespace engine
