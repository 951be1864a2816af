/*
 * Turns a prop's new state into sound, motion and touch areas through small steps that accept
 * null, so callers can pass on whatever a reference yields. The functions keep no state between
 * calls. Only the delayed clip outlives its call, as a coroutine started on the owner.
 */
#include "props/furniture/TwoStateToggle.h"

#include "engine/core/Sequence.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "world/core/App.h"
#include "world/tweens/UITweener.h"

using namespace engine;

namespace toggles {

void PlayClip(AudioSource* source, const Clip& clip) {
    if (!source || !clip) return;
    source->SetClip(clip);
    source->Play();
}

namespace {
// Source and clip are taken by value because the coroutine outlasts the caller's arguments. The
// source is looked up only after the wait, and PlayClip then checks it for null.
Sequence ClipAfter(Ref<AudioSource> source, Clip clip, float delay) {
    co_await WaitForSeconds{delay};
    PlayClip(source.Get(), clip);
}
}  // namespace

void PlayClipAfter(MonoBehaviour* owner, AudioSource* source, Clip clip, float delay) {
    if (!source || !clip) return;
    // Without an owner nothing can run the coroutine, so the clip plays at once even when a delay
    // was asked for.
    if (delay <= 0 || !owner) {
        PlayClip(source, clip);
        return;
    }
    owner->StartCoroutine(ClipAfter(Ref<AudioSource>(source), std::move(clip), delay));
}

void PlayWorldSound(CustomSoundType sound) {
    if (App* app = App::_Instance.Get())
        if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(sound);
}

void PlayTween(UITweener* tween, bool forward) {
    if (tween) tween->Play(forward);
}

void RestartTween(UITweener* tween) {
    if (!tween) return;
    tween->Reset();
    tween->SetEnabled(true);
}

void SetCollider(Collider2D* collider, bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}

void SetCollidersUnder(GameObject* root, bool enabled) {
    if (!root) return;
    for (Collider2D* c : root->GetComponentsInChildren<Collider2D>(true)) c->SetEnabled(enabled);
}

void SetBox(BoxCollider2D* box, Vector2 offset, Vector2 size) {
    if (!box) return;
    box->SetOffset(offset);
    box->SetSize(size);
}

}  // namespace toggles
