/*
 * Blocks the main loop until held work is finished, using one state shared by the whole process.
 * Start arms it, sources and held predicates feed it, and Settle polls both in a loop, sleeping or
 * waiting on the sources between rounds until nothing is pending or the oldest item reaches the
 * limit.
 */
#include "engine/core/TimeLockstep.h"

#include <algorithm>
#include <cstdio>
#include <thread>

namespace engine {

namespace {

struct HeldWork {
    TimeLockstep::Pending what;
    std::function<bool()> done;
};

struct State {
    bool on = false;
    double limitSeconds = TimeLockstep::kDefaultLimitSeconds;
    std::vector<std::string> origins;
    std::vector<TimeLockstep::Source*> sources;
    std::vector<HeldWork> held;
};

State& S() {
    static State state;
    return state;
}

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}

}  // namespace

void TimeLockstep::Start(std::vector<std::string> heldOrigins, double limitSeconds) {
    State& s = S();
    s.on = true;
    s.origins = std::move(heldOrigins);
    s.limitSeconds = limitSeconds > 0 ? limitSeconds : kDefaultLimitSeconds;
}

// Registered sources stay in the list, so a later Start drives them again without a new AddSource.
void TimeLockstep::Stop() {
    State& s = S();
    s.on = false;
    s.origins.clear();
    s.held.clear();
    s.limitSeconds = kDefaultLimitSeconds;
}

bool TimeLockstep::IsOn() { return S().on; }
double TimeLockstep::LimitSeconds() { return S().limitSeconds; }
std::vector<std::string> TimeLockstep::HeldOrigins() { return S().on ? S().origins : std::vector<std::string>{}; }

void TimeLockstep::Hold(std::string name, std::function<bool()> done) {
    State& s = S();
    if (!s.on || !done) return;
    s.held.push_back({{std::move(name), Clock::now()}, std::move(done)});
}

void TimeLockstep::AddSource(Source* source) {
    auto& list = S().sources;
    if (source && std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

void TimeLockstep::RemoveSource(Source* source) { std::erase(S().sources, source); }

void TimeLockstep::Settle() {
    State& s = S();
    if (!s.on) return;
    const auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.limitSeconds));
    for (;;) {
        std::optional<Pending> oldest;
        // The item with the earliest start decides the timeout, since it reaches the limit first.
        auto keep = [&oldest](Pending p) {
            if (!oldest || p.since < oldest->since) oldest = std::move(p);
        };
        std::vector<Source*> busy;
        // Iterates over a copy, so a source added or removed during Advance cannot invalidate the
        // loop.
        for (Source* source : std::vector<Source*>(s.sources))
            if (std::optional<Pending> p = source->Advance()) {
                busy.push_back(source);
                keep(std::move(*p));
            }
        // A predicate may throw: the item then counts as done, and the frame's own call will meet the fault.
        std::erase_if(s.held, [](HeldWork& w) {
            try {
                return w.done();
            } catch (...) {
                return true;
            }
        });
        for (const HeldWork& w : s.held) keep(w.what);
        if (!oldest) return;

        const auto now = Clock::now();
        if (now - oldest->since >= limit)
            throw LockstepTimeout("still waiting for " + oldest->name + " after " + Seconds(s.limitSeconds) +
                                  " s");
        // Sockets wake the client at once; held predicates are asked again after a short nap.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(oldest->since + limit - now);
        // The slice is the time left, kept between 1 ms and a cap: with 20 ms left and no
        // predicates it is 20 ms, with 400 ms left it is 50 ms, and with a predicate held it is 1
        // ms.
        auto slice = std::clamp(left, std::chrono::milliseconds(1), std::chrono::milliseconds(s.held.empty() ? 50 : 1));
        // A single busy source gets the whole slice; several take turns of 1 ms, so a quiet one
        // does not hold up the rest.
        if (busy.size() == 1) busy.front()->AwaitProgress(slice);
        else if (busy.empty()) std::this_thread::sleep_for(slice);
        else
            for (Source* source : busy) source->AwaitProgress(std::chrono::milliseconds(1));
    }
}

}  // namespace engine
