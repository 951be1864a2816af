/*
 * A touch-down flips the stored bool and hands the result to the animator, under the parameter
 * name from the scene data, and to the choice of sound.
 */
#include "props/furniture/Curtains2.h"

#include "engine/animation/Animator.h"

using namespace engine;

void Curtains2::Reflect(Reflector<Curtains2>& r) {
    r.Base<TwoStateToggle<>>();
    r.Field("m_StateName", &Curtains2::m_StateName);
    r.Field("m_StateActive", &Curtains2::m_StateActive);
    r.Field("m_OpenSound", &Curtains2::m_OpenSound);
    r.Field("m_CloseSound", &Curtains2::m_CloseSound);
    r.RequireField("m_StateName", &Curtains2::m_StateName);
    r.RequireComponent<Animator>();
}

void Curtains2::OnSceneStart() {
    TwoStateToggle::OnSceneStart();
    m_Animator = GetComponent<Animator>();
}

void Curtains2::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    bool active = Flip();
    // Without an animator the state still flips and the sound is still asked for.
    if (Animator* a = m_Animator.Get()) a->SetBool(m_StateName, active);
    PlayStateSound(active, m_OpenSound, m_CloseSound);
}
