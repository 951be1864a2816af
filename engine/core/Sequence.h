#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
struct SequenceTask;
enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedUpdate, Until };
// Records what the running sequence waits for; called by the awaitables.
void SetWait(SequenceTask* task, WaitKind kind, float seconds, std::function<bool()> predicate);
}  // namespace detail

// A coroutine run by MonoBehaviour::StartCoroutine. It does nothing until started; `co_await` of another
// Sequence runs that one to completion first. Dropping a Sequence destroys its frame.
class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::SequenceTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Sequence() {
        if (h_) h_.destroy();
    }

    bool IsValid() const { return bool(h_); }
    bool IsDone() const { return !h_ || h_.done(); }
    Handle GetHandle() const { return h_; }

    // Awaiting a sequence inside another runs it in the same task.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume() const {
        if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
    }

private:
    Handle h_;
};

namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes after `seconds` of game time (scaled by Time's time scale), never in the frame it was set.
struct WaitForSeconds : detail::WaitBase {
    float seconds = 0;
    WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Sequence::Handle h) const {
        detail::SetWait(h.promise().task, detail::WaitKind::Seconds, seconds, {});
    }
};
// Resumes after `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime : detail::WaitBase {
    float seconds = 0;
    WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Sequence::Handle h) const {
        detail::SetWait(h.promise().task, detail::WaitKind::SecondsRealtime, seconds, {});
    }
};
// Resumes next frame, after Update.
struct NextFrame : detail::WaitBase {
    void await_suspend(Sequence::Handle h) const {
        detail::SetWait(h.promise().task, detail::WaitKind::NextFrame, 0, {});
    }
};
// Resumes at the end of this frame (next frame's end when set during the end of frame).
struct WaitForEndOfFrame : detail::WaitBase {
    void await_suspend(Sequence::Handle h) const {
        detail::SetWait(h.promise().task, detail::WaitKind::EndOfFrame, 0, {});
    }
};
// Resumes after the next fixed step.
struct WaitForFixedUpdate : detail::WaitBase {
    void await_suspend(Sequence::Handle h) const {
        detail::SetWait(h.promise().task, detail::WaitKind::FixedUpdate, 0, {});
    }
};
// Resumes in the first later frame (after Update) in which the predicate holds. An exception in the
// predicate ends the sequence and is logged. g++ 12 destroys a lambda temporary inside a co_await
// expression twice: when the predicate captures anything with a destructor (a shared_ptr, a string),
// make the WaitUntil a named local and co_await that.
struct WaitUntil : detail::WaitBase {
    std::function<bool()> predicate;
    WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Sequence::Handle h) const {
        detail::SetWait(h.promise().task, detail::WaitKind::Until, 0, predicate);
    }
};
// Resumes in the first later frame in which the predicate no longer holds.
struct WaitWhile : detail::WaitBase {
    std::function<bool()> predicate;
    WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Sequence::Handle h) const {
        auto p = predicate;
        detail::SetWait(h.promise().task, detail::WaitKind::Until, 0, [p] { return !p(); });
    }
};

}  // namespace engine
