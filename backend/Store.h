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

// A fresh access and refresh pair (digests only) with the pass key's digest, as one sign-in or refresh hands out.
struct TokenGrant {
    int64_t userId = 0;
    std::string family;  // the sign-in the pair descends from
    std::string accessHash, refreshHash, passkeyHash;
    int64_t accessExpiresAt = 0, refreshExpiresAt = 0;
    // When set, the grant is made only while this refresh token is live, and spends it (a refresh).
    std::string spendRefreshHash;
    // When set, the grant is made only while the account's password hash (or pass key hash) is still this one:
    // a sign-in with a secret that a change has replaced since it was checked makes no session.
    std::optional<std::string> whilePasswordHash, whilePasskeyHash;
};

// A password change as one step: made only while the caller's own tokens are live and the secret that was
// checked is still the account's; it then revokes every token of the account and hands out `grant`.
struct PasswordChange {
    std::string accessHash, refreshHash;  // the caller's own pair
    std::string checkedPasswordHash;      // the hash the old password was checked against
    std::optional<std::string> checkedPasskeyHash;  // set when the old secret was the pass key
    std::string newPasswordHash;
    TokenGrant grant;  // its spend and while conditions are not used
};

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

    // The secret key of this store: 32 random bytes as hex, made at the first start and kept beside the store
    // file as "<file>.key" (owner-only), so a copy of the store alone reveals nothing keyed with it. A store in
    // memory has a key for its lifetime.
    const std::string& Key() const { return key_; }

    // Addresses are compared by their EmailAddress::Key, so a look-alike spelling finds the same account.
    std::optional<UserRow> FindUserByEmail(const std::string& email);
    std::optional<UserRow> FindUserById(int64_t id);
    int64_t CreateUser(const UserRow& user);  // throws when an address of the same key exists
    // Writes the row's profile columns; never its secrets, so a profile change racing a password change or a
    // sign-in cannot put an old password or pass key back.
    void UpdateUser(const UserRow& user);
    void SetPasswordHash(int64_t userId, const std::string& hash);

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
    // Adds the grant's pair and sets its pass key in one transaction; false, changing nothing, when a condition
    // of the grant no longer holds.
    bool IssueTokens(const TokenGrant& grant, int64_t now);
    // False, changing nothing, when the caller's tokens are no longer live or the checked secret changed.
    bool ChangePassword(const PasswordChange& change, int64_t now);
    void ExpireAccessTokens();
    int CountTokens();  // rows kept, live or not (tests)

    // Codes are kept per address key. Stores the code unless one of that key was made less than `gapSeconds`
    // ago and has not expired or been used: then that one stays, and the seconds left of the gap are returned.
    // 0 when the new code was stored.
    int64_t OfferOtp(const std::string& key, const std::string& codeHash, int64_t now, int64_t expiresAt,
                     int64_t gapSeconds);
    // A right code is used up; each wrong one counts, and `maxAttempts` wrong ones kill the code.
    OtpCheck CheckOtp(const std::string& key, const std::string& codeHash, int64_t now, int maxAttempts);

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
    void ReadOrMakeKey(const std::string& path);
    bool LiveToken(const std::string& hash, const std::string& kind, int64_t userId, int64_t now);
    void InsertGrant(const TokenGrant& grant);
    void PurgeExpired(int64_t now);
    std::vector<int> InterestsOf(sqlite3* db, int64_t playerId);
    void WriteInterests(int64_t playerId, const std::vector<int>& interests);
    sqlite3* AcquireReader();
    void ReleaseReader(sqlite3* db);

    std::recursive_mutex mutex_;  // the writer and, for a store in memory, every read
    sqlite3* db_ = nullptr;
    std::string path_;  // empty for a store in memory
    std::string key_;
    int64_t lastPurge_ = 0;

    std::mutex readersMutex_;
    std::condition_variable readerFree_;
    std::vector<sqlite3*> idleReaders_;
    int openReaders_ = 0;
};

}  // namespace backend
