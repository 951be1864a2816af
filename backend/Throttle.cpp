#include "backend/Throttle.h"

namespace backend {
namespace {
constexpr std::size_t kPruneEvery = 1024;  // calls between sweeps of entries that hold nothing any more
}

bool Throttle::Open(Entry& e, int limit, int64_t now) {
    if (e.lockedUntil > now) return false;
    if (e.lockedUntil != 0 || now - e.windowStart >= limits_.windowSeconds) {  // a lockout served starts afresh
        e.lockedUntil = 0;
        e.failures = 0;
        e.windowStart = now;
    }
    return e.failures + e.inFlight < limit;
}

void Throttle::Fail(Entry& e, int limit, int64_t now) {
    if (now - e.windowStart >= limits_.windowSeconds) {
        e.failures = 0;
        e.windowStart = now;
    }
    if (++e.failures >= limit) e.lockedUntil = now + limits_.lockoutSeconds;
}

bool Throttle::Begin(const std::string& account, const std::string& address, int64_t now) {
    std::lock_guard lock(mutex_);
    if (++sinceprune_ >= kPruneEvery) Prune(now);
    Entry& a = accounts_[account];
    Entry& b = addresses_[address];
    if (!Open(a, limits_.perAccount, now) || !Open(b, limits_.perAddress, now)) return false;
    ++a.inFlight;
    ++b.inFlight;
    return true;
}

void Throttle::End(const std::string& account, const std::string& address, bool success, int64_t now) {
    std::lock_guard lock(mutex_);
    Entry& a = accounts_[account];
    Entry& b = addresses_[address];
    if (a.inFlight > 0) --a.inFlight;
    if (b.inFlight > 0) --b.inFlight;
    if (success) {
        a.failures = 0;
        a.lockedUntil = 0;
        return;
    }
    Fail(a, limits_.perAccount, now);
    Fail(b, limits_.perAddress, now);
}

void Throttle::Prune(int64_t now) {
    sinceprune_ = 0;
    for (auto* map : {&accounts_, &addresses_})
        std::erase_if(*map, [&](const auto& item) {
            const Entry& e = item.second;
            return e.inFlight == 0 && e.lockedUntil <= now &&
                   (e.failures == 0 || now - e.windowStart >= limits_.windowSeconds);
        });
}

}  // namespace backend
