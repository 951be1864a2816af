#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace backend {

// The store cannot be used: its folder or file is missing, unreadable, read-only or corrupt. The
// message is one line naming the file and the cause; a corrupt file is left exactly as it was.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

// One answer, as the statistics need it; the submitted body itself is not kept.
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
};

// What the answers of one player come to per group, in the order each group was first answered.
enum class SolutionGroup { Subject, LowerSubject, Week, Grade, Subtopic };
struct SolutionTally {
    std::string key;     // the subject or subtopic; empty for number groups
    int64_t number = 0;  // the ISO week or the grade; 0 for text groups
    int amount = 0;
    int right = 0;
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

// The backend's SQLite store. Every change is one transaction under one lock, so concurrent requests
// never see a half-written change and a crash loses nothing already answered. A store on disk reads
// through connections of its own, so reads never wait for another request's writes.
class Store {
public:
    // Opens or creates the file (":memory:" for a throwaway store); a new file is readable by its owner
    // only. Throws StoreError when the file cannot be opened for writing or fails its integrity check.
    explicit Store(const std::string& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::optional<UserRow> FindUserByEmail(const std::string& email);  // case-insensitive
    std::optional<UserRow> FindUserById(int64_t id);
    int64_t CreateUser(const UserRow& user);  // throws when the e-mail exists
    void UpdateUser(const UserRow& user);     // writes every column of the row

    // A token row of `kind` ("access" or "refresh") in `family`: every token issued from one sign-in, through
    // any number of refreshes, shares the sign-in's family. Expired rows are purged now and then.
    void AddToken(const std::string& hash, int64_t userId, const std::string& kind, int64_t expiresAt,
                  const std::string& family, int64_t now);
    // The owner of a live token of that kind: not revoked and expiring after `now`.
    std::optional<int64_t> TokenOwner(const std::string& hash, const std::string& kind, int64_t now);
    // The family of a token row of that kind, live or not; none when no such row exists.
    std::optional<std::string> TokenFamily(const std::string& hash, const std::string& kind);
    void RevokeToken(const std::string& hash);
    void RevokeFamily(const std::string& family);
    void RevokeUserTokens(int64_t userId);  // every token of the account
    // Revokes a live token; true only for the one caller that revoked it, so a token is spent once.
    bool SpendToken(const std::string& hash, const std::string& kind, int64_t now);
    void SetPasskeyHash(int64_t userId, const std::string& hash);
    void ExpireAccessTokens();
    int CountTokens();  // rows kept, live or not (tests)

    void SetOtp(const std::string& email, const std::string& codeHash, int64_t expiresAt);
    // A right code is used up; each wrong one counts, and `maxAttempts` wrong ones kill the code.
    OtpCheck CheckOtp(const std::string& email, const std::string& codeHash, int64_t now, int maxAttempts);

    int64_t CreatePlayer(const PlayerRow& player);
    std::vector<PlayerRow> PlayersOf(int64_t userId);  // in creation order
    std::optional<PlayerRow> PlayerOf(int64_t userId, int64_t playerId);  // none when not the user's
    std::optional<int64_t> PlayerOwner(int64_t playerId);
    void UpdatePlayer(const PlayerRow& player);  // writes every column and the interests

    void AddSolution(const SolutionRow& row);
    std::vector<SolutionTally> SolutionTallies(int64_t playerId, SolutionGroup by);
    int CountSolutions(int64_t playerId, const std::string& subtopicId);
    void AddPreschool(const PreschoolRow& row);
    std::vector<PreschoolRow> PreschoolOf(int64_t playerId);  // in submission order
    void AddVideoConsumed(int64_t userId, int64_t playerId, int videoId, int screenTime, int64_t at);

private:
    class Reader;
    void Exec(const char* sql);
    void Check(const std::string& path);
    void Migrate();
    void PurgeExpired(int64_t now);
    std::vector<int> InterestsOf(sqlite3* db, int64_t playerId);
    void WriteInterests(int64_t playerId, const std::vector<int>& interests);
    sqlite3* AcquireReader();
    void ReleaseReader(sqlite3* db);

    std::recursive_mutex mutex_;  // the writer and, for a store in memory, every read
    sqlite3* db_ = nullptr;
    std::string path_;  // empty for a store in memory
    int64_t lastPurge_ = 0;

    std::mutex readersMutex_;
    std::condition_variable readerFree_;
    std::vector<sqlite3*> idleReaders_;
    int openReaders_ = 0;
};

}  // namespace backend
