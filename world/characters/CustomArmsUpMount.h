#pragma once

#include "world/characters/ArmsUpMount.h"

// A raised-arm prop with its own right-hand pose.
class CustomArmsUpMount : public ArmsUpMount {
public:
    engine::Vector3 m_CPosition{};
    engine::Vector3 m_CRotation{};
    engine::Vector3 m_CScale{1, 1, 1};

    static void Reflect(engine::Reflector<CustomArmsUpMount>& r);

    // The reversed pose; on a right-hand receiver (hand layer 2) the custom one.
    void ApplyMountVisual(CharacterTrigger* ct) override;
};
