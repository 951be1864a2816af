#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <vector>

// Props that hand out copies of a hidden template (bank notes, printed documents).
namespace prop_spawn {
// An active copy of `hidden` at its world position and rotation under `parent` (the scene root when null).
engine::GameObject* CopyAtTemplate(engine::GameObject* hidden, engine::Transform* parent);
// Appends `copy`, newest last. Entries already destroyed elsewhere leave first, so that above `cap` the oldest
// living copy is the one removed and destroyed.
void AppendCapped(std::vector<engine::Ref<engine::GameObject>>& list, engine::GameObject* copy, size_t cap);
}  // namespace prop_spawn
