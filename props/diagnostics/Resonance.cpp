// The MRI scanner: power button, bed slider and bed.

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneError.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "props/diagnostics/ResonanceBedSnapper.h"
#include "props/diagnostics/ResonanceButton.h"
#include "props/diagnostics/ResonanceChairHorizontal.h"
#include "world/characters/SickMode.h"
#include "world/core/App.h"
#include "world/core/AudioController.h"
#include "world/core/SoundManager.h"
#include "world/effects/Particles.h"
#include "world/tweens/UITweener.h"

#include <string>

using namespace engine;

namespace {
// Slider value, from 0 to 1, that must be exceeded before the scanner heals; exactly 0.3 is not
// enough. The button, the slider and the bed all test against it.
constexpr float kHealPast = 0.3f;
// Also sets the loudness, because ProcessSound uses the elapsed seconds directly as the volume.
constexpr float kFadeSeconds = 0.5f;
constexpr float kBeepSeconds = 1.3f;
// Compared with a slider's m_AnimName: a slider with a different name moves its bed but does not
// heal while it is held. The spelling has to match the scene data.
constexpr const char* kMriState = "ResosanceBedHorizontal";

void Show(const Ref<GameObject>& g, bool value) {
    if (GameObject* o = g.Get()) o->SetActive(value);
}
}  // namespace

// ---- shared heal rule ----

Character* ResonanceBedSnapper::SickPatient(AnimationSnapper* bed) {
    Character* c = bed ? bed->Patient() : nullptr;
    SickMode* sick = c ? c->m_SickMode() : nullptr;
    // Null covers every negative case: no bed, nobody on it, no SickMode, or a patient who is not
    // sick. Callers need just one test.
    return sick && sick->m_IsSick ? c : nullptr;
}

// Does not look at m_IsSick itself; the callers ask SickPatient first. The condition it treats is
// fixed to BrokenHead.
void ResonanceBedSnapper::Heal(Character* patient) {
    if (SickMode* sick = patient ? patient->m_SickMode() : nullptr) sick->Heal(ConditionType::BrokenHead);
}

// ---- power button ----

void ResonanceButton::Reflect(Reflector<ResonanceButton>& r) {
    r.Base<InteractableObject>();
    r.Field("m_On", &ResonanceButton::m_On);
    r.Field("m_LightsOn", &ResonanceButton::m_LightsOn);
    r.Field("m_LightsOff", &ResonanceButton::m_LightsOff);
    r.Field("m_MonitorFace", &ResonanceButton::m_MonitorFace);
    r.Field("m_MonitorLines", &ResonanceButton::m_MonitorLines);
    r.Field("m_Tween", &ResonanceButton::m_Tween);
    r.Field("m_Button", &ResonanceButton::m_Button);
    r.Field("m_ButtonInitPosition", &ResonanceButton::m_ButtonInitPosition);
    r.Field("m_ButtonPressPosition", &ResonanceButton::m_ButtonPressPosition);
    r.Field("m_Source", &ResonanceButton::m_Source);
    r.Field("m_MoveButton", &ResonanceButton::m_MoveButton);
    r.Field("m_Snapper", &ResonanceButton::m_Snapper);
    r.Field("m_Beeps", &ResonanceButton::m_Beeps);
    r.Field("m_BeepsSource", &ResonanceButton::m_BeepsSource);
    r.RequireField("m_Snapper", &ResonanceButton::m_Snapper);
    r.RequireField("m_MoveButton", &ResonanceButton::m_MoveButton);
}

void ResonanceButton::OnEnable() {
    // Brings the running sound in line with m_On whenever the object is enabled, including a
    // scanner that the scene sets as already on.
    if (AudioSource* s = m_Source.Get()) {
        if (m_On) s->Play();
        else s->Stop();
    }
}

void ResonanceButton::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_AudioCont = GetComponent<AudioController>();
    // Kept off until ProcessSound turns it on with the power.
    if (AudioController* a = m_AudioCont.Get()) a->SetEnabled(false);
}

// Flips the power first, since the lights, the monitor, the sound and the heal test below all read
// the new m_On. The two lights are opposites, as are the face and the lines on the monitor.
void ResonanceButton::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    if (Transform* cap = m_Button.Get()) cap->SetLocalPosition(m_ButtonPressPosition);
    m_On = !m_On;
    if (UITweener* t = m_Tween.Get()) t->SetEnabled(m_On);
    Show(m_LightsOn, m_On);
    Show(m_LightsOff, !m_On);
    Show(m_MonitorFace, !m_On);
    Show(m_MonitorLines, m_On);
    // Ends a fade left from the previous press; otherwise two fades would write opposite volumes
    // to the same source.
    StopAllCoroutines();
    StartCoroutine(ProcessSound(m_On));
    // Switching off is complete here. The bed and the slider matter just for healing, so they are
    // demanded only when switching on.
    if (!m_On) return;
    ResonanceBedSnapper* bed = m_Snapper.Get();
    ResonanceChairHorizontal* slider = m_MoveButton.Get();
    if (!bed) throw SceneError(GetGameObject()->GetPath() + ": ResonanceButton: no bed (m_Snapper)");
    if (!slider) throw SceneError(GetGameObject()->GetPath() + ": ResonanceButton: no bed slider (m_MoveButton)");
    // Covers a bed pushed in before the power came on: with the slider at 0.5, the patient is
    // healed by this press, because the slider's own test needs the scanner to be on.
    if (slider->m_Value > kHealPast)
        if (Character* patient = ResonanceBedSnapper::SickPatient(bed)) ResonanceBedSnapper::Heal(patient);
}

void ResonanceButton::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    if (Transform* cap = m_Button.Get()) cap->SetLocalPosition(m_ButtonInitPosition);
}

// Starts the sounds before fading in, and stops them after fading out, so that the fade can be
// heard in both directions.
Sequence ResonanceButton::ProcessSound(bool on) {
    if (on) {
        m_Routine = StartCoroutine(PlayBeeps());
        if (AudioSource* s = m_Source.Get()) s->Play();
        if (AudioController* a = m_AudioCont.Get()) a->SetEnabled(true);
    }
    float t = 0;
    while (t < kFadeSeconds) {
        // With frames of 0.25 s, switching on sets 0 and then 0.25, and switching off sets 0.5 and
        // then 0.25. The volume stays below 0.5 after a fade in, and a fade out begins at 0.5
        // whatever the volume was.
        if (AudioSource* s = m_Source.Get()) s->SetVolume(on ? t : kFadeSeconds - t);
        t += Time::GetDeltaTime();
        co_await NextFrame{};
    }
    // When switching on, the beeps must outlive this sequence, so the teardown below is skipped.
    if (on) co_return;
    // The handle is still unset if the scanner began switched on and no press has started the
    // beeps.
    if (m_Routine.IsValid()) StopCoroutine(m_Routine);
    if (AudioSource* s = m_Source.Get()) s->Stop();
    if (AudioController* a = m_AudioCont.Get()) a->SetEnabled(false);
}

// Has no end of its own and runs until it is stopped from outside. With no source or an empty list
// it stays silent but keeps its rhythm.
Sequence ResonanceButton::PlayBeeps() {
    while (true) {
        AudioSource* s = m_BeepsSource.Get();
        if (s && !m_Beeps.empty()) {
            s->Stop();
            s->SetClip(m_Beeps[size_t(Random::Range(0, int(m_Beeps.size()) - 1))]);
            s->Play();
        }
        co_await WaitForSeconds{kBeepSeconds};
    }
}

// ---- bed slider ----

void ResonanceChairHorizontal::Reflect(Reflector<ResonanceChairHorizontal>& r) {
    r.Base<InteractableObject>();
    r.Field("m_MovingDirection", &ResonanceChairHorizontal::m_MovingDirection);
    r.Field("m_AnimName", &ResonanceChairHorizontal::m_AnimName);
    r.Field("m_AnimLayer", &ResonanceChairHorizontal::m_AnimLayer);
    r.Field("m_Anim", &ResonanceChairHorizontal::m_Anim);
    r.Field("m_Speed", &ResonanceChairHorizontal::m_Speed);
    r.Field("m_Value", &ResonanceChairHorizontal::m_Value);
    r.Field("m_Snapper", &ResonanceChairHorizontal::m_Snapper);
    r.Field("m_BlendName", &ResonanceChairHorizontal::m_BlendName);
    r.Field("m_Resonance", &ResonanceChairHorizontal::m_Resonance);
    r.Field("m_ParticlePos", &ResonanceChairHorizontal::m_ParticlePos);
}

void ResonanceChairHorizontal::OnEnable() {
    // m_Value is the one record of how far the bed has moved; the bed's animation and the
    // patient's blend are both set again from it.
    if (Animator* a = m_Anim.Get()) a->Play(m_AnimName, m_AnimLayer, m_Value);
    if (AnimationSnapper* slot = m_Snapper.Get())
        if (Character* c = slot->Patient())
            if (Animator* a = c->GetComponent<Animator>(); a && !m_BlendName.empty()) a->SetFloat(m_BlendName, m_Value);
}

void ResonanceChairHorizontal::OnSceneStart() {
    InteractableObject::OnSceneStart();
    if (Animator* a = m_Anim.Get()) a->Play(m_AnimName, 0, m_Value);
    m_Audio = GetComponent<AudioSource>();
}

void ResonanceChairHorizontal::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    if (AudioSource* a = m_Audio.Get()) a->Play();
}

// Runs while the slider is held: moves m_Value, poses the bed from it, marks reaching an end, then
// carries the patient along and may heal. At m_Speed 0.5 the full way takes 2 s.
void ResonanceChairHorizontal::ActionStay(Vector3 mousePosition) {
    InteractableObject::ActionStay(mousePosition);
    const float end = m_MovingDirection == MoveDirection::Up ? 1.0f : 0.0f;
    m_Value = Mathf::MoveTowards(m_Value, end, m_Speed * Time::GetDeltaTime());
    if (Animator* a = m_Anim.Get()) a->Play(m_AnimName, m_AnimLayer, m_Value);
    // Comparing floats for equality works because MoveTowards lands exactly on its goal. m_Limit
    // lets the end effects happen once per hold; without it they would repeat in each frame the
    // finger stays down.
    if ((m_Value == 1.0f || m_Value == 0.0f) && !m_Limit) {
        if (AudioSource* a = m_Audio.Get()) a->Stop();
        if (GameObject* at = m_ParticlePos.Get()) {
            App* app = App::_Instance.Get();
            if (SoundManager* s = app ? app->m_Sounds.Get() : nullptr) s->PlayOneShot(CustomSoundType::SnapSound);
            if (Particles* p = app ? app->m_Particles.Get() : nullptr)
                p->CreateParticle(ParticleType::ClothesWear, at->GetTransform()->GetPosition(), 2.0f);
        }
        // Set even without a particle position, as the slider sound has been stopped either way.
        m_Limit = true;
    }
    AnimationSnapper* slot = m_Snapper.Get();
    Character* patient = slot ? slot->Patient() : nullptr;
    // An empty bed still moves; the rest concerns the patient.
    if (!patient) return;
    if (!m_BlendName.empty())
        if (Animator* a = patient->GetComponent<Animator>()) a->SetFloat(m_BlendName, m_Value);
    ResonanceButton* scanner = m_Resonance.Get();
    // Heals during the push, as soon as the value passes 0.3 with the power on. m_TriggeredHeal
    // limits this to one call per hold, and ActionUp clears it.
    if (scanner && scanner->m_On && m_AnimName == kMriState && m_Value > kHealPast && !m_TriggeredHeal &&
        ResonanceBedSnapper::SickPatient(slot)) {
        m_TriggeredHeal = true;
        ResonanceBedSnapper::Heal(patient);
    }
}

void ResonanceChairHorizontal::ActionUp(Vector3 mousePosition) {
    if (AudioSource* a = m_Audio.Get()) a->Stop();
    // Turns round near an end only. Released at 0.97, the next hold goes back toward 0; released
    // at 0.6, the direction is kept and the next hold carries on the same way.
    if (m_Value > 0.95f) m_MovingDirection = MoveDirection::Down;
    else if (m_Value < 0.05f) m_MovingDirection = MoveDirection::Up;
    InteractableObject::ActionUp(mousePosition);
    m_TriggeredHeal = false;
    m_Limit = false;
}

// ---- bed ----

void ResonanceBedSnapper::Reflect(Reflector<ResonanceBedSnapper>& r) {
    r.Base<AnimationSnapper>();
    r.Field("m_ColliderSettings", &ResonanceBedSnapper::m_ColliderSettings);
    r.Field("m_XraySprite", &ResonanceBedSnapper::m_XraySprite);
    r.Field("m_Resonance", &ResonanceBedSnapper::m_Resonance);
    r.Field("m_Button", &ResonanceBedSnapper::m_Button);
}

void ResonanceBedSnapper::OnSceneStart() {
    AnimationSnapper::OnSceneStart();
    // A patient placed on the bed in the scene has had no drop, so the snap is run here to give
    // them the X-ray sprite and the bed's collider.
    if (Snapper* s = m_SnapObject.Get()) OnSnapped(s);
}

void ResonanceBedSnapper::OnSnapped(Snapper* g) {
    AnimationSnapper::OnSnapped(g);
    ResonanceButton* scanner = m_Resonance.Get();
    ResonanceChairHorizontal* slider = m_Button.Get();
    // The third moment of healing: the patient is laid down when the scanner is already on and the
    // bed already pushed in.
    if (scanner && scanner->m_On && slider && slider->m_Value > kHealPast)
        if (Character* patient = SickPatient(this)) Heal(patient);
    Show(m_XraySprite, true);
    if (BoxCollider2D* box = g ? g->GetComponent<BoxCollider2D>() : nullptr) {
        // The patient's own box is saved before it is overwritten, because OnReleased restores it
        // from here. The Rect is used as plain storage: x and y hold the offset, width and height
        // the size.
        Vector2 off = box->GetOffset(), size = box->GetSize();
        m_InitColliderSettings = Rect{off.x, off.y, size.x, size.y};
        box->SetOffset({m_ColliderSettings.x, m_ColliderSettings.y});
        box->SetSize({m_ColliderSettings.width, m_ColliderSettings.height});
    }
}

// Undoes OnSnapped. There is one saved box, so the patient released must be the one snapped last.
void ResonanceBedSnapper::OnReleased(Snapper* g) {
    AnimationSnapper::OnReleased(g);
    Show(m_XraySprite, false);
    if (BoxCollider2D* box = g ? g->GetComponent<BoxCollider2D>() : nullptr) {
        box->SetOffset({m_InitColliderSettings.x, m_InitColliderSettings.y});
        box->SetSize({m_InitColliderSettings.width, m_InitColliderSettings.height});
    }
}
