#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Vector3.h"
#include "props/furniture/TwoStateToggle.h"
#include "world/tweens/TweenLocalPosition.h"

// A drawer that slides out on a click. Its child "HoldParent" holds what lies in it: active while the drawer is
// open, and switched off only once the closing slide has ended.
class Drawer : public TwoStateToggle<> {
public:
    Clip m_OpenSound;
    Clip m_CloseSound;
    engine::Ref<engine::AudioSource> m_Source;  // the object's own, taken on the first frame
    bool m_IsOpened = false;
    engine::Vector3 m_OpenPosition{};
    engine::Vector3 m_StartPosition{};            // the local position on the first frame
    engine::Ref<TweenLocalPosition> m_DrawerTween;  // the object's own, taken on the first frame

    static void Reflect(engine::Reflector<Drawer>& r) {
        r.Base<TwoStateToggle<>>();
        r.Field("m_OpenSound", &Drawer::m_OpenSound);
        r.Field("m_CloseSound", &Drawer::m_CloseSound);
        r.Field("m_IsOpened", &Drawer::m_IsOpened);
        r.Field("m_OpenPosition", &Drawer::m_OpenPosition);
        r.Method("ToggleDrawer", &Drawer::ToggleDrawer);
        r.RequireComponent<TweenLocalPosition>();
        r.RequireChild("HoldParent");
    }

    void OnSceneStart() override;
    // The flip and the slide, the sound of the new state, then the base click handling.
    void ActionClick(engine::Vector3 mousePosition) override;
    // Opening slides from the start to the open position with "HoldParent" active at once; closing slides
    // back and switches "HoldParent" off when the slide ends. Each starts the tween from its start.
    void ToggleDrawer(bool open);

protected:
    bool& ToggleState() override { return m_IsOpened; }

private:
    engine::GameObject* HoldParent();
};
