/*
 * Stacks objects of one kind by following their overlaps and linking each pair both ways:
 * m_SnappedBelow on the upper one, m_SnappedTop on the lower. An overlap while falling seats the
 * object at once, while one during a drag only registers an Up event that seats it on release.
 * Leaving the object below clears both links. SnapToObject requires a positive m_InTrigger, so an
 * overlap has to be counted before it is called.
 */
#include "world/characters/PlaceSameObjetOnAnother.h"

#include "engine/core/SceneError.h"
#include "engine/physics/Collider2D.h"
#include "world/core/App.h"
#include "world/core/GravityManager.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenPositionY.h"

#include <algorithm>
#include <cctype>

using namespace engine;

namespace {
constexpr float kSeatSeconds = 0.4f;
}

void PlaceSameObjetOnAnother::Reflect(Reflector<PlaceSameObjetOnAnother>& r) {
    r.Base<GravityObject>();
    r.RequireChild("SnapPoint");
}

// "Plate12" and "Plate3" both give "Plate" and can be stacked. Only digits are dropped, so spaces,
// case and other characters still have to match.
std::string PlaceSameObjetOnAnother::Kind(const std::string& name) {
    std::string kind;
    for (char ch : name)
        if (ch < '0' || ch > '9') kind.push_back(ch);
    return kind;
}

void PlaceSameObjetOnAnother::OnSceneStart() {
    GravityObject::OnSceneStart();
    Transform* point = GetTransform()->Find("SnapPoint");
    if (!point) throw SceneError(GetGameObject()->GetPath() + ": missing child \"SnapPoint\"");
    m_SnapPoint = point;
}

// Gives the stackable object behind a collider, or null for a null collider, for itself and for
// another kind. Both trigger handlers filter through it, so they count the same objects.
PlaceSameObjetOnAnother* PlaceSameObjetOnAnother::SameKind(Collider2D* c) {
    if (!c) return nullptr;
    auto* other = c->GetGameObject()->GetComponent<PlaceSameObjetOnAnother>();
    if (!other || other == this) return nullptr;
    return Kind(other->GetGameObject()->GetName()) == Kind(GetGameObject()->GetName()) ? other : nullptr;
}

void PlaceSameObjetOnAnother::OnTriggerEnter2D(Collider2D* c) {
    if (!m_Pressed && !m_IsFalling) return;
    PlaceSameObjetOnAnother* other = SameKind(c);
    // An object that already carries another is refused, so a stack grows only at its top. The
    // object this one already lies on is not offered again.
    if (!other || other == m_SnappedBelow.Get() || other->m_SnappedTop.Get()) return;
    ++m_InTrigger;
    if (m_IsFalling) {
        SnapToObject(other);
        return;
    }
    if (IsKeyExists(ActionType::Up, GetGameObject())) return;  // the first offer stays until its target is left
    m_OfferedTarget = other;
    Ref<PlaceSameObjetOnAnother> self(this);
    Ref<PlaceSameObjetOnAnother> target(other);
    AddEvent(ActionType::Up, GetGameObject(), [self, target] {
        PlaceSameObjetOnAnother* me = self.Get();
        PlaceSameObjetOnAnother* t = target.Get();
        if (me && t) me->SnapToObject(t);
    }, 1.0f);
}

void PlaceSameObjetOnAnother::OnTriggerExit2D(Collider2D* c) {
    if (!m_Pressed && !m_IsFalling) return;
    PlaceSameObjetOnAnother* other = SameKind(c);
    if (!other) return;
    if (m_InTrigger > 0) --m_InTrigger;  // an overlap that began unpressed was never counted
    if (other == m_OfferedTarget.Get()) {
        // Leaving the offered target withdraws its offer, so a drop elsewhere does not fly back onto it.
        RemoveEvent(ActionType::Up, GetGameObject());
        m_OfferedTarget = nullptr;
    }
    if (other == m_SnappedBelow.Get()) {
        GetTransform()->SetParent(nullptr);
        other->m_SnappedTop = nullptr;
        m_SnappedBelow = nullptr;
    }
}

// Ends the fall in its three places: the tween, the manager's list and the falling flag. A fall
// tween left running would keep changing y while the seating tween moves the object.
void PlaceSameObjetOnAnother::StopFalling() {
    if (!m_IsFalling) return;
    if (TweenPositionY* fall = GetComponent<TweenPositionY>()) fall->SetEnabled(false);
    if (App* app = App::_Instance.Get())
        if (GravityManager* g = app->m_Gravity.Get()) {
            Ref<GameObject> self(GetGameObject());
            std::erase(g->m_FallingObjects, self);
        }
    SetFalling(false);
}

void PlaceSameObjetOnAnother::SnapToObject(PlaceSameObjetOnAnother* target) {
    if (!target || m_InTrigger <= 0) return;
    Transform* point = target->m_SnapPoint.Get();
    if (!point) return;
    StopFalling();
    m_OfferedTarget = nullptr;
    m_SnappedBelow = target;
    target->m_SnappedTop = this;
    GetTransform()->SetParent(target->GetTransform());
    // Gravity stays off during the 0.4 s move, so that it does not pull against the tween. The
    // callback tests its Ref because the object may be gone by then.
    EnableGravity(false);
    Ref<PlaceSameObjetOnAnother> self(this);
    TweenPosition::Begin(GetGameObject(), kSeatSeconds, point->GetPosition(), GetTransform()->GetPosition(), [self] {
        if (PlaceSameObjetOnAnother* me = self.Get()) me->EnableGravity(true);
    }, UITweener::Method::Linear);
}

void PlaceSameObjetOnAnother::ActionUp(Vector3 mousePosition) {
    if (PlaceSameObjetOnAnother* below = m_SnappedBelow.Get()) {
        SnapToObject(below);
        SetPressed(false);
        return;
    }
    GravityObject::ActionUp(mousePosition);
}
