#pragma once

#include "props/furniture/TwoStateToggle.h"
#include "world/tweens/TweenLocalPosition.h"

// A sliding shelf: its own position tween plays out when opened and back when closed.
class Shelf : public TwoStateToggle<> {
public:
    engine::Ref<TweenLocalPosition> m_Tween;  // the object's own, taken on the first frame
    bool m_Opened = false;

    static void Reflect(engine::Reflector<Shelf>& r) {
        r.Base<TwoStateToggle<>>();
        r.Field("m_Opened", &Shelf::m_Opened);
        r.RequireComponent<TweenLocalPosition>();
    }

    void OnSceneStart() override {
        TwoStateToggle::OnSceneStart();
        m_Tween = GetComponent<TweenLocalPosition>();
    }
    // The base touch-down first, then the flip and the slide from where the shelf stands.
    void ActionDown(engine::Vector3 mousePosition) override {
        InteractableObject::ActionDown(mousePosition);
        toggles::PlayTween(m_Tween.Get(), Flip());
    }

protected:
    bool& ToggleState() override { return m_Opened; }
};
