/*
 * Catches dragged objects that are let go inside a trigger zone and carries them along. Entering
 * the zone registers a release handler on the object; that handler parks it and registers a
 * pick-up handler, which undoes the parking. Leaving the zone withdraws the release handler. The
 * state of the carrier decides whether either trigger is acted on.
 */
#include "world/helpers/HoldingObject.h"

#include "engine/core/Mathf.h"
#include "engine/core/SceneError.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "world/core/ObjectBottom.h"
#include "world/helpers/InertableObject.h"
#include "world/tweens/TweenPosition.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float kPartnerDistance = 1.0f;
constexpr float kParkSeconds = 0.3f;
}  // namespace

void HoldingObject::Reflect(Reflector<HoldingObject>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_OffsetY", &HoldingObject::m_OffsetY);
    r.Field("m_Offset", &HoldingObject::m_Offset);
    r.Field("m_Width", &HoldingObject::m_Width);
    r.Field("m_Parent", &HoldingObject::m_Parent);
}

void HoldingObject::Start() {
    if (!m_Parent)
        if (Transform* p = GetTransform()->GetParent()) m_Parent = p->GetGameObject()->GetComponent<GravityObject>();
    if (!m_Parent) throw SceneError(GetGameObject()->GetPath() + ": a holder needs a carrier (a GravityObject parent)");
}

bool HoldingObject::CarrierBusy(bool checkFreeRide) {
    GravityObject* carrier = m_Parent.Get();
    // A carrier that has gone counts as busy, so both triggers then do nothing.
    if (!carrier) return true;
    if (carrier->m_Pressed || carrier->m_IsFalling) return true;
    // Entering asks for the free-ride check and leaving does not, so an object can still leave the
    // zone of a freely rolling carrier.
    if (!checkFreeRide) return false;
    InertableObject* ride = carrier->GetComponent<InertableObject>();
    return ride && ride->m_FreeRide;
}

void HoldingObject::OnTriggerEnter2D(Collider2D* c) {
    if (!c || CarrierBusy(true)) return;
    GameObject* other = c->GetGameObject();
    GravityObject* g = other->GetComponent<GravityObject>();
    // Only an object under the finger qualifies; one that falls or rolls into the zone is not
    // caught.
    if (!g || !g->m_Pressed || !g->m_CanBeHolding) return;
    if (Transform* parent = GetTransform()->GetParent(); parent && parent->GetGameObject() == other) return;
    m_HoldingObjects.emplace_back(g);
    // The handlers live on the object and can outlast the holder, so both sides are held as Refs
    // and checked when a handler runs.
    Ref<HoldingObject> self(this);
    Ref<GravityObject> held(g);
    g->AddEvent(ActionType::Up, GetGameObject(), [self, held] {
        HoldingObject* h = self.Get();
        GravityObject* o = held.Get();
        if (!h || !o) return;
        // Gravity and ordering go off before the object is parked, and the pick-up handler turns
        // both on again. A setting changed here needs its counterpart there.
        o->EnableGravity(false);
        o->EnableOrder(false);
        o->m_IsHolding = true;
        h->MoveToHolder(o->GetGameObject());
        o->AddEvent(ActionType::Down, h->GetGameObject(), [self, held] {
            HoldingObject* holder = self.Get();
            GravityObject* obj = held.Get();
            // A holder the object has left keeps this registration; nearer than the one now holding it, it
            // must not take the object out.
            if (!holder || !obj || obj->GetTransform()->GetParent() != holder->GetTransform()) return;
            obj->EnableGravity(true);
            obj->EnableOrder(true);
            obj->m_IsHolding = false;
            holder->MoveOutOfHolder(obj->GetGameObject());
        }, kPartnerDistance);
    }, kPartnerDistance);
}

void HoldingObject::OnTriggerExit2D(Collider2D* c) {
    if (!c || CarrierBusy(false)) return;
    GravityObject* g = c->GetGameObject()->GetComponent<GravityObject>();
    if (!g || !g->m_CanBeHolding) return;
    // Also sweeps out entries whose object has gone.
    std::erase_if(m_HoldingObjects, [g](const Ref<MovingObject>& m) { return !m.Get() || m.Get() == g; });
    // Without this, a release outside the zone would still park the object.
    g->RemoveEvent(ActionType::Up, GetGameObject());
}

void HoldingObject::MoveToHolder(GameObject* g) {
    if (!g) return;
    Transform* me = GetTransform();
    const Vector3 h = me->GetPosition();
    ObjectBottom* bottom = g->GetComponent<ObjectBottom>();
    const Vector3 c = bottom ? bottom->m_Center : Vector3{};
    Transform* gt = g->GetTransform();
    const Vector3 p = gt->GetPosition();
    // With the holder at x 5, m_Offset 1 and m_Width 2, the target x is held between 5 and 7.
    const float x = Mathf::Clamp(p.x - c.x, h.x + m_Offset - m_Width / 2, h.x + m_Offset + m_Width / 2);
    // Subtracting the bottom's centre puts the bottom, not the pivot, on the line: holder y 2,
    // m_OffsetY 0.5 and centre y -0.4 give 2.9, and the bottom rests at 2.5 at unit scale.
    const float y = h.y + m_OffsetY - c.y;
    TweenPosition::Begin(g, kParkSeconds, Vector3{x, y, h.z - kDepthStep}, p);
    gt->SetParent(me);
}

void HoldingObject::MoveOutOfHolder(GameObject* g) {
    // The parent it had before being caught is not restored.
    if (g) g->GetTransform()->SetParent(nullptr);
}
