/*
 * Joins two independent inputs, the lid and the chair, into one typing state. A click flips
 * m_Open, while the chair writes m_SittingCharacter, and both then call EnableParticles, which
 * starts typing only when the two conditions hold. Whichever comes second therefore starts it, and
 * either one ending stops it. The chair has to set the sitter before switching on and clear it
 * after switching off, since EnableParticles does nothing without one.
 */
#include "props/service/Laptop.h"

#include "props/service/ChairSnapperLaptop.h"
#include "world/core/App.h"

using namespace engine;

namespace {
constexpr const char* kTypingState = "Keyboard";
}  // namespace

void Laptop::Reflect(Reflector<Laptop>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Open", &Laptop::m_Open);
    r.Field("m_RotateTween", &Laptop::m_RotateTween);
    r.Field("m_SoundOpen", &Laptop::m_SoundOpen);
    r.Field("m_SoundClose", &Laptop::m_SoundClose);
    r.Field("m_Particle", &Laptop::m_Particle);
    r.Field("m_SittingCharacter", &Laptop::m_SittingCharacter);
    r.RequireField("m_RotateTween", &Laptop::m_RotateTween);
    r.RequireComponent<AudioSource>();
}

void Laptop::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Audio = GetComponent<AudioSource>();
}

void Laptop::ActionClick(Vector3 mousePosition) {
    InteractableObject::ActionClick(mousePosition);
    bool wasOpen = m_Open;
    m_Open = !m_Open;
    if (App* app = App::_Instance.Get())
        if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(wasOpen ? m_SoundClose : m_SoundOpen);
    if (TweenRotation* t = m_RotateTween.Get()) t->Play(m_Open);
    EnableParticles(m_Open);
}

// Only switching on asks for an open lid. ActionClick has already set m_Open to false when it asks
// for off, so testing the lid there too would leave the sitter typing at a closed laptop.
void Laptop::EnableParticles(bool value) {
    Character* c = m_SittingCharacter.Get();
    if (!c || (value && !m_Open)) return;
    c->SetAnimatorState(kTypingState, value);
    c->m_LockedAnimation = value;
    if (ParticleSystem* p = m_Particle.Get()) p->GetEmission().SetEnabled(value);
    if (AudioSource* a = m_Audio.Get()) {
        if (value) a->Play();
        else a->Stop();
    }
}

void ChairSnapperLaptop::Reflect(Reflector<ChairSnapperLaptop>& r) {
    r.Base<AnimationSnapper>();
    r.Field("m_Laptop", &ChairSnapperLaptop::m_Laptop);
    r.RequireField("m_Laptop", &ChairSnapperLaptop::m_Laptop);
}

void ChairSnapperLaptop::OnSnapped(Snapper* g) {
    AnimationSnapper::OnSnapped(g);
    Laptop* laptop = m_Laptop.Get();
    if (!laptop) return;
    // Stored even with the lid closed: EnableParticles then returns at once, and the click that
    // opens the lid later finds the sitter here.
    laptop->m_SittingCharacter = g ? g->GetGameObject()->GetComponent<Character>() : nullptr;
    laptop->EnableParticles(true);
}

void ChairSnapperLaptop::OnReleased(Snapper* g) {
    AnimationSnapper::OnReleased(g);
    Laptop* laptop = m_Laptop.Get();
    if (!laptop) return;
    // Must come before the sitter is cleared, or the character would keep its typing state and its
    // locked animation.
    laptop->EnableParticles(false);
    laptop->m_SittingCharacter = nullptr;
}
