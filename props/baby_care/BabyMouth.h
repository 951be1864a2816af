#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "props/baby_care/Baby.h"

// The baby's mouth node: animation events of the mouth pick the sprite it shows.
class BabyMouth : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> m_Renderer;
    engine::Ref<Baby> m_Baby;

    static void Reflect(engine::Reflector<BabyMouth>& r) {
        r.Field("m_Baby", &BabyMouth::m_Baby);
        r.Method("SetMouthSprite", &BabyMouth::SetMouthSprite);
        r.RequireField("m_Baby", &BabyMouth::m_Baby);
    }

    // Entry ID of the baby's mouth sprites; nothing without a baby or for an ID out of range.
    void SetMouthSprite(int ID) {
        Baby* baby = m_Baby.Get();
        if (!baby) return;
        if (!m_Renderer) m_Renderer = GetGameObject()->GetComponent<engine::SpriteRenderer>();
        engine::SpriteRenderer* r = m_Renderer.Get();
        if (r && ID >= 0 && size_t(ID) < baby->m_MouthSprites.size()) r->SetSprite(baby->m_MouthSprites[size_t(ID)]);
    }

protected:
    void Start() override { m_Renderer = GetGameObject()->GetComponent<engine::SpriteRenderer>(); }
};
