// The holder variants and the flag.

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "world/camera/CameraControll.h"
#include "world/characters/FlagSnapper.h"
#include "world/characters/RotatingSnapperHolder.h"
#include "world/characters/SnapperHolderDistance.h"
#include "world/characters/SnapperHolderRotate.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"

using namespace engine;

void SnapperHolderDistance::SnapDelegate(Snapper* go, bool) {
    if (!go) return;
    Vector3 a = GetTransform()->GetPosition(), b = go->GetTransform()->GetPosition();
    // Only x and y count, and a refusal changes nothing: offsets of 0.6 and 0.9 make a distance of
    // about 1.08, too far for m_MinDistance 1. A preset snapper goes through the same check.
    if (Vector2::Distance(Vector2{a.x, a.y}, Vector2{b.x, b.y}) > m_MinDistance) return;
    GameObject* g = go->GetGameObject();
    if (GravityObject* gravity = g->GetComponent<GravityObject>()) gravity->EnableGravity(false);
    go->EnableOrder(false);
    m_HoldingObject = true;
    MoveToHolder(g, go->m_Offset + m_MyOffset, false);
    Ref<SnapperHolderDistance> self(this);
    Ref<Snapper> snapper(go);
    go->AddEvent(ActionType::Down, GetGameObject(), [self, snapper] {
        SnapperHolderDistance* h = self.Get();
        Snapper* s = snapper.Get();
        if (!h || !s) return;
        s->EnableOrder(true);
        // Makes IsHolding answer false although m_SnapObject still points at the snapper; it has
        // to come before OnOverlapEnter, which gives up on a full holder.
        h->m_HoldingObject = false;
        h->OnReleased(s);
        h->RemoveSnapDelegate(s);
        if (Collider2D* col = s->GetComponent<Collider2D>()) h->OnOverlapEnter(col);
    }, 1.0f);
    m_SnapObject = go;
    go->m_Parent = this;
}

void SnapperHolderRotate::OnSnapped(Snapper* g) {
    SnapperHolder::OnSnapped(g);
    // Runs after the snapper's own reaction, so a z angle set there is overwritten: (10, 20, 35)
    // ends as (10, 20, 0).
    if (Snapper* held = m_SnapObject.Get()) {
        Vector3 e = held->GetTransform()->GetLocalEulerAngles();
        held->GetTransform()->SetLocalEulerAngles({e.x, e.y, 0});
    }
}

// Ignores the passed offset and speed choice and places g at once. The parent is set first because
// the rotation and position that follow are local to the holder.
void RotatingSnapperHolder::MoveToHolder(GameObject* g, Vector3, bool) {
    if (!g) return;
    PlaySnapSound();
    PlayEffect();
    Transform* gt = g->GetTransform();
    gt->SetParent(GetTransform());
    gt->SetLocalRotation(GetTransform()->GetLocalRotation());
    Snapper* s = g->GetComponent<Snapper>();
    gt->SetLocalPosition((s ? s->m_Offset : Vector3{}) + m_MyOffset);
}

void FlagSnapper::ActionDown(Vector3 mousePosition) {
    // The base handling runs first, so the floor set below wins over a parent assigned there.
    // Without a valid floor the parent stays.
    Snapper::ActionDown(mousePosition);
    App* app = App::_Instance.Get();
    CameraControll* cam = app ? app->m_Camera.Get() : nullptr;
    int f = m_Floor();
    if (!cam || f < 0 || size_t(f) >= cam->m_FloorObjects.size()) return;
    if (GameObject* root = cam->m_FloorObjects[size_t(f)].Get()) GetTransform()->SetParent(root->GetTransform());
}
