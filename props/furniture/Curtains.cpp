/*
 * Each click flips the stored state once, and that one result picks both the ends of the scale
 * tween and the sound.
 */
#include "props/furniture/Curtains.h"

using namespace engine;

void Curtains::OnSceneStart() {
    TwoStateToggle::OnSceneStart();
    m_Tween = GetComponent<TweenScale>();
}

void Curtains::ActionClick(Vector3 mousePosition) {
    bool shrinked = Flip();
    ToggleScale(shrinked);
    InteractableObject::ActionClick(mousePosition);
    PlayStateSound(shrinked, m_OpenSound, m_CloseSound);
}

void Curtains::ToggleScale(bool shrinked) {
    TweenScale* tween = m_Tween.Get();
    if (!tween) return;
    const Vector3 full{1, 1, 1};
    // Growing back is a tween with swapped ends, so both are written on every call.
    tween->from = shrinked ? full : m_ShrinkedScale;
    tween->to = shrinked ? m_ShrinkedScale : full;
    toggles::RestartTween(tween);
}
