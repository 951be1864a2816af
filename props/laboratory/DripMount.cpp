// The drip stand's needle.

#include "props/laboratory/DripMount.h"

#include "engine/core/Transform.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterTrigger.h"
#include "world/core/GravityObject.h"

using namespace engine;

namespace {
constexpr const char* kSkeleton = "Sceleton";
constexpr const char* kSleeve = "/LeftSprite2";
}  // namespace

void DripMount::Reflect(Reflector<DripMount>& r) {
    r.Base<LimitedPositionMount>();
    r.Field("m_HeartBeatLine", &DripMount::m_HeartBeatLine);
    r.Field("m_NumbersTween", &DripMount::m_NumbersTween);
    r.Field("m_HeartTween", &DripMount::m_HeartTween);
    r.RequireField("m_HeartBeatLine", &DripMount::m_HeartBeatLine);
    r.RequireField("m_NumbersTween", &DripMount::m_NumbersTween);
    r.RequireField("m_HeartTween", &DripMount::m_HeartTween);
}

bool DripMount::CanMount(CharacterTrigger* ct) {
    Character* c = ct ? ct->m_Parent.Get() : nullptr;
    // A null trigger, or one without a character, passes this test and is left to the base class
    // to judge.
    if (c && c->GetGameObject()->GetName() == kSkeleton) return false;
    // The lift car is refused by the tethered mount itself.
    return LimitedPositionMount::CanMount(ct);
}

void DripMount::ShowMonitor(bool on) {
    for (const Ref<GameObject>* g : {&m_HeartBeatLine, &m_NumbersTween, &m_HeartTween})
        if (GameObject* o = g->Get()) o->SetActive(on);
}

void DripMount::ApplyMountVisual(CharacterTrigger* ct) {
    LimitedPositionMount::ApplyMountVisual(ct);
    if (Character* c = ct ? ct->m_Parent.Get() : nullptr) {
        // The sleeve is looked up from the character's root, below the path the needle is mounted
        // on: a path of "A/B" gives "A/B/LeftSprite2". Where no such child exists, nothing is
        // hidden.
        Transform* sleeve = c->GetTransform()->Find(m_CustomParentPath + kSleeve);
        m_ClothesPart = sleeve ? sleeve->GetGameObject() : nullptr;
        if (sleeve && sleeve->GetGameObject()->IsActiveSelf()) {
            sleeve->GetGameObject()->SetActive(false);
            // Set only when this needle hid the sleeve itself. A sleeve that was already off stays
            // off when the needle is removed.
            m_WasActive = true;
        }
    }
    if (GravityObject* g = m_GravityObject()) {
        // The flag keeps at most one radius request open, so applying the visual again while
        // mounted does not add a second one.
        if (m_LimitRadius && !m_AddedRadiusRequest) {
            g->LimitRadius(true);
            m_AddedRadiusRequest = true;
        }
        g->m_LimitRadius = m_LimitRadius;
        g->m_Radius = m_Radius;
        g->m_CanChangeFloor = false;
    }
    ShowMonitor(true);
}

void DripMount::ResetVisual(CharacterTrigger* ct) {
    LimitedPositionMount::ResetVisual(ct);
    // Undoes only what ApplyMountVisual did: without m_WasActive the sleeve is not touched.
    if (GameObject* sleeve = m_ClothesPart.Get(); sleeve && m_WasActive) {
        sleeve->SetActive(true);
        m_WasActive = false;
        m_ClothesPart = nullptr;
    }
    if (GravityObject* g = m_GravityObject()) {
        // The request is withdrawn by the flag and not by m_LimitRadius, so changing that setting
        // while mounted cannot leave a request behind.
        if (m_AddedRadiusRequest) g->LimitRadius(false);
        g->m_CanChangeFloor = true;
    }
    // Cleared even when there is no body to withdraw from, so that the next mount can place a
    // fresh request.
    m_AddedRadiusRequest = false;
    ShowMonitor(false);
}
