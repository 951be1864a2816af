/*
 * Puts a held object into the holder's pose and, for a baby, adds a face, a sound and optionally
 * the removal of its diaper. OnSnapped and OnReleased set and clear one animator bool, and mirror
 * it in the baby's m_lastState so the pose can be restored when the baby is enabled again.
 * PlaySnapSound delays the baby's sound through PlayBabySound. For an object already held at scene
 * start, OnSceneStart runs the snap steps itself.
 */
#include "props/baby_care/BabySnapperHolder.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "props/baby_care/Diapers.h"
#include "props/baby_care/DiapersSnapperHolder.h"
#include "world/core/App.h"

#include <exception>

using namespace engine;

namespace {
constexpr float kBabySoundDelay = 0.1f;
}

void BabySnapperHolder::Reflect(Reflector<BabySnapperHolder>& r) {
    r.Base<SnapperHolder>();
    r.Field("m_BabyEmotion", &BabySnapperHolder::m_BabyEmotion);
    r.Field("m_AnimationState", &BabySnapperHolder::m_AnimationState);
    r.Field("m_RemoveDiapers", &BabySnapperHolder::m_RemoveDiapers);
    r.Method("PlayBabySound", &BabySnapperHolder::PlayBabySound);
}

Baby* BabySnapperHolder::HeldBaby() {
    Snapper* s = IsHolding() ? m_SnapObject.Get() : nullptr;
    return s ? s->GetGameObject()->GetComponent<Baby>() : nullptr;
}

void BabySnapperHolder::OnSceneStart() {
    SnapperHolder::OnSceneStart();
    if (!IsHolding()) return;
    Snapper* held = m_SnapObject.Get();
    // PlaySnapSound schedules the baby's sound only while this flag is true, so it is cleared
    // before the snap is run.
    m_SkippedStartSnap = false;
    // Both calls are virtual, so a derived slot such as the bath's applies its own refusal to a
    // preset baby too.
    SnapDelegate(held, true);
    OnSnapped(held);
}

void BabySnapperHolder::PlaySnapSound() {
    try {
        if (m_SkippedStartSnap && HeldBaby()) Invoke("PlayBabySound", kBabySoundDelay);
        SnapperHolder::PlaySnapSound();
        if (GetGameObject()->GetName() == kToiletName) {
            App* app = App::_Instance.Get();
            if (SoundManager* sounds = app ? app->m_Sounds.Get() : nullptr)
                sounds->PlayOneShot(CustomSoundType(Random::Range(int(CustomSoundType::Perdzia1), int(CustomSoundType::Perdzia3))));
        }
    } catch (const std::exception& e) {
        Debug::Log(e.what());
    }
}

void BabySnapperHolder::PlayBabySound() {
    // The baby is looked up when the delay ends, so one taken out within the 0.1 s makes no face
    // or sound.
    if (Baby* baby = HeldBaby()) baby->PlayMouthAnimation(m_BabyEmotion);
}

void BabySnapperHolder::OnSnapped(Snapper* g) {
    SnapperHolder::OnSnapped(g);
    if (!g) return;
    GameObject* go = g->GetGameObject();
    // The pose applies to any held object with an Animator; the steps after the Baby check are for
    // babies only.
    if (Animator* anim = go->GetComponent<Animator>()) anim->SetBool(m_AnimationState, true);
    Baby* baby = go->GetComponent<Baby>();
    if (!baby) return;
    baby->m_lastState = m_AnimationState;
    if (!m_RemoveDiapers) return;
    Transform* slotT = go->GetTransform()->Find(DiapersSnapperHolder::kSlotName);
    DiapersSnapperHolder* slot = slotT ? slotT->GetGameObject()->GetComponent<DiapersSnapperHolder>() : nullptr;
    if (!slot || !slot->IsHolding()) return;
    // Fetched before the release, because the steps below still need the diaper once the slot has
    // let go of it.
    Snapper* diaper = slot->m_SnapObject.Get();
    slot->OnReleased(diaper);
    slot->RemoveSnapDelegateP(diaper);
    GameObject* dg = diaper->GetGameObject();
    if (Diapers* d = dg->GetComponent<Diapers>()) d->ActionUp(Vector3{});
    // Gravity comes last, after the slot has released the diaper and its own release handling has
    // run, so that it falls free of the baby.
    if (GravityObject* gravity = dg->GetComponent<GravityObject>()) gravity->ApplyGravity(true);
}

void BabySnapperHolder::OnReleased(Snapper* g) {
    SnapperHolder::OnReleased(g);
    if (!g) return;
    GameObject* go = g->GetGameObject();
    if (Animator* anim = go->GetComponent<Animator>()) anim->SetBool(m_AnimationState, false);
    // An empty state makes the baby sit the next time it is enabled, instead of returning to this
    // holder's pose.
    if (Baby* baby = go->GetComponent<Baby>()) baby->m_lastState = "";
}
