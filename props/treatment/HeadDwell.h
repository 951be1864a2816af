#pragma once

#include "engine/core/Ref.h"
#include "world/characters/HatTrigger.h"
#include "world/characters/SickMode.h"

namespace engine {
class Collider2D;
}

// The visit of a held tool at a patient's head, shared by the tools that heal by staying there: the head is
// taken when its receiver starts to overlap, and leaving it ends the visit and restarts the count.
namespace headdwell {
// A collider carrying a HatTrigger becomes the head. Null: nothing.
void Enter(engine::Ref<HatTrigger>& head, engine::Collider2D* c);
// The head's own collider leaving clears it and the time; any other collider changes nothing.
void Exit(engine::Ref<HatTrigger>& head, float& time, engine::Collider2D* c);
// While at a head: the frame's game time is added, and once strictly above `seconds` the head's character is
// healed of `type` (every frame; only a matching condition heals).
void Hold(const engine::Ref<HatTrigger>& head, float& time, float seconds, ConditionType type);
}  // namespace headdwell
