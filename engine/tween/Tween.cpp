/*
 * Turns a request to animate something into a TweenEntry whose closures read and write the target,
 * and hands it to the current runtime's TweenService, which does the timing. Property tweens go
 * through Track, which picks up its start value late; value tweens go through ValueOf with both
 * ends fixed at the call; Follow and DelayedCall fill the entry themselves. What comes back is a
 * handle holding just an id, so its setters look the entry up again. Closures keep a Ref to the
 * target instead of a raw pointer, since it can be destroyed between two frames.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace engine::tween {
namespace {

// Looked up on every call instead of cached, so it follows a change of the current runtime.
TweenService& Service() { return Runtime::Current().Service<TweenService>(); }

// The owned flag lets the service tell a tween whose owner was destroyed, which is dropped, from
// one that never had an owner, which runs on.
TweenEntry Owned(Object* owner, float duration) {
    TweenEntry e;
    e.owner = Ref<Object>(owner);
    e.owned = owner != nullptr;
    e.duration = duration;
    return e;
}

// A tween whose start value is read when its delay ends and which lerps (unclamped, for overshooting
// eases) from there to `to`.
template <class V, class Get, class Set>
TweenHandle Track(Object* owner, V to, float duration, Get get, Set set) {
    if (!owner) return {};
    TweenEntry e = Owned(owner, duration);
    // begin and apply are separate closures, so the start value lives in a shared box that one
    // fills and the other reads. It is filled once per tween: later loops replay from the same
    // start.
    auto from = std::make_shared<V>();
    e.begin = [from, get] { *from = get(); };
    // From 10 to 20, a ratio of 0.5 sets 15 and an overshooting 1.1 sets 21.
    e.apply = [from, to, set](float t) { set(*from + (to - *from) * t); };
    return TweenHandle(Service().Add(std::move(e)).id);
}

// Unlike Track, the start is given by the caller, so there is no begin hook. An empty onValue is
// allowed; the tween then only keeps time.
template <class V>
TweenHandle ValueOf(Object* owner, V from, V to, float duration, std::function<void(V)> onValue) {
    if (!owner) return {};
    TweenEntry e = Owned(owner, duration);
    e.apply = [from, to, onValue = std::move(onValue)](float t) {
        if (onValue) onValue(from + (to - from) * t);
    };
    return TweenHandle(Service().Add(std::move(e)).id);
}


}  // namespace

// The entry can move in memory when tweens are added or removed, so each setter finds it by id
// instead of keeping a pointer. Set on a tween already playing, a delay pauses it; it then goes on
// from the same elapsed time without reading its start value again.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenEntry* e = Service().Find(id)) e->delay = seconds;
    return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenEntry* e = Service().Find(id)) e->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::SetRealTime(bool realTime) {
    if (TweenEntry* e = Service().Find(id)) e->realTime = realTime;
    return *this;
}
TweenHandle& TweenHandle::SetOnComplete(std::function<void()> onComplete) {
    if (TweenEntry* e = Service().Find(id)) e->onComplete = std::move(onComplete);
    return *this;
}
TweenHandle& TweenHandle::SetOnUpdate(std::function<void(float)> onUpdate) {
    if (TweenEntry* e = Service().Find(id)) e->onUpdate = std::move(onUpdate);
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int plays, LoopType type) {
    if (TweenEntry* e = Service().Find(id)) {
        // Any negative count means endless and 0 counts as one play. On a running tween this
        // replaces the plays still left. An even PingPong count ends at the start: with 2, the
        // second leg finishes with apply(0).
        e->playsLeft = plays < 0 ? -1 : (plays == 0 ? 1 : plays);
        e->loopType = type;
    }
    return *this;
}
bool TweenHandle::IsRunning() const { return Tween::IsTweening(id); }
void TweenHandle::Cancel() const { Tween::Cancel(id); }

// The game object is the owner, so Cancel(target) reaches this tween. The null test has to come
// before GetTransform, ahead of the one in Track.
TweenHandle Tween::Move(GameObject* target, Vector3 to, float duration) {
    if (!target) return {};
    Transform* t = target->GetTransform();
    Ref<Transform> rt(t);
    return Track<Vector3>(target, to, duration, [rt] { return rt->GetPosition(); },
                          [rt](Vector3 v) { if (Transform* x = rt.Get()) x->SetPosition(v); });
}

TweenHandle Tween::MoveLocal(GameObject* target, Vector3 to, float duration) {
    if (!target) return {};
    Ref<Transform> rt(target->GetTransform());
    return Track<Vector3>(target, to, duration, [rt] { return rt->GetLocalPosition(); },
                          [rt](Vector3 v) { if (Transform* x = rt.Get()) x->SetLocalPosition(v); });
}

TweenHandle Tween::MoveAnchored(RectTransform* target, Vector2 to, float duration) {
    if (!target) return {};
    Ref<RectTransform> rt(target);
    return Track<Vector2>(target, to, duration, [rt] { return rt->GetAnchoredPosition(); },
                          [rt](Vector2 v) { if (RectTransform* x = rt.Get()) x->SetAnchoredPosition(v); });
}

TweenHandle Tween::Scale(GameObject* target, Vector3 to, float duration) {
    if (!target) return {};
    Ref<Transform> rt(target->GetTransform());
    return Track<Vector3>(target, to, duration, [rt] { return rt->GetLocalScale(); },
                          [rt](Vector3 v) { if (Transform* x = rt.Get()) x->SetLocalScale(v); });
}

// With a start read as 350 and a target of 10, the halfway angle is 180: it turns back the long
// way, not 20 degrees forward.
TweenHandle Tween::RotateZ(GameObject* target, float toDegrees, float duration) {
    if (!target) return {};
    Ref<Transform> rt(target->GetTransform());
    return Track<float>(target, toDegrees, duration, [rt] { return rt->GetLocalEulerAngles().z; },
                        [rt](float z) {
                            if (Transform* x = rt.Get()) {
                                // x and y are read afresh on each step, so changes made to them by
                                // others during the tween are kept.
                                Vector3 e = x->GetLocalEulerAngles();
                                x->SetLocalEulerAngles({e.x, e.y, z});
                            }
                        });
}

TweenHandle Tween::Size(RectTransform* target, Vector2 to, float duration) {
    if (!target) return {};
    Ref<RectTransform> rt(target);
    return Track<Vector2>(target, to, duration, [rt] { return rt->GetSizeDelta(); },
                          [rt](Vector2 v) { if (RectTransform* x = rt.Get()) x->SetSizeDelta(v); });
}

// The owner here is the component, so the tween also ends when that alone is destroyed;
// TweenService::Add works out its game object for cancelling by target.
TweenHandle Tween::Alpha(CanvasGroup* target, float to, float duration) {
    if (!target) return {};
    Ref<CanvasGroup> g(target);
    return Track<float>(target, to, duration, [g] { return g->GetAlpha(); },
                        [g](float a) { if (CanvasGroup* x = g.Get()) x->SetAlpha(a); });
}

TweenHandle Tween::Alpha(Graphic* target, float to, float duration) {
    if (!target) return {};
    Ref<Graphic> g(target);
    return Track<float>(target, to, duration, [g] { return g->GetColor().a; },
                        [g](float a) {
                            if (Graphic* x = g.Get()) {
                                // Only alpha is replaced in the current colour, so red, green and
                                // blue may be changed by others meanwhile. Colour, by contrast,
                                // writes all four channels; run together on one graphic, the tween
                                // made later decides the alpha.
                                Color c = x->GetColor();
                                c.a = a;
                                x->SetColor(c);
                            }
                        });
}

TweenHandle Tween::Colour(Graphic* target, Color to, float duration) {
    if (!target) return {};
    Ref<Graphic> g(target);
    return Track<Color>(target, to, duration, [g] { return g->GetColor(); },
                        [g](Color c) { if (Graphic* x = g.Get()) x->SetColor(c); });
}

TweenHandle Tween::Value(Object* owner, float from, float to, float duration, std::function<void(float)> onValue) {
    return ValueOf<float>(owner, from, to, duration, std::move(onValue));
}
TweenHandle Tween::Value(Object* owner, Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onValue) {
    return ValueOf<Vector2>(owner, from, to, duration, std::move(onValue));
}
TweenHandle Tween::Value(Object* owner, Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onValue) {
    return ValueOf<Vector3>(owner, from, to, duration, std::move(onValue));
}
TweenHandle Tween::Value(Object* owner, Color from, Color to, float duration, std::function<void(Color)> onValue) {
    return ValueOf<Color>(owner, from, to, duration, std::move(onValue));
}

// The target is stored as partner, so the service drops the tween when either side is lost. The
// zero duration doesn't end it: StepEntry handles an entry with a step hook before it looks at
// duration, so ease, loops and onUpdate play no part.
TweenHandle Tween::Follow(Transform* mover, Transform* target, float speed) {
    if (!mover || !target) return {};
    TweenEntry e = Owned(mover->GetGameObject(), 0.0f);
    e.partner = Ref<Object>(target);
    e.partnered = true;
    Ref<Transform> m(mover), t(target);
    e.playsLeft = -1;
    e.step = [m, t, speed](float dt) {
        Transform* a = m.Get();
        Transform* b = t.Get();
        if (!a || !b) return;
        // The target's position is read every frame, so a moving target is chased. A speed of 5
        // and a dt of 0.02 give a step limit of 0.1 units.
        a->SetPosition(Vector3::MoveTowards(a->GetPosition(), b->GetPosition(), speed * dt));
    };
    return TweenHandle(Service().Add(std::move(e)).id);
}

// The wait is the tween's duration, with nothing to apply, and the action is its completion. A
// SetDelay therefore adds to it: 1 second with a delay of 0.5 fires after 1.5. SetOnComplete on
// the returned handle would replace the action.
TweenHandle Tween::DelayedCall(Object* owner, float seconds, std::function<void()> action) {
    TweenEntry e = Owned(owner, seconds);
    e.onComplete = std::move(action);
    return TweenHandle(Service().Add(std::move(e)).id);
}

void Tween::Cancel(TweenId id, bool callOnComplete) { Service().Cancel(id, callOnComplete); }
void Tween::Cancel(GameObject* target) { Service().Cancel(target); }
void Tween::CancelAll() { Service().CancelAll(); }
// True during the delay as well, and already false inside the tween's own completion callback.
bool Tween::IsTweening(TweenId id) { return Service().Find(id) != nullptr; }
bool Tween::IsTweening(GameObject* target) { return Service().IsTweening(target); }
int Tween::Count() { return Service().Count(); }

}  // namespace engine::tween
