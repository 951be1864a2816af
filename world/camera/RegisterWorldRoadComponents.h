#pragma once

namespace engine {
class TypeRegistry;
}

// Scene-file names of the camera helpers, value tweens, tween drivers and instancing/timing helpers.
void RegisterWorldRoadComponents(engine::TypeRegistry& registry);
// Clears their statics.
void ResetWorldRoadStatics();
