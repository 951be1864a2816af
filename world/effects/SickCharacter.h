#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/characters/SickMode.h"

class Character;

// The bubble controller's record of one sick character.
struct SickCharacter {
    engine::Ref<Character> m_Character;
    ConditionType m_SickType = ConditionType::None;
    engine::Ref<engine::Transform> m_HeadTransform;
    // The bubble shown; a destroyed one counts as none.
    engine::Ref<engine::GameObject> m_Bubble;
    bool m_Pressed = false;
    bool m_ShowingBubble = false;
    // Game time of the last press.
    float m_TimePressed = 0;
};
