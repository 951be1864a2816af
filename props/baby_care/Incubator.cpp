// The incubator: its lid and its baby slot.

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "props/baby_care/Diapers.h"
#include "props/baby_care/IncubatorLid.h"
#include "props/baby_care/IncubatorSnapperHolder.h"
#include "world/helpers/ChildCollider.h"

using namespace engine;

namespace {
// Offset is the box centre and size its full extent: closed, the touch area spans y 0.8 to 1.6;
// open, it spans 1.35 to 2.65, following the raised lid.
constexpr Vector2 kClosedOffset{-0.02f, 1.2f};
constexpr Vector2 kClosedSize{1.9f, 0.8f};
constexpr Vector2 kOpenOffset{0.28f, 2.0f};
constexpr Vector2 kOpenSize{1.8f, 1.3f};

// Diaper and child-collider objects stay touchable under the closed lid.
bool Spared(Collider2D* c) {
    // Looks only at the object that carries the collider, not at its parents. Closing and opening
    // both ask this, so a spared collider keeps whatever state it had.
    GameObject* g = c->GetGameObject();
    return g->GetComponent<Diapers>() || g->GetComponent<ChildCollider>();
}

void Show(const Ref<GameObject>& g, bool value) {
    if (GameObject* o = g.Get()) o->SetActive(value);
}
}  // namespace

void IncubatorLid::Reflect(Reflector<IncubatorLid>& r) {
    r.Base<TwoStateToggle<>>();
    r.Field("m_OpenSound", &IncubatorLid::m_OpenSound);
    r.Field("m_CloseSound", &IncubatorLid::m_CloseSound);
    r.Field("m_Open", &IncubatorLid::m_Open);
    r.Field("m_Collider", &IncubatorLid::m_Collider);
    r.Field("m_Holder", &IncubatorLid::m_Holder);
    r.RequireField("m_Collider", &IncubatorLid::m_Collider);
    r.RequireField("m_Holder", &IncubatorLid::m_Holder);
    r.RequireComponent<Animator>();
}

void IncubatorLid::OnEnable() {
    // Only the animation is brought into line here; m_Open, the touch box and the baby's colliders
    // stay as they are.
    if (!m_Open)
        if (Animator* a = GetGameObject()->GetComponent<Animator>()) a->SetTrigger("Change");
}

void IncubatorLid::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // One trigger serves both directions, so it must fire exactly once per flip to keep the
    // animation in step with m_Open.
    if (Animator* a = GetGameObject()->GetComponent<Animator>()) a->SetTrigger("Change");
    IncubatorSnapperHolder* holder = m_Holder.Get();
    Baby* baby = holder ? holder->HeldBaby() : nullptr;
    if (Flip()) {
        toggles::SetBox(m_Collider.Get(), kOpenOffset, kOpenSize);
        if (baby && !m_CollRef.empty()) {
            // Each Ref is checked because a remembered collider may have been destroyed while the
            // lid was closed.
            for (const Ref<Collider2D>& ref : m_CollRef)
                if (Collider2D* c = ref.Get(); c && !Spared(c)) c->SetEnabled(true);
            m_CollRef.clear();
        }
    } else {
        toggles::SetBox(m_Collider.Get(), kClosedOffset, kClosedSize);
        if (baby) {
            m_CollRef.clear();
            // Passing true includes inactive children, so a part of the baby that becomes active
            // under the closed lid is not touchable either. Spared colliders are remembered too,
            // but left alone here and filtered again on opening.
            for (Collider2D* c : baby->GetGameObject()->GetComponentsInChildren<Collider2D>(true)) {
                m_CollRef.emplace_back(c);
                if (!Spared(c)) c->SetEnabled(false);
            }
        }
    }
    PlayStateSound(m_Open, m_OpenSound, m_CloseSound);
}

void IncubatorSnapperHolder::Reflect(Reflector<IncubatorSnapperHolder>& r) {
    r.Base<BabySnapperHolder>();
    r.Field("m_ScreenInfo", &IncubatorSnapperHolder::m_ScreenInfo);
    r.Field("m_Lid", &IncubatorSnapperHolder::m_Lid);
    r.Field("m_Monitor", &IncubatorSnapperHolder::m_Monitor);
    r.RequireField("m_Lid", &IncubatorSnapperHolder::m_Lid);
}

void IncubatorSnapperHolder::AddSnappEvent(Snapper* go) {
    IncubatorLid* lid = m_Lid.Get();
    // Without a lid reference the slot accepts as if it were open.
    if (!lid || lid->m_Open) BabySnapperHolder::AddSnappEvent(go);
}

void IncubatorSnapperHolder::OnSnapped(Snapper* g) {
    BabySnapperHolder::OnSnapped(g);
    Show(m_Monitor, false);
    Show(m_ScreenInfo, true);
    // The slot's m_AnimationState is recorded on the baby after the base snap. A snapper without a
    // Baby still switches the screen and monitor.
    if (Baby* b = g ? g->GetGameObject()->GetComponent<Baby>() : nullptr) b->m_lastState = m_AnimationState;
}

void IncubatorSnapperHolder::OnReleased(Snapper* g) {
    BabySnapperHolder::OnReleased(g);
    Show(m_ScreenInfo, false);
    Show(m_Monitor, true);
}
