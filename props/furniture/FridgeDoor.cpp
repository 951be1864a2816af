/*
 * A touch-down flips the door and passes the new state to the clip, the shelf colliders and the
 * swing.
 */
#include "props/furniture/FridgeDoor.h"

using namespace engine;

void FridgeDoor::OnSceneStart() {
    TwoStateToggle::OnSceneStart();
    TakeOwnAudio(m_Audio);
}

void FridgeDoor::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // Tested before the flip, so true means the door is about to shut.
    if (m_Open) toggles::SetBox(m_Collider.Get(), {-0.1f, 0.04f}, {1.8f, 2.8f});
    else toggles::SetBox(m_Collider.Get(), {-1.45f, -0.5f}, {0.9f, 3.1f});
    bool open = Flip();
    PlayStateClip(m_Audio.Get(), open, m_SoundOpen, m_SoundClose, 0.4f);
    toggles::SetCollidersUnder(m_ShelfColliders.Get(), open);
    toggles::PlayTween(m_RotateTween.Get(), open);
}
