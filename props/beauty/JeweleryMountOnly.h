#pragma once

#include "world/characters/MountOnly.h"

#include <string>

// Jewellery on a display stand: it hangs only on free stands named m_TargetName and keeps the stand's holder
// busy while it hangs there.
class JeweleryMountOnly : public MountOnly {
public:
    std::string m_TargetName;

    static void Reflect(engine::Reflector<JeweleryMountOnly>& r) {
        r.Base<MountOnly>();
        r.Field("m_TargetName", &JeweleryMountOnly::m_TargetName);
    }

    // A stand preset in the scene: hung there at once, with its sound.
    void OnSceneStart() override;
    void ApplyMountVisual() override;
    void ResetVisual() override;
    // Pressed, not hung, not yet a candidate, named m_TargetName and its holder (if any) empty.
    bool CanAddToTarget(engine::GameObject* g) override;
};
