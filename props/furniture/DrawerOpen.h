#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/PolygonCollider2D.h"
#include "props/furniture/TwoStateToggle.h"

namespace engine {
class Animator;
}

// A drawer whose own animator shows it open or shut: each click sets the trigger "Change", and the inside takes
// props only while open. Because a deactivated animator forgets its state, enabling the component while open
// sets "Change" again.
class DrawerOpen : public TwoStateToggle<> {
public:
    bool m_Open = false;
    engine::Ref<engine::PolygonCollider2D> m_InnerHolder;  // the drawer's inside
    Clip m_SoundOn;
    Clip m_SoundOff;
    engine::Ref<engine::AudioSource> m_Audio;  // the object's own, taken on the first frame

    static void Reflect(engine::Reflector<DrawerOpen>& r);

    void OnSceneStart() override;
    // The base click handling first, then "Change", the flip, the inside's collider and the sound.
    void ActionClick(engine::Vector3 mousePosition) override;
    // Nothing; scene data may bind it.
    void HideContents() {}

protected:
    bool& ToggleState() override { return m_Open; }
    void OnEnable() override;

private:
    engine::Animator* OwnAnimator();
};
