#pragma once

#include "backend/ConnectionLimits.h"
#include "backend/Store.h"
#include "backend/Throttle.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace backend {

// Settings of one server; the defaults are those of the standalone `local-backend`.
struct ServerOptions {
    std::string dataDir;  // holds "backend.sqlite"; empty keeps the store in memory
#ifdef HOSPITAL_BACKEND_DATA_DIR
    std::string seedDir = HOSPITAL_BACKEND_DATA_DIR;  // the seed content (*.json)
#else
    std::string seedDir = "backend/data";
#endif
    bool testKnobs = false;  // knobs and the request log work only when a test asks for them
    // Seed questions marked "TestOnly" (none of the game's templates can answer them) are handed out only
    // to a test that asks for them here.
    bool testOnlyQuestions = false;
    int passwordIterations = 100000;  // PBKDF2-HMAC-SHA256 rounds for new password hashes
    int64_t accessTokenSeconds = 3600;
    int64_t refreshTokenSeconds = 30LL * 24 * 3600;
    int64_t otpSeconds = 600;
    int otpAttempts = 5;                  // wrong codes before a code is dead
    int otpRequestTimeLimit = 90;         // seconds a client waits before it may ask for a new code
    size_t maxBodyBytes = 1024 * 1024;    // larger bodies answer 413
    ConnectionLimits connectionLimits;    // slow, idle or too many connections (its maxBodyBytes is the above)
    Throttle::Limits attemptLimits;       // wrong passwords and codes per account and over all accounts
    std::string legacyAccount = "local-account";    // the older action road's "Account" header
    std::string legacyPassword = "local-password";  // ... and its "Authorization" header
    // The app's local account: made at start, with one player from the seed's "local_account.json", when
    // both are set and the store has no user of that e-mail address. The password is never logged.
    std::string localAccountEmail;
    std::string localAccountPassword;
    std::function<int64_t()> clock;       // unix seconds; empty: the system clock
    std::function<void(const std::string&)> logSink;  // each server log line; empty: standard error
};

// One request as it arrived, for golden comparisons.
struct LoggedRequest {
    std::string method;
    std::string path;   // raw, without the query
    std::string query;  // raw text after "?", empty when none
    std::vector<std::pair<std::string, std::string>> headers;  // as sent, transport-added ones removed
    std::string body;
    // The first header of that name, compared case-insensitively; empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

// The learning platform's API on 127.0.0.1. Typed routes answer under "/apis" (and, for a
// client set up without that prefix, at the root too); media under "/media/"; the few older
// actions the game still calls under "/v1.8/test/" and "/apis/v2.0/".
class Server {
public:
    // Opens the store and reads the seed. Throws StoreError (one line naming the file or folder and the
    // cause) when the data folder or the store cannot be used: a file in its place, unreadable, read-only,
    // or a store that fails its integrity check, which is left untouched. Throws std::runtime_error when
    // the seed content is missing or malformed.
    explicit Server(ServerOptions options = {});
    ~Server();  // stops first
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds 127.0.0.1:`port` (0 picks a free port) and serves on a thread of its own. Returns the
    // bound port, or -1 when the port cannot be bound or the server already runs.
    int Start(int port = 0);
    // Ends delays in progress, stops serving and joins; a second call does nothing.
    void Stop();
    int Port() const;
    std::string Origin() const;  // "http://127.0.0.1:<port>"

    // Test knobs: each does nothing unless ServerOptions::testKnobs is set. A path is the raw
    // request path ("/apis/userservice/v1/player"); "*" matches every path.
    void ExpireAccessTokens();             // every access token issued so far answers 401 from now on
    void RefuseRefreshTokens(bool refuse);  // the refresh route answers 401 while set
    void ForceStatus(const std::string& path, int status, const std::string& body = "");
    void DelayAnswers(const std::string& path, std::chrono::milliseconds delay);
    void CloseConnection(const std::string& path);  // the answer is cut off after its headers
    void ClearKnobs();                              // forced statuses, delays, closes and the refusal
    std::vector<LoggedRequest> RequestLog() const;  // in arrival order; empty without testKnobs
    void ClearRequestLog();

    // Lines the server wrote to its own log, oldest first (one-time codes appear only here).
    std::vector<std::string> ServerLog() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace backend
