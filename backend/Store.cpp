/*
 * Keeps users, tokens, one-time codes, players and their answers in a SQLite database, on disk or
 * in memory. Writes go through the one connection `db_` under `mutex_`. Reads of a store on disk
 * borrow a read-only connection from a small pool, so they need not wait for that lock, while an
 * in-memory store reads through `db_` under it. Opening follows a fixed order: file check, tables,
 * migration, indexes, then the key. Where a check and the write that depends on it must agree,
 * both run in one Transaction, which an early return or a throw rolls back.
 */
#include "backend/Store.h"

#include "backend/EmailAddress.h"
#include "backend/Secrets.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <tuple>
#include <set>
#include <stdexcept>

namespace backend {
namespace {

// One prepared statement; binds by position from 1, reads columns from 0.
class Stmt {
public:
    // A failed prepare leaves `stmt_` null, so nothing leaks although the destructor does not run
    // after this throw. The connection must outlive the statement.
    Stmt(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db));
    }
    // Finalizing also ends a SELECT that was not read to its end, so closing a scope around a Stmt
    // is enough to free its cursor.
    ~Stmt() { sqlite3_finalize(stmt_); }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary string may be bound. An empty
    // string is stored as empty text, not NULL; a parameter that is not bound at all stays NULL,
    // which some queries below rely on.
    Stmt& Bind(int i, const std::string& v) {
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt& Bind(int i, int64_t v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    // Without this overload an `int` argument would be ambiguous, since it converts equally well
    // to int64_t and to double.
    Stmt& Bind(int i, int v) { return Bind(i, static_cast<int64_t>(v)); }
    Stmt& Bind(int i, double v) {
        sqlite3_bind_double(stmt_, i, v);
        return *this;
    }
    // Runs the statement up to its next row: true means a row can be read, false means it is
    // finished. A write takes effect only when stepped. Other results, such as a broken UNIQUE
    // constraint or a lock still held after the busy timeout, throw.
    bool Step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db_));
    }
    // A NULL column reads as an empty string, so callers cannot tell the two apart. The byte count
    // is asked for after the text, because fetching the text may convert the value and change its
    // length.
    std::string Text(int c) {
        auto p = sqlite3_column_text(stmt_, c);
        return p ? std::string(reinterpret_cast<const char*>(p), sqlite3_column_bytes(stmt_, c)) : std::string();
    }
    // A NULL column reads as 0.
    int64_t Int(int c) { return sqlite3_column_int64(stmt_, c); }
    double Real(int c) { return sqlite3_column_double(stmt_, c); }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Run at each opening. IF NOT EXISTS leaves an existing table exactly as it is, so a column added
// here also needs a step in Migrate to reach older stores.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  email TEXT NOT NULL UNIQUE COLLATE NOCASE, email_key TEXT,
  password_hash TEXT NOT NULL DEFAULT '',
  passkey_hash TEXT NOT NULL DEFAULT '',
  language TEXT, locale TEXT, game TEXT, sdk_version TEXT,
  terms_confirmed INTEGER, onboarding_collection_id TEXT, email_verification TEXT, create_date TEXT);
CREATE TABLE IF NOT EXISTS tokens (
  hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL, kind TEXT NOT NULL,
  expires_at INTEGER NOT NULL, revoked INTEGER NOT NULL DEFAULT 0, family TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS otps (
  email TEXT PRIMARY KEY COLLATE NOCASE, code_hash TEXT NOT NULL, expires_at INTEGER NOT NULL,
  attempts INTEGER NOT NULL DEFAULT 0, created_at INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS players (
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL,
  nickname TEXT, gender TEXT, grade INTEGER, subject TEXT, avatar_name TEXT, avatar_index INTEGER,
  level INTEGER, question_per_session INTEGER, created_date TEXT, language TEXT, subtopic_id TEXT,
  os_version TEXT, game TEXT, device_id TEXT, device_model TEXT, time_zone TEXT, sdk_version TEXT);
CREATE TABLE IF NOT EXISTS player_interests (
  player_id INTEGER NOT NULL, position INTEGER NOT NULL, interest_id INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS solutions (
  id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL, question_id TEXT, subtopic_id TEXT,
  topic_id TEXT, subject TEXT, grade INTEGER, answer INTEGER, answer_time REAL, attempts INTEGER,
  created_at INTEGER, week INTEGER);
CREATE TABLE IF NOT EXISTS preschool_solutions (
  id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL, subject TEXT, sub_subject TEXT,
  character TEXT, language TEXT, created_at INTEGER);
CREATE TABLE IF NOT EXISTS video_consumption (
  user_id INTEGER, player_id INTEGER, video_id INTEGER, screen_time INTEGER, created_at INTEGER);
)sql";

// Indexes after the columns they name exist (an older store gains its columns in Migrate first).
const char* kIndexes = R"sql(
CREATE UNIQUE INDEX IF NOT EXISTS users_by_email_key ON users (email_key);
CREATE INDEX IF NOT EXISTS tokens_by_user ON tokens (user_id);
CREATE INDEX IF NOT EXISTS tokens_by_family ON tokens (family);
CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expires_at);
CREATE INDEX IF NOT EXISTS players_by_user ON players (user_id);
CREATE INDEX IF NOT EXISTS solutions_by_player ON solutions (player_id, subtopic_id);
CREATE INDEX IF NOT EXISTS preschool_by_player ON preschool_solutions (player_id);
)sql";

// Upper bound on the read connections one store holds open; further readers wait in AcquireReader.
constexpr int kMaxReaders = 8;
constexpr int64_t kPurgeEverySeconds = 60;

// ISO week number, 1 to 53, in UTC. Weeks start on Monday: second 0 is a Thursday and gives 1,
// while 345600, four days later, is a Monday and gives 2. The year is not part of the result, so
// the same week of two years yields the same number.
int IsoWeek(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[8];
    std::strftime(buf, sizeof buf, "%V", &tm);
    return std::atoi(buf);
}

bool HasColumn(sqlite3* db, const char* table, const char* column) {
    Stmt s(db, (std::string("PRAGMA table_info(") + table + ")").c_str());
    while (s.Step())
        if (s.Text(1) == column) return true;
    return false;
}

// Expects a statement that starts with kUserColumns and stands on a row. The positions follow that
// SELECT list, so a column added or moved there must be changed here too.
UserRow ReadUser(Stmt& s) {
    UserRow u;
    u.id = s.Int(0);
    u.email = s.Text(1);
    u.passwordHash = s.Text(2);
    u.passkeyHash = s.Text(3);
    u.language = s.Text(4);
    u.locale = s.Text(5);
    u.game = s.Text(6);
    u.sdkVersion = s.Text(7);
    u.termsConfirmed = static_cast<int>(s.Int(8));
    u.onboardingCollectionId = s.Text(9);
    u.emailVerification = s.Text(10);
    u.createDate = s.Text(11);
    return u;
}

// Ends in a space so that callers can append their WHERE clause.
const char* kUserColumns =
    "SELECT id, email, password_hash, passkey_hash, language, locale, game, sdk_version, terms_confirmed, "
    "onboarding_collection_id, email_verification, create_date FROM users ";

const char* kPlayerColumns =
    "SELECT id, user_id, nickname, gender, grade, subject, avatar_name, avatar_index, level, "
    "question_per_session, created_date, language, subtopic_id, os_version, game, device_id, device_model, "
    "time_zone, sdk_version FROM players ";

// Positions follow kPlayerColumns. The interests live in a table of their own and are not filled
// here; PlayersOf and PlayerOf add them afterwards.
PlayerRow ReadPlayer(Stmt& s) {
    PlayerRow p;
    p.id = s.Int(0);
    p.userId = s.Int(1);
    p.nickname = s.Text(2);
    p.gender = s.Text(3);
    p.grade = static_cast<int>(s.Int(4));
    p.subject = s.Text(5);
    p.avatarName = s.Text(6);
    p.avatarIndex = static_cast<int>(s.Int(7));
    p.level = static_cast<int>(s.Int(8));
    p.questionPerSession = static_cast<int>(s.Int(9));
    p.createdDate = s.Text(10);
    p.language = s.Text(11);
    p.subtopicId = s.Text(12);
    p.osVersion = s.Text(13);
    p.game = s.Text(14);
    p.deviceId = s.Text(15);
    p.deviceModel = s.Text(16);
    p.timeZone = s.Text(17);
    p.sdkVersion = s.Text(18);
    return p;
}

// Rolls back unless committed, so a throw inside leaves the file as it was.
class Transaction {
public:
    // IMMEDIATE takes the write lock at once, so what the transaction reads first cannot be
    // changed by another connection before it writes. SQLite does not nest transactions, so a
    // method that opens one must not call another that does.
    explicit Transaction(sqlite3* db) : db_(db) { sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); }
    ~Transaction() {
        if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // `done_` is set only after COMMIT succeeds, so a failed commit is still rolled back by the
    // destructor.
    void Commit() {
        if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db_));
        done_ = true;
    }

private:
    sqlite3* db_;
    bool done_ = false;
};

}  // namespace

// A read on the store's own read connection (a store on disk) or under the writer's lock (in memory).
class Store::Reader {
public:
    // A second connection to ":memory:" would see its own empty database, so an in-memory store
    // has to read through `db_`. On disk the borrowed connection sees committed data only; code
    // inside a Transaction that needs its own changes must query `db_` instead.
    explicit Reader(Store& store) : store_(store) {
        if (store.path_.empty()) {
            lock_ = std::unique_lock<std::recursive_mutex>(store.mutex_);
            db = store.db_;
        } else {
            db = store.AcquireReader();
        }
    }
    // Statements declared after the Reader are destroyed before it, so the connection goes back to
    // the pool with no query still open on it.
    ~Reader() {
        if (!store_.path_.empty()) store_.ReleaseReader(db);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    sqlite3* db = nullptr;

private:
    Store& store_;
    std::unique_lock<std::recursive_mutex> lock_;
};

// Throws StoreError when the store or its key cannot be used. The destructor does not run for an
// object whose constructor threw, so each failure path after the open closes `db_` itself.
Store::Store(const std::string& path) {
    const bool inMemory = path == ":memory:";
    if (!inMemory) {
        // Owner-only from the first byte; an existing store is never truncated or rewritten here.
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) throw StoreError("cannot open the store " + path + ": " + std::strerror(errno));
        ::close(fd);
    }
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails. It carries the message, which
        // must be copied first, and it still has to be closed; closing null is harmless.
        std::string message = db_ ? sqlite3_errmsg(db_) : "cannot open";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("cannot open the store " + path + ": " + message);
    }
    try {
        // Waits up to 5 seconds for a lock held by another connection instead of failing at once.
        sqlite3_busy_timeout(db_, 5000);
        // Comes before the journal mode and the schema, both of which can write to the file.
        if (!inMemory) Check(path);
        // With write-ahead logging the pooled readers keep working while `db_` writes. An
        // in-memory database keeps its own journal mode and ignores this.
        Exec("PRAGMA journal_mode=WAL");
        // Syncs the log at each commit, so a committed change survives a power loss.
        Exec("PRAGMA synchronous=FULL");
        // The order matters: missing tables first, then missing columns in tables that were
        // already there, then the indexes that name those columns.
        Exec(kSchema);
        Migrate();
        Exec(kIndexes);
    } catch (const std::exception& e) {
        sqlite3_close(db_);
        db_ = nullptr;
        const std::string what = e.what();
        // A StoreError already names the store and goes on unchanged; other errors, such as those
        // from Exec or Stmt, are wrapped so that the caller gets the path as well.
        if (dynamic_cast<const StoreError*>(&e)) throw;
        throw StoreError("cannot use the store " + path + ": " + what);
    }
    if (!inMemory) {
        ::chmod(path.c_str(), 0600);
        // Set only for a store on disk. An empty `path_` is what tells Reader to use `db_` and its
        // lock.
        path_ = path;
    }
    try {
        ReadOrMakeKey(path);
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

// The key goes in whole or not at all: it is written to a private temporary file, then linked into place,
// which fails when a key is there already (a second start at the same moment), and that key is read.
void Store::ReadOrMakeKey(const std::string& path) {
    if (path == ":memory:") {
        // A key made for memory is not saved, so it lasts only as long as the store it belongs to.
        key_ = Secrets::RandomHex(32);
        return;
    }
    const std::string file = path + ".key";
    auto read = [&]() -> bool {
        // O_NOFOLLOW makes the open fail when the key file is a symbolic link, which then ends in
        // the StoreError below.
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            // Only a missing file leads to making a new key. Any other failure, such as a lack of
            // permission, stops the start.
            if (errno == ENOENT) return false;
            throw StoreError("cannot read the store key " + file + ": " + std::strerror(errno));
        }
        // One byte more than the 64 digits of a key, so that a longer file is noticed: 64 digits
        // and a newline read as 65 bytes and are refused. A failed read becomes an empty text and
        // is refused too.
        char buffer[65] = {0};
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        ::close(fd);
        const std::string text(buffer, n > 0 ? static_cast<size_t>(n) : 0);
        const bool hex = text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
        if (!hex) throw StoreError("the store key " + file + " is malformed");
        key_ = text;
        return true;
    };
    if (read()) return;
    // The temporary file lies beside the key because a hard link cannot cross file systems.
    // mkstemp replaces the six X in place, so it needs a writable buffer.
    std::string temp = file + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());  // 0600
    if (fd < 0) throw StoreError("cannot make the store key " + file + ": " + std::strerror(errno));
    const std::string made = Secrets::RandomHex(32);
    // The bytes are synced before the link is made, so the final name does not appear ahead of its
    // content. A short write counts as a failure.
    const bool written = ::write(fd, made.data(), made.size()) == static_cast<ssize_t>(made.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // A rename would silently replace a key made in the meantime; link refuses with EEXIST.
    const int linked = written ? ::link(temp.c_str(), file.c_str()) : -1;
    // Saved now because unlink may overwrite errno.
    const int error = errno;
    ::unlink(temp.c_str());
    if (linked == 0) {
        key_ = made;
        return;
    }
    // EEXIST means another start put its key in place first, so that one is read and the key made
    // here is dropped. Both processes then use the same key.
    if (!written || error != EEXIST) throw StoreError("cannot make the store key " + file + ": " + std::strerror(error));
    if (!read()) throw StoreError("cannot read the store key " + file);
}

// Refuses a file that cannot be written or that is not an intact store, before anything is written to it.
void Store::Check(const std::string& path) {
    // SQLite may fall back to read-only when it is asked for read and write access, so a
    // successful open does not prove that the file can be written.
    if (sqlite3_db_readonly(db_, "main") == 1) throw StoreError("the store " + path + " is read-only");
    sqlite3_stmt* stmt = nullptr;
    // An intact database, including a new and empty one, answers with the single row "ok";
    // otherwise the first row describes the damage. quick_check leaves out the comparison of
    // indexes with their tables that the full integrity check makes.
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK)
        throw StoreError("the store " + path + " is unreadable or corrupt: " + sqlite3_errmsg(db_));
    std::string verdict;
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        auto text = sqlite3_column_text(stmt, 0);
        verdict = text ? reinterpret_cast<const char*>(text) : "";
    }
    // Copied before the finalize, which can change the connection's last error.
    const std::string error = rc == SQLITE_ROW ? "" : sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) throw StoreError("the store " + path + " is unreadable or corrupt: " + error);
    if (verdict != "ok") {
        for (char& ch : verdict)
            if (static_cast<unsigned char>(ch) < 0x20) ch = ' ';  // the check reports several lines; we give one
        // Keeps the error to one short line: a report of 300 bytes becomes 120 and three dots.
        if (verdict.size() > 120) verdict = verdict.substr(0, 120) + "...";
        throw StoreError("the store " + path + " is corrupt: " + verdict);
    }
}

// Brings a store written by an earlier version up to the current columns, keeping every row.
void Store::Migrate() {
    // Each step is guarded by the column it adds, so a store that is up to date passes through
    // without a change.
    if (!HasColumn(db_, "tokens", "family")) Exec("ALTER TABLE tokens ADD COLUMN family TEXT NOT NULL DEFAULT ''");
    if (!HasColumn(db_, "otps", "created_at")) Exec("ALTER TABLE otps ADD COLUMN created_at INTEGER NOT NULL DEFAULT 0");
    if (!HasColumn(db_, "users", "email_key")) {
        // Addresses were told apart by their bytes (and ASCII case) before: where two rows now share a key the
        // older keeps it and the later one gets a key no address has, so no account is lost or merged.
        Transaction tx(db_);
        // The new column and its values are committed together. If the start breaks off in
        // between, the column disappears too, and the next start finds it missing and repeats the
        // whole step.
        Exec("ALTER TABLE users ADD COLUMN email_key TEXT");
        std::vector<std::pair<int64_t, std::string>> rows;
        {
            // The rows are collected and the statement closed before the updates, so no cursor
            // walks the table while it changes. Ordering by id lets the oldest account claim a key
            // first.
            Stmt s(db_, "SELECT id, email FROM users ORDER BY id");
            while (s.Step()) rows.emplace_back(s.Int(0), s.Text(1));
        }
        std::set<std::string> taken;
        for (const auto& [id, email] : rows) {
            std::string key = EmailAddress::KeyOrText(email);
            // If users 3 and 7 share the key K, user 3 keeps K and user 7 gets byte 1, "7", byte
            // 1, K. The id makes the substitute unique, which the unique index created after
            // Migrate requires.
            if (!taken.insert(key).second) key = "\x01" + std::to_string(id) + "\x01" + key;
            Stmt u(db_, "UPDATE users SET email_key = ?2 WHERE id = ?1");
            u.Bind(1, id).Bind(2, key);
            u.Step();
        }
        tx.Commit();
    }
    if (!HasColumn(db_, "solutions", "week")) {
        Transaction tx(db_);
        // Existing answers get their week from `created_at` through the same function AddSolution
        // uses, so old and new rows fall into the same groups.
        Exec("ALTER TABLE solutions ADD COLUMN week INTEGER");
        std::vector<std::pair<int64_t, int64_t>> rows;
        {
            Stmt s(db_, "SELECT id, created_at FROM solutions");
            while (s.Step()) rows.emplace_back(s.Int(0), s.Int(1));
        }
        for (const auto& [id, at] : rows) {
            Stmt u(db_, "UPDATE solutions SET week = ?2 WHERE id = ?1");
            u.Bind(1, id).Bind(2, IsoWeek(at));
            u.Step();
        }
        // Bodies were kept whole before; nothing reads them, and they made the store grow without bound.
        if (HasColumn(db_, "solutions", "body")) Exec("UPDATE solutions SET body = NULL");
        tx.Commit();
    }
}

// Closes the idle connections only. One still held by a Reader is not in the list, so no read may
// be in progress when the store is destroyed.
Store::~Store() {
    for (sqlite3* db : idleReaders_) sqlite3_close(db);
    sqlite3_close(db_);
}

// Runs SQL without parameters on the writer connection and ignores any rows. It takes no lock
// itself: the caller holds `mutex_` or is still in the constructor.
void Store::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("store: " + message);
    }
}

// Hands out an idle connection if there is one, opens another while fewer than eight exist, and
// otherwise waits. The caller must give it back through ReleaseReader, which Reader does in its
// destructor.
sqlite3* Store::AcquireReader() {
    std::unique_lock lock(readersMutex_);
    for (;;) {
        if (!idleReaders_.empty()) {
            sqlite3* db = idleReaders_.back();
            idleReaders_.pop_back();
            return db;
        }
        if (openReaders_ < kMaxReaders) break;
        // After waking, the loop looks again, since the wait can end without a signal and another
        // thread may have taken the freed connection.
        readerFree_.wait(lock);
    }
    // The slot is counted before the lock is released, so threads opening at the same time cannot
    // exceed the limit, and the slow open does not hold up the others.
    ++openReaders_;
    lock.unlock();
    sqlite3* db = nullptr;
    // SQLite's own locking can be left out because a pooled connection belongs to one Reader at a
    // time.
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        std::lock_guard relock(readersMutex_);
        // Gives the reserved slot back and wakes one waiter, which may now try to open a
        // connection itself. Without this each failed open would shrink the pool for good.
        --openReaders_;
        readerFree_.notify_one();
        throw std::runtime_error("store: " + message);
    }
    sqlite3_busy_timeout(db, 5000);
    return db;
}

// The connection stays open for the next reader, so `openReaders_`, which counts open rather than
// busy connections, does not change.
void Store::ReleaseReader(sqlite3* db) {
    std::lock_guard lock(readersMutex_);
    idleReaders_.push_back(db);
    readerFree_.notify_one();
}

// Looks up the derived key, not the address as typed. CreateUser and UpdateUser store the key
// through the same function, and all three must keep using it or existing accounts are no longer
// found.
std::optional<UserRow> Store::FindUserByEmail(const std::string& email) {
    Reader r(*this);
    Stmt s(r.db, (std::string(kUserColumns) + "WHERE email_key = ?1").c_str());
    s.Bind(1, EmailAddress::KeyOrText(email));
    if (!s.Step()) return std::nullopt;
    return ReadUser(s);
}

std::optional<UserRow> Store::FindUserById(int64_t id) {
    Reader r(*this);
    Stmt s(r.db, (std::string(kUserColumns) + "WHERE id = ?1").c_str());
    s.Bind(1, id);
    if (!s.Step()) return std::nullopt;
    return ReadUser(s);
}

// Returns the new id. An address whose key is already taken breaks the unique index and throws, so
// a duplicate is not created.
int64_t Store::CreateUser(const UserRow& u) {
    std::lock_guard lock(mutex_);
    Stmt s(db_,
           "INSERT INTO users (email, password_hash, passkey_hash, language, locale, game, sdk_version, "
           "terms_confirmed, onboarding_collection_id, email_verification, create_date, email_key) "
           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    s.Bind(1, u.email).Bind(2, u.passwordHash).Bind(3, u.passkeyHash).Bind(4, u.language).Bind(5, u.locale);
    s.Bind(6, u.game).Bind(7, u.sdkVersion).Bind(8, u.termsConfirmed).Bind(9, u.onboardingCollectionId);
    s.Bind(10, u.emailVerification).Bind(11, u.createDate).Bind(12, EmailAddress::KeyOrText(u.email));
    s.Step();
    // The last row id belongs to the connection, so it must be read before the lock is released
    // and another thread inserts.
    return sqlite3_last_insert_rowid(db_);
}

// Leaves the password and passkey hashes alone, so a row read earlier and saved back cannot undo a
// change of either. The key is rewritten along with the address to keep the two in step; an id
// that does not exist changes nothing.
void Store::UpdateUser(const UserRow& u) {
    std::lock_guard lock(mutex_);
    Stmt s(db_,
           "UPDATE users SET email = ?2, language = ?3, locale = ?4, game = ?5, sdk_version = ?6, terms_confirmed = ?7, "
           "onboarding_collection_id = ?8, email_verification = ?9, create_date = ?10, email_key = ?11 WHERE id = ?1");
    s.Bind(1, u.id).Bind(2, u.email).Bind(3, u.language).Bind(4, u.locale).Bind(5, u.game).Bind(6, u.sdkVersion);
    s.Bind(7, u.termsConfirmed).Bind(8, u.onboardingCollectionId).Bind(9, u.emailVerification).Bind(10, u.createDate);
    s.Bind(11, EmailAddress::KeyOrText(u.email));
    s.Step();
}

void Store::SetPasswordHash(int64_t userId, const std::string& hash) {
    std::lock_guard lock(mutex_);
    Stmt s(db_, "UPDATE users SET password_hash = ?2 WHERE id = ?1");
    s.Bind(1, userId).Bind(2, hash);
    s.Step();
}

// Adds a single token after any purge that is due. The hash is the primary key, so adding the same
// one twice throws.
void Store::AddToken(const std::string& hash, int64_t userId, const std::string& kind, int64_t expiresAt,
                     const std::string& family, int64_t now) {
    std::lock_guard lock(mutex_);
    PurgeExpired(now);
    Stmt s(db_, "INSERT INTO tokens (hash, user_id, kind, expires_at, family) VALUES (?1, ?2, ?3, ?4, ?5)");
    s.Bind(1, hash).Bind(2, userId).Bind(3, kind).Bind(4, expiresAt).Bind(5, family);
    s.Step();
}

// Expired tokens and codes are of no use to anyone (a spent refresh token is kept until it expires, so
// a replay of it is still recognised); at most once a minute.
void Store::PurgeExpired(int64_t now) {
    // The caller holds `mutex_`. After a purge at 1000, calls up to 1059 return here and one at
    // 1060 purges again.
    if (now - lastPurge_ < kPurgeEverySeconds) return;
    lastPurge_ = now;
    Stmt t(db_, "DELETE FROM tokens WHERE expires_at <= ?1");
    t.Bind(1, now);
    t.Step();
    Stmt o(db_, "DELETE FROM otps WHERE expires_at <= ?1");
    o.Bind(1, now);
    o.Step();
}

// Unknown, revoked, expired and wrong-kind tokens all give nullopt. The end is exclusive: a token
// that expires at 1000 is refused when `now` is 1000, the same moment from which the purge may
// delete it.
std::optional<int64_t> Store::TokenOwner(const std::string& hash, const std::string& kind, int64_t now) {
    Reader r(*this);
    Stmt s(r.db, "SELECT user_id FROM tokens WHERE hash = ?1 AND kind = ?2 AND revoked = 0 AND expires_at > ?3");
    s.Bind(1, hash).Bind(2, kind).Bind(3, now);
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
}

// Ignores revocation and expiry on purpose of the query, so a token already spent still leads to
// its family as long as its row exists. An empty string means a row without a family, nullopt an
// unknown token.
std::optional<std::string> Store::TokenFamily(const std::string& hash, const std::string& kind) {
    Reader r(*this);
    Stmt s(r.db, "SELECT family FROM tokens WHERE hash = ?1 AND kind = ?2");
    s.Bind(1, hash).Bind(2, kind);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void Store::RevokeToken(const std::string& hash) {
    std::lock_guard lock(mutex_);
    Stmt s(db_, "UPDATE tokens SET revoked = 1 WHERE hash = ?1");
    s.Bind(1, hash);
    s.Step();
}

void Store::RevokeFamily(const std::string& family) {
    if (family.empty()) return;  // rows of an older store carry no family: never one family for all of them
    std::lock_guard lock(mutex_);
    Stmt s(db_, "UPDATE tokens SET revoked = 1 WHERE family = ?1");
    s.Bind(1, family);
    s.Step();
}

void Store::RevokeUserTokens(int64_t userId) {
    std::lock_guard lock(mutex_);
    Stmt s(db_, "UPDATE tokens SET revoked = 1 WHERE user_id = ?1");
    s.Bind(1, userId);
    s.Step();
}

// Check and revocation are one UPDATE, so of two callers presenting the same token only one gets
// true. The change count belongs to the connection and is read while the lock is still held.
bool Store::SpendToken(const std::string& hash, const std::string& kind, int64_t now) {
    std::lock_guard lock(mutex_);
    Stmt s(db_, "UPDATE tokens SET revoked = 1 WHERE hash = ?1 AND kind = ?2 AND revoked = 0 AND expires_at > ?3");
    s.Bind(1, hash).Bind(2, kind).Bind(3, now);
    s.Step();
    return sqlite3_changes(db_) == 1;
}

void Store::SetPasskeyHash(int64_t userId, const std::string& hash) {
    std::lock_guard lock(mutex_);
    Stmt s(db_, "UPDATE users SET passkey_hash = ?2 WHERE id = ?1");
    s.Bind(1, userId).Bind(2, hash);
    s.Step();
}

// Queries `db_` rather than a Reader, so it takes part in the caller's transaction; the caller
// holds `mutex_`. The token must also belong to the given user.
bool Store::LiveToken(const std::string& hash, const std::string& kind, int64_t userId, int64_t now) {
    Stmt s(db_, "SELECT 1 FROM tokens WHERE hash = ?1 AND kind = ?2 AND user_id = ?3 AND revoked = 0 AND expires_at > ?4");
    s.Bind(1, hash).Bind(2, kind).Bind(3, userId).Bind(4, now);
    return s.Step();
}

// Opens no transaction of its own; the caller's one keeps the two tokens and the passkey hash
// together. Both tokens get the same family, so RevokeFamily ends both. The user has room for one
// passkey hash, so the previous one is replaced.
void Store::InsertGrant(const TokenGrant& g) {
    for (const auto& [hash, kind, expires] : {std::tuple{&g.accessHash, "access", g.accessExpiresAt},
                                              std::tuple{&g.refreshHash, "refresh", g.refreshExpiresAt}}) {
        Stmt s(db_, "INSERT INTO tokens (hash, user_id, kind, expires_at, family) VALUES (?1, ?2, ?3, ?4, ?5)");
        s.Bind(1, *hash).Bind(2, g.userId).Bind(3, std::string(kind)).Bind(4, expires).Bind(5, g.family);
        s.Step();
    }
    Stmt p(db_, "UPDATE users SET passkey_hash = ?2 WHERE id = ?1");
    p.Bind(1, g.userId).Bind(2, g.passkeyHash);
    p.Step();
}

// Stores a new pair of tokens if all conditions in the grant still hold. On false nothing of the
// grant is kept.
bool Store::IssueTokens(const TokenGrant& g, int64_t now) {
    std::lock_guard lock(mutex_);
    // Done before the transaction begins: a rollback would otherwise restore the purged rows while
    // `lastPurge_` says the purge took place.
    PurgeExpired(now);
    Transaction tx(db_);
    if (!g.spendRefreshHash.empty()) {
        Stmt s(db_, "UPDATE tokens SET revoked = 1 WHERE hash = ?1 AND kind = 'refresh' AND user_id = ?2 AND revoked = 0 "
                    "AND expires_at > ?3");
        s.Bind(1, g.spendRefreshHash).Bind(2, g.userId).Bind(3, now);
        s.Step();
        // No row changed means that the refresh token is unknown, already spent, expired or
        // another user's.
        if (sqlite3_changes(db_) != 1) return false;
    }
    if (g.whilePasswordHash || g.whilePasskeyHash) {
        // Confirms that the credentials the caller checked earlier are still the stored ones. A
        // parameter left unbound is NULL and switches its test off: with only the password hash
        // given, ?3 is NULL and the passkey is not compared.
        Stmt s(db_, "SELECT 1 FROM users WHERE id = ?1 AND (?2 IS NULL OR password_hash = ?2) AND "
                    "(?3 IS NULL OR passkey_hash = ?3)");
        s.Bind(1, g.userId);
        if (g.whilePasswordHash) s.Bind(2, *g.whilePasswordHash);
        if (g.whilePasskeyHash) s.Bind(3, *g.whilePasskeyHash);
        // Returning here also undoes the revocation above, so the refresh token is still usable.
        if (!s.Step()) return false;
    }
    InsertGrant(g);
    tx.Commit();
    return true;
}

// Replaces the password, ends all of the user's sessions and opens a new one, in a single
// transaction. False means that a token was no longer live or the stored credentials had changed,
// and the old password and tokens then stay as they were.
bool Store::ChangePassword(const PasswordChange& c, int64_t now) {
    const int64_t userId = c.grant.userId;
    std::lock_guard lock(mutex_);
    PurgeExpired(now);
    Transaction tx(db_);
    if (!LiveToken(c.accessHash, "access", userId, now) || !LiveToken(c.refreshHash, "refresh", userId, now)) return false;
    {
        // The old hash in the WHERE clause settles a race: if two changes both checked the same
        // old password, the second finds a different hash, updates no row and returns false.
        Stmt s(db_, "UPDATE users SET password_hash = ?3 WHERE id = ?1 AND password_hash = ?2 AND "
                    "(?4 IS NULL OR passkey_hash = ?4)");
        s.Bind(1, userId).Bind(2, c.checkedPasswordHash).Bind(3, c.newPasswordHash);
        if (c.checkedPasskeyHash) s.Bind(4, *c.checkedPasskeyHash);
        s.Step();
        if (sqlite3_changes(db_) != 1) return false;
    }
    // Has to run before InsertGrant, or the tokens just issued would be revoked with the old ones.
    Stmt r(db_, "UPDATE tokens SET revoked = 1 WHERE user_id = ?1");
    r.Bind(1, userId);
    r.Step();
    InsertGrant(c.grant);
    tx.Commit();
    return true;
}

void Store::ExpireAccessTokens() {
    std::lock_guard lock(mutex_);
    // 0 lies before any current time, so the tokens fail the expiry test at once and the next
    // purge removes them. Refresh tokens keep their expiry.
    Exec("UPDATE tokens SET expires_at = 0 WHERE kind = 'access'");
}

// Counts the stored rows, including revoked tokens and expired ones that are not purged yet.
int Store::CountTokens() {
    Reader r(*this);
    Stmt s(r.db, "SELECT COUNT(*) FROM tokens");
    s.Step();
    return static_cast<int>(s.Int(0));
}

// Stores a new code and returns 0, or returns the seconds still to wait and leaves the existing
// code valid. The check and the write share one lock and transaction, so two requests at once
// cannot both store a code.
int64_t Store::OfferOtp(const std::string& key, const std::string& codeHash, int64_t now, int64_t expiresAt,
                        int64_t gapSeconds) {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    {
        Stmt s(db_, "SELECT created_at, expires_at FROM otps WHERE email = ?1");
        s.Bind(1, key);
        // With a code made at 1000, a gap of 90 and `now` at 1030, the answer is 1000 + 90 - 1030
        // = 60. A code that has expired does not hold up a new one, even within the gap.
        if (s.Step() && s.Int(1) > now && s.Int(0) + gapSeconds > now) return s.Int(0) + gapSeconds - now;
    }
    // The key is the table's primary key, so the new code replaces the old one and starts with no
    // failed attempts.
    Stmt s(db_,
           "INSERT OR REPLACE INTO otps (email, code_hash, expires_at, attempts, created_at) VALUES (?1, ?2, ?3, 0, ?4)");
    s.Bind(1, key).Bind(2, codeHash).Bind(3, expiresAt).Bind(4, now);
    s.Step();
    tx.Commit();
    return 0;
}

// Reading the count, judging the code and storing the outcome form one transaction, so parallel
// guesses are counted one after another.
OtpCheck Store::CheckOtp(const std::string& email, const std::string& codeHash, int64_t now, int maxAttempts) {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    Stmt s(db_, "SELECT code_hash, expires_at, attempts FROM otps WHERE email = ?1");
    s.Bind(1, email);
    if (!s.Step()) return OtpCheck::Missing;
    std::string stored = s.Text(0);
    int64_t expires = s.Int(1);
    int attempts = static_cast<int>(s.Int(2));
    OtpCheck result;
    if (expires <= now) {
        // An expired code is reported like one that was never there, and its row is deleted below.
        result = OtpCheck::Missing;
    } else if (attempts >= maxAttempts) {
        // Tested before the comparison, so once the attempts are used up even the right code is
        // refused.
        result = OtpCheck::Exhausted;
    } else if (Secrets::Equal(stored, codeHash)) {
        result = OtpCheck::Ok;
    } else {
        // With a limit of 5, the fourth wrong code finds 3 attempts and gives Wrong; the fifth
        // finds 4, and as 4 + 1 reaches 5 it gives Exhausted already.
        result = attempts + 1 >= maxAttempts ? OtpCheck::Exhausted : OtpCheck::Wrong;
    }
    // A correct code is deleted and so works once. After a wrong one the row stays, because it
    // carries the count; an exhausted row goes on refusing until it expires or OfferOtp replaces
    // it.
    if (result == OtpCheck::Ok || result == OtpCheck::Missing) {
        Stmt d(db_, "DELETE FROM otps WHERE email = ?1");
        d.Bind(1, email);
        d.Step();
    } else {
        Stmt u(db_, "UPDATE otps SET attempts = attempts + 1 WHERE email = ?1");
        u.Bind(1, email);
        u.Step();
    }
    tx.Commit();
    return result;
}

// The player and the interests are committed together, so a failure leaves neither behind.
int64_t Store::CreatePlayer(const PlayerRow& p) {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    Stmt s(db_,
           "INSERT INTO players (user_id, nickname, gender, grade, subject, avatar_name, avatar_index, level, "
           "question_per_session, created_date, language, subtopic_id, os_version, game, device_id, device_model, "
           "time_zone, sdk_version) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, "
           "?17, ?18)");
    s.Bind(1, p.userId).Bind(2, p.nickname).Bind(3, p.gender).Bind(4, p.grade).Bind(5, p.subject);
    s.Bind(6, p.avatarName).Bind(7, p.avatarIndex).Bind(8, p.level).Bind(9, p.questionPerSession);
    s.Bind(10, p.createdDate).Bind(11, p.language).Bind(12, p.subtopicId).Bind(13, p.osVersion).Bind(14, p.game);
    s.Bind(15, p.deviceId).Bind(16, p.deviceModel).Bind(17, p.timeZone).Bind(18, p.sdkVersion);
    s.Step();
    // Read before WriteInterests, whose own inserts would change the last row id.
    int64_t id = sqlite3_last_insert_rowid(db_);
    WriteInterests(id, p.interests);
    tx.Commit();
    return id;
}

// Returns the players in order of creation, or an empty list. The interests are read after the
// player query is closed, on the same connection.
std::vector<PlayerRow> Store::PlayersOf(int64_t userId) {
    Reader r(*this);
    std::vector<PlayerRow> out;
    {
        Stmt s(r.db, (std::string(kPlayerColumns) + "WHERE user_id = ?1 ORDER BY id").c_str());
        s.Bind(1, userId);
        while (s.Step()) out.push_back(ReadPlayer(s));
    }
    for (auto& p : out) p.interests = InterestsOf(r.db, p.id);
    return out;
}

// Both ids must match, so another user's player looks the same as one that does not exist.
std::optional<PlayerRow> Store::PlayerOf(int64_t userId, int64_t playerId) {
    Reader r(*this);
    std::optional<PlayerRow> out;
    {
        Stmt s(r.db, (std::string(kPlayerColumns) + "WHERE user_id = ?1 AND id = ?2").c_str());
        s.Bind(1, userId).Bind(2, playerId);
        if (s.Step()) out = ReadPlayer(s);
    }
    if (out) out->interests = InterestsOf(r.db, out->id);
    return out;
}

std::optional<int64_t> Store::PlayerOwner(int64_t playerId) {
    Reader r(*this);
    Stmt s(r.db, "SELECT user_id FROM players WHERE id = ?1");
    s.Bind(1, playerId);
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
}

// Owner, creation date, device data, game and SDK version are not written, so changes to those
// fields in `p` are dropped. The interests are replaced as a whole.
void Store::UpdatePlayer(const PlayerRow& p) {
    std::lock_guard lock(mutex_);
    Transaction tx(db_);
    Stmt s(db_,
           "UPDATE players SET nickname = ?2, gender = ?3, grade = ?4, subject = ?5, avatar_name = ?6, "
           "avatar_index = ?7, level = ?8, question_per_session = ?9, language = ?10, subtopic_id = ?11 "
           "WHERE id = ?1");
    s.Bind(1, p.id).Bind(2, p.nickname).Bind(3, p.gender).Bind(4, p.grade).Bind(5, p.subject);
    s.Bind(6, p.avatarName).Bind(7, p.avatarIndex).Bind(8, p.level).Bind(9, p.questionPerSession);
    s.Bind(10, p.language).Bind(11, p.subtopicId);
    s.Step();
    WriteInterests(p.id, p.interests);
    tx.Commit();
}

// Uses the connection the caller already holds. Taking another Reader here would occupy a second
// slot of the pool, and threads that each hold one while waiting for another could block for good.
std::vector<int> Store::InterestsOf(sqlite3* db, int64_t playerId) {
    std::vector<int> out;
    Stmt s(db, "SELECT interest_id FROM player_interests WHERE player_id = ?1 ORDER BY position");
    s.Bind(1, playerId);
    while (s.Step()) out.push_back(static_cast<int>(s.Int(0)));
    return out;
}

// Replaces the whole list, so an empty one clears it. The position keeps the order: {7, 3} is
// stored as (0, 7) and (1, 3) and is read back as 7, 3. Relies on the caller's transaction to keep
// the old list if an insert fails.
void Store::WriteInterests(int64_t playerId, const std::vector<int>& interests) {
    Stmt d(db_, "DELETE FROM player_interests WHERE player_id = ?1");
    d.Bind(1, playerId);
    d.Step();
    for (size_t i = 0; i < interests.size(); ++i) {
        Stmt s(db_, "INSERT INTO player_interests (player_id, position, interest_id) VALUES (?1, ?2, ?3)");
        s.Bind(1, playerId).Bind(2, static_cast<int64_t>(i)).Bind(3, interests[i]);
        s.Step();
    }
}

void Store::AddSolution(const SolutionRow& r) {
    std::lock_guard lock(mutex_);
    Stmt s(db_,
           "INSERT INTO solutions (player_id, question_id, subtopic_id, topic_id, subject, grade, answer, "
           "answer_time, attempts, created_at, week) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    s.Bind(1, r.playerId).Bind(2, r.questionId).Bind(3, r.subtopicId).Bind(4, r.topicId).Bind(5, r.subject);
    s.Bind(6, r.grade).Bind(7, r.answer).Bind(8, r.answerTime).Bind(9, r.attempts).Bind(10, r.createdAt);
    // Stored with the row so that SolutionTallies can group by week as by any other column.
    s.Bind(11, IsoWeek(r.createdAt));
    s.Step();
}

// Counts a player's answers per group. `right` is the sum of `answer`, so it counts correct
// answers as long as these are stored as 1 and wrong ones as 0: the answers 1, 0, 1 give an amount
// of 3 and 2 right.
std::vector<SolutionTally> Store::SolutionTallies(int64_t playerId, SolutionGroup by) {
    const char* column = "subject";
    bool text = true;
    switch (by) {
        case SolutionGroup::Subject: column = "subject"; break;
        case SolutionGroup::LowerSubject: column = "lower(subject)"; break;
        case SolutionGroup::Subtopic: column = "subtopic_id"; break;
        case SolutionGroup::Week: column = "week", text = false; break;
        case SolutionGroup::Grade: column = "grade", text = false; break;
    }
    // A column name cannot be bound as a parameter, so it is pasted in; it comes from the fixed
    // names above. MIN(id) lists the groups in the order in which the player first answered in
    // them.
    const std::string sql = std::string("SELECT ") + column + ", COUNT(*), SUM(answer) FROM solutions " +
                            "WHERE player_id = ?1 GROUP BY " + column + " ORDER BY MIN(id)";
    Reader r(*this);
    Stmt s(r.db, sql.c_str());
    s.Bind(1, playerId);
    std::vector<SolutionTally> out;
    while (s.Step()) {
        SolutionTally t;
        // Week and grade fill `number`, the text groups fill `key`; the other field keeps its
        // default.
        if (text) t.key = s.Text(0);
        else t.number = s.Int(0);
        t.amount = static_cast<int>(s.Int(1));
        t.right = static_cast<int>(s.Int(2));
        out.push_back(std::move(t));
    }
    return out;
}

int Store::CountSolutions(int64_t playerId, const std::string& subtopicId) {
    Reader r(*this);
    Stmt s(r.db, "SELECT COUNT(*) FROM solutions WHERE player_id = ?1 AND subtopic_id = ?2");
    s.Bind(1, playerId).Bind(2, subtopicId);
    s.Step();
    return static_cast<int>(s.Int(0));
}

void Store::AddPreschool(const PreschoolRow& r) {
    std::lock_guard lock(mutex_);
    Stmt s(db_,
           "INSERT INTO preschool_solutions (player_id, subject, sub_subject, character, language, created_at) "
           "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    s.Bind(1, r.playerId).Bind(2, r.subject).Bind(3, r.subSubject).Bind(4, r.character).Bind(5, r.language);
    s.Bind(6, r.createdAt);
    s.Step();
}

// Returns the rows oldest first. The positions read below follow the SELECT list, so the two must
// change together.
std::vector<PreschoolRow> Store::PreschoolOf(int64_t playerId) {
    Reader r(*this);
    std::vector<PreschoolRow> out;
    Stmt s(r.db,
           "SELECT player_id, subject, sub_subject, character, language, created_at FROM preschool_solutions "
           "WHERE player_id = ?1 ORDER BY id");
    s.Bind(1, playerId);
    while (s.Step()) {
        PreschoolRow row;
        row.playerId = s.Int(0);
        row.subject = s.Text(1);
        row.subSubject = s.Text(2);
        row.character = s.Text(3);
        row.language = s.Text(4);
        row.createdAt = s.Int(5);
        out.push_back(std::move(row));
    }
    return out;
}

// Each call adds a row, as the table has no key; repeated reports of the same video are kept side
// by side and not merged.
void Store::AddVideoConsumed(int64_t userId, int64_t playerId, int videoId, int screenTime, int64_t at) {
    std::lock_guard lock(mutex_);
    Stmt s(db_,
           "INSERT INTO video_consumption (user_id, player_id, video_id, screen_time, created_at) "
           "VALUES (?1, ?2, ?3, ?4, ?5)");
    s.Bind(1, userId).Bind(2, playerId).Bind(3, videoId).Bind(4, screenTime).Bind(5, at);
    s.Step();
}

}  // namespace backend
