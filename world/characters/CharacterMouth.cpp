/*
 * Swaps the sprite on its object's renderer for an entry of the character's m_MouthSprites,
 * through a method registered by name with the reflector.
 */
#include "world/characters/CharacterMouth.h"

#include "engine/render/SpriteRenderer.h"
#include "world/characters/Character.h"

using namespace engine;

void CharacterMouth::Reflect(Reflector<CharacterMouth>& r) {
    r.Base<MonoBehaviour>();
    r.Method("SetMouthSprite", &CharacterMouth::SetMouthSprite);
}

void CharacterMouth::Start() { m_Renderer = GetComponent<SpriteRenderer>(); }

void CharacterMouth::SetMouthSprite(int ID) {
    Character* c = m_Character.Get();
    if (!c || ID < 0 || size_t(ID) >= c->m_MouthSprites.size()) return;
    // The call may come before Start has cached the renderer.
    if (!m_Renderer) m_Renderer = GetComponent<SpriteRenderer>();
    if (SpriteRenderer* r = m_Renderer.Get()) r->SetSprite(c->m_MouthSprites[size_t(ID)]);
}
