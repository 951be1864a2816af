#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace backend {

// Counts wrong guesses at a secret per account, and over all accounts together. No limit is kept per client
// address: on loopback every local process shares one, so an address says nothing about who is asking, and a
// limit on it would let any of them lock the app out.
//
// An attempt is reserved before the costly check, so guesses sent in parallel are counted before any of them
// is judged (an attempt still being checked counts as a failure). After `perAccount` failures in a row the
// account waits `backoffSeconds`, doubled at each further wait up to `maxBackoffSeconds`; guesses during a wait
// are refused unchecked and do not lengthen it, so nobody can keep the real user out for longer than that.
// A success forgets the account's failures. Over all accounts at most `globalPerMinute` wrong guesses are
// checked per minute (a bucket that refills evenly); beyond that every guess waits.
class Throttle {
public:
    struct Limits {
        int perAccount = 5;
        int64_t backoffSeconds = 30;
        int64_t maxBackoffSeconds = 300;
        int64_t windowSeconds = 900;  // an account with no failure for this long starts afresh
        int globalPerMinute = 120;
    };
    explicit Throttle(Limits limits);

    // Reserves one attempt at `account` at `now` (unix seconds); false, reserving nothing, while the account
    // waits, its attempts are all in flight, or the global rate is spent.
    bool Begin(const std::string& account, int64_t now);
    // Ends an attempt that Begin reserved.
    void End(const std::string& account, bool success, int64_t now);

private:
    struct Entry {
        int failures = 0;    // since the last wait ended
        int inFlight = 0;
        int waits = 0;       // waits imposed since the account started afresh
        int64_t lastFailure = 0;
        int64_t waitUntil = 0;
    };
    static void Forget(Entry& e);  // failures and waits; attempts in flight stay
    void Refill(int64_t now);
    void Prune(int64_t now);

    Limits limits_;
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> accounts_;
    double tokens_;  // wrong guesses the global rate still allows
    int64_t refilledAt_ = 0;
    int globalInFlight_ = 0;
    std::size_t sincePrune_ = 0;
};

}  // namespace backend
