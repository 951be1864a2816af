/*
 * Keeps a bool, an animator trigger and a collider in step. The animator is told only "Change",
 * never open or shut, so each flip must go with exactly one trigger.
 */
#include "props/furniture/DrawerOpen.h"

#include "engine/animation/Animator.h"

using namespace engine;

void DrawerOpen::Reflect(Reflector<DrawerOpen>& r) {
    r.Base<TwoStateToggle<>>();
    r.Field("m_Open", &DrawerOpen::m_Open);
    r.Field("m_InnerHolder", &DrawerOpen::m_InnerHolder);
    r.Field("m_SoundOn", &DrawerOpen::m_SoundOn);
    r.Field("m_SoundOff", &DrawerOpen::m_SoundOff);
    r.Method("HideContents", &DrawerOpen::HideContents);
    r.RequireField("m_InnerHolder", &DrawerOpen::m_InnerHolder);
    r.RequireComponent<Animator>();
}

// Looked up on each use and not kept from the scene start, so OnEnable does not depend on that
// having run.
Animator* DrawerOpen::OwnAnimator() { return GetComponent<Animator>(); }

void DrawerOpen::OnSceneStart() {
    TwoStateToggle::OnSceneStart();
    TakeOwnAudio(m_Audio);
}

void DrawerOpen::OnEnable() {
    if (!m_Open) return;
    if (Animator* a = OwnAnimator()) a->SetTrigger("Change");
}

void DrawerOpen::ActionClick(Vector3 mousePosition) {
    InteractableObject::ActionClick(mousePosition);
    if (Animator* a = OwnAnimator()) a->SetTrigger("Change");
    bool open = Flip();
    // The collider takes the flipped state, so it is on after an opening click.
    toggles::SetCollider(m_InnerHolder.Get(), open);
    toggles::PlayClip(m_Audio.Get(), open ? m_SoundOn : m_SoundOff);
}
