#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "world/characters/Character.h"
#include "world/characters/ClothesParameter.h"
#include "world/characters/Snapper.h"

#include <optional>
#include <vector>

namespace engine {
class Collider2D;
}
class ClothesSnapperHolder;

// A garment prop: packed on the floor (box collider), unpacked while held (polygon collider), worn once released
// over a character (hidden under it, its sprites on the rig). A costume partner rides along and is worn with it.
// Its object also carries the GravityObject that drags and drops it.
class ClothesSnapper : public Snapper {
public:
    bool m_StartDraggingWithParent = false;
    ExpressionType m_Emotion = ExpressionType::Smile;
    // Its catalogue entry, found by its object name; none when the catalogue lacks it (then it is never worn).
    std::optional<ClothesParameter> m_Parameters;
    std::vector<engine::Ref<Character>> m_Targets;
    engine::Ref<engine::Transform> m_Parts;
    engine::Ref<engine::GameObject> m_LogoPositions;
    engine::Ref<engine::GameObject> m_PackedObject;
    engine::Ref<ClothesSnapper> m_Costume;
    engine::Ref<engine::GameObject> m_CostumeParts;
    engine::Ref<ClothesSnapper> m_CostumeParent;
    bool m_InitLockPick = false;
    engine::Vector3 m_InitPickOffset{};
    bool m_SwitchToPacked = true;

    static void Reflect(engine::Reflector<ClothesSnapper>& r);

    // The packed look (true) or the unpacked one, for its partner too.
    virtual void EnablePackedObject(bool value);
    virtual void OnClothesApplied(Character* c) { (void)c; }
    // Gravity on again.
    virtual void OnClothesRemoved(Character* c);

    // Dresses c (and the partner first); nothing for none or without a catalogue entry.
    void ApplyClothes(Character* c);
    // On a hanger of a rail.
    ClothesSnapperHolder* Hanger();

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;
};
