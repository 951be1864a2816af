#pragma once

#include "engine/core/Vector3.h"
#include "props/furniture/TwoStateToggle.h"
#include "world/tweens/TweenScale.h"

// A curtain drawn open by shrinking it (a scale tween of its own object) and closed by growing it back.
class Curtains : public TwoStateToggle<> {
public:
    CustomSoundType m_OpenSound = CustomSoundType::Null;
    CustomSoundType m_CloseSound = CustomSoundType::Null;
    bool m_IsShrinked = false;
    engine::Ref<TweenScale> m_Tween;  // the object's own, taken on the first frame
    engine::Vector3 m_ShrinkedScale{};

    static void Reflect(engine::Reflector<Curtains>& r) {
        r.Base<TwoStateToggle<>>();
        r.Field("m_OpenSound", &Curtains::m_OpenSound);
        r.Field("m_CloseSound", &Curtains::m_CloseSound);
        r.Field("m_IsShrinked", &Curtains::m_IsShrinked);
        r.Field("m_ShrinkedScale", &Curtains::m_ShrinkedScale);
        r.Method("ToggleScale", &Curtains::ToggleScale);
        r.RequireComponent<TweenScale>();
    }

    void OnSceneStart() override;
    // The flip and the scale tween, then the base click handling; m_OpenSound once shrunk, else m_CloseSound.
    void ActionClick(engine::Vector3 mousePosition) override;
    // Shrinking scales from (1, 1, 1) to m_ShrinkedScale, unshrinking back, each from the tween's start.
    void ToggleScale(bool shrinked);

protected:
    bool& ToggleState() override { return m_IsShrinked; }
};
