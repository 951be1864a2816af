// The user component's older account requests.
#include "platform_client/requests/UserInterface.h"

#include "platform_client/transport/Backend.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaLog.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/net/NetService.h"

#include <algorithm>
#include <cctype>
#include <charconv>

using engine::PlayerPrefs;

namespace {
const char* kOffline = "Please check your internet connection.";

std::string TextOf(const Hashtable& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

// A whole number from a JSON number or a decimal text; throws std::runtime_error for anything else.
int IntOf(const Hashtable& value, const char* key) {
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_string()) {
        const std::string t = value.get<std::string>();
        int out = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        if (ec == std::errc() && end == t.data() + t.size()) return out;
    }
    throw std::runtime_error(std::string("'") + key + "' is not a whole number");
}

bool HasList(const Hashtable& table, const char* key) {
    auto it = table.find(key);
    return it != table.end() && it->is_array();
}

bool Has(const std::optional<Hashtable>& table, const char* key) { return table && table->contains(key); }
}  // namespace

void UserInterface::RegisterNewUser(const std::string& email, const std::string& password,
                                    const std::string& sdkVersion, const std::string& locale, bool termsConfirmed,
                                    const std::string& language, TextCallback OnInfo, ErrorCallback OnError,
                                    std::function<void()> CreateUserSuccess,
                                    std::optional<TextMap<std::string>> deeplinkInfo) {
    StartCoroutine(RegisterUser(email, password, sdkVersion, locale, termsConfirmed, language, std::move(OnInfo),
                                std::move(OnError), std::move(CreateUserSuccess), std::move(deeplinkInfo)));
}

engine::Sequence UserInterface::RegisterUser(std::string email, std::string password, std::string sdkVersion,
                                             std::string locale, bool termsConfirmed, std::string language,
                                             TextCallback OnInfo, ErrorCallback OnError,
                                             std::function<void()> CreateUserSuccess,
                                             std::optional<TextMap<std::string>> deeplinkInfo) {
    if (email.empty() || password.empty()) {
        if (OnInfo) OnInfo("Email or password not set");
        co_return;
    }
    if (!CheckConnection()) {
        if (OnInfo) OnInfo(kOffline);
        co_return;
    }
    auto request = UserManager::Instance().CreateUser(email, password, sdkVersion, locale, termsConfirmed, language,
                                                      deeplinkInfo);
    engine::WaitUntil done = engine::net::WaitForRequest(request);
    co_await done;
    TovanaLog::write(request->GetText(), TovanaLogType::Debug);
    const auto table = LegacyAnswer::Table(request->GetText());
    if (LegacyAnswer::Succeeded(*request) && Has(table, "id")) {
        const std::string id = TextOf((*table)["id"]);
        PlayerPrefs::SetString("tovana_userId", id);
        PlayerPrefs::SetInt("tovana_termsAccepted", 1);
        PlayerPrefs::Save();
        TovanaLog::write("User registered, id is " + id, TovanaLogType::Debug);
        if (CreateUserSuccess) CreateUserSuccess();
        co_return;
    }
    TovanaLog::write(request->GetError(), TovanaLogType::Warning);
    const std::string message = LegacyAnswer::Message(table);
    if (!message.empty()) {
        if (OnInfo) OnInfo(message);
    } else if (CheckConnection() && OnError) {
        OnError("RegisterUser, response error.", LegacyAnswer::Details(*request));
    }
}

void UserInterface::Login(const std::string& email, const std::string& password, const std::string& deviceId,
                          bool unused, const std::string& language, TextCallback OnInfo, ErrorCallback OnError,
                          std::function<void(int)> LoginUserSuccess,
                          std::function<void()> OnFinishedDownloadingAndSavingSubtopics) {
    StartCoroutine(LoginUser(false, email, password, deviceId, unused, language, std::move(OnInfo), std::move(OnError),
                             std::move(LoginUserSuccess), std::move(OnFinishedDownloadingAndSavingSubtopics)));
}

void UserInterface::SkipSignup(const std::string& deviceId, const std::string& language, TextCallback OnInfo,
                               ErrorCallback OnError, std::function<void(int)> LoginUserSuccess,
                               std::function<void()> OnFinishedDownloadingAndSavingSubtopics) {
    if (!Backend::IsPrivateChannel(Backend::TovanaBackendAddress)) {
        if (OnError) OnError("SkipSignup, not sent: the backend address is neither https nor this device.", Hashtable(""));
        return;
    }
    StartCoroutine(LoginUser(true, "", "", deviceId, false, language, std::move(OnInfo), std::move(OnError),
                             std::move(LoginUserSuccess), std::move(OnFinishedDownloadingAndSavingSubtopics)));
}

engine::Sequence UserInterface::LoginUser(bool skip, std::string email, std::string password, std::string deviceId,
                                          bool, std::string, TextCallback OnInfo, ErrorCallback OnError,
                                          std::function<void(int)> LoginUserSuccess, std::function<void()>) {
    if (!skip && (email.empty() || password.empty())) {
        if (OnInfo) OnInfo("Email or password not set");
        co_return;
    }
    if (!CheckConnection()) {
        if (OnInfo) OnInfo(kOffline);
        co_return;
    }
    auto request = skip ? UserManager::Instance().Login(deviceId, deviceId, true, "")
                        : UserManager::Instance().Login(email, password, false, PlayerPrefs::GetString("tovana_userId"));
    engine::WaitUntil done = engine::net::WaitForRequest(request);
    co_await done;
    const auto table = LegacyAnswer::Table(request->GetText());
    const Hashtable details = LegacyAnswer::Details(*request);
    if (!table || !LegacyAnswer::Succeeded(*request) || !table->contains("userId")) {
        TovanaLog::write(request->GetError(), TovanaLogType::Warning);
        if (Has(table, "message")) {
            if (OnInfo) OnInfo(TextOf((*table)["message"]));
        } else if (OnError) {
            OnError("ProcessLoginResult, response error.", details);
        }
        co_return;
    }
    const std::string userId = TextOf((*table)["userId"]);
    std::vector<Player> players;
    if (table->contains("userNames")) {
        const Hashtable& names = (*table)["userNames"];
        if (names.is_array()) {
            for (const auto& entry : names) {
                try {
                    if (!entry.is_object()) throw std::runtime_error("an entry is not a table");
                    Player p;
                    p.id = TextOf(entry.value("id", Hashtable()));
                    p.UserId = userId;
                    p.Nickname = TextOf(entry.value("nickname", Hashtable()));
                    p.Gender = Gender::GetGenderType(TextOf(entry.value("gender", Hashtable())));
                    p.Grade = IntOf(entry.value("grade", Hashtable()), "grade");
                    p.Subject = Subject::GetSubjectType(TextOf(entry.value("subject", Hashtable())));
                    p.avatarIndex = IntOf(entry.value("avatarIndex", Hashtable()), "avatarIndex");
                    const Hashtable level = entry.value("level", Hashtable());
                    p.Level = level.is_null() ? 1 : IntOf(level, "level");
                    PlayerPrefs::SetInt("tovanaavatar_" + std::to_string(IntOf(entry.value("id", Hashtable()), "id")),
                                        p.avatarIndex);
                    players.push_back(std::move(p));
                } catch (const std::exception& e) {
                    if (OnError) OnError(std::string("ProcessLoginResult, failed to add player: ") + e.what(), details);
                }
            }
        } else if (OnError) {
            OnError("ProcessLoginResult, 'UserNames' is not an ArrayList", details);
        }
    }
    PlayerPrefs::SetInt("tovana_skippedSignup", skip ? 1 : 0);
    if (!HasList(*table, "subtopics") && players.size() == 1 && OnError)
        OnError("ProcessLoginResult, Subtopics missing.", details);
    User user;
    user.id = userId;
    if (skip) {
        user.Email = user.Password = deviceId;
        user.anonymous = User::RegistrationStatus::SkippedRegistration;
        TovanaLog::write("User registered, id is " + userId, TovanaLogType::Debug);
    } else {
        user.Email = email;
        user.Password = password;
        user.anonymous = User::RegistrationStatus::Registered;
    }
    for (auto& p : players) p.UserId = userId;
    PlayerPrefs::SetInt("tovana_termsAccepted", 1);
    PlayerPrefs::SetString("tovana_userId", userId);
    const std::string playerId = players.empty() ? std::string() : players.front().id;
    PlayerPrefs::SetString("tovana_playerId", playerId);
    if (LoginUserSuccess) LoginUserSuccess(static_cast<int>(players.size()));
    PlayerPrefs::Save();
    TovanaLog::write("Logged in with user id: " + userId + ", and player id: " + playerId, TovanaLogType::Debug);
}

void UserInterface::SignupUpdate(const std::string& email, const std::string& password, const std::string& locale,
                                 bool termsConfirmed, TextCallback OnInfo, ErrorCallback OnError,
                                 std::function<void()> UpdateUserSuccess) {
    StartCoroutine(UpdateUser(email, password, locale, termsConfirmed, std::move(OnInfo), std::move(OnError),
                              std::move(UpdateUserSuccess)));
}

bool UserInterface::HasSignedUp() {
    if (auto user = GetUser()) return user->anonymous == User::RegistrationStatus::Registered;
    return PlayerPrefs::GetInt(Constants::PasswordChosen, 0) == 1;
}

engine::Sequence UserInterface::UpdateUser(std::string email, std::string password, std::string locale,
                                           bool termsConfirmed, TextCallback OnInfo, ErrorCallback OnError,
                                           std::function<void()> UpdateUserSuccess) {
    if (email.empty() || password.empty()) {
        if (OnInfo) OnInfo("Email or password not set");
        co_return;
    }
    User record;
    if (auto kept = UserManager::Instance().GetCurrentUser()) record = *kept;
    else record.id = PlayerPrefs::GetString("tovana_userId");
    if (record.id.empty()) {
        if (OnError) OnError("UpdateUser, no account is signed in.", Hashtable("There is no account to update."));
        co_return;
    }
    record.Email = email;
    record.Password = password;
    record.anonymous = User::RegistrationStatus::Registered;
    if (!CheckConnection()) {
        if (OnInfo) OnInfo(kOffline);
        co_return;
    }
    auto request = UserManager::Instance().UpdateUser(record, locale, termsConfirmed);
    engine::WaitUntil done = engine::net::WaitForRequest(request);
    co_await done;
    TovanaLog::write(request->GetText(), TovanaLogType::Debug);
    if (LegacyAnswer::Succeeded(*request)) {
        PlayerPrefs::SetInt("tovana_termsAccepted", 1);
        PlayerPrefs::SetInt(Constants::PasswordChosen, 1);
        PlayerPrefs::Save();
        if (UpdateUserSuccess) UpdateUserSuccess();
        co_return;
    }
    TovanaLog::write(request->GetError(), TovanaLogType::Warning);
    const std::string message = LegacyAnswer::Message(LegacyAnswer::Table(request->GetText()));
    if (!message.empty()) {
        if (OnInfo) OnInfo(message);
    } else if (OnError) {
        OnError("UpdateUser, response error.", LegacyAnswer::Details(*request));
    }
}

engine::Sequence UserInterface::ResetPassword(std::string emailResetText, TextCallback OnInfo, ErrorCallback OnError,
                                              std::function<void(const std::string&)> ResetPasswordSuccess) {
    TovanaLog::write("ResetPassword called", TovanaLogType::Debug);
    if (emailResetText.empty()) {
        if (OnInfo) OnInfo("Email field cannot be empty");
        co_return;
    }
    if (!CheckConnection()) {
        if (OnInfo) OnInfo(kOffline);
        co_return;
    }
    auto request = UserManager::Instance().SendResetPasswordEmail(emailResetText);
    engine::WaitUntil done = engine::net::WaitForRequest(request);
    co_await done;
    if (LegacyAnswer::Succeeded(*request)) {
        if (ResetPasswordSuccess) ResetPasswordSuccess("Please check your email");
        co_return;
    }
    TovanaLog::write(request->GetError(), TovanaLogType::Warning);
    const std::string message = LegacyAnswer::Message(LegacyAnswer::Table(request->GetText()));
    if (!message.empty()) {
        if (OnInfo) OnInfo(message);
        co_return;
    }
    std::string lower = request->GetError();
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (OnError)
        OnError(lower.find("timed out") != std::string::npos ? "ResetPassword, timed out." : "ResetPassword, response error.",
                LegacyAnswer::Details(*request));
}

void UserInterface::AddExistingPlayer(const std::string& playerId, const std::string& userId,
                                      const std::string& nickname, const std::string& avatarname, int avatarindex,
                                      const std::string& gender, const std::string& grade, const std::string& subtopicID,
                                      const std::string& subject, int level) {
    Player p;
    p.id = playerId;
    p.UserId = userId;
    p.Nickname = nickname;
    p.avatarName = avatarname;
    p.avatarIndex = avatarindex;
    p.Gender = Gender::GetGenderType(gender);
    int g = 0;
    std::from_chars(grade.data(), grade.data() + grade.size(), g);
    p.Grade = g;
    p.subtopicId = subtopicID;
    p.Subject = subject == "prog" ? Subject::SubjectType::Programming : Subject::SubjectType::Math;
    p.Level = level;
    PlayerPrefs::SetInt("tovana_termsAccepted", 1);
    PlayerPrefs::SetString("tovana_userId", userId);
    PlayerPrefs::Save();
}
