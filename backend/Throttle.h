#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace backend {

// Counts guesses at a secret per account and per client address. An attempt is reserved before the
// costly check, so guesses sent in parallel are counted before any of them is judged; once the failures
// of the window (attempts still being checked count as failures) reach a limit, that account or address
// is locked out for a while and even the right secret is refused.
class Throttle {
public:
    struct Limits {
        int perAccount = 5;
        int perAddress = 20;
        int64_t windowSeconds = 900;   // failures older than this are forgotten
        int64_t lockoutSeconds = 900;  // how long a locked account or address stays locked
    };
    explicit Throttle(Limits limits) : limits_(limits) {}

    // Reserves one attempt for both keys at `now` (unix seconds); false, reserving nothing, while either is
    // locked out or has no attempts left in its window.
    bool Begin(const std::string& account, const std::string& address, int64_t now);
    // Ends an attempt that Begin reserved: a success forgets the account's failures; a failure counts for both.
    void End(const std::string& account, const std::string& address, bool success, int64_t now);

private:
    struct Entry {
        int failures = 0;
        int inFlight = 0;
        int64_t windowStart = 0;
        int64_t lockedUntil = 0;
    };
    bool Open(Entry& e, int limit, int64_t now);
    void Fail(Entry& e, int limit, int64_t now);
    void Prune(int64_t now);

    Limits limits_;
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> accounts_;
    std::unordered_map<std::string, Entry> addresses_;
    std::size_t sinceprune_ = 0;
};

}  // namespace backend
