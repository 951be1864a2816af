// The soother: worn on a character's mouth mount or held in a baby's mouth slot.

#include "engine/audio/AudioSource.h"
#include "props/baby_care/SootherMount.h"
#include "props/baby_care/SootherSnapperHolder.h"

using namespace engine;

void SootherMount::Reflect(Reflector<SootherMount>& r) {
    r.Base<MountRefactor>();
    r.Field("m_Tween", &SootherMount::m_Tween);
    r.Method("PlaySootherSound", &SootherMount::PlaySootherSound);
    r.RequireField("m_Tween", &SootherMount::m_Tween);
}

void SootherMount::ApplyMountVisual(CharacterTrigger* ct) {
    MountRefactor::ApplyMountVisual(ct);
    // Mounting on a character and snapping into a baby's mouth slot both end in
    // EnableSootherAnimation, so the two ways of wearing it look and sound alike.
    EnableSootherAnimation(true);
}

void SootherMount::ResetVisual(CharacterTrigger* ct) {
    MountRefactor::ResetVisual(ct);
    EnableSootherAnimation(false);
}

void SootherMount::EnableSootherAnimation(bool value) {
    // Only switching on touches the sound; switching off leaves a sound already started to play
    // out.
    if (value)
        if (AudioSource* s = GetGameObject()->GetComponent<AudioSource>()) s->Play();
    if (TweenLocalPosition* t = m_Tween.Get()) {
        // Reset runs in both directions, so each wearing starts the motion afresh and a removed
        // soother does not keep a half-finished one.
        t->Reset();
        t->SetEnabled(value);
    }
}

void SootherMount::PlaySootherSound() {
    if (TweenLocalPosition* t = m_Tween.Get()) {
        t->Reset();
        t->Play(true);
    }
    if (AudioSource* s = GetGameObject()->GetComponent<AudioSource>()) s->Play();
}

void SootherSnapperHolder::OnSnapped(Snapper* g) {
    RotatingSnapperHolder::OnSnapped(g);
    // A snapper without a SootherMount gets only the base handling; the same holds on release.
    if (SootherMount* m = g ? g->GetGameObject()->GetComponent<SootherMount>() : nullptr) m->EnableSootherAnimation(true);
}

void SootherSnapperHolder::OnReleased(Snapper* g) {
    RotatingSnapperHolder::OnReleased(g);
    if (SootherMount* m = g ? g->GetGameObject()->GetComponent<SootherMount>() : nullptr) m->EnableSootherAnimation(false);
}
