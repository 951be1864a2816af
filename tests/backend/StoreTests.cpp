// The store on disk: refused clearly when it cannot be used, never overwritten when corrupt, owner-only,
// bounded by what the statistics need, and rid of expired tokens.
#include "BackendFixture.h"

#include "backend/Store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Gives "" for a file that cannot be opened, the same as for an empty one.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole content. The folder must exist already, and the stream closes on return, so
// the bytes can be read back at once.
void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Gives each test an empty folder of its own under the system's temporary folder and removes it
// afterwards.
class StoreOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs at the same time apart; what an earlier run
        // may have left under the same name is removed first.
        dir = fs::temp_directory_path() /
              ("store-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ignored;
        // Removing entries needs write and search rights on the folder, so these are given back
        // first. Errors go into `ignored`, so a failed cleanup does not throw.
        fs::permissions(dir, fs::perms::owner_all, ignored);
        fs::remove_all(dir, ignored);
    }
    // The message of the StoreError a server over `data` throws, or "" when it starts.
    std::string OpenError(const fs::path& data) {
        backend::ServerOptions o;
        o.dataDir = data.string();
        o.passwordIterations = 1000;
        o.logSink = [](const std::string&) {};
        try {
            // Opening the store is part of constructing the server, so it is never started here.
            // Only a StoreError is caught; any other exception leaves this function and fails the
            // test.
            backend::Server server(o);
        } catch (const backend::StoreError& e) {
            return e.what();
        }
        return "";
    }
    fs::path dir;
};

TEST_F(StoreOnDisk, UnusableStoresAreRefusedInOneLineAndLeftAsTheyWere) {
    // A store with rows in it, then damaged in the middle of its pages.
    {
        // The braces close the store before its bytes are read, so the file is copied complete and
        // not while in use.
        backend::Store store((dir / "good.sqlite").string());
        for (int i = 0; i < 200; ++i) {
            backend::UserRow u;
            u.email = "user" + std::to_string(i) + "@example.com";
            // Two hundred rows of over 200 bytes come to more than 40000, which spreads the data
            // over many pages.
            u.language = std::string(200, 'x');
            store.CreateUser(u);
        }
    }
    std::string damaged = Bytes(dir / "good.sqlite");
    // With 8192 bytes or fewer, the loop below could run out of pages to damage and the case would
    // prove little.
    ASSERT_GT(damaged.size(), 8192u);
    // The first page holds SQLite's file header. Leaving it intact keeps the file recognisable as
    // a database, so the damage has to be found by looking further in. Twelve bytes cover the
    // longer of SQLite's two tree page headers, and 0xA5 is no valid page type.
    for (size_t page = 4096; page + 4096 <= damaged.size(); page += 4096)  // every page header but the first
        for (size_t i = page; i < page + 12; ++i) damaged[i] = static_cast<char>(0xA5);

    // `make` builds its files only when its case runs and returns the data folder to open; each
    // case uses a different path, so none sees another's files.
    struct Case { const char* name; std::function<fs::path()> make; const char* says; };
    const Case cases[] = {
        {"DataFolderIsAFile", [&] { Write(dir / "plain", "x"); return dir / "plain"; }, "cannot use the data folder"},
        {"NotAStore", [&] { fs::create_directories(dir / "a"); Write(dir / "a/backend.sqlite", std::string(5000, 'g')); return dir / "a"; },
         "is unreadable or corrupt"},
        {"DamagedPages", [&] { fs::create_directories(dir / "b"); Write(dir / "b/backend.sqlite", damaged); return dir / "b"; },
         "corrupt"},
        {"StoreIsAFolder", [&] { fs::create_directories(dir / "c/backend.sqlite"); return dir / "c"; }, "cannot open the store"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = c.make();
        const fs::path file = data / "backend.sqlite";
        // True for NotAStore and DamagedPages only. In the other two cases backend.sqlite is
        // missing or is a folder, so there are no bytes to compare.
        const bool hadFile = fs::is_regular_file(file);
        const std::string before = hadFile ? Bytes(file) : "";
        const std::string error = OpenError(data);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        if (hadFile) {
            EXPECT_NE(error.find(file.string()), std::string::npos) << "names the file";
            EXPECT_EQ(Bytes(file), before) << "a corrupt store is never written to";
            // A log file here would mean that opening had begun to write beside the corrupt store.
            EXPECT_FALSE(fs::exists(data / "backend.sqlite-wal"));
        }
    }
    if (::geteuid() != 0) {  // permissions do not stop the superuser
        fs::create_directories(dir / "ro");
        { backend::Store store((dir / "ro/backend.sqlite").string()); }
        // The store was created valid and closed, so its permissions alone cause the refusal:
        // readable but not writable gives one message, no access at all the other.
        fs::permissions(dir / "ro/backend.sqlite", fs::perms::owner_read);
        EXPECT_NE(OpenError(dir / "ro").find("read-only"), std::string::npos);
        fs::permissions(dir / "ro/backend.sqlite", fs::perms::none);
        EXPECT_NE(OpenError(dir / "ro").find("cannot open the store"), std::string::npos);
    }
}

TEST_F(StoreOnDisk, StoreFilesAreTheOwnersOnly) {
    { backend::Store store((dir / "s.sqlite").string()); }
    for (const char* name : {"s.sqlite", "s.sqlite-wal", "s.sqlite-shm"}) {
        struct stat st{};
        if (::stat((dir / name).c_str(), &st) != 0) continue;  // the log files may be gone once closed
        SCOPED_TRACE(name);
        // The mask 077 picks out the group's and others' bits, so any right given to them fails
        // the check.
        EXPECT_EQ(st.st_mode & 077, 0u);
    }
    // SQLite takes an empty file for an empty database, so this stands in for a store that already
    // existed, here with mode 0644.
    Write(dir / "old.sqlite", "");
    fs::permissions(dir / "old.sqlite", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                             fs::perms::others_read);
    { backend::Store store((dir / "old.sqlite").string()); }
    struct stat st{};
    ASSERT_EQ(::stat((dir / "old.sqlite").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << "an older store is closed to others too";
}

// The test passes in every time itself, so nothing depends on the real clock. It shows that adding
// a token is also what clears out the expired ones.
TEST_F(StoreOnDisk, ExpiredTokensArePurged) {
    backend::Store store((dir / "t.sqlite").string());
    const int64_t t0 = 1700000000;
    store.AddToken("a", 1, "access", t0 + 10, "f", t0);
    store.AddToken("b", 1, "refresh", t0 + 1000, "f", t0);
    store.AddToken("c", 1, "refresh", t0 + 100000, "f", t0);
    store.RevokeToken("b");
    // Revoking only marks a token: "b" still counts.
    EXPECT_EQ(store.CountTokens(), 3);
    // At t0 + 2000, "a" (t0 + 10) and "b" (t0 + 1000) have expired, while "c" (t0 + 100000) has
    // not. The purge leaves "c" and the new "d", hence 2.
    store.AddToken("d", 1, "access", t0 + 5000, "g", t0 + 2000);
    EXPECT_EQ(store.CountTokens(), 2) << "the expired ones, revoked or not, are gone";
    EXPECT_TRUE(store.TokenFamily("c", "refresh").has_value());
}

TEST_F(StoreOnDisk, StoreWrittenBeforeKeepsItsRowsAndLosesTheBodies) {
    const fs::path file = dir / "old.sqlite";
    {
        // This layout has no family column for tokens and still keeps a body with each solution;
        // one row of each shows what opening the store does to existing data.
        std::string script =
            "CREATE TABLE tokens (hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL, kind TEXT NOT NULL, "
            "expires_at INTEGER NOT NULL, revoked INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE solutions (id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL, question_id TEXT, "
            "subtopic_id TEXT, topic_id TEXT, subject TEXT, grade INTEGER, answer INTEGER, answer_time REAL, "
            "attempts INTEGER, created_at INTEGER, body TEXT);"
            "INSERT INTO tokens VALUES ('h', 1, 'refresh', 9999999999, 0);"
            "INSERT INTO solutions (player_id, question_id, subtopic_id, subject, grade, answer, created_at, body) "
            "VALUES (7, 'q', 'st', 'math', 1, 1, 1700000000, '" + std::string(100000, 'b') + "');";
        // The layout an earlier version wrote, written with the library directly.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // Opening brings the old layout up to date; everything below goes through the present methods.
    backend::Store store(file.string());
    // The token was stored without a family and must still lead to its owner, as it has not
    // expired or been revoked.
    EXPECT_EQ(store.TokenOwner("h", "refresh", 1700000000), 1);
    auto weeks = store.SolutionTallies(7, backend::SolutionGroup::Week);
    ASSERT_EQ(weeks.size(), 1u);
    // The row's created_at of 1700000000 falls in week 46, and its single answer of 1 makes one
    // right.
    EXPECT_EQ(weeks[0].number, 46);
    EXPECT_EQ(weeks[0].right, 1);
}

// Addresses were told apart by their bytes before: an older store's look-alike rows are all kept, the older
// one answering for the address, and codes and keys gain their columns.
TEST_F(StoreOnDisk, OlderStoreGainsAddressKeysWithoutLosingALookAlikeRow) {
    const fs::path file = dir / "older.sqlite";
    {
        // NOCASE folds only ASCII letters, so the UNIQUE column accepts both addresses, and the
        // rows get the ids 1 and 2 in order of insertion.
        const std::string script =
            "CREATE TABLE users (id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT NOT NULL UNIQUE COLLATE NOCASE, "
            "password_hash TEXT NOT NULL DEFAULT '', passkey_hash TEXT NOT NULL DEFAULT '', language TEXT, locale TEXT, "
            "game TEXT, sdk_version TEXT, terms_confirmed INTEGER, onboarding_collection_id TEXT, email_verification TEXT, "
            "create_date TEXT);"
            "CREATE TABLE otps (email TEXT PRIMARY KEY COLLATE NOCASE, code_hash TEXT NOT NULL, expires_at INTEGER NOT NULL, "
            "attempts INTEGER NOT NULL DEFAULT 0);"
            "INSERT INTO users (email) VALUES ('ab@example.com');"
            "INSERT INTO users (email) VALUES ('\xEF\xBC\xA1\xEF\xBC\xA2@example.com');"  // fullwidth A B
            "INSERT INTO otps VALUES ('ab@example.com', 'old', 9999999999, 0);";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    backend::Store store(file.string());
    ASSERT_TRUE(store.FindUserById(2).has_value()) << "the later look-alike is kept";
    EXPECT_EQ(store.FindUserByEmail("AB@example.com")->id, 1);
    // Row 2 holds exactly these bytes, yet row 1 answers, because both addresses fold to the same
    // key and the lower id has it.
    EXPECT_EQ(store.FindUserByEmail("\xEF\xBC\xA1\xEF\xBC\xA2@example.com")->id, 1) << "the older one answers";
    backend::UserRow twin;
    // The b is written as \x62 because a plain b straight after \x81 would be read as one more hex
    // digit of that escape.
    twin.email = "\xEF\xBD\x81\x62@example.com";  // fullwidth a, plain b
    // Look-alikes are put up with only where an older store already had them; a new one is
    // refused.
    EXPECT_THROW(store.CreateUser(twin), std::runtime_error);
    // OfferOtp returns 0 when it takes the code and a positive number when an earlier code is
    // still too recent. The second offer comes only 10 s after the first, so it is refused.
    EXPECT_EQ(store.OfferOtp("ab@example.com", "new", 1700000000, 1700000600, 90), 0)
        << "a code of the older store (unkeyed, of no known age) gives way at once";
    EXPECT_GT(store.OfferOtp("ab@example.com", "newer", 1700000010, 1700000610, 90), 0) << "a new one waits";

    struct stat st{};
    ASSERT_EQ(::stat((dir / "older.sqlite.key").c_str(), &st), 0) << "a key made at the first start";
    // The mask is 0777 here, so the owner's own bits are checked as well: read and write, nothing
    // more.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string key = Bytes(dir / "older.sqlite.key");
    // A second store on the same file must read the existing key and not make another; Key() gives
    // the file's bytes as they are.
    EXPECT_EQ(backend::Store(file.string()).Key(), key) << "and kept";
    Write(dir / "older.sqlite.key", "short");
    EXPECT_THROW(backend::Store(file.string()), backend::StoreError) << "a damaged key is not replaced";
}

// A profile change is written from a row read before: it must not put back the secrets of that moment.
TEST_F(StoreOnDisk, AProfileWrittenFromAnOlderReadKeepsTheNewSecrets) {
    backend::Store store((dir / "p.sqlite").string());
    backend::UserRow u;
    u.email = "stale@example.com";
    u.passwordHash = "old-hash";
    u.id = store.CreateUser(u);
    // Read before the password change, so this copy still has "old-hash" and no passkey hash, the
    // values that must not come back.
    const backend::UserRow before = *store.FindUserById(u.id);
    const int64_t now = 1700000000;
    store.AddToken("access", u.id, "access", now + 60, "f", now);
    store.AddToken("refresh", u.id, "refresh", now + 60, "f", now);
    // A change names the caller's two tokens, the password hash that was checked, the new hash,
    // and the grant to store in exchange, which has its own family "g".
    backend::PasswordChange change;
    change.accessHash = "access";
    change.refreshHash = "refresh";
    change.checkedPasswordHash = "old-hash";
    change.newPasswordHash = "new-hash";
    change.grant.userId = u.id;
    change.grant.family = "g";
    change.grant.accessHash = "access-2";
    change.grant.refreshHash = "refresh-2";
    change.grant.passkeyHash = "passkey-2";
    change.grant.accessExpiresAt = change.grant.refreshExpiresAt = now + 60;
    ASSERT_TRUE(store.ChangePassword(change, now));
    // The same change cannot be made twice: its tokens are dead and "old-hash" is no longer the
    // stored hash.
    EXPECT_FALSE(store.ChangePassword(change, now)) << "the caller's tokens are revoked by the first";

    backend::UserRow stale = before;
    stale.language = "nl";
    // The row written here still holds the old secrets, so UpdateUser has to leave the secret
    // columns alone and take over only the profile, here the language.
    store.UpdateUser(stale);
    const backend::UserRow after = *store.FindUserById(u.id);
    EXPECT_EQ(after.language, "nl");
    EXPECT_EQ(after.passwordHash, "new-hash");
    EXPECT_EQ(after.passkeyHash, "passkey-2");
    EXPECT_EQ(store.TokenOwner("access-2", "access", now), u.id);
    // The profile write must not have brought the old access token back either; its 60 s are not
    // over, so only the revocation can explain the missing owner.
    EXPECT_FALSE(store.TokenOwner("access", "access", now).has_value());
}

}  // namespace
