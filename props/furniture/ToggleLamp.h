#pragma once

#include "engine/core/GameObject.h"
#include "props/furniture/TwoStateToggle.h"

// A lamp: each click switches its light object with the world sound LightOn or LightOff.
class ToggleLamp : public TwoStateToggle<> {
public:
    bool m_Enabled = false;                   // the lamp is on
    engine::Ref<engine::GameObject> m_Target;  // the light

    static void Reflect(engine::Reflector<ToggleLamp>& r) {
        r.Base<TwoStateToggle<>>();
        r.Field("m_Enabled", &ToggleLamp::m_Enabled);
        r.Field("m_Target", &ToggleLamp::m_Target);
        r.RequireField("m_Target", &ToggleLamp::m_Target);
    }

    // The base click handling, then the flip; the light is active exactly while on.
    void ActionClick(engine::Vector3 mousePosition) override {
        InteractableObject::ActionClick(mousePosition);
        bool on = Flip();
        if (engine::GameObject* light = m_Target.Get()) light->SetActive(on);
        PlayStateSound(on, CustomSoundType::LightOn, CustomSoundType::LightOff);
    }

protected:
    bool& ToggleState() override { return m_Enabled; }
};
