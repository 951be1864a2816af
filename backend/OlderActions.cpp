/*
 * Answers requests about accounts, players, screens, asset packages and courses, taking what it
 * needs from the store, the content and the callbacks in c_. A request's fields are read from Body
 * and checked by the small helpers at the top, and a refusal leaves as a thrown HttpError with its
 * status. Actions on an existing account pass the access token through Owner before they touch its
 * data. Writes to the store come after the field checks, so a refused field leaves nothing half
 * saved.
 */
#include "backend/OlderActions.h"

#include "backend/BundleMaker.h"
#include "backend/EmailAddress.h"
#include "backend/Packages.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>

namespace backend {
namespace {

using nlohmann::json;

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which a plain char above 127 may have.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// gmtime_r gives UTC, which the closing Z states, and fills the caller's tm, so threads share no
// buffer. 86400 gives "1970-01-02T00:00:00Z".
std::string IsoDate(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// A text or a number, as text.
std::string AnyText(const Body& b, const std::string& key) {
    // value() returns a copy, which the reference keeps alive to the end of the function. The
    // number 7 becomes "7"; a missing key, 7.5 or true become "", which GradeOf and IdOf then
    // refuse.
    const auto& v = b.Json().value(key, json());
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return {};
}

// from_chars must consume the whole text: "5" is 5, while "5a", " 5", "" and "101" are answered
// 400. A missing grade is refused too, so callers with an optional grade must test for the key
// first.
int GradeOf(const Body& b) {
    const std::string text = AnyText(b, "grade");
    int grade = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), grade);
    if (ec != std::errc() || end != text.data() + text.size() || grade < 0 || grade > 100)
        throw HttpError(400, "Key 'grade' must be a grade");
    return grade;
}

// Takes text, so it serves query values as well as body fields. Zero, negative numbers, trailing
// characters and values beyond int64_t are answered 400; `key` only names the field in the
// message.
int64_t IdOf(const std::string& text, const char* key) {
    int64_t id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || id <= 0)
        throw HttpError(400, std::string("Key '") + key + "' must be an id");
    return id;
}

// As the typed road answers a registration of a known address.
const char* const kAddressTaken = "If the address is registered already, please sign in";

// Returns the text unchanged so that it can wrap a read in an assignment. The limit counts bytes,
// not letters: 128 pass, 129 are refused.
std::string Bounded(const std::string& text, const char* key) {
    if (text.size() > 128) throw HttpError(400, std::string("Key '") + key + "' is too long");
    return text;
}

}  // namespace

// Ties the id a request claims to the one its token belongs to: a token of user 7 sent with id 9
// gets 401, the same answer as an unknown or empty token. Callers use the returned id for their
// store calls.
int64_t OlderActions::Owner(const std::string& accessToken, int64_t userId) {
    auto owner = accessToken.empty() ? std::nullopt : c_.tokenOwner(accessToken);
    if (!owner || *owner != userId) throw HttpError(401, "Access token expired or invalid");
    return *owner;
}

json OlderActions::Subtopics(const std::string& subject) const {
    // Starting from json::array() makes an empty progression come out as [] and not as null.
    json list = json::array();
    for (const auto& ref : c_.content->Progression(subject))
        list.push_back({{"subtopic_id", ref.Id()},
                        {"name", ref.subtopic->value("SubTopicName", "")},
                        {"sequence", std::to_string(ref.sequence)}});
    return list;
}

// Login and Players share this form of a player. Ids are numbers here, whereas AddPlayer and
// UpdatePlayer answer theirs as text.
json OlderActions::PlayerEntries(int64_t userId) {
    json players = json::array();
    for (const auto& p : c_.store->PlayersOf(userId))
        players.push_back({{"id", p.id},
                           {"nickname", p.nickname},
                           {"gender", p.gender},
                           {"grade", p.grade},
                           {"subject", p.subject},
                           {"avatarIndex", p.avatarIndex},
                           {"level", p.level}});
    return players;
}

json OlderActions::CreateUser(const Body& b) {
    const std::string email = b.Text("email");
    const std::string password = b.Text("password");
    if (!EmailAddress::LooksValid(email)) throw HttpError(400, "Invalid e-mail address");
    if (password.size() < 6 || password.size() > 256) throw HttpError(400, "The password must have 6 to 256 characters");
    // Looked up before hashing, so a known address does not cost a password hash.
    if (c_.store->FindUserByEmail(email)) throw HttpError(400, kAddressTaken);
    UserRow u;
    u.email = email;
    u.passwordHash = c_.hashPassword(password);
    u.language = Bounded(b.OptText("language"), "language");
    u.locale = Bounded(b.OptText("locale"), "locale");
    u.sdkVersion = Bounded(b.OptText("SDKVersion"), "SDKVersion");
    u.termsConfirmed = b.OptInt("termsConfirmed", 0) ? 1 : 0;
    u.createDate = IsoDate(c_.now());
    try {
        // Another request may register the address between the lookup and this call, so a
        // runtime_error from the store gets the same answer as the lookup.
        u.id = c_.store->CreateUser(u);
    } catch (const std::runtime_error&) {
        throw HttpError(400, kAddressTaken);
    }
    c_.log("older road: registered user " + std::to_string(u.id));
    // nlohmann reads a list of pairs that start with a string as an object, so user 12 gives
    // {"id": "12"}.
    return {{"id", std::to_string(u.id)}};
}

// Has two ways in, by device id or by e-mail address, and both must leave `user` filled, because
// the answer at the end is built from user->id.
json OlderActions::Login(const Body& b) {
    const std::string email = b.Text("email");
    const std::string password = b.Text("password");
    // Only the value 1 selects the device account; a missing key or another number means an
    // ordinary sign-in.
    const bool skip = b.OptInt("skip", 0) == 1;
    std::optional<UserRow> user;
    if (skip) {
        // The anonymous account of a device: its id is both e-mail and password.
        if (password.empty() || email != password || password.size() > 256) throw HttpError(400, "Wrong device id");
        // The prefix keeps device accounts apart from ordinary addresses in the same table, and
        // the other branch refuses e-mail texts that begin with it.
        const std::string name = kDevicePrefix + password;
        user = c_.store->FindUserByEmail(name);
        // An unknown device is registered by its first login. No password check follows, as the
        // hash has just been made from this very password; later logins go through guess.
        if (!user) {
            UserRow u;
            u.email = name;
            u.passwordHash = c_.hashPassword(password);
            u.language = Bounded(b.OptText("language"), "language");
            u.createDate = IsoDate(c_.now());
            try {
                u.id = c_.store->CreateUser(u);
            } catch (const std::runtime_error&) {
                throw HttpError(400, "Wrong device id");
            }
            c_.log("older road: anonymous user " + std::to_string(u.id));
            // Carries the new row, with the id just assigned, to the shared code below.
            user = u;
        } else if (!c_.guess(name, [&] { return c_.credentialMatches(user, password); })) {
            throw HttpError(400, "Wrong device id");
        }
    } else {
        // Compared as the store compares addresses, so no look-alike spelling of the prefix reaches one.
        if (EmailAddress::KeyOrText(email).rfind(kDevicePrefix, 0) == 0)
            throw HttpError(400, "Wrong e-mail address or password");
        user = c_.store->FindUserByEmail(email);
        // `user` may be empty here, and it is still handed to credentialMatches, so an unknown
        // address and a wrong password take the same path and get the same answer. The dereference
        // below relies on an empty user being refused by that call.
        if (!c_.guess(email, [&] { return c_.credentialMatches(user, password); }))
            throw HttpError(400, "Wrong e-mail address or password");
    }
    const json players = PlayerEntries(user->id);
    // The subtopics follow the first player's subject; an account without players gets those of
    // "math".
    const std::string subject = players.empty() ? "math" : players[0].value("subject", "math");
    return {{"userId", std::to_string(user->id)}, {"userNames", players}, {"subtopics", Subtopics(subject)}};
}

// The e-mail address and password must be sent even if they stay the same; language, locale and
// termsConfirmed keep their stored values when left out.
json OlderActions::UpdateUser(const Body& b, const std::string& accessToken) {
    const int64_t id = Owner(accessToken, IdOf(AnyText(b, "id"), "id"));
    auto user = c_.store->FindUserById(id);
    if (!user) throw HttpError(404, "User not found");
    const std::string email = b.Text("email");
    const std::string password = b.Text("password");
    if (!EmailAddress::LooksValid(email)) throw HttpError(400, "Invalid e-mail address");
    if (password.size() < 6 || password.size() > 256) throw HttpError(400, "The password must have 6 to 256 characters");
    // Finding the account itself is no conflict, so a user can save other changes under the
    // present address.
    if (auto other = c_.store->FindUserByEmail(email); other && other->id != id)
        throw HttpError(400, kAddressTaken);
    user->email = email;
    user->passwordHash = c_.hashPassword(password);
    user->language = Bounded(b.OptText("language", user->language), "language");
    user->locale = Bounded(b.OptText("locale", user->locale), "locale");
    user->termsConfirmed = b.OptInt("termsConfirmed", user->termsConfirmed) ? 1 : 0;
    c_.store->UpdateUser(*user);
    // The hash is also written through SetPasswordHash, the call PasswordInfo uses, so keep both
    // calls when changing this.
    c_.store->SetPasswordHash(id, user->passwordHash);
    return {{"id", std::to_string(id)}};
}

json OlderActions::RequestReset(const Body& b) {
    const std::string email = b.Text("email");
    b.OptText("language");
    // An address of 254 bytes passes; a longer one is refused before the store is asked.
    if (email.size() > 254) throw HttpError(400, "Invalid e-mail address");
    // The same answer whether or not the address has an account.
    if (c_.store->FindUserByEmail(email)) c_.log("older road: a password reset was asked for a known account");
    return {{"status", "sent"}};
}

json OlderActions::PasswordInfo(const Body& b, const std::string& accessToken) {
    const int64_t id = Owner(accessToken, IdOf(AnyText(b, "user_id"), "user_id"));
    auto user = c_.store->FindUserById(id);
    if (!user) throw HttpError(404, "User not found");
    const std::string password = b.Text("password");
    // Both addresses are reduced to their keys first, so spellings that share a key count as the
    // same address.
    if (EmailAddress::KeyOrText(b.Text("email")) != EmailAddress::KeyOrText(user->email))
        throw HttpError(400, "The e-mail address is not the account's");
    if (password.size() < 6 || password.size() > 256) throw HttpError(400, "The password must have 6 to 256 characters");
    c_.store->SetPasswordHash(id, c_.hashPassword(password));
    return {{"status", "saved"}};
}

// Username and grade are required, and other fields fall back to defaults. The row is stored only
// once it is complete, and the answer already holds the subtopics for the chosen subject.
json OlderActions::AddPlayer(const Body& b, const std::string& accessToken) {
    const int64_t userId = Owner(accessToken, IdOf(AnyText(b, "userId"), "userId"));
    const std::string nickname = Bounded(b.Text("username"), "username");
    if (nickname.empty()) throw HttpError(400, "Key 'username' must not be empty");
    PlayerRow p;
    p.userId = userId;
    p.nickname = nickname;
    p.gender = Bounded(b.OptText("gender", "unknown"), "gender");
    p.grade = GradeOf(b);
    // Stored in lower case, so "Math" and "math" lead to the same progression; UpdatePlayer does
    // the same.
    p.subject = Lower(Bounded(b.OptText("subject", "math"), "subject"));
    p.avatarName = Bounded(b.OptText("avatarName"), "avatarName");
    p.avatarIndex = b.OptInt("avatarIndex", 0);
    p.level = b.OptInt("level", 1);
    p.language = Bounded(b.OptText("language"), "language");
    p.questionPerSession = 3;
    p.createdDate = IsoDate(c_.now());
    p.osVersion = Bounded(b.OptText("mobileVersion"), "mobileVersion");
    p.game = Bounded(b.OptText("game"), "game");
    p.deviceId = Bounded(b.OptText("deviceId"), "deviceId");
    p.deviceModel = Bounded(b.OptText("deviceModel"), "deviceModel");
    // Read with AnyText because a time zone may arrive as a number or as text: 2 is stored as "2".
    p.timeZone = Bounded(AnyText(b, "timeZone"), "timeZone");
    p.sdkVersion = Bounded(b.OptText("SDKVersion"), "SDKVersion");
    p.id = c_.store->CreatePlayer(p);
    return {{"playerId", std::to_string(p.id)}, {"subtopics", Subtopics(p.subject)}};
}

json OlderActions::UpdatePlayer(const Body& b, const std::string& accessToken) {
    const int64_t userId = Owner(accessToken, IdOf(AnyText(b, "userId"), "userId"));
    // Looked up by user and player id together, so the token's owner limits which players can be
    // changed.
    auto p = c_.store->PlayerOf(userId, IdOf(AnyText(b, "playerId"), "playerId"));
    if (!p) throw HttpError(404, "Player not found");
    // Has separates a field left out, which keeps its value, from one that was sent. That matters
    // most for grade, as GradeOf throws when the key is missing.
    if (b.Has("username")) p->nickname = Bounded(b.Text("username"), "username");
    if (b.Has("gender")) p->gender = Bounded(b.Text("gender"), "gender");
    if (b.Has("grade")) p->grade = GradeOf(b);
    if (b.Has("subject")) p->subject = Lower(Bounded(b.Text("subject"), "subject"));
    if (b.Has("avatarName")) p->avatarName = Bounded(b.Text("avatarName"), "avatarName");
    p->avatarIndex = b.OptInt("avatarIndex", p->avatarIndex);
    if (b.Has("language")) p->language = Bounded(b.Text("language"), "language");
    const std::string subtopic = Bounded(b.OptText("defaultSubtopicId"), "defaultSubtopicId");
    // An empty or missing id keeps the present subtopic; any other must exist in the content
    // before it is stored.
    if (!subtopic.empty()) {
        if (!c_.content->FindSubtopic(subtopic)) throw HttpError(400, "Unknown subtopic");
        p->subtopicId = subtopic;
    }
    c_.store->UpdatePlayer(*p);
    return {{"playerId", std::to_string(p->id)}, {"subtopics", Subtopics(p->subject)}};
}

json OlderActions::Players(const std::string& userId, const std::string& accessToken) {
    const int64_t id = Owner(accessToken, IdOf(userId, "userId"));
    return {{"userId", std::to_string(id)}, {"players", PlayerEntries(id)}};
}

json OlderActions::ScreenData(const std::string& gameId, bool homeScreens) {
    if (gameId.empty()) throw HttpError(400, "Query 'gameId' must not be empty");
    const json& docs = c_.content->Get("screens");
    // The null default turns a missing document into the 404 below instead of an exception from
    // the JSON library.
    const json& doc = docs.value(homeScreens ? "HomeScreenGames" : "tovana_screen", json());
    if (doc.is_null()) throw HttpError(404, "No such screens");
    return doc;
}

// Returns the bytes of the first matching record that yields a package. Records that match but
// have no usable package are passed over, so 404 comes only after the whole list has been tried.
RawAnswer OlderActions::AssetsBundle(const Body& b) {
    const std::string eventType = b.Text("eventType");
    b.Text("playerId");
    b.Text("userId");
    GradeOf(b);
    if (eventType != "sounds" && eventType != "spritesheets" && eventType != "crosspromotion")
        throw HttpError(404, "No package of that event type");
    const std::string language = c_.content->ConvertLocale(b.OptText("language", "en_us"));
    for (const auto& record : c_.content->Get("assets")) {
        // A record without a language serves every language (the sheets and the advert are pictures).
        const std::string recordLanguage = record.value("Language", "");
        if (record.value("EventType", "") != eventType || (!recordLanguage.empty() && recordLanguage != language))
            continue;
        const std::string url = record.value("FileURL", "");
        const std::string prefix = "{origin}/media/";
        // Only URLs under this prefix name local media; "{origin}/media/a.bin" is looked up as
        // "a.bin".
        if (url.rfind(prefix, 0) != 0) continue;
        if (auto package = Packages::ForMedia(*c_.content, url.substr(prefix.size())))
            return {*package, "application/octet-stream"};
    }
    throw HttpError(404, "No package for that language");
}

// Returns the record itself, not the package. Unlike AssetsBundle, the language must be equal, so
// a record without one does not serve every locale.
json OlderActions::AssetAttributes(const Body& b) {
    const std::string eventType = b.Text("event_type");
    b.OptText("os_version");
    const std::string language = c_.content->ConvertLocale(b.Text("locale"));
    for (const auto& record : c_.content->Get("assets"))
        if (record.value("Language", "") == language && record.value("EventType", "") == eventType &&
            record.value("Subject", "") == "math")
            return record;
    throw HttpError(404, "No package for that locale");
}

// at() throws if the key is missing, so the content must hold both "games" and "settings".
json OlderActions::CrossPromotionGames(const Body&) { return c_.content->Get("crosspromotion").at("games"); }

json OlderActions::CrossPromotionSettings(const Body& b) {
    b.OptText("game");
    b.OptText("platform");
    return c_.content->Get("crosspromotion").at("settings");
}

// Searches only this teacher's courses, so another teacher's course gets the same 404 as one that
// does not exist. Without a coursesOf callback there are no courses at all.
json OlderActions::CourseOf(int64_t teacher, const std::string& courseId) const {
    if (c_.coursesOf)
        for (const json& course : c_.coursesOf(teacher))
            if (course.value("id", "") == courseId) return course;
    throw HttpError(404, "No such course");
}

json OlderActions::Google(const std::string& action, const Body& b, const std::string& accessToken) {
    b.Json();
    if (action == "getcourses") {
        b.Text("deviceId");
        const int64_t teacher = Owner(accessToken, b.Id("userId"));
        json courses = json::array();
        // Copies only id and name, so the students held in a course stay out of this list.
        if (c_.coursesOf)
            for (const json& course : c_.coursesOf(teacher))
                courses.push_back({{"id", course.value("id", "")}, {"name", course.value("name", "")}});
        return {{"courses", courses}};
    }
    if (action == "getstudents") {
        b.Text("deviceId");
        const int64_t teacher = Owner(accessToken, b.Id("userId"));
        json students = json::array();
        // value() returns its own copy of the students, so the loop may outlive the temporary
        // course it came from.
        for (const json& student : CourseOf(teacher, b.Text("courseId")).value("students", json::array()))
            students.push_back({{"id", student.value("id", "")}, {"name", student.value("name", "")}});
        return {{"students", students}};
    }
    if (action == "getstat") {
        const std::string studentId = b.Text("playerId");
        // This action has no user id to compare, so Owner does not fit: the token alone names the
        // teacher, and only that teacher's courses are searched.
        const auto teacher = accessToken.empty() ? std::nullopt : c_.tokenOwner(accessToken);
        if (!teacher) throw HttpError(401, "Access token expired or invalid");
        // The first course that lists the student decides the figures; numbers missing from the
        // record are answered as 0.
        if (c_.coursesOf)
            for (const json& course : c_.coursesOf(*teacher))
                for (const json& student : course.value("students", json::array()))
                    if (student.value("id", "") == studentId)
                        return {{"stats",
                                 {{"playerId", studentId},
                                  {"grade", student.value("grade", 0)},
                                  {"answersCount", student.value("answers", 0)},
                                  {"correctAnswersPercent", student.value("correct", 0)}}}};
        throw HttpError(404, "No such student");
    }
    if (action == "makeannouncement") {
        b.Text("deviceId");
        const int64_t teacher = Owner(accessToken, b.Id("userId"));
        // Throws 404 for a course the teacher does not have, before the title and text are looked
        // at or anything is logged.
        const json course = CourseOf(teacher, b.Text("courseId"));
        if (b.Text("Title").empty() || b.Text("Text").empty()) throw HttpError(400, "Title and Text must not be empty");
        c_.log("announcement posted to course " + course.value("id", ""));
        return {{"status", "posted"}};
    }
    // Other action names are answered ok and change nothing.
    return {{"status", "ok"}};
}

}  // namespace backend
