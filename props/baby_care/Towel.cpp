/*
 * Dries wet babies and characters on contact and switches the towel between its two looks. Towel
 * reacts to triggers only while pressed: entering a target stores it in m_Over and may dry it, and
 * ActionStay then sets the rubbing volume from the towel's speed. TowelSnapper handles the looks
 * separately, spreading on a press and folding through the GravityObject's landing delegate.
 */
#include "props/baby_care/Towel.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "props/baby_care/Baby.h"
#include "props/baby_care/TowelSnapper.h"
#include "world/characters/Character.h"
#include "world/core/GravityObject.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float kEffectSeconds = 2;
constexpr float kCharacterEffectRaise = 1.5f;
constexpr float kMaxVolume = 0.25f;
constexpr float kSpeedForFull = 10;
constexpr float kVolumeEase = 5;
}  // namespace

void Towel::Reflect(Reflector<Towel>& r) {
    r.Base<InteractableObject>();
    r.Field("m_CleanSound", &Towel::m_CleanSound);
    r.Field("m_Particle", &Towel::m_Particle);
    r.RequireField("m_CleanSound", &Towel::m_CleanSound);
    r.RequireField("m_Particle", &Towel::m_Particle);
}

void Towel::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Source = GetGameObject()->GetComponent<AudioSource>();
}

void Towel::Dry(GameObject* target, const char* path, Vector3 at) {
    Transform* wet = target->GetTransform()->Find(path);
    ParticleSystem* ps = wet ? wet->GetGameObject()->GetComponent<ParticleSystem>() : nullptr;
    // The emission flag itself marks the target as wet. It is switched off below, so further
    // contacts end here until something turns emission on again.
    if (!ps || !ps->GetEmission().GetEnabled()) return;
    ps->GetEmission().SetEnabled(false);
    if (AudioSource* s = m_CleanSound.Get()) s->Play();
    if (GameObject* t = m_Particle.Get()) {
        GameObject* effect = Instantiate(t, at, target->GetTransform()->GetRotation());
        // The copy is activated explicitly because the template may be inactive, and it is
        // destroyed after 2 s so that effects do not pile up.
        effect->SetActive(true);
        Destroy(effect, kEffectSeconds);
    }
}

void Towel::OnTriggerEnter2D(Collider2D* c) {
    if (!m_Pressed || !c) return;
    GameObject* g = c->GetGameObject();
    Vector3 p = g->GetTransform()->GetPosition();
    if (g->GetComponent<Baby>()) {
        // Set even when the target is already dry, so rubbing still makes its sound.
        m_Over = c;
        Dry(g, kBabyWetPath, p + Vector3{0, 0, -0.1f});
    } else if (g->GetComponent<Character>()) {
        m_Over = c;
        Dry(g, kCharacterWetPath, p + Vector3{0, kCharacterEffectRaise, -0.1f});
    }
}

void Towel::OnTriggerExit2D(Collider2D* c) {
    // Only the current target ends the rub. If the towel enters a second target before leaving the
    // first, m_Over is the second and leaving the first changes nothing.
    if (!c || c != m_Over.Get()) return;
    m_Over = nullptr;
    m_SoundVolume = 0;
    if (AudioSource* s = m_Source.Get()) s->SetVolume(0);
}

void Towel::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    if (AudioSource* s = m_Source.Get()) s->SetEnabled(true);
}

void Towel::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    if (AudioSource* s = m_Source.Get()) s->SetEnabled(false);
}

void Towel::ActionStay(Vector3 mousePosition) {
    InteractableObject::ActionStay(mousePosition);
    if (!m_Over) return;
    Vector3 pos = GetTransform()->GetPosition();
    float dt = Time::GetDeltaTime();
    // A zero frame time counts as no movement and avoids a division by zero.
    float speed = dt > 0 ? Vector3::Distance(m_LastPositionSound, pos) / dt : 0;
    // At speed 10 or more the goal is 1: from 0 the volume goes to 0.2, then 0.36, which the clamp
    // cuts to 0.25. At a steady speed of 1 it settles near 0.1.
    m_SoundVolume += (std::min(speed / kSpeedForFull, 1.0f) - m_SoundVolume) / kVolumeEase;
    m_SoundVolume = std::clamp(m_SoundVolume, 0.0f, kMaxVolume);
    if (AudioSource* s = m_Source.Get()) s->SetVolume(m_SoundVolume);
    // Stored after the distance is taken, so the next frame measures only its own movement.
    m_LastPositionSound = pos;
}

void TowelSnapper::Reflect(Reflector<TowelSnapper>& r) {
    r.Base<Snapper>();
    r.RequireChild("Ground");
    r.RequireChild("Pressed");
    r.RequireComponent<GravityObject>();
}

void TowelSnapper::OnSceneStart() {
    Snapper::OnSceneStart();
    if (GravityObject* g = GetGameObject()->GetComponent<GravityObject>()) {
        // The delegate outlives this call, so it holds a Ref and a landing after the snapper is
        // gone does nothing.
        Ref<TowelSnapper> self(this);
        g->m_HitGroundDelegate = [self] {
            if (TowelSnapper* t = self.Get()) t->EnablePacked(true);
        };
    }
    Transform* pressed = GetTransform()->Find("Pressed");
    Transform* ground = GetTransform()->Find("Ground");
    m_PressedObj = pressed ? pressed->GetGameObject() : nullptr;
    m_PackedObj = ground ? ground->GetGameObject() : nullptr;
}

void TowelSnapper::ActionDown(Vector3 mousePosition) {
    EnablePacked(false);
    Snapper::ActionDown(mousePosition);
}

void TowelSnapper::EnablePacked(bool v) {
    // Either look may be missing; the other is still switched.
    if (GameObject* g = m_PackedObj.Get()) g->SetActive(v);
    if (GameObject* g = m_PressedObj.Get()) g->SetActive(!v);
}
