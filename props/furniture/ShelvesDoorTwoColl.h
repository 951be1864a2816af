#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "props/furniture/TwoStateToggle.h"

class UITweener;

// A shelf door in front of two compartments, whose colliders are on exactly while it is open.
class ShelvesDoorTwoColl : public TwoStateToggle<> {
public:
    bool m_Open = false;
    engine::Ref<engine::Collider2D> m_Coll1;
    engine::Ref<engine::Collider2D> m_Coll2;
    Clip m_SoundOpen;
    Clip m_SoundClose;
    engine::Ref<engine::AudioSource> m_Audio;  // the object's own, taken on the first frame

    static void Reflect(engine::Reflector<ShelvesDoorTwoColl>& r);

    void OnSceneStart() override;
    // The base touch-down first, then the flip, both colliders, the swing of the object's own tween and the
    // sound: open at once, close 0.4 s later.
    void ActionDown(engine::Vector3 mousePosition) override;

protected:
    bool& ToggleState() override { return m_Open; }
};
