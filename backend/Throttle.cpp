/*
 * Rate-limits guesses through paired calls: Begin reserves an attempt and End settles it with its
 * outcome, both under the one mutex that guards the account entries and the global bucket. Refill
 * and Prune take no lock and count on the caller holding it. Begin only compares the bucket with
 * the attempts in flight; a token is spent in End, and only for a failure.
 */
#include "backend/Throttle.h"

#include <algorithm>

namespace backend {
namespace {
constexpr std::size_t kPruneEvery = 1024;  // calls between sweeps of entries that hold nothing any more
}

Throttle::Throttle(Limits limits) : limits_(limits), tokens_(std::max(1, limits.globalPerMinute)) {}

void Throttle::Forget(Entry& e) {
    // End still has to count these attempts down, so a reset must not lose them.
    const int inFlight = e.inFlight;
    e = Entry{};
    e.inFlight = inFlight;
}

void Throttle::Refill(int64_t now) {
    const double cap = std::max(1, limits_.globalPerMinute);
    // A clock set back restarts the interval, adding nothing this time.
    if (refilledAt_ == 0 || now < refilledAt_) refilledAt_ = now;
    tokens_ = std::min(cap, tokens_ + static_cast<double>(now - refilledAt_) * cap / 60.0);
    refilledAt_ = now;
}

bool Throttle::Begin(const std::string& account, int64_t now) {
    std::lock_guard lock(mutex_);
    // Pruning comes before a reference into accounts_ is taken, as erasing could leave that
    // dangling.
    if (++sincePrune_ >= kPruneEvery) Prune(now);
    Refill(now);
    // With 3 tokens left and 2 attempts in flight one more may start; with 3 in flight none may.
    if (tokens_ - globalInFlight_ < 1) return false;
    Entry& e = accounts_[account];
    if (e.waitUntil > now) return false;
    if (e.lastFailure != 0 && now - e.lastFailure >= limits_.windowSeconds) Forget(e);
    if (e.waitUntil != 0) {  // a wait served: another round of guesses
        e.waitUntil = 0;
        e.failures = 0;
    }
    if (e.failures + e.inFlight >= limits_.perAccount) return false;
    ++e.inFlight;
    ++globalInFlight_;
    return true;
}

void Throttle::End(const std::string& account, bool success, int64_t now) {
    std::lock_guard lock(mutex_);
    if (globalInFlight_ > 0) --globalInFlight_;
    Entry& e = accounts_[account];
    if (e.inFlight > 0) --e.inFlight;
    if (success) {
        Forget(e);
        return;
    }
    Refill(now);
    tokens_ = std::max(0.0, tokens_ - 1);
    e.lastFailure = now;
    if (++e.failures >= limits_.perAccount) {
        // The cap keeps the shift in range. With 30 and 300 seconds the waits run 30, 60, 120,
        // 240, 300.
        const int doublings = std::min(e.waits, 20);
        e.waitUntil = now + std::min(limits_.maxBackoffSeconds, limits_.backoffSeconds << doublings);
        ++e.waits;
    }
}

void Throttle::Prune(int64_t now) {
    sincePrune_ = 0;
    std::erase_if(accounts_, [&](const auto& item) {
        const Entry& e = item.second;
        return e.inFlight == 0 && e.waitUntil <= now &&
               ((e.failures == 0 && e.waits == 0) || now - e.lastFailure >= limits_.windowSeconds);
    });
}

}  // namespace backend
