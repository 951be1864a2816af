#include "backend/Server.h"

#include "backend/Body.h"
#include "backend/Content.h"
#include "backend/EmailAddress.h"
#include "backend/GuardedServer.h"
#include "backend/Media.h"
#include "backend/OlderActions.h"
#include "backend/Packages.h"
#include "backend/ReadFile.h"
#include "backend/TracingPage.h"
#include "backend/Secrets.h"
#include "backend/Store.h"
#include "backend/Throttle.h"
#include "backend/Utf8.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <fstream>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace backend {

using nlohmann::json;

namespace {

// The empty entry serves a route under its bare path. Wire tells the two apart by testing the
// first character, which is the terminating zero for the empty one.
const char* kPrefixes[] = {"/apis", ""};
// A registration of an address that has an account: told as the other account routes tell their answers,
// without saying that the address is known.
const char* const kAddressTaken = "If the address is registered already, please sign in";
// Counted in lines, not bytes: Log drops the oldest line once a new one takes the list past this.
constexpr size_t kServerLogCap = 10000;
constexpr size_t kMaxStoredTextBytes = 128;  // ids and subject names kept with an answer

// Used to compare header and subject names. The lambda takes unsigned char because std::tolower is
// undefined for the negative values a plain char can hold.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// UTC whatever the machine's time zone, as the closing Z says: 0 gives 1970-01-01T00:00:00Z.
// gmtime_r writes into the local `tm`, so requests on different threads do not share a buffer.
std::string IsoDate(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

constexpr size_t kLogFieldBytes = 256;    // of one outside text in a log line
constexpr size_t kLogLineBytes = 4096;    // of a whole line, escaped

// Outside text in a log line stays on its line: control bytes (a line break, a terminal escape) are written
// as \xNN, the C1 controls and the Unicode line and paragraph separators (which some readers take for line
// breaks) as \uNNNN, bytes that are not UTF-8 as \xNN, and a backslash as \\, so no one can forge a line.
std::string EscapeForLog(const std::string& line) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(std::min(line.size(), kLogLineBytes));
    for (size_t pos = 0, length = 0; pos < line.size() && out.size() < kLogLineBytes; pos += length) {
        const int32_t cp = NextCodePoint(line, pos, length);
        const unsigned char c = static_cast<unsigned char>(line[pos]);
        // Doubling the backslash keeps the escapes unambiguous: the four typed characters \x0a
        // come out as \\x0a, while a real line break comes out as \x0a.
        if (c == '\\') {
            out += "\\\\";
        } else if (cp < 0 || c < 0x20 || c == 0x7F) {
            out += "\\x";
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 15]);
        } else if ((cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) {
            out += "\\u";
            // Four hex digits, from the highest down: 0x2028 gives 2, 0, 2, 8. The code points
            // that reach this branch are all below 0x10000, so four digits hold them.
            for (int shift = 12; shift >= 0; shift -= 4) out.push_back(digits[(cp >> shift) & 15]);
        } else {
            out.append(line, pos, length);
        }
    }
    // The dots mean that the cap was reached. A line whose escaped form just fills it gets them as
    // well, even though nothing was cut.
    if (out.size() >= kLogLineBytes) out += "...";
    return out;
}

// One outside text for a log line, cut (at a character's start) to kLogFieldBytes, with the length it had.
std::string LogField(const std::string& text) {
    if (text.size() <= kLogFieldBytes) return text;
    // A byte of the form 10xxxxxx continues a character, so the cut moves back to the byte that
    // starts one. With a two-byte character at 255 and 256 the cut goes from 256 to 255 and leaves
    // the character out whole. text[cut] is in range because the text is longer than the limit
    // here.
    size_t cut = kLogFieldBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...(" + std::to_string(text.size()) + " bytes)";
}

// The query of a target as key -> value, each value the text after the key's first "=", percent-decoded;
// the first of a repeated key counts.
std::multimap<std::string, std::string> ParseQuery(const std::string& target) {
    std::multimap<std::string, std::string> out;
    const size_t q = target.find('?');
    if (q == std::string::npos) return out;
    const std::string query = target.substr(q + 1);
    size_t begin = 0;
    // Ends because `begin` becomes one more than the size after the last pair. "a=1&&b=2" yields
    // "a=1", an empty pair, which is skipped, and "b=2".
    while (begin <= query.size()) {
        size_t end = query.find('&', begin);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(begin, end - begin);
        if (!pair.empty()) {
            // The pair is split before it is decoded, so an encoded %3D or %26 stays part of its
            // key or value. A key without "=" is kept with an empty value, which lets HasQuery see
            // it. The `true` arguments turn "+" into a space.
            const size_t eq = pair.find('=');
            std::string key = pair.substr(0, eq);
            std::string value = eq == std::string::npos ? "" : pair.substr(eq + 1);
            out.emplace(httplib::detail::decode_url(key, true), httplib::detail::decode_url(value, true));
        }
        begin = end + 1;
    }
    return out;
}

// The search goes on behind the inserted text, so a `to` that contains `from` does not loop
// forever. `from` must not be empty, since empty text is found at every position.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

}  // namespace

// Names are compared without regard to case, as HTTP treats them, and the first match wins. An
// absent header and an empty one both answer empty text; HasHeader tells them apart.
std::string LoggedRequest::Header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (Lower(k) == Lower(name)) return v;
    return "";
}

bool LoggedRequest::HasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return Lower(h.first) == Lower(name); });
}

// Credentials that go out in the response headers of the account routes.
struct Issued {
    // Serve sends a header only for the members that are not empty, so a handler that sets
    // `access` alone sends just that one.
    std::string access, refresh, passkey;
};

// One request on its way through a handler.
struct Call {
    explicit Call(const httplib::Request& r) : req(r), query(ParseQuery(r.target)) {}
    // Held by reference, so a Call must not outlive its request; Serve keeps it as a local for the
    // length of one answer.
    const httplib::Request& req;
    std::multimap<std::string, std::string> query;
    // Set by Serve on Access and Refresh routes. It stays 0 on None and Legacy routes, whose
    // handlers must find the account from the body or a token themselves.
    int64_t userId = 0;
    std::string accessToken;
    std::string family;  // of the refresh token that authorised the call
    Issued out;
    std::optional<Body> parsed;
    std::optional<RawAnswer> raw;  // bytes to answer in place of the handler's JSON

    // Parsed on first use and kept, so a route that does not ask for a body never parses one.
    // Whatever Body::Parse throws is raised inside the handler, where Serve's catch blocks turn it
    // into an answer.
    const Body& body() {
        if (!parsed) parsed = Body::Parse(req.body);
        return *parsed;
    }
    bool HasQuery(const std::string& key) const { return query.count(key) > 0; }
    // A query value, decoded; empty when absent.
    std::string Query(const std::string& key) const {
        auto it = query.find(key);
        return it == query.end() ? "" : it->second;
    }
    // "l" wins over "language" when both are given. Presence decides, not content, so an empty "l"
    // still hides the other key.
    std::string Language() const {
        for (const char* key : {"l", "language"})
            if (HasQuery(key)) return Query(key);
        return "";
    }
};

// A text of the body kept with an answer: bounded, so one account's answers cannot fill the store.
std::string StoredText(const Body& b, const std::string& key, const std::string& fallback = "") {
    // Text of exactly 128 bytes passes. Longer text is refused and not shortened, so no cut-off id
    // ends up in the store. The limit counts bytes, so letters outside ASCII use it up faster.
    std::string value = b.OptText(key, fallback);
    if (value.size() > kMaxStoredTextBytes)
        throw HttpError(400, "Key '" + key + "' must be at most " + std::to_string(kMaxStoredTextBytes) + " bytes");
    return value;
}

// The "playerId" query value as a positive id; 400 when absent or not plain decimal digits.
int64_t QueryPlayerId(const Call& c) {
    const std::string id = c.Query("playerId");
    int64_t playerId = 0;
    // from_chars takes a leading minus sign and stops quietly at the first character it cannot
    // use, hence the separate tests. "12a" fails on the digits, "99999999999999999999" on the
    // range error and "0" on the sign.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), playerId);
    const bool digits = !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char ch) { return std::isdigit(ch); });
    if (!digits || error != std::errc() || end != id.data() + id.size() || playerId <= 0)
        throw HttpError(400, "Query 'playerId' must be a player id");
    return playerId;
}

// What Serve checks before the handler runs. None: nothing. Access: a live access token in
// Authorization. Refresh: a live refresh token in refresh_token. Legacy: the configured pair in
// Account and Authorization, which names no user.
enum class Auth { None, Access, Refresh, Legacy };

struct Route {
    std::string method;
    std::string path;
    Auth auth;
    std::function<json(Call&)> handler;
};

// Test settings that ApplyKnobs looks up for each request. The map and set keys are request paths
// without their query, or "*" for every path; `refuseRefresh` is read by Serve instead.
struct Knobs {
    bool refuseRefresh = false;
    std::map<std::string, std::pair<int, std::string>> forced;
    std::map<std::string, std::chrono::milliseconds> delays;
    std::set<std::string> closes;
};

// Members are initialised in the order they are declared, not the order of the constructor's list.
// `options` has to stay first, because `content`, `http`, `throttle` and `dummyHash` are built
// from it. `older` stands after `store` and `content`, whose raw pointers it holds, so it is
// destroyed before them.
struct Server::Impl {
    ServerOptions options;
    std::unique_ptr<Store> store;
    Content content;
    GuardedServer http;
    Throttle throttle;
    std::string dummyHash;  // checked in place of a missing password, so an unknown address costs the same
    std::thread thread;
    int port = -1;

    mutable std::mutex mutex;  // guards knobs, logs and `stopping`
    std::condition_variable wake;
    bool stopping = false;
    Knobs knobs;
    std::vector<LoggedRequest> requests;
    std::deque<std::string> serverLog;
    // Wire hands each HTTP handler a reference to an element of this vector. Nothing may be added
    // once it has run: a reallocation would leave those references dangling.
    std::vector<Route> routes;
    // Full paths, prefix included, filled by Wire. The catch-all handler reads it to tell a wrong
    // method (405) from an unknown path (404).
    std::set<std::string> knownPaths;
    std::unique_ptr<OlderActions> older;
    // Stays an empty array unless ReadClassroom finds a list of courses, so CoursesOf has an array
    // to return either way.
    nlohmann::json classroom = nlohmann::json::array();

    explicit Impl(ServerOptions o)
        : options(std::move(o)),
          content(options.seedDir),
          http(Limits(options)),
          throttle(options.attemptLimits),
          dummyHash(Secrets::HashPassword(Secrets::RandomHex(16), options.passwordIterations)) {
        // Without a data folder SQLite keeps the database in memory, and accounts, tokens and
        // answers are gone when the store closes.
        std::string file = ":memory:";
        if (!options.dataDir.empty()) {
            std::error_code error;
            std::filesystem::create_directories(options.dataDir, error);
            // A folder that exists already is no error to create_directories. The second test
            // catches a path that is something else without an error being reported; there is no
            // system message then, so the text says "not a folder".
            if (error || !std::filesystem::is_directory(options.dataDir))
                throw StoreError("cannot use the data folder " + options.dataDir + ": " +
                                 (error ? error.message() : std::string("not a folder")));
            file = (std::filesystem::path(options.dataDir) / "backend.sqlite").string();
        }
        store = std::make_unique<Store>(file);
        // The lambdas capture `this`, so the older actions live no longer than this Impl. Through
        // them those actions share the typed routes' throttle, clock, hash cost and token lookup,
        // and a wrong guess on one road counts on the other.
        older = std::make_unique<OlderActions>(OlderActionContext{
            store.get(), &content, [this] { return Now(); }, [this](const std::string& line) { Log(line); },
            [this](const std::string& account, const std::function<bool()>& check) { return Guess(account, check); },
            [this](const std::optional<UserRow>& u, const std::string& secret) { return CredentialMatches(u, secret); },
            [this](const std::string& password) { return Secrets::HashPassword(password, options.passwordIterations); },
            [this](const std::string& token) { return store->TokenOwner(Secrets::Sha256Hex(token), "access", Now()); },
            [this](int64_t userId) { return CoursesOf(userId); }});
        // The order counts: seeding needs the store opened above, and Wire can only register what
        // DefineRoutes has put in the table.
        SeedLocalAccount();
        ReadClassroom();
        DefineRoutes();
        Wire();
    }

    // The body cap is an option of its own and replaces any maxBodyBytes set in the connection
    // limits. Static, since it runs while the members are still being initialised.
    static ConnectionLimits Limits(const ServerOptions& o) {
        ConnectionLimits limits = o.connectionLimits;
        limits.maxBodyBytes = o.maxBodyBytes;
        return limits;
    }

    // The app's own account with its players, so a new install can log in without a network.
    void SeedLocalAccount() {
        // Both the address and the password must be configured. An account that is already in the
        // store is left as it is, so a later change of the seed or of the configured password does
        // not touch it.
        if (options.localAccountEmail.empty() || options.localAccountPassword.empty()) return;
        if (store->FindUserByEmail(options.localAccountEmail)) return;
        std::ifstream in(std::filesystem::path(options.seedDir) / "local_account.json");
        // With exceptions turned off, a missing or malformed file parses to a discarded value.
        // Here that is an error and ends the server's construction, while ReadClassroom takes the
        // same case as "no courses".
        const nlohmann::json seed = nlohmann::json::parse(in, nullptr, false);
        if (seed.is_discarded() || !seed.is_object()) throw std::runtime_error("local_account.json is missing or malformed");
        const nlohmann::json user = seed.value("user", nlohmann::json::object());
        // One player under "player", or several under "players".
        nlohmann::json players = seed.value("players", nlohmann::json::array());
        // An empty list falls back to the single player, and a missing single player to an empty
        // object. The account therefore gets at least one player, if need be made from the
        // defaults below.
        if (players.empty()) players.push_back(seed.value("player", nlohmann::json::object()));
        UserRow u;
        u.email = options.localAccountEmail;
        u.passwordHash = Secrets::HashPassword(options.localAccountPassword, options.passwordIterations);
        u.language = user.value("language", "en_us");
        u.locale = user.value("locale", "en-us");
        u.game = user.value("game", "");
        u.termsConfirmed = 1;
        u.createDate = IsoDate(Now());
        // The id the store gives is needed at once: each player row below is tied to the account
        // by it.
        u.id = store->CreateUser(u);
        for (const nlohmann::json& player : players) {
            PlayerRow p;
            p.userId = u.id;
            p.nickname = player.value("nickname", "Player");
            p.gender = player.value("gender", "unknown");
            p.grade = player.value("grade", 1);
            p.subject = player.value("subject", "math");
            p.avatarName = player.value("avatar_name", "");
            p.avatarIndex = player.value("avatar_index", 0);
            p.level = 1;
            // A player without a language of its own takes the account's.
            p.language = player.value("language", u.language);
            p.questionPerSession = 3;
            p.createdDate = u.createDate;
            store->CreatePlayer(p);
        }
        Log("local account made: user " + std::to_string(u.id));
    }

    // Read at every start, not just when the account is made, because the courses are not kept in
    // the store. A discarded parse result is not an object, so a missing file ends at that test
    // and leaves the list empty.
    void ReadClassroom() {
        if (options.localAccountEmail.empty()) return;
        std::ifstream in(std::filesystem::path(options.seedDir) / "local_account.json");
        const nlohmann::json seed = nlohmann::json::parse(in, nullptr, false);
        if (!seed.is_object()) return;
        const auto room = seed.find("classroom");
        if (room == seed.end() || !room->is_object()) return;
        const auto courses = room->find("courses");
        if (courses != room->end() && courses->is_array()) classroom = *courses;
    }

    // The local account teaches the seed's "classroom" courses; nobody else teaches any.
    nlohmann::json CoursesOf(int64_t userId) {
        // Both addresses go through KeyOrText, so they are compared in one and the same form. An
        // unknown user gets an empty array and not an error. With no local address configured the
        // list itself is empty, as ReadClassroom returned early.
        const auto user = store->FindUserById(userId);
        if (!user || !classroom.is_array() ||
            EmailAddress::KeyOrText(user->email) != EmailAddress::KeyOrText(options.localAccountEmail))
            return nlohmann::json::array();
        return classroom;
    }

    // Whole Unix seconds. Token lifetimes, code waits, the throttle and stored dates all read the
    // time here, so a clock given in the options moves them together.
    int64_t Now() const {
        if (options.clock) return options.clock();
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    // Escaping is done once, here, so callers pass their text raw. The lock covers the list alone
    // and the sink runs outside it: a sink may call ServerLog without a deadlock, but has to cope
    // with calls from several threads at once.
    void Log(const std::string& raw) {
        const std::string line = EscapeForLog(raw);
        {
            std::lock_guard lock(mutex);
            serverLog.push_back(line);
            if (serverLog.size() > kServerLogCap) serverLog.pop_front();
        }
        if (options.logSink)
            options.logSink(line);
        else
            std::cerr << "local-backend | " << line << std::endl;
    }

    // Meaningful only after Start has set the port; before that the text ends in ":-1".
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port); }

    // ---- tokens ----------------------------------------------------------------------------
    // A fresh access and refresh pair and pass key for `user`, not stored yet. `family` ties the pair to the
    // sign-in it descends from; empty starts a new family (a sign-in).
    TokenGrant Grant(const UserRow& user, Issued& t, std::string family = "") const {
        // The clear tokens leave through `t` and only their hashes go into the grant, so a lost
        // token can be replaced but not read back. Access and refresh tokens are 64 hex
        // characters, the pass key 32. Both expiry times count from one reading of the clock,
        // taken below.
        if (family.empty()) family = Secrets::RandomHex(16);
        t.access = Secrets::RandomHex(32);
        t.refresh = Secrets::RandomHex(32);
        t.passkey = Secrets::RandomHex(16);
        const int64_t now = Now();
        TokenGrant g;
        g.userId = user.id;
        g.family = family;
        g.accessHash = Secrets::Sha256Hex(t.access);
        g.refreshHash = Secrets::Sha256Hex(t.refresh);
        g.passkeyHash = Secrets::Sha256Hex(t.passkey);
        g.accessExpiresAt = now + options.accessTokenSeconds;
        g.refreshExpiresAt = now + options.refreshTokenSeconds;
        return g;
    }

    // Stores a grant and hands its tokens out; none when a condition of the grant no longer held.
    std::optional<Issued> Issue(UserRow& user, const std::function<void(TokenGrant&)>& conditions = {},
                                const std::string& family = "") {
        Issued t;
        TokenGrant g = Grant(user, t, family);
        // Conditions are written into the grant before it goes to the store, so that IssueTokens
        // can test them and store the tokens in one call. When it refuses, `t` is dropped and no
        // token goes out. On success the caller's row takes over the new pass key hash.
        if (conditions) conditions(g);
        if (!store->IssueTokens(g, Now())) return std::nullopt;
        user.passkeyHash = g.passkeyHash;
        return t;
    }

    UserRow CurrentUser(const Call& c) {
        auto user = store->FindUserById(c.userId);
        // A live token whose user row is gone answers like a dead one.
        if (!user) throw HttpError(401, "Access token expired or invalid");
        return *user;
    }

    // A refresh token that is known but no longer live was spent, revoked or expired: someone replays
    // it, so the sign-in it came from may be stolen and all of that sign-in's tokens end now.
    void RevokeReplayed(const std::string& refreshHash) {
        // A hash the store does not know does nothing, so a made-up token ends no session. Call it
        // only after the token has failed as live: it does not test that itself and would end a
        // working session.
        if (auto family = store->TokenFamily(refreshHash, "refresh")) {
            store->RevokeFamily(*family);
            Log("a spent refresh token was presented again; its session is revoked");
        }
    }

    // Another account's player gets the same 404 as one that does not exist, so the answer does
    // not tell which ids are in use. Handlers of the typed road load a player through here before
    // they read or change it.
    PlayerRow OwnPlayer(const Call& c, int64_t playerId) {
        auto p = store->PlayerOf(c.userId, playerId);
        if (!p) throw HttpError(404, "Player not found");
        return *p;
    }

    // Which secret matched matters after the check: it decides which hash must still be the same
    // when the tokens are stored.
    enum class Secret { None, Password, Passkey };
    // Which secret of `user` `secret` is: the password or the pass key issued last. One cost whether or not the
    // account exists and has a password: a missing one is checked against a stand-in hash.
    Secret WhichSecret(const std::optional<UserRow>& user, const std::string& secret) {
        const bool hasPassword = user && !user->passwordHash.empty();
        const bool password = Secrets::VerifyPassword(secret, hasPassword ? user->passwordHash : dummyHash);
        const bool passkey = user && !user->passkeyHash.empty() &&
                             Secrets::Equal(Secrets::Sha256Hex(secret), user->passkeyHash);
        if (secret.empty() || !user) return Secret::None;
        if (hasPassword && password) return Secret::Password;
        return passkey ? Secret::Passkey : Secret::None;
    }
    bool CredentialMatches(const std::optional<UserRow>& user, const std::string& secret) {
        return WhichSecret(user, secret) != Secret::None;
    }
    // A sign-in grant is made only while the secret it was checked against is still the account's.
    static std::function<void(TokenGrant&)> WhileStill(const UserRow& user, Secret which) {
        // The lambda holds its own copy of the row, so the condition names the hash that was
        // checked. If another sign-in replaces the pass key in between, the hash no longer agrees
        // and Issue answers nullopt. Secret::None sets no condition.
        return [user, which](TokenGrant& g) {
            if (which == Secret::Password) g.whilePasswordHash = user.passwordHash;
            if (which == Secret::Passkey) g.whilePasskeyHash = user.passkeyHash;
        };
    }

    // The key a one-time code of `address` is kept and throttled under, and the code's digest: keyed with
    // the store's secret, so a copy of the store does not give the code away.
    std::string CodeDigest(const std::string& key, const std::string& code) const {
        // The line breaks keep the parts apart: run together, key "a1" with code "23" and key "a"
        // with code "123" would give the same text and so the same digest.
        return Secrets::HmacSha256Hex(store->Key(), "otp\n" + key + "\n" + code);
    }

    // Runs a guess at an account's secret under the throttle; `check` answers whether it was right. While
    // the account waits, or the global rate of wrong guesses is spent, the guess is not even checked.
    bool Guess(const std::string& account, const std::function<bool()>& check) {
        // Each Begin that succeeds is closed by one End, also when `check` throws; that counts as
        // a wrong guess and the exception goes on to the caller. The account is throttled under
        // the same form of the address that the one-time codes are kept under.
        const std::string key = EmailAddress::KeyOrText(account);
        if (!throttle.Begin(key, Now())) throw HttpError(400, "Too many attempts; please try again later");
        bool right = false;
        try {
            right = check();
        } catch (...) {
            throttle.End(key, false, Now());
            throw;
        }
        throttle.End(key, right, Now());
        return right;
    }

    // ---- records ---------------------------------------------------------------------------
    static json UserJson(const UserRow& u) {
        // The row's password and pass key hashes are not among the fields. IdLimit, IdType,
        // ChurnCollectionId, IsEmailUnsubscribed and EmailAccessCode are constants here and say
        // nothing about the user.
        return json{{"Id", u.id},
                    {"Email", u.email},
                    {"IdLimit", 0},
                    {"IdType", 0},
                    {"Language", u.language},
                    {"EmailVerification", u.emailVerification},
                    {"TermsConfirmed", u.termsConfirmed},
                    {"OnBoardingCollectionId", u.onboardingCollectionId},
                    {"ChurnCollectionId", ""},
                    {"SDKVersion", u.sdkVersion},
                    {"CreateDate", u.createDate},
                    {"Locale", u.locale},
                    {"IsEmailUnsubscribed", false},
                    {"EmailAccessCode", ""}};
    }

    // The row's interests, chosen subtopic and device fields are left out; the interest route adds
    // its list to the result itself.
    static json PlayerJson(const PlayerRow& p) {
        return json{{"Id", p.id},
                    {"Nickname", p.nickname},
                    {"IdUser", p.userId},
                    {"Gender", p.gender},
                    {"Grade", p.grade},
                    {"Subject", p.subject},
                    {"AvatarName", p.avatarName},
                    {"AvatarIndex", p.avatarIndex},
                    {"Level", p.level},
                    {"QuestionPerSession", p.questionPerSession},
                    {"CreatedDate", p.createdDate},
                    {"Language", p.language}};
    }

    // Serves errors on the typed road too, so a client has to tell success from failure by the
    // status and not by the shape of the body.
    static json Ok(const std::string& message) { return json{{"Message", message}}; }

    // The questions of a subtopic the server hands out, in bank order.
    std::vector<const json*> Bank(const SubtopicRef& ref) const {
        // Holds pointers into the content's own document, so the result is good only as long as
        // `content` keeps it. The order is preserved, which the question route needs to resume by
        // index.
        std::vector<const json*> out;
        for (const auto& q : ref.subtopic->at("questions"))
            if (options.testOnlyQuestions || !q.value("TestOnly", false)) out.push_back(&q);
        return out;
    }

    // A saved subtopic that the seed no longer holds is passed over like a missing one, and the
    // player starts at the first subtopic of the subject. Nothing is written back to the store.
    SubtopicRef CurrentSubtopic(const PlayerRow& p) {
        if (!p.subtopicId.empty())
            if (auto ref = content.FindSubtopic(p.subtopicId)) return *ref;
        auto list = content.Progression(p.subject);
        if (list.empty()) throw HttpError(404, "No subtopics for this subject");
        return list.front();
    }

    // ---- routes ----------------------------------------------------------------------------
    void Add(const std::string& method, const std::string& path, Auth auth, std::function<json(Call&)> handler) {
        routes.push_back({method, path, auth, std::move(handler)});
    }

    void DefineRoutes();
    void DefineAccountRoutes();
    void DefinePlayerRoutes();
    void DefineContentRoutes();
    void DefineQuestionRoutes();
    void DefineLegacyRoutes();
    void Wire();
    void Serve(const Route& route, const httplib::Request& req, httplib::Response& res);
    bool ApplyKnobs(const httplib::Request& req, httplib::Response& res);
    void Record(const httplib::Request& req);
    void Answer(httplib::Response& res, int status, const json& body);
};

// ---- account routes -----------------------------------------------------------------------
void Server::Impl::DefineAccountRoutes() {
    Add("POST", "/userservice/v1/register", Auth::None, [this](Call& c) {
        const Body& b = c.body();
        std::string email = b.Text("email");
        if (!EmailAddress::LooksValid(email)) throw HttpError(400, "Invalid e-mail address");
        // Settles the usual case early. Two requests can both get past this test, so the catch
        // around CreateUser has the last word.
        if (store->FindUserByEmail(email)) throw HttpError(400, kAddressTaken);
        UserRow u;
        u.email = email;
        u.language = b.OptText("language");
        u.locale = b.OptText("locale");
        u.game = b.OptText("game");
        u.sdkVersion = b.OptText("sdk_version");
        u.termsConfirmed = b.OptInt("terms_confirmed", 0);
        u.onboardingCollectionId = b.OptText("onboarding_collection_id");
        u.createDate = IsoDate(Now());
        try {
            u.id = store->CreateUser(u);
        } catch (const std::runtime_error&) {
            throw HttpError(400, kAddressTaken);  // lost a race with a twin request
        }
        // This grant carries no conditions that could fail, so a refusal is the server's own
        // failure: a runtime_error, answered as 500, and not an HttpError.
        auto issued = Issue(u);
        if (!issued) throw std::runtime_error("tokens of a new account were not stored");
        c.out = *issued;
        Log("registered user " + std::to_string(u.id));
        return UserJson(u);
    });

    Add("POST", "/userservice/v1/login", Auth::None, [this](Call& c) {
        const Body& b = c.body();
        std::string email = b.Text("email");
        std::string password = b.Text("password");
        auto user = store->FindUserByEmail(email);
        Secret which = Secret::None;
        // The lookup result goes in even when it is empty, so an unknown address uses up a guess
        // and a hash check too. WhichSecret answers None without a user, so `right` implies one
        // and *user below may be dereferenced. A throttled sign-in throws out of Guess and goes no
        // further.
        const bool right = Guess(email, [&] {
            which = WhichSecret(user, password);
            return which != Secret::None;
        });
        // A password changed since the check leaves it wrong.
        std::optional<Issued> issued = right ? Issue(*user, WhileStill(*user, which)) : std::nullopt;
        // A wrong secret and a grant the store refused get the same message; the client cannot
        // tell them apart.
        if (!issued) throw HttpError(400, "Wrong e-mail address or password");
        c.out = *issued;
        return UserJson(*user);
    });

    Add("POST", "/userservice/v1/login/generate_otp", Auth::None, [this](Call& c) {
        const Body& b = c.body();
        b.OptText("gameid");
        std::string email = b.Text("email");
        if (email.size() > 254) throw HttpError(400, "Invalid e-mail address");
        // One answer and one cost whether or not the address has an account: a code is made and stored
        // either way; only a real account's code is delivered. Within the waiting time of the last code no
        // new one is made: that one stays good, and the answer tells the seconds left.
        auto user = store->FindUserByEmail(email);
        // The stored address is preferred to the typed one, so each spelling that finds the
        // account leads to the same code. verify_otp must build its key in the same way, or no
        // code would match.
        const std::string key = EmailAddress::KeyOrText(user ? user->email : email);
        // Drawn before it is known whether it will count. When OfferOtp answers a wait above 0
        // this code is dropped and the earlier one stays valid.
        const std::string code = Secrets::RandomDigits(6);
        const int64_t now = Now();
        const int64_t wait =
            store->OfferOtp(key, CodeDigest(key, code), now, now + options.otpSeconds, options.otpRequestTimeLimit);
        // The log line is how the code is handed over. A code that was dropped because of the wait
        // is not logged, since it would not verify. The address is cut by LogField; Log escapes
        // the line.
        if (user && wait == 0) Log("one-time code for " + LogField(user->email) + ": " + code);
        json answer = Ok("A one-time code was sent");
        // A fresh code reports the full limit, otherwise the seconds still to wait: say the limit
        // is 60 and a code was made 20 seconds ago, the answer is 40.
        answer["OTPRequestTimeLimit"] = wait > 0 ? wait : options.otpRequestTimeLimit;
        return answer;
    });

    Add("POST", "/userservice/v1/login/verify_otp", Auth::None, [this](Call& c) {
        const Body& b = c.body();
        b.OptText("gameid");
        std::string email = b.Text("email");
        std::string otp = b.Text("otp");
        auto user = store->FindUserByEmail(email);
        const std::string key = EmailAddress::KeyOrText(user ? user->email : email);
        OtpCheck check = OtpCheck::Missing;
        // The result of Guess is left aside because `check` says more: it tells used-up attempts
        // from a wrong code. A right code for an address without an account still counts as a
        // wrong guess and is answered as one.
        Guess(key, [&] {
            check = store->CheckOtp(key, CodeDigest(key, otp), Now(), options.otpAttempts);
            return check == OtpCheck::Ok && user;
        });
        if (check == OtpCheck::Exhausted) throw HttpError(400, "Too many wrong codes; ask for a new one");
        if (check != OtpCheck::Ok || !user) throw HttpError(400, "Wrong or expired code");
        // The first code that verifies marks the address as confirmed; later sign-ins keep that
        // first date.
        if (user->emailVerification.empty()) {
            user->emailVerification = IsoDate(Now());
            store->UpdateUser(*user);
        }
        auto issued = Issue(*user);
        if (!issued) throw std::runtime_error("tokens of a sign-in were not stored");
        c.out = *issued;
        return UserJson(*user);
    });

    Add("GET", "/userservice/v1/refresh/token", Auth::Refresh, [this](Call& c) {
        auto user = CurrentUser(c);
        // Two refreshes racing with one token: only the first spends it; the second is a replay. The spend and
        // the new pair are one step, so a password change either revokes the new pair or makes the spend fail.
        const std::string hash = Secrets::Sha256Hex(c.req.get_header_value("refresh_token"));
        // Passing the old family on keeps the new pair in the same sign-in, so a sign-out or a
        // replay ends them all together. The hash makes the grant depend on spending exactly the
        // token that was presented.
        auto issued = Issue(user, [&](TokenGrant& g) { g.spendRefreshHash = hash; }, c.family);
        if (!issued) {
            // Serve found this token live a moment ago, so a refusal here means that another
            // request spent or revoked it in between.
            RevokeReplayed(hash);
            throw HttpError(401, "Refresh token expired or invalid");
        }
        c.out = *issued;
        return Ok("Tokens refreshed");
    });

    // Ends the session of the presented tokens: they and every token issued from the same sign-in stop
    // working. Tokens that are unknown or dead already are ignored, so a repeated sign-out answers the same.
    Add("POST", "/userservice/v1/logout", Auth::None, [this](Call& c) {
        // Either header is enough, and each token is looked up as its own kind. The route asks for
        // no authorisation, so a client whose access token has run out can still sign out. The
        // token itself is revoked even when no family is found for it.
        for (const auto& [header, kind] : {std::pair{"Authorization", "access"}, std::pair{"refresh_token", "refresh"}}) {
            const std::string token = c.req.get_header_value(header);
            if (token.empty()) continue;
            const std::string hash = Secrets::Sha256Hex(token);
            if (auto family = store->TokenFamily(hash, kind)) store->RevokeFamily(*family);
            store->RevokeToken(hash);
        }
        return Ok("Signed out");
    });

    Add("GET", "/userservice/v1/user", Auth::Access, [this](Call& c) {
        // Sends the caller's own access token back in the auth_token header; no new one is made
        // and its lifetime does not change.
        c.out.access = c.accessToken;
        return UserJson(CurrentUser(c));
    });

    Add("PUT", "/userservice/v1/user/language", Auth::Access, [this](Call& c) {
        std::string language = c.body().Text("language");
        if (language.empty()) throw HttpError(400, "Key 'language' must not be empty");
        auto user = CurrentUser(c);
        user.language = language;
        store->UpdateUser(user);
        c.out.access = c.accessToken;
        return UserJson(user);
    });

    // The check of the old secret, the new hash, the revocation of every other token and the new pair are one
    // step of the store, made only while the caller's own tokens are live and the checked secret is unchanged:
    // of changes racing each other exactly those whose old secret still held succeed, and only the last
    // one's tokens work afterwards. A change that lost the race finds its session ended (401).
    Add("PUT", "/userservice/v1/password/change", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        std::string next = b.Text("newPassword");
        std::string old = b.Text("oldPassword");
        if (next.empty()) throw HttpError(400, "Key 'newPassword' must not be empty");
        std::string refresh = c.req.get_header_value("refresh_token");
        // Serve has checked the access token only. The refresh token must be live and belong to
        // the same account, because both go into the change as the caller's own tokens.
        auto owner = store->TokenOwner(Secrets::Sha256Hex(refresh), "refresh", Now());
        if (!owner || *owner != c.userId) throw HttpError(401, "Refresh token expired or invalid");
        auto user = CurrentUser(c);
        Secret which = Secret::None;
        // Throttled under the account's own address, so wrong old passwords here add to the same
        // count as failed sign-ins. A pass key is accepted in place of the old password.
        if (!Guess(user.email, [&] {
                which = WhichSecret(user, old);
                return which != Secret::None;
            }))
            throw HttpError(400, "The old password is wrong");
        PasswordChange change;
        change.accessHash = Secrets::Sha256Hex(c.accessToken);
        change.refreshHash = Secrets::Sha256Hex(refresh);
        // The password hash is noted even when the pass key was the secret given, so a password
        // changed meanwhile stops this change too. The pass key's hash joins it only when it was
        // the one checked.
        change.checkedPasswordHash = user.passwordHash;
        if (which == Secret::Passkey) change.checkedPasskeyHash = user.passkeyHash;
        change.newPasswordHash = Secrets::HashPassword(next, options.passwordIterations);
        Issued issued;
        // No family is passed, so the new pair starts a sign-in of its own, apart from the
        // sessions this change ends.
        change.grant = Grant(user, issued);
        if (!store->ChangePassword(change, Now())) throw HttpError(401, "Access token expired or invalid");
        user.passwordHash = change.newPasswordHash;
        user.passkeyHash = change.grant.passkeyHash;
        c.out = issued;
        return UserJson(user);
    });

    Add("PUT", "/userservice/v1/password/reset", Auth::None, [this](Call& c) {
        std::string email = c.body().Text("email");
        // Same answer whether or not the address is known, so the route tells nobody who has an account.
        if (auto user = store->FindUserByEmail(email)) Log("password reset asked for user " + std::to_string(user->id));
        return Ok("If the address is registered, a reset e-mail is on its way");
    });

    Add("POST", "/userservice/v1/attribution", Auth::None, [this](Call& c) {
        const Body& b = c.body();
        b.OptText("SessionID");
        b.OptText("FlowType");
        b.OptInt("UserID", 0);
        // The flow type is outside text: LogField cuts it first, then Log escapes it. Nothing from
        // this request goes into the store.
        Log("attribution received, flow " + LogField(b.OptText("FlowType")));
        return Ok("Attribution saved");
    });
}

// ---- player routes ------------------------------------------------------------------------
void Server::Impl::DefinePlayerRoutes() {
    Add("GET", "/userservice/v1/player", Auth::Access, [this](Call& c) {
        json players = json::array();
        for (const auto& p : store->PlayersOf(c.userId)) players.push_back(PlayerJson(p));
        return json{{"players", players}};
    });

    Add("POST", "/userservice/v1/player", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        PlayerRow p;
        p.userId = c.userId;
        p.nickname = b.Text("nickname");
        if (p.nickname.empty()) throw HttpError(400, "Key 'nickname' must not be empty");
        p.gender = b.OptText("gender", "unknown");
        p.grade = b.Int("grade");
        p.subject = b.OptText("subject", "math");
        p.avatarName = b.OptText("avatar_name");
        p.avatarIndex = b.OptInt("avatar_index", 0);
        p.level = b.OptInt("level", 1);
        p.osVersion = b.OptText("os_version");
        p.language = b.OptText("language");
        p.game = b.OptText("game");
        p.deviceId = b.OptText("device_id");
        p.deviceModel = b.OptText("device_model");
        p.timeZone = b.OptText("time_zone");
        p.sdkVersion = b.OptText("sdk_version");
        // A starting value; the question frequency route below changes it.
        p.questionPerSession = 3;
        p.createdDate = IsoDate(Now());
        // A missing PlayerCount, or one of 0, means no limit. With a limit of 3 and 3 players
        // present, 3 >= 3 refuses the fourth.
        int limit = content.Get("config").value("PlayerCount", 0);
        if (limit > 0 && static_cast<int>(store->PlayersOf(c.userId).size()) >= limit)
            throw HttpError(400, "This account already has the most players allowed");
        p.id = store->CreatePlayer(p);
        return PlayerJson(p);
    });

    Add("PUT", "/userservice/v1/player", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        // The row is loaded first and then serves as the fallback for each absent key, so a body
        // with just "id" and "grade" leaves the rest as it was. The nickname is tested with Has,
        // because an absent one is fine and an empty one is not.
        auto p = OwnPlayer(c, b.Id("id"));
        if (b.Has("nickname")) {
            p.nickname = b.Text("nickname");
            if (p.nickname.empty()) throw HttpError(400, "Key 'nickname' must not be empty");
        }
        p.gender = b.OptText("gender", p.gender);
        p.grade = b.OptInt("grade", p.grade);
        p.subject = b.OptText("subject", p.subject);
        p.avatarName = b.OptText("avatar_name", p.avatarName);
        p.avatarIndex = b.OptInt("avatar_index", p.avatarIndex);
        store->UpdatePlayer(p);
        return PlayerJson(p);
    });

    Add("PUT", "/userservice/v1/player/subject", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        auto p = OwnPlayer(c, b.Id("id"));
        std::string subject = b.Text("subject");
        if (subject.empty()) throw HttpError(400, "Key 'subject' must not be empty");
        // The comparison ignores case: going from "math" to "Math" stores the new spelling and
        // keeps the place in the progression.
        if (Lower(subject) != Lower(p.subject)) p.subtopicId.clear();  // a new subject starts its own progression
        p.subject = subject;
        store->UpdatePlayer(p);
        return Ok("Subject changed");
    });

    Add("PUT", "/userservice/v1/player/subtopic", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        auto p = OwnPlayer(c, b.Id("id"));
        std::string subtopic = b.Text("subtopic_id");
        // Refused before saving, so an id in the store was known to the content when it was
        // written. CurrentSubtopic copes with one that left the seed later.
        if (!content.FindSubtopic(subtopic)) throw HttpError(400, "Unknown subtopic '" + subtopic + "'");
        p.subtopicId = subtopic;
        store->UpdatePlayer(p);
        return Ok("Subtopic changed");
    });

    Add("PUT", "/userservice/v1/player/interest", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        auto p = OwnPlayer(c, b.Id("id"));
        auto interests = b.IntList("interests");
        // All ids are tested before the row is touched, so a single unknown one leaves the old
        // list in place. The new list replaces the old and is not merged with it.
        std::set<int> known;
        for (const auto& i : content.Get("interests")) known.insert(i.value("Id", 0));
        for (int id : interests)
            if (!known.count(id)) throw HttpError(400, "Unknown interest " + std::to_string(id));
        p.interests = interests;
        store->UpdatePlayer(p);
        json out = PlayerJson(p);
        out["Interests"] = interests;
        return out;
    });

    Add("PUT", "/userservice/v1/player/language", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        auto p = OwnPlayer(c, b.Id("id"));
        p.language = b.Text("language");
        if (p.language.empty()) throw HttpError(400, "Key 'language' must not be empty");
        store->UpdatePlayer(p);
        return PlayerJson(p);
    });

    Add("PUT", "/userservice/v1/question/frequency", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        auto p = OwnPlayer(c, b.Id("id"));
        int n = b.Int("question_per_session");
        if (n < 1 || n > 50) throw HttpError(400, "Key 'question_per_session' must be between 1 and 50");
        p.questionPerSession = n;
        store->UpdatePlayer(p);
        return PlayerJson(p);
    });

    Add("GET", "/userservice/v1/player/subtopic", Auth::Access, [this](Call& c) {
        const int64_t playerId = QueryPlayerId(c);
        // With nothing chosen yet this reports the first subtopic of the player's subject, without
        // saving it as the choice.
        auto ref = CurrentSubtopic(OwnPlayer(c, playerId));
        return json{{"Subtopic", ref.Id()},
                    {"topic", ref.topic->value("Topic", "")},
                    {"subtopic_name", ref.subtopic->value("SubTopicName", "")}};
    });
}

// ---- content routes -----------------------------------------------------------------------
void Server::Impl::DefineContentRoutes() {
    // Makes a handler that answers one seed document whole. The name is captured as a bare
    // pointer, so it must outlive the routes, as the string literals below do.
    auto doc = [this](const char* name) {
        return [this, name](Call&) { return content.Get(name); };
    };
    Add("GET", "/v1/server/status", Auth::None, doc("status"));
    Add("GET", "/productservice/health", Auth::None, [](Call&) { return json{{"status", "healthy"}}; });
    Add("GET", "/productservice/v1/config", Auth::None, doc("config"));
    Add("GET", "/productservice/v1/game/version", Auth::None, doc("forced_update"));
    Add("GET", "/productservice/v1/age", Auth::None, doc("ages"));
    Add("GET", "/productservice/v1/grade", Auth::None, doc("grades"));
    Add("GET", "/productservice/v1/interest", Auth::None, doc("interests"));
    Add("GET", "/productservice/v1/subject", Auth::None, doc("subjects"));
    Add("GET", "/productservice/v1/parental/gateway", Auth::None, doc("parental"));
    Add("GET", "/userservice/v1/language", Auth::None, doc("languages"));

    Add("GET", "/productservice/v1/splash", Auth::None, [this](Call& c) {
        std::string mode = c.Query("mode");
        const auto& splash = content.Get("splash");
        // The keys of the splash document are the modes accepted. An absent query reads as empty
        // text and is looked up like any other.
        if (!splash.contains(mode)) throw HttpError(400, "Query 'mode' must be portrait or landscape");
        return splash.at(mode);
    });

    Add("GET", "/productservice/v1/locale/converter", Auth::None, [this](Call& c) {
        // Only an absent "q" is refused; "q=" goes on to the converter as empty text.
        if (!c.HasQuery("q")) throw HttpError(400, "Missing query 'q'");
        return json{{"language", content.ConvertLocale(c.Query("q"))}};
    });

    Add("GET", "/productservice/v1/game/json", Auth::None,
        [this](Call& c) { return content.ForLanguage("remote_texts", c.Query("l")); });

    Add("GET", "/productservice/v1/recommendation/game", Auth::Access, [this](Call& c) {
        std::string game = c.Query("gameid");
        // The first record with the asked id becomes `current`; a second one with that id would
        // join the others. Without a match `current` stays null and the list holds every record.
        json current = nullptr, others = json::array();
        for (const auto& r : content.Get("recommendations")) {
            if (current.is_null() && r.value("GameId", "") == game)
                current = r;
            else
                others.push_back(r);
        }
        return json{{"current", current}, {"recommendation", others}};
    });

    Add("POST", "/productservice/v1/asset/bundle", Auth::None, [this](Call& c) {
        const Body& b = c.body();
        std::string event = b.Text("event_type");
        std::string subject = Lower(b.OptText("subject", "math"));
        std::string locale = b.OptText("locale");
        b.OptInt("grade", 0);
        // An exact language match returns at once wherever it stands, while the first en_us record
        // is only remembered. With records in fr_fr, en_us and es_es, the locale es_es gets its
        // own and pt_br gets en_us. Subjects are compared without case, the event type exactly.
        const json* fallback = nullptr;
        for (const auto& a : content.Get("assets")) {
            if (a.value("EventType", "") != event || Lower(a.value("Subject", "")) != subject) continue;
            if (a.value("Language", "") == locale) return a;
            if (!fallback && a.value("Language", "") == "en_us") fallback = &a;
        }
        if (!fallback) throw HttpError(404, "No package for this event type and subject");
        return *fallback;
    });

    Add("POST", "/productservice/v1/videos", Auth::Access, [this](Call& c) {
        // Called for its check alone: the player must be the caller's, or the answer is 404. The
        // videos are the same for every player and come as one page.
        OwnPlayer(c, c.body().Id("pid"));
        const auto& videos = content.Get("videos");
        return json{{"page", {{"prevUrl", ""}, {"nextUrl", ""}, {"totalCount", videos.size()}}}, {"video", videos}};
    });

    Add("POST", "/productservice/v1/videos/consumed", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        int video = b.Int("VideoID");
        int seconds = b.Int("ScreenTime");
        auto player = OwnPlayer(c, b.Id("PlayerID"));
        if (seconds < 0) throw HttpError(400, "Key 'ScreenTime' must not be negative");
        store->AddVideoConsumed(c.userId, player.id, video, seconds, Now());
        c.out.access = c.accessToken;
        return Ok("Screen time saved");
    });

    Add("POST", "/productservice/v1/tracing/progression", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        std::string subject = b.Text("subject");
        auto player = OwnPlayer(c, b.Id("playerID"));
        auto played = store->PreschoolOf(player.id);
        json out = json::array();
        for (const auto& group : content.Get("tracing")) {
            if (Lower(group.value("Subject", "")) != Lower(subject)) continue;
            std::string sub = group.value("SubSubject", "");
            std::string last;
            std::map<std::string, int> counts;
            // `last` ends up as the last row of this group in the order the store returns them.
            // Rows for A, B, A give A a count of 2, B a count of 1, and A as the last submitted.
            for (const auto& r : played)
                if (r.subSubject == sub) {
                    ++counts[r.character];
                    last = r.character;
                }
            json map = json::object();
            for (const auto& ch : group.at("characters")) {
                std::string name = ch.value("char", "");
                // Only characters that the seed lists and the player has traced appear; one
                // without a row is left out, not reported with a count of 0.
                auto it = counts.find(name);
                if (it == counts.end()) continue;
                map[name] = {{"count", it->second},
                             {"mainAudioClip", ch.value("mainAudioClip", "")},
                             {"phoneticClip", ch.value("phoneticClip", "")},
                             {"letterObjClip", ch.value("letterObjClip", "")},
                             {"imageName", ch.value("imageName", "")},
                             {"objectName", ch.value("objectName", "")}};
            }
            out.push_back({{"Subject", group.value("Subject", "")},
                           {"SubSubject", sub},
                           {"LastSubmitted", last},
                           {"Played", map}});
        }
        return out;
    });

    Add("GET", "/productservice/v1/statistics", Auth::Access, [this](Call& c) {
        const int64_t playerId = QueryPlayerId(c);
        auto player = OwnPlayer(c, playerId);
        json subjectStat = json::array(), weekStat = json::array();
        // Integer division rounds down: 2 right of 3 gives 66. It counts on each tally covering at
        // least one answer, as a tally of stored rows does.
        for (const auto& t : store->SolutionTallies(player.id, SolutionGroup::Subject))
            subjectStat.push_back({{"subject", t.key}, {"amount", t.amount}, {"correct", t.right * 100 / t.amount}});
        for (const auto& t : store->SolutionTallies(player.id, SolutionGroup::Week))
            weekStat.push_back({{"week", t.number}, {"correct", t.right * 100 / t.amount}});
        return json{{"subjectStat", subjectStat}, {"weekStat", weekStat}};
    });
}

// ---- question routes ----------------------------------------------------------------------
void Server::Impl::DefineQuestionRoutes() {
    // Shapes the subjects as operation, then level, then a list of subtopics. Shared by value with
    // the route below, because this function has returned by the time the handler runs.
    auto subtopicTree = [this](const std::string& subject) {
        json tree = json::object();
        for (const auto& ref : content.Progression(subject)) {
            std::string op = ref.topic->value("operation", "");
            std::string level = std::to_string(ref.subtopic->value("level", 1));
            // Missing levels of the tree come into being here: operator[] adds a null and
            // push_back turns it into an array. Subtopics with the same operation and level share
            // one list. The level is made text because JSON object keys are text.
            tree[op][level].push_back(
                {{"subtopic_id", ref.Id()}, {"subtopic_name", ref.subtopic->value("SubTopicName", "")}});
        }
        return tree;
    };

    // One answer shape per caller: {"shape": "map"} asks for the flat text map, anything else the tree.
    Add("POST", "/productservice/v1/subject/description", Auth::Access, [this, subtopicTree](Call& c) {
        const Body& b = c.body();
        std::string subject = b.OptText("subject", "math");
        if (b.OptText("shape") == "map") {
            json map = json::object();
            for (const auto& ref : content.Progression(subject))
                map[ref.Id()] = ref.subtopic->value("SubTopicName", "");
            return map;
        }
        return subtopicTree(subject);
    });

    Add("POST", "/productservice/v2/subject/description", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        std::string language = b.OptText("language", c.Language());
        int grade = b.OptInt("grade", 0);
        std::string subject = b.OptText("subject", "math");
        json data = json::array();
        const nlohmann::json* topic = nullptr;
        for (const auto& ref : content.Progression(subject)) {
            // A change of the topic pointer starts a new entry. This relies on Progression giving
            // the subtopics of one topic in a row; a topic that came back later would get a second
            // entry.
            if (ref.topic != topic) {
                topic = ref.topic;
                data.push_back({{"topic", topic->value("Topic", "")},
                                {"language", language},
                                {"grade", grade},
                                {"sequence", topic->value("sequence", 0)},
                                {"subject", topic->value("subject", "")},
                                {"subtopic", json::object()}});
            }
            data.back()["subtopic"][ref.Id()] = ref.subtopic->value("SubTopicName", "");
        }
        return json{{"data", data}};
    });

    Add("POST", "/productservice/v1/subject/subtopic", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        std::string op = b.Text("operation");
        b.OptInt("grade", 0);
        // The first match in progression order wins, so the answer is the earliest subtopic of
        // that operation. The operation's own name and the topic's title are both accepted.
        for (const auto& ref : content.Progression(b.OptText("subject", "math")))
            if (ref.topic->value("operation", "") == op || ref.topic->value("Topic", "") == op)
                return json{{"subtopic_id", ref.Id()}, {"subtopic_name", ref.subtopic->value("SubTopicName", "")}};
        throw HttpError(400, "Unknown operation '" + op + "'");
    });

    Add("POST", "/productservice/v1/question/progression", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        std::string subject = b.Text("subject");
        int grade = b.Int("grade");
        std::string language = b.OptText("language", c.Language());
        json list = json::array();
        // The grade and language are echoed into each entry and do not filter the list; the
        // subject alone selects it.
        for (const auto& ref : content.Progression(subject))
            list.push_back({{"subtopic_id", ref.Id()},
                            {"name", ref.subtopic->value("SubTopicName", "")},
                            {"level", ref.subtopic->value("level", 1)},
                            {"grade", grade},
                            {"subject", ref.topic->value("subject", "")},
                            {"sequence", ref.sequence},
                            {"language", language}});
        return json{{"questionprogressionlist", list}};
    });

    Add("POST", "/productservice/v2/question", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        std::string subject = b.Text("subject");
        int grade = b.Int("grade");
        std::string language = b.OptText("language", c.Language());
        auto player = OwnPlayer(c, b.Id("player_id"));
        auto ref = CurrentSubtopic(player);
        const auto bank = Bank(ref);
        // Has to come before the modulo below, which would divide by zero for an empty bank.
        if (bank.empty()) throw HttpError(404, "No questions for this subtopic");
        // Each batch starts where the player's answers in this subtopic left off, so batches cycle the bank.
        const size_t answered = static_cast<size_t>(store->CountSolutions(player.id, ref.Id()));
        // Capped at the bank's size, so one batch does not use a bank entry twice; a setting of 0
        // or less asks for the whole bank. With 5 questions, 4 answers so far and 3 per session,
        // the batch takes indexes 4, 0 and 1.
        size_t count = player.questionPerSession > 0 ? std::min<size_t>(player.questionPerSession, bank.size())
                                                     : bank.size();
        json questions = json::array();
        for (size_t i = 0; i < count; ++i) {
            // Copied, because the sequence number is written into it and the bank's own document
            // is shared by all requests. The numbering starts at 1 again in each batch.
            json q = *bank.at((answered + i) % bank.size());
            q["QuestionSequence"] = static_cast<int>(i + 1);
            questions.push_back(std::move(q));
        }
        return json{{"Question", questions},
                    {"Topic", ref.topic->value("Topic", "")},
                    {"TopicID", ref.topic->value("TopicID", "")},
                    {"SubTopicID", ref.Id()},
                    {"SubTopicName", ref.subtopic->value("SubTopicName", "")},
                    {"SubTopicSequence", ref.sequence},
                    {"FoundationalSubtopic", ref.subtopic->value("FoundationalSubtopic", "")},
                    {"TaskCount", static_cast<int>(count)},
                    {"Language", language},
                    {"Grade", grade},
                    {"Subject", subject}};
    });

    Add("POST", "/productservice/v1/question", Auth::Access, [this](Call& c) {
        std::string id = c.body().Text("subtopic_id");
        auto ref = content.FindSubtopic(id);
        if (!ref) throw HttpError(404, "Unknown subtopic '" + id + "'");
        json templates = json::array(), list = json::array();
        int n = 0;
        for (const json* question : Bank(*ref)) {
            const json& q = *question;
            // Counts from 1 and ties each list entry to its template: the third question has id 3
            // and templateid "tpl-3". The numbers follow the bank's order and are not ids from the
            // seed.
            ++n;
            std::string tid = "tpl-" + std::to_string(n);
            templates.push_back({{"vhNum", n}, {"text", q.value("BubbleQuestionText", "")}, {"tag", ""}, {"id", tid},
                                 {"audio", q.value("QuestionSound", "")}});
            json options = json::array(), answer = json::array();
            int index = 0;
            for (const auto& o : q.value("OptionData", json::array())) {
                options.push_back(o.value("Text1", ""));
                // Answers are positions in `options`, counted from 0: with the texts 3, 4, 5 and
                // the second marked true, `answer` is [1]. Several marked options give several
                // positions.
                if (o.value("IsTrue", false)) answer.push_back(index);
                ++index;
            }
            list.push_back({{"subtopicId", ref->Id()},
                            {"options", options},
                            {"topic", ref->topic->value("Topic", "")},
                            {"inputMethod", "tap"},
                            {"id", n},
                            {"categoryIdQuestion", json::array()},
                            {"templateid", tid},
                            {"answer", answer},
                            {"mathRep", q.value("CorrectAnswer", "")},
                            {"categoryIdVh", json::array()},
                            {"qtext", q.value("BubbleQuestionText", "")},
                            {"varVals", json::object()}});
        }
        return json{{"templates", templates},
                    {"level", ref->subtopic->value("level", 1)},
                    {"questionStyle", "Standalone"},
                    {"qList", list},
                    {"tutorial", false},
                    {"operation", {{"stOrder", ref->topic->value("sequence", 0)}, {"name", ref->topic->value("Topic", "")}}},
                    {"subtopic", {{"stOrder", ref->sequence}, {"name", ref->subtopic->value("SubTopicName", "")}}}};
    });

    Add("POST", "/productservice/v2/solution", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        auto player = OwnPlayer(c, b.Id("player_id"));
        SolutionRow r;
        r.playerId = player.id;
        // StoredText reads with a fallback and would take an absent id as empty text, so both ids
        // go through Text, which has none, first.
        b.Text("question_id");
        b.Text("subtopic_id");
        r.questionId = StoredText(b, "question_id");
        r.subtopicId = StoredText(b, "subtopic_id");
        r.topicId = StoredText(b, "topic_id");
        // A missing subject or grade is taken from the player's row, so the statistics can still
        // sort the answer under one.
        r.subject = StoredText(b, "subject", player.subject);
        r.grade = b.OptInt("grade", player.grade);
        r.answer = b.Int("answer");
        if (r.answer != 0 && r.answer != 1) throw HttpError(400, "Key 'answer' must be 0 or 1");
        r.answerTime = b.OptNumber("answer_time", 0);
        r.attempts = b.OptInt("attempts", 0);
        for (const char* key : {"foundational_subtopic", "language", "difficulty_level", "mode", "sdk_version",
                                "session_id", "category", "platform", "game"})
            b.OptText(key);
        for (const char* key : {"subtopic_sequence", "task_count", "question_sequence"}) b.OptInt(key, 0);
        r.createdAt = Now();
        store->AddSolution(r);
        return Ok("Solution saved");
    });

    Add("POST", "/productservice/v1/toddler/solution", Auth::Access, [this](Call& c) {
        const Body& b = c.body();
        auto player = OwnPlayer(c, b.Id("player_id"));
        PreschoolRow r;
        r.playerId = player.id;
        r.subject = b.OptText("subject", "preschool");
        r.subSubject = b.Text("sub_subject");
        r.character = b.Text("character");
        r.language = b.OptText("language");
        b.OptText("game_id");
        // An empty user id is tolerated (the caller may not know it yet); a given one must be this account's.
        const auto& uid = b.Json().value("user_id", json());
        // Null, 0, empty text and any type other than text or number count as not given. What
        // remains must equal the account of the access token.
        bool givenUser = (uid.is_string() && !uid.get<std::string>().empty()) || (uid.is_number() && uid != 0);
        if (givenUser && b.Id("user_id") != c.userId) throw HttpError(400, "Key 'user_id' is not this account");
        if (r.character.empty()) throw HttpError(400, "Key 'character' must not be empty");
        r.createdAt = Now();
        store->AddPreschool(r);
        return Ok("Solution saved");
    });
}

void Server::Impl::DefineRoutes() {
    DefineAccountRoutes();
    DefinePlayerRoutes();
    DefineContentRoutes();
    DefineQuestionRoutes();
    DefineLegacyRoutes();
}

// ---- older action road --------------------------------------------------------------------
void Server::Impl::DefineLegacyRoutes() {
    Add("GET", "/apis/v2.0/question/progression", Auth::Legacy, [this](Call& c) {
        // The answer is a bare array and the sequence goes out as text, unlike the typed road's
        // progression, which wraps the list in an object and sends a number.
        json list = json::array();
        for (const auto& ref : content.Progression(c.Query("subject")))
            list.push_back({{"subtopic_id", ref.Id()},
                            {"name", ref.subtopic->value("SubTopicName", "")},
                            {"sequence", std::to_string(ref.sequence)}});
        return list;
    });

    Add("GET", "/v1.8/test/settings/gamejson", Auth::Legacy, [this](Call& c) {
        std::string name = c.Query("jsonName");
        // The name becomes part of a file path. With letters, digits, '_' and '-' alone it can
        // hold neither a separator nor a dot, so the path stays inside the gamejson folder. An
        // absent query is empty and refused too.
        bool safe = !name.empty() && name.find("..") == std::string::npos &&
                    std::all_of(name.begin(), name.end(), [](unsigned char ch) {
                        return std::isalnum(ch) || ch == '_' || ch == '-';
                    });
        if (!safe) throw HttpError(400, "Bad JSON name");
        const auto text = ReadWholeFile((std::filesystem::path(options.seedDir) / "gamejson" / (name + ".json")).string());
        if (!text) throw HttpError(404, "Unknown game JSON '" + name + "'");
        // A file that is not there is the caller's 404; one that is there but does not parse is
        // the server's own trouble and becomes a 500 with the name in the log.
        auto doc = json::parse(*text, nullptr, false);
        if (doc.is_discarded()) throw std::runtime_error("seed game JSON is malformed: " + name);
        return doc;
    });

    // Summary tree of one player's answers: per grade, per week, per subject, per topic and level. The
    // account headers say only that the caller is the app, so the player's own account must be shown too:
    // its access token in "auth_token".
    Add("POST", "/v1.8/test/stats/getstat", Auth::Legacy, [this](Call& c) {
        const Body& b = c.body();
        int64_t playerId = b.Id("playerId");
        std::string wanted = Lower(b.OptText("subject"));
        const std::string token = c.req.get_header_value("auth_token");
        auto caller = token.empty() ? std::nullopt : store->TokenOwner(Secrets::Sha256Hex(token), "access", Now());
        if (!caller) throw HttpError(401, "Access token expired or invalid");
        if (store->PlayerOwner(playerId) != caller) throw HttpError(404, "Player not found");
        // Keeps the fraction, unlike the typed statistics: 1 of 8 gives 12.5. An amount of 0 gives
        // 0, which is needed for the levels below that have no answers yet.
        auto percent = [](int right, int amount) { return amount ? right * 100.0 / amount : 0.0; };
        std::map<std::string, SolutionTally> bySubtopic;
        for (auto& t : store->SolutionTallies(playerId, SolutionGroup::Subtopic)) bySubtopic[t.key] = t;
        std::string pid = std::to_string(playerId);
        json summary = json::array(), weekly = json::array(), subjects = json::array(), operations = json::array();
        auto grades = store->SolutionTallies(playerId, SolutionGroup::Grade);
        // Only the grades are put in order here, lowest first; the other groups keep the order in
        // which the store returns them.
        std::sort(grades.begin(), grades.end(), [](const auto& x, const auto& y) { return x.number < y.number; });
        for (const auto& t : grades)
            summary.push_back({{"grade", t.number}, {"answersCount", t.amount}, {"correct", percent(t.right, t.amount)},
                               {"firstAttemptPercent", percent(t.right, t.amount)}, {"playerId", pid}});
        for (const auto& t : store->SolutionTallies(playerId, SolutionGroup::Week))
            weekly.push_back({{"week", t.number}, {"answersCount", t.amount}, {"correct", percent(t.right, t.amount)},
                              {"playerId", pid}});
        for (const auto& t : store->SolutionTallies(playerId, SolutionGroup::LowerSubject)) {
            // `wanted` was put in lower case above so that it can be compared directly with the
            // keys of this grouping. Empty means every subject.
            if (!wanted.empty() && t.key != wanted) continue;
            subjects.push_back({{"subject", t.key}, {"correct", percent(t.right, t.amount)}, {"amount", t.amount}});
        }
        const nlohmann::json* topic = nullptr;
        // With no subject asked for, the tallies above cover all subjects while the operations are
        // those of math.
        for (const auto& ref : content.Progression(wanted.empty() ? "math" : wanted)) {
            if (ref.topic != topic) {
                topic = ref.topic;
                operations.push_back({{"levelsCovered", 0},
                                      {"totalLevelsCount", 0},
                                      {"playerId", pid},
                                      {"operation", topic->value("Topic", "")},
                                      {"levels", json::array()}});
            }
            // Taken anew in each round, because the push_back above may move the elements and
            // leave an older reference dangling.
            auto& op = operations.back();
            const auto it = bySubtopic.find(ref.Id());
            // A subtopic without answers gets an empty tally: it raises totalLevelsCount and shows
            // 0 percent, but does not count as covered. Three subtopics with answers in one of
            // them give a total of 3 and 1 covered.
            const SolutionTally t = it == bySubtopic.end() ? SolutionTally{} : it->second;
            op["totalLevelsCount"] = op["totalLevelsCount"].get<int>() + 1;
            if (t.amount) op["levelsCovered"] = op["levelsCovered"].get<int>() + 1;
            op["levels"].push_back({{"level", ref.subtopic->value("level", 1)},
                                    {"correctAnswersPercent", percent(t.right, t.amount)}});
        }
        return json{{"summary", summary}, {"weekly", weekly}, {"subjects", subjects}, {"operations", operations}};
    });

    // The older account, profile, package and cross-promotion actions (OlderActions).
    auto token = [](const Call& c) { return c.req.get_header_value("auth_token"); };
    Add("POST", "/v1.8/test/user/create", Auth::Legacy, [this](Call& c) { return older->CreateUser(c.body()); });
    Add("POST", "/v1.8/test/user/login", Auth::Legacy,
        [this](Call& c) { return older->Login(c.body()); });
    // Serve has checked only the app's shared headers on this road, so the actions that touch one
    // account also get the caller's token and check it themselves.
    Add("POST", "/v1.8/test/user/updateuser", Auth::Legacy,
        [this, token](Call& c) { return older->UpdateUser(c.body(), token(c)); });
    Add("POST", "/v1.8/test/user/requestReset", Auth::Legacy, [this](Call& c) { return older->RequestReset(c.body()); });
    Add("POST", "/v1.8/test/user/addplayer", Auth::Legacy,
        [this, token](Call& c) { return older->AddPlayer(c.body(), token(c)); });
    Add("POST", "/v1.8/test/user/updateplayer", Auth::Legacy,
        [this, token](Call& c) { return older->UpdatePlayer(c.body(), token(c)); });
    Add("GET", "/v1.8/test/user/players", Auth::Legacy,
        [this, token](Call& c) { return older->Players(c.Query("userId"), token(c)); });
    Add("GET", "/v1.8/test/settings/apphomescreens", Auth::Legacy,
        [this](Call& c) { return older->ScreenData(c.Query("gameId"), true); });
    Add("GET", "/v1.8/test/settings/userflows", Auth::Legacy,
        [this](Call& c) { return older->ScreenData(c.Query("gameId"), false); });
    Add("POST", "/v1.8/test/settings/getAssetsBundle", Auth::Legacy, [this](Call& c) {
        // Serve sends `raw` in place of the returned JSON, so the null below is not seen by the
        // client. The bytes go out as they are, without the "{origin}" replacement that Answer
        // does.
        c.raw = older->AssetsBundle(c.body());
        return json();
    });
    Add("POST", "/apis/v2.0/asset", Auth::Legacy, [this](Call& c) { return older->AssetAttributes(c.body()); });
    Add("POST", "/apis/v2.0/password/info", Auth::Legacy,
        [this, token](Call& c) { return older->PasswordInfo(c.body(), token(c)); });
    Add("POST", "/v1.8/test/games", Auth::Legacy, [this](Call& c) { return older->CrossPromotionGames(c.body()); });
    Add("POST", "/v1.8/test/settings/get", Auth::Legacy,
        [this](Call& c) { return older->CrossPromotionSettings(c.body()); });
    // The lambda copies the pointer and not the loop variable, so each route keeps its own action;
    // the literals it points to last for the whole program.
    for (const char* action : {"requestPlusAuth", "login", "getcourses", "getstudents", "getstat", "makeannouncement"})
        Add("POST", std::string("/v1.8/test/google/") + action, Auth::Legacy,
            [this, action, token](Call& c) { return older->Google(action, c.body(), token(c)); });
}

// ---- transport ----------------------------------------------------------------------------
void Server::Impl::Answer(httplib::Response& res, int status, const json& body) {
    // Replace, not throw, on bad UTF-8 that came in through a query value.
    std::string text = body.dump(-1, ' ', false, json::error_handler_t::replace);
    // Seed documents write "{origin}" because the port is known only once Start has bound it.
    // Replacing in the finished text reaches every nested value without a walk through the JSON.
    Replace(text, "{origin}", Origin());
    res.status = status;
    res.set_content(text, "application/json; charset=utf-8");
}

void Server::Impl::Record(const httplib::Request& req) {
    // Requests are kept, headers and body as received, only when the test knobs are on, and the
    // list grows until ClearRequestLog empties it.
    if (!options.testKnobs) return;
    LoggedRequest r;
    r.method = req.method;
    auto q = req.target.find('?');
    r.path = req.target.substr(0, q);
    r.query = q == std::string::npos ? "" : req.target.substr(q + 1);
    for (const auto& [k, v] : req.headers) {
        // The HTTP library adds these four to the headers itself; the client did not send them.
        if (k == "REMOTE_ADDR" || k == "REMOTE_PORT" || k == "LOCAL_ADDR" || k == "LOCAL_PORT") continue;
        r.headers.emplace_back(k, v);
    }
    r.body = req.body;
    // The entry is complete before the lock is taken, so other requests wait only for the append.
    std::lock_guard lock(mutex);
    requests.push_back(std::move(r));
}

// True when a knob answered the request itself.
bool Server::Impl::ApplyKnobs(const httplib::Request& req, httplib::Response& res) {
    if (!options.testKnobs) return false;
    std::string path = req.target.substr(0, req.target.find('?'));
    std::optional<std::pair<int, std::string>> forced;
    std::chrono::milliseconds delay{0};
    bool close = false;
    {
        std::lock_guard lock(mutex);
        // The exact path comes first, so its status and its delay win over those of "*", while a
        // close under either key is enough. A delay of 0 for the path counts as none and lets the
        // one for "*" through. All is copied here, so the answer is made without holding the lock.
        for (const auto& key : {path, std::string("*")}) {
            if (auto it = knobs.forced.find(key); it != knobs.forced.end() && !forced) forced = it->second;
            if (auto it = knobs.delays.find(key); it != knobs.delays.end() && delay.count() == 0) delay = it->second;
            if (knobs.closes.count(key)) close = true;
        }
    }
    // Waiting on `wake` and not sleeping lets Stop cut the delay short, and the wait gives the
    // mutex up meanwhile. Afterwards the request goes on, so a delay can go with a close, a forced
    // status or the real answer.
    if (delay.count() > 0) {
        std::unique_lock lock(mutex);
        wake.wait_for(lock, delay, [this] { return stopping; });
    }
    if (close) {
        // Headers promise a body that never comes: the peer sees the connection drop mid-answer.
        res.status = 200;
        res.set_content_provider(
            64, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
        return true;
    }
    if (forced) {
        res.status = forced->first;
        // An empty body gets a made-up message; a given one goes out as it stands, without the
        // "{origin}" replacement.
        if (forced->second.empty())
            Answer(res, forced->first, Ok("Forced status " + std::to_string(forced->first)));
        else
            res.set_content(forced->second, "application/json; charset=utf-8");
        return true;
    }
    return false;
}

void Server::Impl::Serve(const Route& route, const httplib::Request& req, httplib::Response& res) {
    Record(req);
    // The knobs act before any credential is looked at, so a forced status also meets requests
    // without a token. Recording comes first, so requests that a knob answers still show in the
    // log.
    if (ApplyKnobs(req, res)) return;
    Call call(req);
    try {
        if (route.auth == Auth::Access) {
            // The header's whole value is taken as the token; no scheme word such as "Bearer" is
            // cut off.
            if (!req.has_header("Authorization")) throw HttpError(401, "Missing access token");
            call.accessToken = req.get_header_value("Authorization");
            auto owner = store->TokenOwner(Secrets::Sha256Hex(call.accessToken), "access", Now());
            if (!owner) throw HttpError(401, "Access token expired or invalid");
            call.userId = *owner;
        } else if (route.auth == Auth::Legacy) {
            if (!Secrets::Equal(req.get_header_value("Authorization"), options.legacyPassword) ||
                !Secrets::Equal(req.get_header_value("Account"), options.legacyAccount))
                throw HttpError(401, "Unknown account");
        } else if (route.auth == Auth::Refresh) {
            bool refuse;
            {
                // The flag is copied and the mutex let go at once: RevokeReplayed below calls Log,
                // which locks the same mutex, and std::mutex must not be locked twice by one
                // thread.
                std::lock_guard lock(mutex);
                refuse = knobs.refuseRefresh;
            }
            std::string token = req.get_header_value("refresh_token");
            auto owner = token.empty() || refuse ? std::nullopt
                                                 : store->TokenOwner(Secrets::Sha256Hex(token), "refresh", Now());
            if (!owner) {
                // A refusal by the knob must not pass for a replay, or testing it would end a real
                // session. Only a token that was looked up and found not live gets this far.
                if (!token.empty() && !refuse) RevokeReplayed(Secrets::Sha256Hex(token));
                throw HttpError(401, "Refresh token expired or invalid");
            }
            call.userId = *owner;
            call.family = store->TokenFamily(Secrets::Sha256Hex(token), "refresh").value_or("");
        }
        json body = route.handler(call);
        if (call.raw) res.set_content(call.raw->bytes, call.raw->contentType);
        else Answer(res, 200, body);
        // The headers are set only after the handler has returned, so an answer made from an
        // exception carries no tokens.
        if (!call.out.access.empty()) res.set_header("auth_token", call.out.access);
        if (!call.out.refresh.empty()) res.set_header("refresh_token", call.out.refresh);
        if (!call.out.passkey.empty()) res.set_header("passkey", call.out.passkey);
    } catch (const HttpError& e) {
        // The older road reads "message"; the typed road "Message".
        Answer(res, e.status, route.auth == Auth::Legacy ? json{{"message", e.what()}} : Ok(e.what()));
    } catch (const std::exception& e) {
        // The cause goes to the log and the client gets a fixed text. HttpError has its own catch
        // above, so what arrives here is a failure of the server and not of the request.
        Log(route.method + " " + route.path + " failed: " + LogField(e.what()));
        Answer(res, 500, Ok("Internal server error"));
    }
}

void Server::Impl::Wire() {
    // Connection limits, keep-alive and the body cap are the guarded server's (ServerOptions::connectionLimits).

    for (const auto& route : routes) {
        // "/v1/server/status", for example, is registered as "/apis/v1/server/status" and as it
        // stands. Each handler keeps a reference to its route, so the table must be complete by
        // now.
        for (const char* prefix : kPrefixes) {
            if (route.auth == Auth::Legacy && *prefix) continue;  // older actions carry their own prefix
            std::string full = std::string(prefix) + route.path;
            knownPaths.insert(full);
            auto handler = [this, &route](const httplib::Request& req, httplib::Response& res) {
                Serve(route, req, res);
            };
            // Whatever is neither GET nor POST is registered as PUT, so a route with another
            // method needs a branch of its own here.
            if (route.method == "GET")
                http.Get(full, handler);
            else if (route.method == "POST")
                http.Post(full, handler);
            else
                http.Put(full, handler);
        }
    }

    // The page and the media files are registered outside the route table, so no credentials are
    // asked for and the handlers call Record and ApplyKnobs themselves.
    http.Get(TracingPage::kPath, [this](const httplib::Request& req, httplib::Response& res) {
        Record(req);
        if (ApplyKnobs(req, res)) return;
        res.set_content(TracingPage::Html(), "text/html; charset=utf-8");
    });

    http.Get(R"(/media/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req);
        if (ApplyKnobs(req, res)) return;
        std::string name = req.matches[1];
        // Only names that the content lists go further; for any other, nothing is built. A name
        // that belongs to an asset package is answered with it, and Media::Make covers the rest.
        if (!content.MediaNames().count(name)) return Answer(res, 404, Ok("Unknown media file"));
        if (auto package = Packages::ForMedia(content, name))
            return res.set_content(*package, "application/octet-stream");
        std::string type;
        std::string bytes = Media::Make(name, type);
        res.set_content(bytes, type);
    });

    // Everything else: 405 for a known path with another method, else 404; both logged.
    auto unknown = [this](const httplib::Request& req, httplib::Response& res) {
        Record(req);
        if (ApplyKnobs(req, res)) return;
        std::string path = req.target.substr(0, req.target.find('?'));
        if (knownPaths.count(path)) return Answer(res, 405, Ok("Method not allowed"));
        Answer(res, 404, Ok("Unknown path"));
    };
    // Must stay behind all other registrations: the library takes the first pattern that fits, in
    // the order they were added, and ".*" fits everything.
    http.Get(".*", unknown);
    http.Post(".*", unknown);
    http.Put(".*", unknown);
    http.Delete(".*", unknown);
    http.Patch(".*", unknown);

    http.set_error_handler([this](const httplib::Request&, httplib::Response& res) {
        // The library calls this for error answers that the handlers made as well. Those have a
        // body already and must be left alone; only the library's own bare errors get a text.
        if (!res.body.empty()) return;
        if (res.status == 413) return Answer(res, 413, Ok("Body too large"));
        Answer(res, res.status, Ok(res.status == 404 ? "Unknown path" : "Bad request"));
    });
    // Serve catches std::exception itself. This covers the handlers that do not go through it and
    // anything thrown that is of another type.
    http.set_exception_handler([this](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Answer(res, 500, Ok("Internal server error"));
    });
}

// ---- Server -------------------------------------------------------------------------------
Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// The thread has to be joined while Impl still exists: the handlers use it, and destroying a
// std::thread that is still joinable ends the program.
Server::~Server() { Stop(); }

int Server::Start(int port) {
    // A server that is already running is left alone, and the answer is the same -1 as for a
    // failed bind.
    if (impl_->thread.joinable()) return -1;
    int bound = -1;
    // Port 0 lets the system pick a free port, and the result tells which one it was. A given port
    // is tried once, with no fallback to another.
    if (port == 0) {
        bound = impl_->http.bind_to_any_port("127.0.0.1");
    } else if (impl_->http.bind_to_port("127.0.0.1", port)) {
        bound = port;
    }
    if (bound <= 0) return -1;
    // Set before the thread starts, because request handlers read it through Origin without taking
    // the lock.
    impl_->port = bound;
    {
        std::lock_guard lock(impl_->mutex);
        // Lets the server start again after a Stop: left true, the flag would end every knob delay
        // at once.
        impl_->stopping = false;
    }
    impl_->http.Begin();
    impl_->thread = std::thread([this] { impl_->http.listen_after_bind(); });
    // Stop() only takes effect once the accept loop runs, so wait for it here.
    while (!impl_->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    impl_->Log("listening on " + impl_->Origin());
    return bound;
}

void Server::Stop() {
    // Makes a second Stop, or one without a Start, do nothing; the destructor relies on that.
    if (!impl_->thread.joinable()) return;
    {
        // Changed under the mutex that the delays wait with. Otherwise a request between its test
        // of the flag and its sleep could miss the wake-up and sit out the whole delay.
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    // Delayed requests are woken before the stop and the join, which would otherwise have to wait
    // for their delays to run out. End comes after the join, when the accept loop has returned.
    impl_->wake.notify_all();
    impl_->http.stop();
    impl_->thread.join();
    impl_->http.End();
}

// -1 until a Start has succeeded; Stop does not reset it, so the last port can still be read
// afterwards.
int Server::Port() const { return impl_->port; }
std::string Server::Origin() const { return impl_->Origin(); }

// Like the knob setters below, this does nothing unless the options turned the test knobs on.
void Server::ExpireAccessTokens() {
    if (impl_->options.testKnobs) impl_->store->ExpireAccessTokens();
}

void Server::RefuseRefreshTokens(bool refuse) {
    if (!impl_->options.testKnobs) return;
    std::lock_guard lock(impl_->mutex);
    impl_->knobs.refuseRefresh = refuse;
}

void Server::ForceStatus(const std::string& path, int status, const std::string& body) {
    if (!impl_->options.testKnobs) return;
    std::lock_guard lock(impl_->mutex);
    // The key must be the path as requested, without its query: a client that calls under "/apis"
    // needs "/apis" in it. "*" applies to all paths, and a second call for the same path replaces
    // the first.
    impl_->knobs.forced[path] = {status, body};
}

void Server::DelayAnswers(const std::string& path, std::chrono::milliseconds delay) {
    if (!impl_->options.testKnobs) return;
    std::lock_guard lock(impl_->mutex);
    impl_->knobs.delays[path] = delay;
}

void Server::CloseConnection(const std::string& path) {
    if (!impl_->options.testKnobs) return;
    std::lock_guard lock(impl_->mutex);
    impl_->knobs.closes.insert(path);
}

void Server::ClearKnobs() {
    // Needs no test of the option, as no knob can have been set without it. A delay that is
    // already running goes on, since ApplyKnobs took its own copy.
    std::lock_guard lock(impl_->mutex);
    impl_->knobs = Knobs{};
}

std::vector<LoggedRequest> Server::RequestLog() const {
    // The copy is finished before the lock is released, so the caller can read it while new
    // requests come in.
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

void Server::ClearRequestLog() {
    std::lock_guard lock(impl_->mutex);
    impl_->requests.clear();
}

std::vector<std::string> Server::ServerLog() const {
    // Lines in their escaped form, oldest first; those dropped at the cap are gone from here,
    // though a sink has had them.
    std::lock_guard lock(impl_->mutex);
    return {impl_->serverLog.begin(), impl_->serverLog.end()};
}

}  // namespace backend
