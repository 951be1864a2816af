/*
 * A tap flips the state, then the swing rewrites both ends of the tween before restarting it.
 */
#include "props/furniture/ToggleDoors.h"

using namespace engine;

void ToggleDoors::OnSceneStart() {
    TwoStateToggle::OnSceneStart();
    m_OpenTween = GetComponent<TweenRotation>();
}

void ToggleDoors::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionClick(mousePosition);
    bool open = Flip();
    ToggleDoor(open);
    PlayStateSound(open, CustomSoundType::DoorsOpen, CustomSoundType::DoorsClose);
}

void ToggleDoors::ToggleDoor(bool open) {
    TweenRotation* tween = m_OpenTween.Get();
    if (!tween) return;
    // With m_OpenRotation z = 90, closing runs from 0 to 90 and opening from 90 to 0, so the tween
    // itself runs forward both ways.
    tween->from = open ? m_OpenRotation : Vector3{};
    tween->to = open ? Vector3{} : m_OpenRotation;
    toggles::RestartTween(tween);
}
