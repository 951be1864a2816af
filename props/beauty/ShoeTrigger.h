#pragma once

#include "engine/core/Transform.h"
#include "world/characters/CharacterTrigger.h"

class ShoeMount;

// The feet receiver ("ShoeTrigger" under the character); it keeps naming the last pair worn.
class ShoeTrigger : public CharacterTrigger {
public:
    engine::Ref<ShoeMount> m_CurrentShoe;
    engine::Ref<engine::Transform> m_LeftLeg;
    engine::Ref<engine::Transform> m_RightLeg;

    static constexpr const char* kLeftLegPath = "Body1/LeftLeg1 1/LeftLeg2 1/LeftLeg3 1";
    static constexpr const char* kRightLegPath = "Body1/RightLeg1 1/RightLeg2 1/RightLeg3 1";

    static void Reflect(engine::Reflector<ShoeTrigger>& r);

    void OnSceneStart() override;
    // Replaces the slide: g at once at the ordered place 0.3 below the feet on the wearer's floor.
    void TweenMountDown(engine::GameObject* g, engine::Vector3 offset) override;
};
