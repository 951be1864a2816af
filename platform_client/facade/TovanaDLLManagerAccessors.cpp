// The read accessors of the account, the child profiles and the configuration.
#include "platform_client/facade/CacheAccessError.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "platform_client/transport/Constants.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

using engine::Debug;
using engine::PlayerPrefs;

namespace {
template <class R>
const R& Need(const std::optional<R>& slot, const char* name) {
    if (!slot) throw CacheMissError(name);
    return *slot;
}

// Lower case as the device's culture writes it: ASCII, the Latin-1 letters and the Cyrillic capitals.
std::string Lowered(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < text.size()) {
            unsigned char n = static_cast<unsigned char>(text[++i]);
            if (n >= 0x80 && n <= 0x9E && n != 0x97) n = static_cast<unsigned char>(n + 0x20);  // U+00C0..U+00DE
            out += static_cast<char>(c), out += static_cast<char>(n);
        } else if ((c == 0xD0) && i + 1 < text.size()) {
            unsigned char n = static_cast<unsigned char>(text[++i]);
            if (n >= 0x90 && n <= 0x9F) {          // U+0410..U+041F
                out += static_cast<char>(0xD0), out += static_cast<char>(n + 0x20);
            } else if (n >= 0xA0 && n <= 0xAF) {   // U+0420..U+042F -> U+0440..U+044F
                out += static_cast<char>(0xD1), out += static_cast<char>(n - 0x20);
            } else if (n >= 0x80 && n <= 0x8F) {   // U+0400..U+040F -> U+0450..U+045F
                out += static_cast<char>(0xD1), out += static_cast<char>(n + 0x10);
            } else {
                out += static_cast<char>(c), out += static_cast<char>(n);
            }
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string GeneralText(const std::tm& t) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

std::string GeneralText(const DateTime& d) {
    std::tm t{};
    t.tm_year = d.year - 1900, t.tm_mon = d.month - 1, t.tm_mday = d.day;
    t.tm_hour = d.hour, t.tm_min = d.minute, t.tm_sec = d.second;
    return GeneralText(t);
}

const DateTime kDefaultCreatedDate = *DateTime::Parse("1972-05-30");
}  // namespace

// --- the user

int TovanaDLLManager::GetUserID() const { return user ? user->Id : 0; }

std::string TovanaDLLManager::GetUserEmailID() const {
    try {
        const std::string& email = Need(user, "user").Email;
        if (!email.empty()) return email;
    } catch (const CacheAccessError& e) {
        Debug::Log(e.what());
    }
    return PlayerPrefs::GetString(Constants::EmailID, "");
}

std::string TovanaDLLManager::UserIDPrefs() const { return PlayerPrefs::GetString("tovana_userId", ""); }
std::string TovanaDLLManager::UserLanguage() const { return Need(user, "user").Language; }
std::string TovanaDLLManager::UserOnBoardingCollectionId() const { return Need(user, "user").OnBoardingCollectionId; }

std::string TovanaDLLManager::UserCreated() const {
    const DateTime& d = Need(user, "user").CreateDate;
    std::tm utc{};
    utc.tm_year = d.year - 1900, utc.tm_mon = d.month - 1, utc.tm_mday = d.day;
    utc.tm_hour = d.hour, utc.tm_min = d.minute, utc.tm_sec = d.second;
    const std::time_t when = timegm(&utc);
    std::tm local{};
    if (when == static_cast<std::time_t>(-1) || !localtime_r(&when, &local)) return GeneralText(d);
    return GeneralText(local);
}

DateTime TovanaDLLManager::UserCreatedDateTime() const { return Need(user, "user").CreateDate; }
std::string TovanaDLLManager::UserEmailVerification() const {
    return Need(user, "user").EmailVerification.empty() ? "0" : "1";
}
std::string TovanaDLLManager::UserEmailAccessCode() const { return Need(user, "user").EmailAccessCode; }
bool TovanaDLLManager::HasUserSignedUp() const { return user.has_value() || !UserIDPrefs().empty(); }

// --- the current player

int TovanaDLLManager::GetCurrentPlayerID() const { return currentPlayer ? currentPlayer->Id : 0; }
std::string TovanaDLLManager::GetCurrentPlayerSubject() const {
    return currentPlayer ? currentPlayer->Subject : "DemoMaths";
}
std::string TovanaDLLManager::GetCurrentPlayerName() const {
    return currentPlayer ? currentPlayer->Nickname : "PlayerDemo";
}
int TovanaDLLManager::GetCurrentPlayerGrade() const { return currentPlayer ? currentPlayer->Grade : 10; }
int TovanaDLLManager::GetCurrentPlayerAvatarIndex() const { return currentPlayer ? currentPlayer->AvatarIndex : 0; }

std::string TovanaDLLManager::GetCurrentPlayerAvatarName() const {
    if (currentPlayer) return currentPlayer->AvatarName;
    if (!tovanaSettings) tovanaSettings = TovanaSettings::LoadFromResources();
    if (!tovanaSettings) return "";
    tovanaSettings->SetupAvatarLists();
    const auto& avatars = *tovanaSettings->Avatars;
    return avatars.empty() ? std::string() : avatars.front().Name;
}

int TovanaDLLManager::GetCurrentPlayerLevel() const { return currentPlayer ? currentPlayer->Level : 0; }
std::string TovanaDLLManager::GetCurrentPlayerLang() const { return currentPlayer ? currentPlayer->Language : ""; }
std::string TovanaDLLManager::GetCurrentPlayerGender() const { return currentPlayer ? currentPlayer->Gender : ""; }

DateTime TovanaDLLManager::GetCurrentPlayerCreatedDate() const {
    if (currentPlayer) {
        Debug::LogError("NOT NULL 1 GetCurrentPlayerCreatedDate " + GeneralText(currentPlayer->CreatedDate));
        return currentPlayer->CreatedDate;
    }
    Debug::Log("GetCurrentPlayerCreatedDate() FROM DLL SIDE   " + GeneralText(kDefaultCreatedDate));
    return kDefaultCreatedDate;
}

int TovanaDLLManager::GetCurrentPlayerQuestionSession() const {
    return Need(currentPlayer, "current player").QuestionPerSession;
}

std::string TovanaDLLManager::GetCurrentPlayerSubtopicID() const {
    return Need(currentSubtopicId, "current subtopic").Subtopic;
}
std::string TovanaDLLManager::GetCurrentPlayerSubtopicName() const {
    return Need(currentSubtopicId, "current subtopic").subtopic_name;
}
std::string TovanaDLLManager::GetCurrentPlayerTopicName() const {
    return Need(currentSubtopicId, "current subtopic").topic;
}

// --- the player list

int TovanaDLLManager::PlayersCount() const { return allPlayers ? static_cast<int>(allPlayers->players.size()) : 0; }

const Player40& TovanaDLLManager::PlayerAt(int index) const {
    const auto& players = Need(allPlayers, "player list").players;
    const int count = static_cast<int>(players.size());
    if (index < 0 || index >= count) throw CacheRangeError("the player list", index, count);
    return players[static_cast<size_t>(index)];
}

int TovanaDLLManager::GetPlayerIDOfIndex(int index) const { return PlayerAt(index).Id; }
int TovanaDLLManager::GetPlayerAvatarOfIndex(int index) const { return PlayerAt(index).AvatarIndex; }
std::string TovanaDLLManager::GetPlayerAvatarNameOfIndex(int index) const { return PlayerAt(index).AvatarName; }
std::string TovanaDLLManager::GetPlayerNameOfIndex(int index) const { return PlayerAt(index).Nickname; }
std::string TovanaDLLManager::GetPlayerSubjectOfIndex(int index) const { return PlayerAt(index).Subject; }
int TovanaDLLManager::GetPlayerQuestPerSessionOfIndex(int index) const { return PlayerAt(index).QuestionPerSession; }
std::string TovanaDLLManager::GetPlayerGenderOfIndex(int index) const { return PlayerAt(index).Gender; }
int TovanaDLLManager::GetPlayerLevelOfIndex(int index) const { return PlayerAt(index).Level; }

bool TovanaDLLManager::IsPlayerNameExist(const std::string& addedName) const {
    const std::string wanted = Lowered(addedName);
    for (const Player40& p : Need(allPlayers, "player list").players)
        if (!p.Nickname.empty() && Lowered(p.Nickname) == wanted) return true;
    return false;
}

bool TovanaDLLManager::IsPlayerNameExist(const std::string& addedName, bool editPlayer) const {
    (void)editPlayer;
    const auto& players = Need(allPlayers, "player list").players;
    const int currentId = Need(currentPlayer, "current player").Id;
    const std::string wanted = Lowered(addedName);
    for (const Player40& p : players)
        if (p.Id != currentId && !p.Nickname.empty() && Lowered(p.Nickname) == wanted) return true;
    return false;
}

// --- configuration

int TovanaDLLManager::CompulsaryQuestFrequency() const { return Need(globalConfig, "configuration").CompulsoryFrequency; }
int TovanaDLLManager::ReviveQuestFrequency() const { return Need(globalConfig, "configuration").ReviveFrequency; }
int TovanaDLLManager::ConsecutiveWrongAns() const { return Need(globalConfig, "configuration").NumConsWrongAns; }
int TovanaDLLManager::MaxPlayerCount() const { return Need(globalConfig, "configuration").PlayerCount; }
std::string TovanaDLLManager::TracingURL() const { return Need(globalConfig, "configuration").TracingURL; }
int TovanaDLLManager::Timer() const { return Need(globalConfig, "configuration").Timer; }
bool TovanaDLLManager::CanCreateDefaultPlayer() const {
    return Need(globalConfig, "configuration").DefaultPlayerCreate == 1;
}
bool TovanaDLLManager::CanEnabledCleverTap() const { return Need(globalConfig, "configuration").Clevertap == 1; }
bool TovanaDLLManager::CanEnabledIOSAttribution() const {
    return Need(globalConfig, "configuration").iosAttributionEnable == 1;
}
bool TovanaDLLManager::CanEnableFDL() const {
    return Need(globalConfig, "configuration").FirebaseDynamicLinkApiEnable == 1;
}

int TovanaDLLManager::FirstTreeData() const { return Need(parentalGateway, "parental gate").X; }
int TovanaDLLManager::SecondTreeData() const { return Need(parentalGateway, "parental gate").Y; }
std::string TovanaDLLManager::ParentalLockText() const { return Need(parentalGateway, "parental gate").text; }
bool TovanaDLLManager::IsForceUpdate() const { return Need(forcedUpdateObj, "version check").forceUpdate; }
bool TovanaDLLManager::IsShowWarning() const { return Need(forcedUpdateObj, "version check").showWarning; }
std::string TovanaDLLManager::ResetPassSuccessMsg() const { return Need(resetPass, "password reset").Message; }

std::string TovanaDLLManager::SplashVideoUrl() const { return Need(splashVideoObject, "splash video").VideoURL; }
int TovanaDLLManager::SplashVideoUrlVersion() const { return Need(splashVideoObject, "splash video").Version; }
std::string TovanaDLLManager::SplashVideoLanguage() const { return Need(splashVideoObject, "splash video").Language; }

std::string TovanaDLLManager::SplashVideoLocalStoragePath() const {
    const SplashVideoObject& splash = Need(splashVideoObject, "splash video");
    const std::string folder = engine::Application::GetPersistentDataPath() + "/Splash";
    // The language comes from the server and becomes part of a file name.
    auto path = engine::Files::SafeJoin(folder, splash.Language + std::to_string(splash.Version) + ".mp4");
    if (!path) throw CacheAccessError("the splash video's language is not a plain file name");
    return folder + "/" + splash.Language + std::to_string(splash.Version) + ".mp4";
}

void TovanaDLLManager::DeletePreviousVideoFile() const {
    const std::string path = engine::Application::GetPersistentDataPath() + "/Splash";
    Debug::LogError("path  " + path);
    if (!std::filesystem::exists(path)) return;
    Debug::LogError("exist:: ");
    std::filesystem::remove_all(path);
}

std::string TovanaDLLManager::NewVoiceOverAssetsBundlePath() const {
    return engine::Application::GetPersistentDataPath() + "/TovaanaAssetsBundle/VoiceOver";
}
bool TovanaDLLManager::UpdatedVoiceOverPathExist() const {
    return std::filesystem::is_directory(NewVoiceOverAssetsBundlePath());
}
