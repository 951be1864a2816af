/*
 * Keeps two picture objects in opposite active states, with one private step doing the switching
 * for both public calls.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// The pictures of a television: the running screen and the dark one.
class TVScreen : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> m_On;
    engine::Ref<engine::GameObject> m_Off;

    static void Reflect(engine::Reflector<TVScreen>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("m_On", &TVScreen::m_On);
        r.Field("m_Off", &TVScreen::m_Off);
        r.Method("TurnOn", &TVScreen::TurnOn);
        r.Method("TurnOff", &TVScreen::TurnOff);
        r.RequireField("m_On", &TVScreen::m_On);
        r.RequireField("m_Off", &TVScreen::m_Off);
    }

    void TurnOn() { Show(true); }
    void TurnOff() { Show(false); }

private:
    void Show(bool on) {
        // Each reference is checked by itself, so one empty picture does not stop the other from
        // switching. No state is stored here, so repeating a call gives the same result.
        if (engine::GameObject* g = m_On.Get()) g->SetActive(on);
        if (engine::GameObject* g = m_Off.Get()) g->SetActive(!on);
    }
};
