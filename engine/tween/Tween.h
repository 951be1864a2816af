#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
class Object;
class Transform;
class RectTransform;
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace engine::tween {

// Ids come from one counter that only goes up: an id is never reused, so a cancel with a stale id
// can never reach a newer tween. 0 is "no tween".
using TweenId = std::uint64_t;

enum class LoopType { Restart, PingPong };

// Settings of one running tween, found by its id. Every setter on a finished or cancelled tween does
// nothing, so a handle may be kept and used late without harm.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id(id) {}

    // Seconds before the tween starts; a move, scale or rotation reads its start value when the delay ends.
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    // Real time ignores the game's time scale (it runs while the scale is 0).
    TweenHandle& SetRealTime(bool realTime = true);
    // Runs once when the last play ends; never after a cancel. Replaces an earlier callback.
    TweenHandle& SetOnComplete(std::function<void()> onComplete);
    // Runs after every step with the eased ratio of the current play.
    TweenHandle& SetOnUpdate(std::function<void(float)> onUpdate);
    // Number of plays in all (-1: forever); with PingPong every leg, there or back, is one play.
    TweenHandle& SetLoops(int plays, LoopType type = LoopType::Restart);
    // Shorthand for SetLoops(plays, PingPong).
    TweenHandle& SetPingPong(int plays = -1) { return SetLoops(plays, LoopType::PingPong); }

    bool IsRunning() const;
    void Cancel() const;

    TweenId id = 0;
};

// The tween library. Every tween belongs to an owner (the object it changes, or the one passed in);
// once the owner is destroyed the tween is dropped silently. A null owner or target creates nothing
// and returns an empty handle. Tweens advance at the frame's tween stage, in the order they were
// made; a tween made during that stage (for example in a completion callback) first advances on the
// next frame. A zero duration completes on the next advance. Tweens keep running on inactive objects.
class Tween {
public:
    // World position / local position of `target` to `to`.
    static TweenHandle Move(GameObject* target, Vector3 to, float duration);
    static TweenHandle MoveLocal(GameObject* target, Vector3 to, float duration);
    // Anchored position of an interface rectangle (x and y; z is kept).
    static TweenHandle MoveAnchored(RectTransform* target, Vector2 to, float duration);
    static TweenHandle Scale(GameObject* target, Vector3 to, float duration);
    // Local rotation about z to `toDegrees`, interpolating the angle value itself (no wrap), x and y kept.
    static TweenHandle RotateZ(GameObject* target, float toDegrees, float duration);
    // Size (sizeDelta) of an interface rectangle.
    static TweenHandle Size(RectTransform* target, Vector2 to, float duration);
    // Opacity of a canvas group, or the colour alpha of a graphic.
    static TweenHandle Alpha(CanvasGroup* target, float to, float duration);
    static TweenHandle Alpha(Graphic* target, float to, float duration);
    // Colour of a graphic.
    static TweenHandle Colour(Graphic* target, Color to, float duration);

    // Values from `from` to `to`, handed to `onValue` on every step (also the last).
    static TweenHandle Value(Object* owner, float from, float to, float duration, std::function<void(float)> onValue);
    static TweenHandle Value(Object* owner, Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onValue);
    static TweenHandle Value(Object* owner, Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onValue);
    static TweenHandle Value(Object* owner, Color from, Color to, float duration, std::function<void(Color)> onValue);

    // Moves `mover`'s world position toward `target`'s in a straight line at `speed` units per second,
    // every frame, until cancelled; it never completes. Dropped when either is destroyed.
    static TweenHandle Follow(Transform* mover, Transform* target, float speed);

    // Calls `action` after `seconds`; `owner` may be null for a call that belongs to nobody.
    static TweenHandle DelayedCall(Object* owner, float seconds, std::function<void()> action);

    // Cancels one tween; a stale or zero id does nothing. With callOnComplete its completion runs now.
    static void Cancel(TweenId id, bool callOnComplete = false);
    // Cancels every tween whose owner is `target` or one of its components.
    static void Cancel(GameObject* target);
    static void CancelAll();
    static bool IsTweening(TweenId id);
    static bool IsTweening(GameObject* target);
    // Running tweens (including ones made this frame).
    static int Count();
};

}  // namespace engine::tween
