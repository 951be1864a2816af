/*
 * Turns a trigger area into a slot that takes in and gives back one snapper. An overlap with an
 * accepted, pressed snapper registers an Up event on it; letting go runs that event, which leads
 * through SnapDelegate and MoveToHolder to OnSnapped. SnapDelegate in turn registers a Down event,
 * which undoes the hold and offers the snap again straight away. m_HoldingObject and m_SnapObject
 * carry the hold between these steps, and the event callbacks keep Ref handles, so they do nothing
 * once the holder or snapper is gone.
 */
#include "world/characters/SnapperHolder.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "world/camera/CameraControll.h"
#include "world/characters/Character.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"
#include "world/core/ObjectBottom.h"
#include "world/tweens/TweenPosition.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float kRecheckSeconds = 0.5f;
constexpr float kDownDistance = 1.0f;

void EnableGravityOf(GameObject* g, bool value) {
    if (GravityObject* gravity = g->GetComponent<GravityObject>()) gravity->EnableGravity(value);
}
}  // namespace

void SnapperHolder::Reflect(Reflector<SnapperHolder>& r) {
    r.Base<InteractableObject>();
    r.Field("m_SkippedStartSnap", &SnapperHolder::m_SkippedStartSnap);
    r.Field("m_SnapSound", &SnapperHolder::m_SnapSound);
    r.Field("m_HasEffect", &SnapperHolder::m_HasEffect);
    r.Field("m_Effect", &SnapperHolder::m_Effect);
    r.Field("m_MyOffset", &SnapperHolder::m_MyOffset);
    r.Field("m_SnapTags", &SnapperHolder::m_SnapTags);
    r.Field("m_SnapName", &SnapperHolder::m_SnapName);
    r.Field("m_SnapObject", &SnapperHolder::m_SnapObject);
    r.Field("m_EnableGravity", &SnapperHolder::m_EnableGravity);
    r.Field("m_minDistance", &SnapperHolder::m_minDistance);
    r.Field("m_TransitionSpeed", &SnapperHolder::m_TransitionSpeed);
}

Transform* SnapperHolder::FloorRoot(int floor) {
    App* app = App::_Instance.Get();
    CameraControll* cam = app ? app->m_Camera.Get() : nullptr;
    if (!cam) return nullptr;
    int f = floor >= 0 ? floor : cam->m_CurrentFloor;
    if (f < 0 || size_t(f) >= cam->m_FloorObjects.size()) return nullptr;
    GameObject* root = cam->m_FloorObjects[size_t(f)].Get();
    return root ? root->GetTransform() : nullptr;
}

bool SnapperHolder::IsHolding() {
    // Drops a hold whose snapper was destroyed, so that the slot can be filled again; this is why
    // the query is not const.
    if (m_HoldingObject && !m_SnapObject.Get()) {
        m_HoldingObject = false;
        m_SnapObject = nullptr;
    }
    return m_HoldingObject;
}

void SnapperHolder::OnSceneStart() {
    InteractableObject::OnSceneStart();
    if (Snapper* preset = m_SnapObject.Get()) {
        // Must come before SnapDelegate, whose immediate placement calls PlaySnapSound and uses up
        // the skip. OnSnapped is not called on this path, so a preset snapper does not react to
        // its placement.
        m_SkippedStartSnap = false;
        SnapDelegate(preset, true);
    }
}

bool SnapperHolder::Accepts(Collider2D* c) const {
    if (!c) return false;
    GameObject* g = c->GetGameObject();
    if (!m_SnapTags.empty()) return std::find(m_SnapTags.begin(), m_SnapTags.end(), g->GetTag()) != m_SnapTags.end();
    return g->GetName() == m_SnapName;
}

bool SnapperHolder::HasChild(Transform* t) { return t && t->GetParent() == GetTransform(); }

void SnapperHolder::OnOverlapEnter(Collider2D* c) {
    if (!Accepts(c) || IsHolding()) return;
    Snapper* s = c->GetGameObject()->GetComponent<Snapper>();
    if (!s || !s->m_Pressed) return;
    Transform* st = s->GetTransform();
    // A direct child is already in place, and taking in the holder's own parent would make the two
    // transforms parents of each other.
    if (HasChild(st) || st == GetTransform()->GetParent()) return;
    AddSnappEvent(s);
}

void SnapperHolder::OnOverlapStay(Collider2D* c) {
    // Only what the holder takes counts towards its recheck: a limb or a floor collider staying in the area
    // used up the recheck, and an occupant already in the area when picked up could be let go without a snap.
    if (!Accepts(c)) return;
    // m_Timer starts at 0, so the first accepted stay only counts down and a later one rechecks.
    // This catches a snapper that was not pressed, or found the holder full, when it entered.
    if (m_Timer < 0) {
        OnOverlapEnter(c);
        m_Timer = kRecheckSeconds;
    } else {
        m_Timer -= Time::GetFixedDeltaTime();
    }
}

void SnapperHolder::OnOverlapExit(Collider2D* c) {
    if (!Accepts(c)) return;
    Snapper* s = c->GetGameObject()->GetComponent<Snapper>();
    // While the slot is occupied the events stay, or the occupant would lose the Down event that
    // takes it out.
    if (!s || !s->m_Pressed || IsHolding()) return;
    RemoveSnapDelegate(s);
}

void SnapperHolder::AddSnappEvent(Snapper* go) {
    Ref<SnapperHolder> self(this);
    Ref<Snapper> snapper(go);
    // Keyed by the holder's object, so RemoveSnapDelegate can withdraw this offer and leave those
    // of other holders.
    go->AddEvent(ActionType::Up, GetGameObject(), [self, snapper] {
        SnapperHolder* h = self.Get();
        Snapper* s = snapper.Get();
        if (!h || !s) return;
        h->SnapDelegate(s, false);
        h->OnSnapped(s);
    }, m_minDistance);
}

void SnapperHolder::RemoveSnapDelegate(Snapper* go) {
    if (!go) return;
    go->RemoveEvent(ActionType::Up, GetGameObject());
    go->RemoveEvent(ActionType::Down, GetGameObject());
}

void SnapperHolder::ReleaseSnap(Snapper* go) {
    if (!go) return;
    GameObject* g = go->GetGameObject();
    Character* c = g->GetComponent<Character>();
    // A character with m_InGUI set keeps its parent, ordering and gravity; the references below
    // are cleared in either case.
    if (!c || !c->m_InGUI) {
        g->GetTransform()->SetParent(FloorRoot());
        go->EnableOrder(true);
        EnableGravityOf(g, m_EnableGravity);
    }
    go->m_Parent = nullptr;
    m_SnapObject = nullptr;
    m_HoldingObject = false;
}

void SnapperHolder::SnapDelegate(Snapper* go, bool init) {
    if (!go) return;
    GameObject* g = go->GetGameObject();
    EnableGravityOf(g, false);
    go->EnableOrder(false);
    m_HoldingObject = true;
    // Set before MoveToHolder because PlayEffect takes its position from m_SnapObject.
    m_SnapObject = go;
    go->m_Parent = this;
    MoveToHolder(g, go->m_Offset + m_MyOffset, init);
    // Clears what other holders overlapped in the same drag have registered, so a later release
    // cannot pull the snapper into one of them.
    go->RemoveAllEvents(ActionType::Up);
    Ref<SnapperHolder> self(this);
    Ref<Snapper> snapper(go);
    go->AddEvent(ActionType::Down, GetGameObject(), [self, snapper] {
        SnapperHolder* h = self.Get();
        Snapper* s = snapper.Get();
        if (!h || !s) return;
        // OnReleased runs first, while m_Parent and m_SnapObject still link the two. ReleaseSnap
        // must precede OnOverlapEnter, which turns a snapper away while the holder counts as full.
        h->OnReleased(s);
        h->RemoveSnapDelegate(s);
        h->ReleaseSnap(s);
        // Still pressed and over the holder: letting go nearby snaps it back.
        if (Collider2D* col = s->GetComponent<Collider2D>()) h->OnOverlapEnter(col);
    }, kDownDistance);
}

Vector3 SnapperHolder::HolderTarget(GameObject* g, Vector3 offset) {
    ObjectBottom* bottom = g->GetComponent<ObjectBottom>();
    // Subtracting the bottom centre lines that point up with the slot. A holder at (2, 1, 0), no
    // offset and m_Center (0, -0.5, 0) give (2, 1.5, -0.1).
    Vector3 target = GetTransform()->GetPosition() + offset - (bottom ? bottom->m_Center : Vector3{});
    target.z -= 0.1f;
    return target;
}

void SnapperHolder::MoveToHolder(GameObject* g, Vector3 offset, bool fast) {
    if (!g) return;
    Vector3 target = HolderTarget(g, offset);
    Transform* gt = g->GetTransform();
    if (!fast && m_TransitionSpeed > 0) {
        Ref<SnapperHolder> self(this);
        TweenPosition::Begin(g, m_TransitionSpeed, target, gt->GetPosition(), [self] {
            if (SnapperHolder* h = self.Get()) {
                h->PlaySnapSound();
                h->PlayEffect();
            }
        }, UITweener::Method::EaseInOut);
        // The parent changes as the glide starts, so HasChild is already true while the snapper is
        // still moving.
        gt->SetParent(GetTransform());
        return;
    }
    gt->SetPosition(target);
    PlaySnapSound();
    PlayEffect();
    gt->SetParent(GetTransform());
}

void SnapperHolder::PlaySnapSound() {
    if (!m_SkippedStartSnap) {
        m_SkippedStartSnap = true;
        return;
    }
    if (m_SnapSound == CustomSoundType::Null) return;
    if (App* app = App::_Instance.Get())
        if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(m_SnapSound);
}

void SnapperHolder::PlayEffect() {
    if (!m_HasEffect) return;
    Snapper* held = m_SnapObject.Get();
    if (!held) return;
    if (App* app = App::_Instance.Get())
        if (Particles* p = app->m_Particles.Get())
            p->CreateParticle(m_Effect, held->GetTransform()->GetPosition() + Vector3{0, 0, -1}, 2.0f);
}

void SnapperHolder::OnSnapped(Snapper* g) {
    if (g) g->OnSnapped(this);
}

void SnapperHolder::OnReleased(Snapper* g) {
    if (g) g->OnReleased(this);
}

// Takes the snapper out from code: unlike the Down event, it neither calls OnReleased nor offers
// the snap again.
void SnapperHolder::RemoveSnapDelegateP(Snapper* go) {
    RemoveSnapDelegate(go);
    ReleaseSnap(go);
}

// Snaps from code along the steps of the Up event, without Accepts, the pressed check or
// m_minDistance.
void SnapperHolder::SimulateSnap(Snapper* g) {
    SnapDelegate(g, false);
    OnSnapped(g);
}
