#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"
#include "world/effects/SickCharacter.h"

#include <vector>

class Character;

// Shows a sick character's condition in a thought bubble over its head while the child presses it: the
// bubble grows in 0.7 s, follows the head, and shrinks away (0.4 s) once the character is let go and 0.8 s
// have passed since the press.
class BubblesController : public engine::MonoBehaviour {
public:
    std::vector<SickCharacter> m_Characters;
    // Bubble templates by ConditionType value.
    std::vector<engine::Ref<engine::GameObject>> m_Bubbles;
    // Offset of the bubble from the head.
    engine::Vector3 m_Offset{};
    // Easing of the growth.
    engine::AnimationCurve m_Animation;

    static void Reflect(engine::Reflector<BubblesController>& r);

    // A new record for c; its head must exist (a SceneError naming the path otherwise).
    void RegisterSickCharacter(Character* c, ConditionType sickType);
    // Hides c's bubble and forgets c; a character without a record is left alone.
    void UnregisterCharacter(Character* c);
    // Only for a sick character with a record: pressed, and the bubble grows (again).
    void RequestShowBubble(Character* c);
    void RequestHideBubble(Character* c);
    // The first record of c, or null.
    SickCharacter* GetSickCharacter(Character* c);

protected:
    void Update() override;

private:
    void ShowBubble(SickCharacter& record);
    void Hide(SickCharacter& record);
};
