#pragma once

#include "props/beauty/Parfume.h"

// The hand dryer: blows the hair of the character whose "HairTrigger" or "BeardParent" it points at (within 2),
// who closes his eyes until it moves away.
class HairDryerMovable : public Parfume {
public:
    static void Reflect(engine::Reflector<HairDryerMovable>& r);

    void ActionUp(engine::Vector3 mousePosition) override;
    void Spray() override;
    // The last target's hair back to idle and eyes open.
    void Stop();
};
