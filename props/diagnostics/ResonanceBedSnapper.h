#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "world/characters/AnimationSnapper.h"

class ResonanceButton;
class ResonanceChairHorizontal;

// The MRI bed: a character slot that shows the scan picture while a patient lies on it, gives the patient a
// collider of the bed's shape, and heals a BrokenHead patient laid on it while the scanner runs with the bed
// more than 0.3 in.
class ResonanceBedSnapper : public AnimationSnapper {
public:
    // x, y: offset; width, height: size of the lying patient's box collider.
    engine::Rect m_ColliderSettings{};
    engine::Rect m_InitColliderSettings{};
    engine::Ref<engine::GameObject> m_XraySprite;
    engine::Ref<ResonanceButton> m_Resonance;
    engine::Ref<ResonanceChairHorizontal> m_Button;

    static void Reflect(engine::Reflector<ResonanceBedSnapper>& r);

    void OnSceneStart() override;
    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;

    // The patient lying on `bed` when it is sick; null for an empty bed or a healthy patient.
    static Character* SickPatient(AnimationSnapper* bed);
    // Heals `patient` of BrokenHead; any other condition stays.
    static void Heal(Character* patient);
};
