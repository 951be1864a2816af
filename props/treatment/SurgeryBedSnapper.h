#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "props/diagnostics/ResonanceChairHorizontal.h"
#include "world/characters/AnimationSnapper.h"

#include <string>

// The surgery bed: the lying patient gets a collider of the bed's shape, the slider's pose and the blanket.
class SurgeryBedSnapper : public AnimationSnapper {
public:
    engine::Ref<engine::GameObject> m_Blanket;
    std::string m_BlendName;
    engine::Ref<ResonanceChairHorizontal> m_Button;
    engine::Rect m_ColliderSettings{};
    engine::Rect m_InitColliderSettings{};

    static void Reflect(engine::Reflector<SurgeryBedSnapper>& r);

    // A preset patient gets the lying collider (no blanket, no pose until snapped again).
    void OnSceneStart() override;
    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;

private:
    void TakeBedCollider(Snapper* g);
};
