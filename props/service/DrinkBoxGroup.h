#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "world/core/InteractableObject.h"
#include "world/core/SoundManager.h"

#include <vector>

class GravityObject;

// One slot of the drinks machine: three drinks one behind the other; each touch drops the front one into the
// output tray and moves the others forward, until the slot is empty.
class DrinkBoxGroup : public InteractableObject {
public:
    static constexpr int kDrinks = 3;
    static constexpr float kGiveDelay = 0.4f;
    static constexpr float kSlideTime = 0.3f;
    static constexpr float kFallTime = 1.0f / 3;
    static constexpr float kTurnPerUnit = 0.125f;
    static constexpr float kDownRay = 100;

    // The machine's animator, on the slot's grandparent.
    engine::Ref<engine::Animator> m_MainAnim;
    CustomSoundType m_Sound = CustomSoundType::Null;
    // Front, middle and back drink; entries become empty as drinks leave.
    std::vector<engine::Ref<engine::GameObject>> m_Drinks;
    bool m_CanCreate = true;
    // Where drinks land in the output tray.
    engine::Ref<engine::Transform> m_DropTarget;
    float m_RandomHeight = 0;
    float m_RandomWidth = 0.15f;
    engine::Vector3 v1{};
    engine::Vector3 v2{};
    engine::Vector3 v3{};
    bool m_RotateBack = true;
    int m_drinksRemain = 3;

    static void Reflect(engine::Reflector<DrinkBoxGroup>& r);

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;

    engine::Sequence Animate();
    void CreateDrink();
    void AnimateFalling(GravityObject* drink);
    engine::Vector3 GetRandomOffset();

protected:
    // A drop cut short (the floor left) must not leave the slot dead: the next touch drops the drink.
    void OnDisable() override;

private:
    void Slide(int entry, engine::Vector3 from, engine::Vector3 to, bool last);
    bool m_Giving = false;
};
