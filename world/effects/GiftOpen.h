#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/core/InteractableObject.h"

#include <vector>

// A gift box that bursts open on a tap: it grows for 0.4 s, then sounds, sparkles, shows what it holds where
// it lay inside, and is gone 0.05 s later.
class GiftOpen : public InteractableObject {
public:
    // The contents, inactive until the box opens.
    std::vector<engine::Ref<engine::Transform>> m_Gifts;

    static void Reflect(engine::Reflector<GiftOpen>& r);

    void ActionClick(engine::Vector3 mousePosition) override;
    // The burst, at the end of the growth.
    void GrowDone();
};
