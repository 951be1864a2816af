#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
class TovanaVisualHintCreator;

// Reaches what the visual hint builder made.
class TovanaVisualHintManager {
public:
    // The creator that registered itself last (each registers on its first frame).
    static inline engine::Ref<TovanaVisualHintCreator> VisualHintCreator;

    // A copy of the creator's image template in its panel, sized and placed by `rect` and turned by
    // `rotation` degrees; without a sprite, "obstacle0" to "obstacle2" take the obstacle pictures. Null without
    // a creator.
    static engine::GameObject* CreateImageObject(const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                                                 engine::Rect rect, float rotation);
    // The square cell of column and row of the panel's "pathgrid"; an empty rectangle without one.
    static engine::Rect GetRectOfCurrentCommand(int column, int row);

    static void ResetStatics() { VisualHintCreator = nullptr; }
};
