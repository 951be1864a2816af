#include "engine/core/PlayerPrefs.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <variant>

namespace engine {

namespace {

using PrefValue = std::variant<int, float, std::string>;

// The store behind PlayerPrefs for one runtime: an in-memory copy of the table plus the SQLite file.
class PrefsStore : public RuntimeService {
public:
    PrefsStore() { Open(); }
    ~PrefsStore() override {
        if (db_) sqlite3_close(db_);
    }

    const PrefValue* Find(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

    void Set(const std::string& key, PrefValue v) {
        // The copy mirrors the file: writing the same value again would only cost a durable commit.
        if (auto it = values_.find(key); it != values_.end() && it->second == v) return;
        values_[key] = v;
        if (!db_) return;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)", -1, &st, nullptr) !=
            SQLITE_OK) {
            Fail("write");
            return;
        }
        sqlite3_bind_text(st, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, int(v.index()));
        if (auto* i = std::get_if<int>(&v)) sqlite3_bind_int(st, 3, *i);
        if (auto* f = std::get_if<float>(&v)) sqlite3_bind_double(st, 3, *f);
        if (auto* s = std::get_if<std::string>(&v)) sqlite3_bind_text(st, 3, s->c_str(), int(s->size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) Fail("write");
        sqlite3_finalize(st);
    }

    void Delete(const std::string& key) {
        values_.erase(key);
        Exec("DELETE FROM prefs WHERE key = ?", &key);
    }

    void DeleteAll() {
        values_.clear();
        Exec("DELETE FROM prefs", nullptr);
    }

private:
    void Fail(const char* what) {
        std::string msg = db_ ? sqlite3_errmsg(db_) : "cannot open";
        if (!reported_) {
            Debug::LogError("PlayerPrefs: the store " + path_ + " cannot " + what + " (" + msg +
                            "); preferences are kept in memory only");
            reported_ = true;
        }
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
    }

    void Exec(const char* sql, const std::string* key) {
        if (!db_) return;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
            Fail("write");
            return;
        }
        if (key) sqlite3_bind_text(st, 1, key->c_str(), int(key->size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) Fail("write");
        sqlite3_finalize(st);
    }

    void Open() {
        std::string dir = Runtime::Current().Settings().persistentDataPath;
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        path_ = dir + "/prefs.sqlite";
        int code = OpenAndRead();
        if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT) return;
        // A damaged store would lose every later write too: it is kept aside for a look and a fresh one starts.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "damaged";
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        values_.clear();
        const std::string aside = MoveAside();
        if (aside.empty()) {
            Fail("be read");
            return;
        }
        Debug::LogWarning("PlayerPrefs: the store " + path_ + " is damaged (" + why + "); kept as " + aside +
                          ", a fresh one starts");
        if (int again = OpenAndRead(); again == SQLITE_NOTADB || again == SQLITE_CORRUPT) Fail("be read");
    }

    // Opens the file and reads the table into the copy; the SQLite result code of the first failure (the store
    // is then closed, preferences stay in memory), else SQLITE_OK.
    int OpenAndRead() {
        // Create the file with owner-only permissions before SQLite opens it.
        int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::fchmod(fd, 0600);
            ::close(fd);
        }
        if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            return Failed("be opened");
        }
        sqlite3_busy_timeout(db_, 2000);
        char* err = nullptr;
        if (sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER, value)", nullptr, nullptr,
                         &err) != SQLITE_OK) {
            sqlite3_free(err);
            return Failed("be read");
        }
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
            return Failed("be read");
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), size_t(sqlite3_column_bytes(st, 0)));
            int kind = sqlite3_column_int(st, 1);
            if (kind == 0) values_[key] = sqlite3_column_int(st, 2);
            if (kind == 1) values_[key] = float(sqlite3_column_double(st, 2));
            if (kind == 2) {
                const unsigned char* t = sqlite3_column_text(st, 2);
                values_[key] = std::string(t ? reinterpret_cast<const char*>(t) : "", size_t(sqlite3_column_bytes(st, 2)));
            }
        }
        const int finished = sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return Failed("be read", finished != SQLITE_OK ? finished : rc);
        return SQLITE_OK;
    }

    // The primary result code of the store's last failure (or `code`), after Fail has reported it; damage is
    // left to Open, which reports it itself.
    int Failed(const char* what, int code = SQLITE_OK) {
        if (code == SQLITE_OK) code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
        code &= 0xff;
        if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT) Fail(what);
        return code;
    }

    // Renames the store (and any journal beside it) to "prefs.sqlite.corrupt-<UTC time>"; "" when it cannot.
    std::string MoveAside() {
        std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
        std::string aside = path_ + ".corrupt-" + stamp;
        std::error_code ec;
        for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = path_ + ".corrupt-" + stamp + "-" + std::to_string(n);
        std::filesystem::rename(path_, aside, ec);
        if (ec) return "";
        // A journal left beside the damaged file must not be played back into the fresh one.
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            if (std::filesystem::exists(path_ + suffix, ec)) std::filesystem::rename(path_ + suffix, aside + suffix, ec);
        return aside;
    }

    sqlite3* db_ = nullptr;
    std::string path_;
    bool reported_ = false;
    std::map<std::string, PrefValue> values_;
};

PrefsStore& Store() { return Runtime::Current().Service<PrefsStore>(); }

template <class T>
T Get(const std::string& key, T def) {
    const PrefValue* v = Store().Find(key);
    if (!v) return def;
    if (auto* t = std::get_if<T>(v)) return *t;
    return def;
}
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Store().Set(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int def) { return Get<int>(key, def); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float def) { return Get<float>(key, def); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) { return Get<std::string>(key, def); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().Find(key) != nullptr; }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() {}

}  // namespace engine
