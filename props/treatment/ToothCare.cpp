/*
 * Dental props: a brush that uses up its paste, a tube that refills it and teeth that change the
 * wearer's mouth. A press on the brush starts foam and sound, holding it sets the volume and
 * counts the time, and release stops both. The brush and the tube meet in EnableToothPaste, whose
 * result tells the tube whether paste was really added.
 */
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "props/treatment/ToothBrush.h"
#include "props/treatment/ToothMount.h"
#include "props/treatment/Toothpaste.h"
#include "world/characters/CharacterTrigger.h"
#include "world/core/App.h"
#include "world/tweens/TweenSpriteColor.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float kPasteFadeSeconds = 0.4f;
constexpr float kQuietTeethSeconds = 1.0f;
}  // namespace

void ToothBrush::Reflect(Reflector<ToothBrush>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Toothpaste", &ToothBrush::m_Toothpaste);
    r.Field("m_Audio", &ToothBrush::m_Audio);
    r.Field("m_Particle", &ToothBrush::m_Particle);
    r.Field("m_BrushTimer", &ToothBrush::m_BrushTimer);
    r.Field("m_HasToothpaste", &ToothBrush::m_HasToothpaste);
    r.Field("m_LastPosition", &ToothBrush::m_LastPosition);
    r.Field("m_SoundVolume", &ToothBrush::m_SoundVolume);
    r.RequireChild("toothpaste");
    r.RequireChild("ToothBrush_Particle");
    r.RequireComponent<AudioSource>();
}

void ToothBrush::OnSceneStart() {
    InteractableObject::OnSceneStart();
    if (Transform* paste = GetTransform()->Find("toothpaste")) m_Toothpaste = paste->GetGameObject();
    if (Transform* foam = GetTransform()->Find("ToothBrush_Particle"))
        m_Particle = foam->GetGameObject()->GetComponent<ParticleSystem>();
    m_Audio = GetComponent<AudioSource>();
}

void ToothBrush::Brushing(bool on) {
    if (ParticleSystem* foam = m_Particle.Get()) foam->GetEmission().SetEnabled(on);
    if (AudioSource* a = m_Audio.Get()) a->SetEnabled(on);
}

void ToothBrush::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    if (m_HasToothpaste) Brushing(true);
}

void ToothBrush::ActionStay(Vector3 mousePosition) {
    InteractableObject::ActionStay(mousePosition);
    // Paste that runs out in the middle of a press is noticed here on the next frame. Foam and
    // sound then stay off until a new press, since only ActionDown turns them on.
    if (!m_HasToothpaste) {
        Brushing(false);
        m_BrushTimer = 0;
        return;
    }
    float dt = Time::GetDeltaTime();
    Vector3 now = GetTransform()->GetPosition();
    // A frame with no elapsed time would divide by zero, so it counts as standing still.
    float speed = dt > 0 ? Vector3::Distance(m_LastPosition, now) / dt : 0;
    // Ten units per second or more aims at full volume, and each frame covers half the remaining
    // gap: at speed 5 the target is 0.5, so from silence the volume goes 0.25, 0.375 and so on.
    m_SoundVolume += (std::min(speed / 10.0f, 1.0f) - m_SoundVolume) * 0.5f;
    if (AudioSource* a = m_Audio.Get()) a->SetVolume(m_SoundVolume);
    m_LastPosition = now;
    if (m_BrushTimer <= kPasteSeconds) m_BrushTimer += dt;
    // With frames of 0.5 s the timer reads 5.0 after ten, which is not yet over the limit; the
    // eleventh uses up the paste.
    if (m_BrushTimer > kPasteSeconds) EnableToothPaste(false);
}

void ToothBrush::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    Brushing(false);
    m_BrushTimer = 0;
}

bool ToothBrush::EnableToothPaste(bool value) {
    if (m_HasToothpaste == value) return false;
    // The state changes at once and only the picture fades, so the brush acts on the new state
    // during the fade.
    m_HasToothpaste = value;
    if (GameObject* paste = m_Toothpaste.Get())
        TweenSpriteColor::Begin(paste, kPasteFadeSeconds, value ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0});
    return true;
}

void Toothpaste::OnTriggerEnter2D(Collider2D* c) {
    // While the sound object of the last refill still exists, nothing happens, not even a refill
    // of another brush.
    if (!c || !m_Pressed || m_AudioObject.Get()) return;
    ToothBrush* brush = c->GetGameObject()->GetComponent<ToothBrush>();
    // The call itself applies the paste; a brush that already has some returns false and gets no
    // sound.
    if (!brush || !brush->EnableToothPaste(true)) return;
    App* app = App::_Instance.Get();
    SoundManager* sounds = app ? app->m_Sounds.Get() : nullptr;
    if (sounds) m_AudioObject = sounds->CreateAudioShot(CustomSoundType::Shampoo);
}

void ToothMount::OnSceneStart() {
    MountRefactor::OnSceneStart();
    m_AwakeTime = Time::GetRealtimeSinceStartup();
}

void ToothMount::ApplyMountVisual(CharacterTrigger* ct) {
    MountRefactor::ApplyMountVisual(ct);
    Character* owner = ct ? ct->m_Parent.Get() : nullptr;
    if (owner) {
        // The owner's list is replaced and its first sprite is also shown right away, so the new
        // teeth do not wait for the next change of expression. An empty list clears the sprite.
        owner->m_MouthSprites = m_MouthSprites;
        if (Transform* mouth = owner->GetTransform()->Find(Character::kMouthPath))
            if (SpriteRenderer* sr = mouth->GetGameObject()->GetComponent<SpriteRenderer>())
                sr->SetSprite(m_MouthSprites.empty() ? nullptr : m_MouthSprites.front());
    }
    // A zero m_AwakeTime means OnSceneStart has not run, so no particle. With a start at 12.0,
    // mounting at 12.6 stays quiet and at 13.5 shows one. ct is tested last because only the
    // particle's position needs it.
    if (m_AwakeTime != 0 && Time::GetRealtimeSinceStartup() - m_AwakeTime > kQuietTeethSeconds && ct)
        if (App* app = App::_Instance.Get())
            if (Particles* p = app->m_Particles.Get())
                p->CreateParticle(ParticleType::ClothesWear, ct->GetTransform()->GetPosition() + Vector3{0, 0, -1}, 2.0f);
}

void ToothMount::ResetVisual(CharacterTrigger* ct) {
    MountRefactor::ResetVisual(ct);
    // Scale and rotation go back to neutral for teeth out of the mouth; their position is not set
    // here.
    GetTransform()->SetLocalScale({1, 1, 1});
    GetTransform()->SetLocalEulerAngles({0, 0, 0});
}
