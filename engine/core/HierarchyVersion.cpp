/*
 * Keeps one shared counter, starting at 1 and raised per bump.
 */
#include "engine/core/HierarchyVersion.h"

namespace engine {

namespace {
uint64_t hierarchyVersion = 1;
}

uint64_t GetHierarchyVersion() { return hierarchyVersion; }
void BumpHierarchyVersion() { ++hierarchyVersion; }

}  // namespace engine
