#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// Lockstep runs (the app's scripted and shot runs, tests that ask for it) keep the game's clocks in step with
// the work the game waits on, so that a number of frames is the same game time on any machine under any load.
// Their loop calls Settle before and after every frame: it blocks while an exchange with a held origin (the
// in-process backend) or other held work is in flight, so no frame begins, and no check between frames looks,
// while it runs. The game and real clocks move only by the frames' fixed steps. Each item may take up to the
// limit of wall time, counted from its start; past it Settle throws LockstepTimeout naming it. Off (windowed
// play, most tests) nothing is held and Settle returns at once. Main thread only.
class TimeLockstep {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kDefaultLimitSeconds = 30.0;

    // One item that holds the next frame: what it is, as a failure names it, and since when it runs.
    struct Pending {
        std::string name;
        Clock::time_point since;
    };

    // Work that must be driven while a frame waits for it (the HTTP client). Added, removed and driven on the
    // main thread; a source removes itself before it dies.
    class Source {
    public:
        virtual ~Source() = default;
        // Moves the work on without blocking and without running callbacks; the oldest held item still in
        // flight, or nullopt when nothing it runs is held.
        virtual std::optional<Pending> Advance() = 0;
        // Blocks until the work may have moved on, at most `timeout`.
        virtual void AwaitProgress(std::chrono::milliseconds timeout) = 0;
    };

    // Turns lockstep on; exchanges with `heldOrigins` ("http://127.0.0.1:4242") hold frames from then on. A
    // second call replaces the origins and the limit (seconds of wall time per item, > 0).
    static void Start(std::vector<std::string> heldOrigins, double limitSeconds = kDefaultLimitSeconds);
    // Turns it off and drops the held work.
    static void Stop();
    static bool IsOn();
    static double LimitSeconds();
    static std::vector<std::string> HeldOrigins();

    // While on, the next frames wait until `done` holds (asked on the main thread, a few times a millisecond):
    // for a result another thread makes that the game polls for. Off, it does nothing.
    static void Hold(std::string name, std::function<bool()> done);

    static void AddSource(Source* source);
    static void RemoveSource(Source* source);

    // Blocks until nothing held is in flight; throws LockstepTimeout when an item has run longer than the
    // limit. Returns at once when off.
    static void Settle();
};

// A held item outlasted the lockstep's limit; the message names it and the limit.
class LockstepTimeout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
