#pragma once

#include "engine/core/Vector3.h"
#include "props/furniture/TwoStateToggle.h"
#include "world/tweens/TweenRotation.h"

// A cupboard or room door that swings on touch-down. Its open pose is rotation zero and its closed pose
// m_OpenRotation; it starts open, so the first tap closes it.
class ToggleDoors : public TwoStateToggle<> {
public:
    engine::Vector3 m_OpenRotation{};
    bool m_IsOpened = true;
    engine::Ref<TweenRotation> m_OpenTween;  // the object's own, taken on the first frame

    static void Reflect(engine::Reflector<ToggleDoors>& r) {
        r.Base<TwoStateToggle<>>();
        r.Field("m_OpenRotation", &ToggleDoors::m_OpenRotation);
        r.Field("m_IsOpened", &ToggleDoors::m_IsOpened);
        r.Method("ToggleDoor", &ToggleDoors::ToggleDoor);
        r.RequireComponent<TweenRotation>();
    }

    void OnSceneStart() override;
    // The click handling (not the touch-down handling) of the base, then the flip, the swing and the sound
    // DoorsOpen or DoorsClose.
    void ActionDown(engine::Vector3 mousePosition) override;
    // Swings from the other pose to the pose of `open`, from the start of the tween.
    void ToggleDoor(bool open);

protected:
    bool& ToggleState() override { return m_IsOpened; }
};
