/*
 * Drives the baby's two animators, one for the body pose and one for the mouth, and plays the
 * sound that goes with a face. Dragging switches the "Sit" bool: a press clears it, and a release
 * sets it again unless the baby ended up in a holder. The holder records its pose in m_lastState,
 * which OnEnable reads to restore the body after the object was switched off. PlayMouthAnimation
 * uses the emotion both as a state name and as an index into the sound lists.
 */
#include "props/baby_care/Baby.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "world/characters/Snapper.h"
#include "world/characters/SnapperHolder.h"
#include "world/core/App.h"
#include "world/core/SoundManager.h"

using namespace engine;

const char* BabyEmotionName(BabyEmotion e) {
    switch (e) {
        case BabyEmotion::Idle: return "Idle";
        case BabyEmotion::Smile: return "Smile";
        case BabyEmotion::Open: return "Open";
        case BabyEmotion::Eat: return "Eat";
    }
    return "Idle";
}

void Baby::Reflect(Reflector<Baby>& r) {
    r.Base<GravityObject>();
    r.Field("m_AudioSource", &Baby::m_AudioSource);
    r.Field("m_EmotionSound", &Baby::m_EmotionSound);
    r.Field("m_lastState", &Baby::m_lastState);
    r.Field("m_MouthSprites", &Baby::m_MouthSprites);
    r.RequireChild(kMouthPath);
    r.RequireComponent<Snapper>();
    r.RequireComponent<Animator>();
}

Animator* Baby::Body() const { return GetGameObject()->GetComponent<Animator>(); }

void Baby::OnEnable() {
    if (Transform* mouth = GetTransform()->Find(kMouthPath)) m_Emotion = mouth->GetGameObject()->GetComponent<Animator>();
    // Only "Lay" is restored as such; an empty state or another pose name falls back to "Sit".
    if (Animator* body = Body()) body->SetBool(m_lastState == "Lay" ? "Lay" : "Sit", true);
}

void Baby::ActionDown(Vector3 mousePosition) {
    GravityObject::ActionDown(mousePosition);
    if (Animator* body = Body()) body->SetBool("Sit", false);
}

void Baby::ActionUp(Vector3 mousePosition) {
    GravityObject::ActionUp(mousePosition);
    PartnerTable* up = Table(ActionType::Up);
    Snapper* snapper = GetGameObject()->GetComponent<Snapper>();
    // Asked after the base release, since the snap happens inside it. The baby stays unseated only
    // when an offer exists and the snapper has a parent; either one missing sits it down.
    bool offered = up && GetClosestEvent(*up, false, false);
    bool held = snapper && snapper->m_Parent.Get();
    if (!offered || !held)
        if (Animator* body = Body()) body->SetBool("Sit", true);
}

void Baby::PlayMouthAnimation(BabyEmotion e) {
    if (Animator* mouth = m_Emotion.Get()) mouth->Play(BabyEmotionName(e));
    // The enum value is the list index, so Eat (3) needs four lists. With fewer, the mouth has
    // already moved and only the sound is left out.
    size_t i = size_t(e);
    if (i >= m_EmotionSound.size()) return;
    std::shared_ptr<AudioClip> clip = m_EmotionSound[i].GetSound();
    if (!clip) return;
    App* app = App::_Instance.Get();
    if (SoundManager* sounds = app ? app->m_Sounds.Get() : nullptr)
        if (GameObject* shot = sounds->CreateAudioShot(clip)) m_AudioSource = shot;
}
