/*
 * Swaps a diaper between two child objects on press and release, and switches its touch colliders
 * as one set. The scene start must run first, since it fills the references the other methods use.
 * DiapersSnapperHolder calls EnableColliders on snap and release, and PackItUp from ReplaceOld.
 */
#include "props/baby_care/Diapers.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "props/baby_care/DiapersSnapperHolder.h"

using namespace engine;

namespace {
GameObject* ChildObject(Transform* t, const char* name) {
    Transform* c = t->Find(name);
    return c ? c->GetGameObject() : nullptr;
}
void SetColliders(GameObject* g, bool value) {
    if (!g) return;
    for (Collider2D* c : g->GetComponents<Collider2D>()) c->SetEnabled(value);
}
}  // namespace

void Diapers::Reflect(Reflector<Diapers>& r) {
    r.Base<GravityObject>();
    r.RequireChild("Pressed");
    r.RequireChild("Packed");
    r.RequireComponent<Snapper>();
}

void Diapers::OnSceneStart() {
    m_PressedObject = ChildObject(GetTransform(), "Pressed");
    m_PackedObject = ChildObject(GetTransform(), "Packed");
    m_Snapper = GetGameObject()->GetComponent<Snapper>();
    GravityObject::OnSceneStart();
}

void Diapers::ShowPacked(bool packed) {
    if (GameObject* g = m_PackedObject.Get()) g->SetActive(packed);
    if (GameObject* g = m_PressedObject.Get()) g->SetActive(!packed);
}

void Diapers::ActionDown(Vector3 mousePosition) {
    ShowPacked(false);
    GravityObject::ActionDown(mousePosition);
}

void Diapers::ActionUp(Vector3 mousePosition) {
    Snapper* s = m_Snapper.Get();
    // The holder is read before the base release, which may change it. With no holder, or one of
    // another kind, the cast gives null and the diaper folds.
    SnapperHolder* holder = s ? s->m_Parent.Get() : nullptr;
    if (!dynamic_cast<DiapersSnapperHolder*>(holder)) ShowPacked(true);
    GravityObject::ActionUp(mousePosition);
}

void Diapers::ActionStay(Vector3 mousePosition) { GravityObject::ActionStay(mousePosition); }

void Diapers::PackItUp() {
    ShowPacked(true);
    EnableColliders(true);
}

void Diapers::EnableColliders(bool value) {
    // The hidden look is set too, so a later ShowPacked cannot bring back a collider in the other
    // state.
    SetColliders(GetGameObject(), value);
    SetColliders(m_PressedObject.Get(), value);
    SetColliders(m_PackedObject.Get(), value);
}
