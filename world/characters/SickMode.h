#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class Character;

// A character's condition. BrokenArm and BrokenLeg are the left limbs.
enum class ConditionType {
    None = 0, Flu, BrokenArm, BrokenLeg, BrokenHead, TeethAche, BrokenArmRight, BrokenLegRight
};

// A character's sickness, next to its Character: shows the condition (pose, closed eyes, sad mouth,
// indicator and effect nodes), registers the character for its bubble, and heals it when a treatment of
// exactly its condition arrives.
class SickMode : public engine::MonoBehaviour {
public:
    bool m_Initialized = false;
    bool m_IsSick = false;
    // Kept after healing; only m_IsSick tells whether the character is sick.
    ConditionType m_SickType = ConditionType::None;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<Character> m_Character;
    // Per condition (index = value - 1), child path of the indicator and of the effect node; "" for none.
    std::vector<std::string> m_IndicatorsPath;
    std::vector<std::string> m_EffectsPath;

    SickMode();

    static void Reflect(engine::Reflector<SickMode>& r);

    // Where the heal sparkles appear: local offset under m_EffectParent; (0, 0, 0) and null for None.
    engine::Vector3 m_EffectOffset() const;
    engine::Transform* m_EffectParent() const;

    // Called by the character on its first frame: shows the preset condition.
    void Init();
    // Shows (value true) or clears the condition's look; nothing for None or before Init.
    void ApplyCondition(ConditionType type, bool value);
    // Starts the heal sequence when the character is sick with exactly `type`; anything else does nothing.
    void Heal(ConditionType type);
    // The node at the condition's path shown or hidden; an empty path or a missing node is skipped.
    void ActivateIndicator(ConditionType type, bool value);
    void ActivateEffect(ConditionType type, bool value);
    // The mouth animator's "Sickness": 1 sick, 0 healthy.
    void ApplyEmotion(bool isSick);

private:
    engine::Sequence HealSequence(ConditionType type);
    void ShowNode(const std::vector<std::string>& paths, ConditionType type, bool value);
};
