#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "world/characters/AnimatingMount.h"
#include "world/characters/Character.h"

// The dumbbells: one mount of two weights, one in each hand while lifted; apart, the second ("Weights2") is
// a child of the first. They heal nothing.
class WeightLiftingMount : public AnimatingMount {
public:
    static constexpr const char* m_RightHand = Character::kRightHandPath;
    static constexpr const char* m_LeftHand = Character::kLeftHandPath;
    static constexpr const char* kSecondName = "Weights2";

    engine::Ref<engine::Transform> m_ChildWeight;
    engine::Vector3 m_ChildInitPosition{};
    engine::Vector3 m_ChildInitRotation{};

    static void Reflect(engine::Reflector<WeightLiftingMount>& r);

    void OnSceneStart() override;
    // The first weight in the right hand, the second in the left, of t's character; a missing hand is a
    // SceneError naming the path.
    void SetParent(engine::Transform* t) override;
    void ResetVisual(CharacterTrigger* ct) override;
    // The pose of both weights, the second mirrored in x.
    void ApplyMountVisual(CharacterTrigger* ct) override;
};
