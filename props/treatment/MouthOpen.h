#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterTrigger.h"
#include "world/characters/SickMode.h"
#include "world/core/InteractableObject.h"

// A character's mouth: opens for a pressed food, brush or set of teeth, eats a food released within reach
// and cures the condition of a swallowed pill; a soother in the mouth falls out when one of them comes in.
class MouthOpen : public InteractableObject {
public:
    engine::Ref<InteractableObject> m_InTriggerObject;
    bool m_StillInTrigger = false;
    engine::Ref<CharacterTrigger> m_MouthTrigger;  // "SootherTrigger"
    bool m_HadFood = false;
    engine::Ref<engine::GameObject> m_Food;
    engine::Ref<Character> m_Character;

    static constexpr engine::Color kCrumbColor{0.49411765f, 0.4117647f, 0.14117648f, 1};

    static void Reflect(engine::Reflector<MouthOpen>& r);

    // No character set: the one five parent levels above.
    void OnSceneStart() override;
    // The character opens his mouth while the object that came in is still in and pressed.
    void DelayedOpen();

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerStay2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;

private:
    // The soother (or another mouth mount) drops out.
    void ClearMouthMount();
    // The food glides in and is eaten; a pill's cure comes with the eating expression.
    void Eat(engine::GameObject* food, engine::Color crumbs);
    void Face(ExpressionType type, engine::Color c = {0, 0, 0, 0});
};
