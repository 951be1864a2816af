/*
 * The calling tool owns the head and the time; Enter and Exit follow the overlaps, and Hold, run
 * while the tool is held, counts and heals.
 */
#include "props/treatment/HeadDwell.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "world/characters/Character.h"

using namespace engine;

void headdwell::Enter(Ref<HatTrigger>& head, Collider2D* c) {
    // A second head entered during a visit takes over with the time already counted, as only Exit
    // resets it.
    if (HatTrigger* h = c ? c->GetGameObject()->GetComponent<HatTrigger>() : nullptr) head = h;
}

void headdwell::Exit(Ref<HatTrigger>& head, float& time, Collider2D* c) {
    HatTrigger* h = c ? c->GetGameObject()->GetComponent<HatTrigger>() : nullptr;
    if (h && h == head.Get()) {
        head = nullptr;
        time = 0;
    }
}

void headdwell::Hold(const Ref<HatTrigger>& head, float& time, float seconds, ConditionType type) {
    HatTrigger* h = head.Get();
    if (!h) return;
    time += Time::GetDeltaTime();
    Character* patient = h->m_Parent.Get();
    SickMode* sick = patient ? patient->m_SickMode() : nullptr;
    if (time > seconds && sick) sick->Heal(type);
}
