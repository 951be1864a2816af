/*
 * Slides a drawer between its position at scene start and a set open position, and keeps its
 * holder child in step. A click flips the state and starts the tween; on closing, the tween's end
 * callback does the switch-off.
 */
#include "props/furniture/Drawer.h"

#include "engine/core/SceneError.h"
#include "engine/core/Transform.h"

using namespace engine;

void Drawer::OnSceneStart() {
    TwoStateToggle::OnSceneStart();
    TakeOwnAudio(m_Source);
    // The closed end of both slides, so it must be read while the drawer still stands there.
    m_StartPosition = GetTransform()->GetLocalPosition();
    m_DrawerTween = GetComponent<TweenLocalPosition>();
}

GameObject* Drawer::HoldParent() {
    Transform* t = GetTransform()->Find("HoldParent");
    // Throws instead of returning null, so ToggleDrawer can use the result unchecked.
    if (!t) throw SceneError(GetGameObject()->GetPath() + ": missing child \"HoldParent\"");
    return t->GetGameObject();
}

void Drawer::ActionClick(Vector3 mousePosition) {
    bool open = Flip();
    ToggleDrawer(open);
    toggles::PlayClip(m_Source.Get(), open ? m_OpenSound : m_CloseSound);
    InteractableObject::ActionClick(mousePosition);
}

void Drawer::ToggleDrawer(bool open) {
    TweenLocalPosition* tween = m_DrawerTween.Get();
    GameObject* holder = HoldParent();
    if (!tween) return;
    if (open) {
        tween->from = m_StartPosition;
        tween->to = m_OpenPosition;
        // A close that has not finished must not switch the holder off under the open drawer.
        tween->onFinished = nullptr;
        holder->SetActive(true);
    } else {
        tween->from = m_OpenPosition;
        tween->to = m_StartPosition;
        // The callback outlives this call, so it holds Refs and tests them when the slide ends.
        Ref<UITweener> self(tween);
        Ref<GameObject> hold(holder);
        tween->onFinished = [self, hold] {
            if (GameObject* h = hold.Get()) h->SetActive(false);
            if (UITweener* t = self.Get()) t->onFinished = nullptr;
        };
    }
    toggles::RestartTween(tween);
}
