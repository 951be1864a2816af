#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace backend {

struct UserRow {
    int64_t id = 0;
    std::string email;
    std::string passwordHash;  // empty until a password is set
    std::string passkeyHash;   // SHA-256 of the pass key issued last
    std::string language;
    std::string locale;
    std::string game;
    std::string sdkVersion;
    int termsConfirmed = 0;
    std::string onboardingCollectionId;
    std::string emailVerification;
    std::string createDate;
};

struct PlayerRow {
    int64_t id = 0;
    int64_t userId = 0;
    std::string nickname;
    std::string gender;
    int grade = 0;
    std::string subject;
    std::string avatarName;
    int avatarIndex = 0;
    int level = 0;
    int questionPerSession = 0;
    std::string createdDate;
    std::string language;
    std::string subtopicId;  // empty: the first subtopic of the player's progression
    std::string osVersion;
    std::string game;
    std::string deviceId;
    std::string deviceModel;
    std::string timeZone;
    std::string sdkVersion;
    std::vector<int> interests;
};

struct SolutionRow {
    int64_t playerId = 0;
    std::string questionId;
    std::string subtopicId;
    std::string topicId;
    std::string subject;
    int grade = 0;
    int answer = 0;  // 1 right, 0 wrong
    double answerTime = 0;
    int attempts = 0;
    int64_t createdAt = 0;  // unix seconds
    std::string body;       // the submitted JSON as received
};

struct PreschoolRow {
    int64_t playerId = 0;
    std::string subject;
    std::string subSubject;
    std::string character;
    std::string language;
    int64_t createdAt = 0;
};

enum class OtpCheck { Ok, Wrong, Missing, Exhausted };

// The backend's SQLite store. Every call is one transaction under one lock, so concurrent
// requests never see a half-written change and a crash loses nothing already answered.
class Store {
public:
    // Opens or creates the file (":memory:" for a throwaway store); throws std::runtime_error.
    explicit Store(const std::string& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::optional<UserRow> FindUserByEmail(const std::string& email);  // case-insensitive
    std::optional<UserRow> FindUserById(int64_t id);
    int64_t CreateUser(const UserRow& user);  // throws when the e-mail exists
    void UpdateUser(const UserRow& user);     // writes every column of the row

    void AddToken(const std::string& hash, int64_t userId, const std::string& kind, int64_t expiresAt);
    // The owner of a live token of that kind: not revoked and expiring after `now`.
    std::optional<int64_t> TokenOwner(const std::string& hash, const std::string& kind, int64_t now);
    void RevokeToken(const std::string& hash);
    // Revokes a live token; true only for the one caller that revoked it, so a token is spent once.
    bool SpendToken(const std::string& hash, const std::string& kind, int64_t now);
    void SetPasskeyHash(int64_t userId, const std::string& hash);
    void ExpireAccessTokens();

    void SetOtp(const std::string& email, const std::string& codeHash, int64_t expiresAt);
    // A right code is used up; each wrong one counts, and `maxAttempts` wrong ones kill the code.
    OtpCheck CheckOtp(const std::string& email, const std::string& codeHash, int64_t now, int maxAttempts);

    int64_t CreatePlayer(const PlayerRow& player);
    std::vector<PlayerRow> PlayersOf(int64_t userId);  // in creation order
    std::optional<PlayerRow> PlayerOf(int64_t userId, int64_t playerId);  // none when not the user's
    void UpdatePlayer(const PlayerRow& player);  // writes every column and the interests

    void AddSolution(const SolutionRow& row);
    std::vector<SolutionRow> SolutionsOf(int64_t playerId);  // in submission order
    void AddPreschool(const PreschoolRow& row);
    std::vector<PreschoolRow> PreschoolOf(int64_t playerId);  // in submission order
    void AddVideoConsumed(int64_t userId, int64_t playerId, int videoId, int screenTime, int64_t at);

private:
    void Exec(const char* sql);
    std::vector<int> InterestsOf(int64_t playerId);
    void WriteInterests(int64_t playerId, const std::vector<int>& interests);

    std::recursive_mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace backend
