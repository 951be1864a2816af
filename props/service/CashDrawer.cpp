/*
 * Lets banknotes be put into an open drawer and taken out again, by means of events hung on the
 * note. A note entering the trigger gets an Up event; releasing it there runs TakeIn, which
 * parents it to the drawer and adds a Down event; the next press runs TakeOut, which undoes this.
 * The events are registered under the drawer's GameObject, which is also the key for removing
 * them. The open flag is written by Cash, not here.
 */
#include "props/service/CashDrawer.h"

#include "engine/physics/Collider2D.h"
#include "props/service/Cash.h"
#include "world/core/GravityObject.h"
#include "world/tweens/TweenScale.h"
#include "world/tweens/TweenTransform.h"

using namespace engine;

namespace {
constexpr const char* kNoteTag = "Money";

// Only objects with a GravityObject count as notes here; the callers from the trigger check the
// tag separately.
InteractableObject* NoteOf(GameObject* g) { return g ? g->GetComponent<GravityObject>() : nullptr; }

// Gravity and ordering are switched as a pair: off while the drawer holds the note, on again when
// it leaves.
void Carry(GameObject* note, bool free) {
    if (GravityObject* g = note->GetComponent<GravityObject>()) g->EnableGravity(free);
    if (OrderedObject* o = note->GetComponent<OrderedObject>()) o->EnableOrder(free);
}
}  // namespace

void CashDrawer::Reflect(Reflector<CashDrawer>& r) {
    r.Base<InteractableObject>();
    r.Field("m_IsOpened", &CashDrawer::m_IsOpened);
    r.RequireChild("Reference");
}

void CashDrawer::OnSceneStart() {
    m_TargetPosition = GetTransform()->Find("Reference");
    InteractableObject::OnSceneStart();
}

void CashDrawer::ActionClick(Vector3 mousePosition) {
    InteractableObject::ActionClick(mousePosition);
    // The register flips the state for both objects, so the drawer must not change its own flag
    // here as well.
    if (Cash* c = m_Cash.Get()) c->ActionClick(mousePosition);
}

void CashDrawer::OnTriggerEnter2D(Collider2D* c) {
    GameObject* g = c ? c->GetGameObject() : nullptr;
    InteractableObject* note = NoteOf(g);
    if (!note || g->GetTag() != kNoteTag || !m_IsOpened) return;
    // The callback may run much later, so it holds Refs and checks that the drawer and the note
    // still exist.
    Ref<CashDrawer> self(this);
    Ref<GameObject> noteRef(g);
    note->AddEvent(ActionType::Up, GetGameObject(), [self, noteRef] {
        CashDrawer* d = self.Get();
        // Closed after the note came over it: the note falls as usual.
        if (d && d->m_IsOpened && noteRef.Get()) d->TakeIn(noteRef.Get());
    }, kReach);
}

void CashDrawer::OnTriggerExit2D(Collider2D* c) {
    GameObject* g = c ? c->GetGameObject() : nullptr;
    InteractableObject* note = NoteOf(g);
    if (!note || g->GetTag() != kNoteTag || !m_IsOpened) return;
    // Withdraws the offer made on entry, so a note carried across the drawer and released
    // elsewhere is not pulled in.
    note->RemoveEvent(ActionType::Up, GetGameObject());
}

void CashDrawer::TakeIn(GameObject* note) {
    // Gravity goes off before the move starts, otherwise the fall would work against the tween.
    Carry(note, false);
    MoveToDrawer(note);
    InteractableObject* n = NoteOf(note);
    if (!n) return;
    Ref<CashDrawer> self(this);
    Ref<GameObject> noteRef(note);
    n->AddEvent(ActionType::Down, GetGameObject(), [self, noteRef] {
        if (CashDrawer* d = self.Get(); d && noteRef.Get()) d->TakeOut(noteRef.Get());
    }, kReach);
}

void CashDrawer::TakeOut(GameObject* note) {
    // Out of the drawer, later touches are the note's own.
    if (InteractableObject* n = NoteOf(note)) n->RemoveEvent(ActionType::Down, GetGameObject());
    // Gravity and ordering come back on the press itself, so the note is an ordinary prop again by
    // the time it is released.
    Carry(note, true);
    MoveOutOfDrawer(note);
}

void CashDrawer::MoveToDrawer(GameObject* note) {
    Transform* place = m_TargetPosition.Get();
    if (!note || !place) return;
    TweenTransform* t = TweenTransform::Begin(note, kMoveSeconds, place);
    t->mTrans = nullptr;  // start from where the note is now, not where an earlier move first saw it
    // As a child of the drawer the note travels with it when the drawer slides open or shut.
    note->GetTransform()->SetParent(GetTransform());
}

void CashDrawer::MoveOutOfDrawer(GameObject* note) {
    if (!note) return;
    // The note ends at scale 1 whatever scale it had in the drawer, and then belongs to no parent.
    TweenScale::Begin(note, kMoveSeconds, Vector3{1, 1, 1});
    note->GetTransform()->SetParent(nullptr);
}
