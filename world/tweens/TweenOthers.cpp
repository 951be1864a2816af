// Rotation, whole-placement, interface-anchor and single-axis tweens.
#include "engine/core/SceneError.h"
#include "world/core/App.h"
#include "world/core/OrderedObject.h"
#include "world/core/Zorder.h"
#include "world/tweens/TweenAnchorPosition.h"
#include "world/tweens/TweenPositionX.h"
#include "world/tweens/TweenPositionY.h"
#include "world/tweens/TweenPositionY_NoOrder.h"
#include "world/tweens/TweenRotation.h"
#include "world/tweens/TweenTransform.h"

#include "engine/core/Mathf.h"

using namespace engine;

// The ends are stored as Euler angles and converted to quaternions at each update. The clamp stops
// an overshooting curve at the end rotation: a factor of 1.1 counts as 1.
void TweenRotation::OnUpdate(float factor, bool) {
    rotation(Quaternion::Slerp(Quaternion::Euler(from.x, from.y, from.z), Quaternion::Euler(to.x, to.y, to.z),
                               Mathf::Clamp01(factor)));
}

// The target passes through Euler angles because that is how `to` is stored; `from` is the
// object's rotation at the time of the call.
TweenRotation* TweenRotation::Begin(GameObject* go, float duration, Quaternion rot) {
    TweenRotation* t = UITweener::Begin<TweenRotation>(go, duration);
    t->from = t->rotation().eulerAngles();
    t->to = rot.eulerAngles();
    JumpIfInstant(t, duration);
    return t;
}

// Takes the target angles as given, without a trip through a quaternion.
TweenRotation* TweenRotation::Begin(GameObject* go, float duration, Vector3 rot) {
    TweenRotation* t = UITweener::Begin<TweenRotation>(go, duration);
    t->from = t->rotation().eulerAngles();
    t->to = rot;
    JumpIfInstant(t, duration);
    return t;
}

// Reads both end transforms at each update, so the path follows them if they move. Without a
// target it leaves the object alone.
void TweenTransform::OnUpdate(float factor, bool isFinished) {
    Transform* target = to.Get();
    if (!target) return;
    // The object's own placement is recorded once, at the first update that has a target, before
    // anything is written. It serves as the start when `from` is empty.
    if (!mTrans) {
        mTrans = GetTransform();
        mPos = mTrans->GetPosition();
        mRot = mTrans->GetRotation();
        mScale = mTrans->GetLocalScale();
    }
    Transform* self = mTrans.Get();
    // Only the rotation uses the clamped factor; position and scale use the raw one and can
    // overshoot.
    float f = Mathf::Clamp01(factor);
    if (Transform* start = from.Get()) {
        self->SetPosition(start->GetPosition() * (1.0f - factor) + target->GetPosition() * factor);
        // Positions and rotations are world values but scales are local, so the same numbers can
        // look different under differently scaled parents.
        self->SetLocalScale(start->GetLocalScale() * (1.0f - factor) + target->GetLocalScale() * factor);
        self->SetRotation(Quaternion::Slerp(start->GetRotation(), target->GetRotation(), f));
    } else {
        self->SetPosition(mPos * (1.0f - factor) + target->GetPosition() * factor);
        self->SetLocalScale(mScale * (1.0f - factor) + target->GetLocalScale() * factor);
        self->SetRotation(Quaternion::Slerp(mRot, target->GetRotation(), f));
    }
    // Comes after the final placement has been written, so the object is at its end pose when it
    // changes parent.
    if (parentWhenFinished && isFinished) self->SetParent(target, true);
}

// A null start makes OnUpdate begin from the object's own recorded placement.
TweenTransform* TweenTransform::Begin(GameObject* go, float duration, Transform* toT) {
    return Begin(go, duration, nullptr, toT);
}

TweenTransform* TweenTransform::Begin(GameObject* go, float duration, Transform* fromT, Transform* toT) {
    TweenTransform* t = UITweener::Begin<TweenTransform>(go, duration);
    t->from = fromT;
    t->to = toT;
    JumpIfInstant(t, duration);
    return t;
}

RectTransform* TweenAnchorPosition::Trans() {
    // The cast gives null for a plain Transform, which leaves mTrans empty and leads to the error
    // below.
    if (!mTrans) mTrans = dynamic_cast<RectTransform*>(GetTransform());
    if (!mTrans) throw SceneError(GetGameObject()->GetPath() + ": TweenAnchorPosition needs a RectTransform");
    return mTrans.Get();
}

Vector3 TweenAnchorPosition::position() { return Trans()->GetAnchoredPosition3D(); }

void TweenAnchorPosition::position(Vector3 value) { Trans()->SetAnchoredPosition3D(value); }

void TweenAnchorPosition::OnUpdate(float factor, bool) { position(from * (1.0f - factor) + to * factor); }

// There is no JumpIfInstant here, so even a zero duration leaves the placing to OnUpdate.
TweenAnchorPosition* TweenAnchorPosition::Begin(GameObject* go, float duration, Vector3 start, Vector3 end,
                                                float delay) {
    TweenAnchorPosition* t = UITweener::Begin<TweenAnchorPosition>(go, duration);
    t->from = start;
    t->to = end;
    t->delay = delay;
    return t;
}

// Reads the position afresh and replaces only x, so other code may move y and z while this runs.
void TweenPositionX::OnUpdate(float factor, bool) {
    if (!mTrans) mTrans = GetTransform();
    Vector3 p = mTrans->GetPosition();
    p.x = Blend(from, to, factor);
    mTrans->SetPosition(p);
}

TweenPositionX* TweenPositionX::Begin(GameObject* go, float duration, float fromX, float toX, bool, Method m,
                                      OnFinished finished) {
    TweenPositionX* t = UITweener::Begin<TweenPositionX>(go, duration);
    t->from = fromX;
    t->to = toX;
    t->method = m;
    // RemoveAfter wraps the caller's callback so that the component is taken off the object once
    // it has run.
    t->onFinished = RemoveAfter<TweenPositionX>(go, std::move(finished));
    JumpIfInstant(t, duration);
    return t;
}

// The Zorder is looked up at each update and its absence is an error. The blended y goes through
// the ordering rule, which may also alter x.
void TweenPositionY::OnUpdate(float factor, bool) {
    if (!mTrans) mTrans = GetTransform();
    App* app = App::_Instance.Get();
    Zorder* zorder = app ? app->m_Zorder.Get() : nullptr;
    if (!zorder) throw SceneError(GetGameObject()->GetPath() + ": TweenPositionY needs the world's Zorder");
    Vector3 p = mTrans->GetPosition();
    Vector3 ordered = zorder->GetOrderedPosition(Vector3{p.x, Blend(from, to, factor), p.z}, ZLayer::Idle, floor);
    // The depth returned by the ordering is dropped in favour of FinalZ, so depth stays constant
    // during the fall.
    mTrans->SetPosition(Vector3{ordered.x, ordered.y, FinalZ});
}

TweenPositionY* TweenPositionY::Begin(GameObject* go, float duration, float fromY, float toY, float ground, bool,
                                      Method m, OnFinished finished, int floorIndex) {
    TweenPositionY* t = UITweener::Begin<TweenPositionY>(go, duration);
    // Keeps the fall on the game clock, so it follows the time scale.
    t->ignoreTimeScale = false;
    t->from = fromY;
    t->to = toY;
    t->method = m;
    t->floor = floorIndex;
    t->groundZ = ground;
    OrderedObject* ordered = go->GetComponent<OrderedObject>();
    if (!ordered) throw SceneError(go->GetPath() + ": TweenPositionY needs an OrderedObject");
    float x = go->GetTransform()->GetPosition().x;
    // The landing depth is worked out once, from the x at the call and the final y. If the ordered
    // depth there is 12 and ground is 0.5, FinalZ is 12.5. OnUpdate reads FinalZ and not groundZ,
    // so changing groundZ later has no effect on the fall.
    t->FinalZ = ordered->GetOrderedPosition(Vector3{x, toY, 0}, ZLayer::Idle, floorIndex).z + ground;
    t->onFinished = RemoveAfter<TweenPositionY>(go, std::move(finished));
    // Last, because a jump places the object using the ends, floor and FinalZ set above.
    JumpIfInstant(t, duration);
    return t;
}

// Stores maxValue on the component, then leaves the rest to the other overload. That overload
// calls UITweener::Begin again, so this relies on getting the same component back with onMaxValue
// intact.
TweenPositionY* TweenPositionY::Begin(GameObject* go, float duration, float fromY, float toY, float ground,
                                      bool destroyafter, Method m, OnFinished finished, OnFinished maxValue,
                                      int floorIndex) {
    TweenPositionY* t = UITweener::Begin<TweenPositionY>(go, duration);
    t->onMaxValue = std::move(maxValue);
    return Begin(go, duration, fromY, toY, ground, destroyafter, m, std::move(finished), floorIndex);
}

// Works on the local position with no ordering or floor rule, so it needs neither a Zorder nor an
// OrderedObject. The current x and z are read again at each update.
void TweenPositionY_NoOrder::OnUpdate(float factor, bool) {
    if (!mTrans) mTrans = GetTransform();
    Vector3 p = mTrans->GetLocalPosition();
    p.y = Blend(from, to, factor);
    mTrans->SetLocalPosition(p);
}
