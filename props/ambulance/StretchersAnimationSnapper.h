#pragma once

#include "engine/core/Rect.h"
#include "world/characters/CustomParentAnimationSnapper.h"

#include <string>

// The patient slot of the wheeled stretchers: a lying patient takes the lying collider, and a tethered patient
// holds the stretchers within the same tether.
class StretchersAnimationSnapper : public CustomParentAnimationSnapper {
public:
    std::string m_StateName2;
    std::string m_LastState;
    // x, y: offset; width, height: size of a lying patient's box collider.
    engine::Rect m_ColliderSettings{};
    engine::Rect m_InitColliderSettings{};

    static void Reflect(engine::Reflector<StretchersAnimationSnapper>& r);

    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;
    std::string GetStateName(bool snap) override;
};
