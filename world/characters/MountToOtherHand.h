#pragma once

#include "engine/core/Ref.h"
#include "world/characters/AnimatingMount.h"

enum class HandType { Both = 0, Left = 1, Right = 2 };

// A hand prop that always ends in a chosen hand: dropped on the other hand it goes to its own; the receiver
// that accepted it stays its trigger.
class MountToOtherHand : public AnimatingMount {
public:
    engine::Ref<CharacterTrigger> m_OtherHand;
    HandType m_HandType = HandType::Both;

    static void Reflect(engine::Reflector<MountToOtherHand>& r);

    // Right (Left): a receiver named with "Right" ("Left") keeps it, any other sends it to the character's
    // right (left) hand receiver, remembered in m_OtherHand; Both leaves the parent as it is. A missing hand
    // receiver is a SceneError naming the path.
    void SetParent(engine::Transform* t) override;
};
