/*
 * Keeps the tweens in id order and moves them on once per frame at the tween stage. Advance steps
 * each live entry through StepEntry, which uses up the delay, reads the start value, applies the
 * eased ratio and handles loops. User callbacks run in the middle of this and may add, cancel or
 * destroy things, so during an advance new tweens wait in added_ and ended ones are only marked.
 * Once the pass is over, marked entries are erased and the waiting ones joined.
 */
#include "engine/tween/TweenService.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace engine::tween {
namespace {

// An exception from a callback is logged and stops here, so the other tweens still advance and
// Advance gets to reset advancing_. Empty hooks are skipped.
template <class F, class... A>
void Guarded(const F& f, A&&... args) {
    if (!f) return;
    try {
        f(std::forward<A>(args)...);
    } catch (const std::exception& ex) {
        Debug::LogException(ex);
    } catch (...) {
        Debug::LogError("tween callback threw a non-standard exception");
    }
}

// Binary search, which relies on the list being sorted by id.
TweenEntry* FindIn(std::vector<TweenEntry>& v, TweenId id) {
    auto it = std::lower_bound(v.begin(), v.end(), id, [](const TweenEntry& e, TweenId i) { return e.id < i; });
    if (it == v.end() || it->id != id || it->cancelled) return nullptr;
    return &*it;
}

}  // namespace

// An owner that is neither a game object nor a component leaves `object` empty, so cancelling by
// target passes it by.
TweenEntry& TweenService::Add(TweenEntry entry) {
    entry.id = nextId_++;
    if (entry.owned) {
        if (Object* o = entry.owner.Get()) {
            if (auto* go = dynamic_cast<GameObject*>(o)) entry.object = Ref<GameObject>(go);
            else if (auto* c = dynamic_cast<Component*>(o)) entry.object = Ref<GameObject>(c->GetGameObject());
        }
    }
    // Growing entries_ during an advance could reallocate it under the reference StepEntry is
    // working on.
    auto& list = advancing_ ? added_ : entries_;
    list.push_back(std::move(entry));
    return list.back();
}

TweenEntry* TweenService::Find(TweenId id) {
    if (id == 0) return nullptr;
    TweenEntry* e = FindIn(entries_, id);
    if (!e) e = FindIn(added_, id);
    return e && Alive(*e) ? e : nullptr;
}

void TweenService::Cancel(TweenId id, bool callOnComplete) {
    TweenEntry* e = Find(id);
    if (!e) return;
    e->cancelled = true;
    if (callOnComplete) {
        // Moved out before it runs: outside an advance the callback may add or cancel tweens,
        // which can leave `e` dangling.
        auto cb = std::move(e->onComplete);
        Guarded(cb);
    }
    if (!advancing_) {
        std::erase_if(entries_, [](const TweenEntry& x) { return x.cancelled; });
    }
}

void TweenService::Cancel(GameObject* target) {
    if (!target) return;
    Ref<GameObject> ref(target);
    for (auto* list : {&entries_, &added_})
        for (TweenEntry& e : *list)
            if (e.object == ref) e.cancelled = true;
    if (!advancing_) std::erase_if(entries_, [](const TweenEntry& x) { return x.cancelled; });
}

void TweenService::CancelAll() {
    for (auto* list : {&entries_, &added_})
        for (TweenEntry& e : *list) e.cancelled = true;
    if (!advancing_) entries_.clear();
}

bool TweenService::IsTweening(GameObject* target) {
    if (!target) return false;
    Ref<GameObject> ref(target);
    for (auto* list : {&entries_, &added_})
        for (const TweenEntry& e : *list)
            if (!e.cancelled && e.object == ref && Alive(e)) return true;
    return false;
}

// Tweens whose owner is gone stay listed until the next advance, hence the Alive test.
int TweenService::Count() const {
    int n = 0;
    for (const auto* list : {&entries_, &added_})
        for (const TweenEntry& e : *list)
            if (!e.cancelled && Alive(e)) ++n;
    return n;
}

bool TweenService::Alive(const TweenEntry& e) const {
    if (e.owned && !e.owner.IsValid()) return false;
    if (e.partnered && !e.partner.IsValid()) return false;
    return true;
}

void TweenService::Complete(TweenEntry& e) {
    e.cancelled = true;  // finished: gone for Find and Cancel
    auto cb = std::move(e.onComplete);
    Guarded(cb);
}

bool TweenService::StepEntry(TweenEntry& e, float dt) {
    if (e.delay > 0.0f) {
        e.delay -= dt;
        if (e.delay > 0.0f) return false;
        // A delay of 0.01 with a dt of 0.03 leaves -0.02, so the play starts with 0.02 already
        // passed.
        dt = -e.delay;  // the rest of this frame's time goes to the play
        e.delay = 0.0f;
    }
    if (!e.begun) {
        e.begun = true;
        Guarded(e.begin);
        if (e.cancelled || !Alive(e)) return true;
    }
    if (e.step) {  // endless follow
        Guarded(e.step, dt);
        return false;
    }
    e.elapsed += dt;
    // Each pass finishes at most one play, so even endless zero-length loops make progress per frame only.
    for (int guard = 0; guard < 1000; ++guard) {
        // With a duration of 0.25 and 0.625 elapsed, two plays finish in this call and the third
        // is applied at ratio 0.5.
        bool legDone = e.duration <= 0.0f || e.elapsed >= e.duration;
        float ratio = legDone ? 1.0f : e.elapsed / e.duration;
        float eased = Evaluate(e.ease, ratio);
        if (legDone) eased = 1.0f;
        // A reversed leg runs the value back to the start, while onUpdate still gets the ratio
        // rising to 1.
        Guarded(e.apply, e.reversed ? 1.0f - eased : eased);
        // The hook may have cancelled this tween or destroyed its owner, so this is tested after
        // each one.
        if (e.cancelled || !Alive(e)) return true;
        Guarded(e.onUpdate, eased);
        if (e.cancelled || !Alive(e)) return true;
        if (!legDone) return false;
        // An endless tween stays at -1 and so never reaches the 0 that completes it.
        if (e.playsLeft > 0) --e.playsLeft;
        if (e.playsLeft == 0) {
            Complete(e);
            return true;
        }
        if (e.loopType == LoopType::PingPong) e.reversed = !e.reversed;
        e.elapsed = e.duration > 0.0f ? e.elapsed - e.duration : 0.0f;
        if (e.duration <= 0.0f || e.elapsed <= 0.0f) return false;
    }
    return false;
}

void TweenService::Advance(float deltaTime, float unscaledDeltaTime) {
    advancing_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        TweenEntry& e = entries_[i];
        if (e.cancelled) continue;
        if (!Alive(e)) {
            e.cancelled = true;
            continue;
        }
        StepEntry(entries_[i], e.realTime ? unscaledDeltaTime : deltaTime);
    }
    advancing_ = false;
    std::erase_if(entries_, [](const TweenEntry& x) { return x.cancelled; });
    // Ids in added_ are newer than those in entries_, so appending keeps the order FindIn needs.
    for (TweenEntry& e : added_)
        if (!e.cancelled) entries_.push_back(std::move(e));
    added_.clear();
}

void TweenService::OnStage(FrameStage stage) {
    if (stage != FrameStage::Tweens) return;
    Advance(Time::GetDeltaTime(), Time::GetUnscaledDeltaTime());
}

}  // namespace engine::tween
