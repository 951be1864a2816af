#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/characters/ClothesParameter.h"
#include "world/core/MainComponent.h"

#include <string>
#include <vector>

class Character;

// The garment catalogue, and the painter that draws an entry on a character's rig (sprite slots, skin
// textures, skirt).
class ClothesManager : public MainComponent {
public:
    std::vector<ClothesParameter> m_Clothes;
    engine::Ref<Character> m_Char;

    static void Reflect(engine::Reflector<ClothesManager>& r);

    // The first entry of that exact name; null when the catalogue has none.
    const ClothesParameter* GetParameters(const std::string& ClothesName) const;
    // Its index; -1 when there is none.
    int GetClothesID(const std::string& clothesName) const;
    // False for an index outside the catalogue.
    bool IsFullBodyClothes(int id) const;
    // Entry `id` painted; an index outside the catalogue is logged and paints nothing.
    void ApplyClothes(Character* c, int id);
    void ApplyClothes(Character* c, const ClothesParameter& p);
    // Every garment sprite off, both skin textures cleared, the skirt hidden.
    void ResetClothes(Character* c);
    // The slot shown exactly when `s` is set, then drawing `s` (flipped with mirrorSprite) at `ts`.
    static void SetTransform(engine::Transform* t, const TransformStruct& ts, const std::shared_ptr<engine::Sprite>& s,
                             bool mirrorSprite);

private:
    static void ApplySkirt(Character* c, const ClothesParameter& p);
};
