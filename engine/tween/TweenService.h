#pragma once

#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine::tween {

// One tween: timing plus three hooks. `begin` reads the start value when the delay ends, `apply`
// writes the value for an eased ratio, `step` (follow only) moves by a frame's time and never ends.
struct TweenEntry {
    TweenId id = 0;
    Ref<Object> owner;
    bool owned = false;          // an owner was given: its loss drops the tween
    Ref<Object> partner;         // a second object the tween needs (the followed target)
    bool partnered = false;
    Ref<GameObject> object;      // the owner's game object, for cancel by target
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;        // time in the current play, after the delay
    Ease ease = kDefaultEase;
    bool realTime = false;
    int playsLeft = 1;           // -1: forever
    LoopType loopType = LoopType::Restart;
    bool reversed = false;
    bool begun = false;
    bool cancelled = false;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void(float)> step;
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;
};

// Owns and advances every tween of a runtime at FrameStage::Tweens.
class TweenService : public RuntimeService {
public:
    // Adds a tween (id assigned here) and returns it for further setup; the pointer is valid until
    // the next Add or advance.
    TweenEntry& Add(TweenEntry entry);
    // Null for an unknown, finished or cancelled id.
    TweenEntry* Find(TweenId id);
    void Cancel(TweenId id, bool callOnComplete);
    void Cancel(GameObject* target);
    void CancelAll();
    bool IsTweening(GameObject* target);
    int Count() const;

    // Advances every tween by the frame's scaled or real delta.
    void Advance(float deltaTime, float unscaledDeltaTime);
    void OnStage(FrameStage stage) override;

private:
    bool Alive(const TweenEntry& e) const;
    // Moves a tween on by dt; true when it is done.
    bool StepEntry(TweenEntry& e, float dt);
    void Complete(TweenEntry& e);

    std::vector<TweenEntry> entries_;  // in id order
    std::vector<TweenEntry> added_;    // made during an advance; joined after it
    bool advancing_ = false;
    TweenId nextId_ = 1;
};

}  // namespace engine::tween
