#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <string>

enum class BodyPart { Upper = 0, Lower = 1, Full = 2 };

// A placement of one sprite part on the rig.
struct TransformStruct {
    engine::Vector3 m_Position{};
    engine::Vector3 m_Rotation{};
    engine::Vector3 m_Scale{1, 1, 1};

    static void Reflect(engine::Reflector<TransformStruct>& r) {
        r.Field("m_Position", &TransformStruct::m_Position);
        r.Field("m_Rotation", &TransformStruct::m_Rotation);
        r.Field("m_Scale", &TransformStruct::m_Scale);
    }
};

// One garment of the catalogue, keyed by the garment prop's object name: the sprites and placements drawn on
// the rig and the skin textures.
struct ClothesParameter {
    std::string m_Name;
    BodyPart m_BodyPart = BodyPart::Upper;
    // The lower garment's body texture is drawn over the upper one's when its priority is greater.
    int m_TexturePriority = 0;
    TransformStruct m_Right1, m_Right2, m_Left1, m_Left2;
    engine::Vector3 m_SkirtPosition{};
    TransformStruct m_FullRight1, m_FullRight2, m_FullLeft1, m_FullLeft2;
    TransformStruct m_Body;
    std::shared_ptr<engine::Sprite> m_BodySprite, m_BodySprite2, m_Sprite1, m_Sprite2, m_FullSprite1, m_FullSprite2;
    std::shared_ptr<engine::Texture2D> m_BodyTexture, m_FullBodyTexture, m_SkirtTexture;
    engine::Color m_Color = engine::Color::white();
    bool m_CanAddLogo = false;
    // Flip the left leg segments.
    bool m_MirrorSprites = false;

    static void Reflect(engine::Reflector<ClothesParameter>& r);
};
