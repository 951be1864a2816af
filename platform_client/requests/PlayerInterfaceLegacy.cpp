// The player component's older members: the subtopic id list, the older player store, the subtopic step and
// the older profile requests.
#include "platform_client/requests/PlayerInterface.h"
#include "platform_client/requests/QuestionManager.h"
#include "platform_client/requests/SetupManager.h"

#include "platform_client/transport/Backend.h"
#include "platform_client/transport/TovanaLog.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/TimeLockstep.h"
#include "engine/net/NetService.h"

#include <atomic>
#include <memory>

using engine::Debug;
using engine::PlayerPrefs;

namespace {
const char* kOffline = "Please check your internet connection.";

Hashtable Text(const std::string& text) { return Hashtable(text); }

bool HasList(const std::optional<Hashtable>& table, const char* key) {
    if (!table) return false;
    auto it = table->find(key);
    return it != table->end() && it->is_array();
}

std::string TextOf(const Hashtable& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

// "" and a log line when the older store holds no record.
const Player* Held(const char* what) {
    const auto& held = PlayerManager::Instance().GetCurrentPlayer();
    if (!held) Debug::Log(std::string(what) + ": no older player is held");
    return held ? &*held : nullptr;
}
}  // namespace

void PlayerInterface::OnDestroy() {
    if (saveThread_.joinable()) saveThread_.join();
}

// A component torn down without OnDestroy (a scene dropped whole) still must not leave its thread running.
PlayerInterface::~PlayerInterface() {
    if (saveThread_.joinable()) saveThread_.join();
}

// --- subtopic ids

void PlayerInterface::FetchSubtopicsProgression(int grade, const std::string& subject, const std::string& language,
                                                TextCallback OnError, std::function<void()> OnSuccess) {
    Debug::Log("FetchSubtopicsProgression");
    StartCoroutine(SubtopicDownload(grade, subject, language, std::move(OnError), std::move(OnSuccess)));
}

engine::Sequence PlayerInterface::SubtopicDownload(int grade, std::string subject, std::string language,
                                                   TextCallback OnError, std::function<void()> OnSuccess) {
    auto request = M().GetQuestionProgression(grade, subject, language);
    engine::WaitUntil done = engine::net::WaitForRequest(request);
    co_await done;
    if (!LegacyAnswer::Succeeded(*request)) co_return;
    const std::string text = request->GetText();
    try {
        PlayerPrefs::SetString("allSubtopicsData", text);
        if (!engine::Files::WriteText("subtopic_id.json", text))
            throw std::runtime_error("cannot write " + engine::Application::GetPersistentDataPath() + "/subtopic_id.json");
        Debug::Log("Subtoptics JSON:: " + text);
        subtopic_ID = DeserializeSubtopicIDsFile(text);
        areSubtopicsSaved = true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in FetchSubtopicsProgression:: ") + e.what());
        if (OnError) OnError(e.what());
        co_return;
    }
    if (OnSuccess) OnSuccess();
}

std::vector<Subtopic_ID> PlayerInterface::DeserializeSubtopicIDsFile(const std::string& data) {
    auto list = RecordJson::ReadMapped<std::vector<Subtopic_ID>>(data);
    numberOfSubtopics = static_cast<int>(list.size());
    Debug::Log("DeserializeSubtopicIDsFile to store data  ");
    return list;
}

std::vector<Subtopic_ID> PlayerInterface::DeserializeSubtopicIDsFileArray(const std::string& data) {
    return DeserializeSubtopicIDsFile(data);
}

void PlayerInterface::ClearPlayerIDSAttachToPlayer(const std::optional<Player>&, std::function<void()> callback) {
    Debug::Log("<color=green>ClearPlayerIDSAttachToPlayer INITIATED</color>");
    if (callback) callback();
}

// --- the older player store

std::string PlayerInterface::GetPlayerName() const {
    const Player* p = Held("GetPlayerName");
    return p ? p->Nickname : std::string();
}
int PlayerInterface::GetPlayerAvatarIndex() const {
    const Player* p = Held("GetPlayerAvatarIndex");
    return p ? p->avatarIndex : 0;
}
std::string PlayerInterface::GetPlayerAvatarName() const {
    const Player* p = Held("GetPlayerAvatarName");
    return p ? p->avatarName : std::string();
}
int PlayerInterface::GetPlayerGrade() const {
    const Player* p = Held("GetPlayerGrade");
    return p ? p->Grade : 0;
}
std::string PlayerInterface::GetPlayerId() const {
    const Player* p = Held("GetPlayerId");
    return p ? p->id : std::string();
}

void PlayerInterface::SetPlayerSubject(Subject::SubjectType subject) {
    if (Held("SetPlayerSubject")) M()._player->Subject = subject;
}
void PlayerInterface::SetPlayerGrade(int grade) {
    if (Held("SetPlayerGrade")) M()._player->Grade = grade;
}
void PlayerInterface::SetPlayerDeviceLanguage(const std::string& deviceLang) {
    if (Held("SetPlayerDeviceLanguage")) M()._player->playerDeviceLang = deviceLang;
}

void PlayerInterface::SavePlayerData(int avatarIndex, const std::string& avatarName, const std::string& nickname,
                                     int grade, Gender::GenderType gender, Subject::SubjectType subject,
                                     const std::string&, const std::string&, const std::string&, int level,
                                     const std::string&) {
    if (!Held("SavePlayerData")) return;
    Player p = *M()._player;
    p.Nickname = nickname;
    p.Gender = gender;
    p.Subject = subject;
    p.avatarIndex = avatarIndex;
    p.avatarName = avatarName;
    p.Grade = grade;
    p.Level = level;
    M().SaveCurrentPlayer(p);
}

std::optional<Subtopic> PlayerInterface::GetPlayerSubtopic() const {
    if (const Player* p = Held("GetPlayerSubtopic")) return QuestionManager::Instance().GetCurrentSubtopic(*p);
    return std::nullopt;
}

// --- the older subtopic step

engine::Sequence PlayerInterface::SetPlayerSubtopic(std::string subtopicId, std::string deviceIdentifier,
                                                    std::string token, Subject::SubjectType subject,
                                                    std::string sdkVersion, std::string deviceLanguage,
                                                    TextCallback OnInfo, ErrorCallback OnError) {
    TovanaLog::write("SetPlayerSubtopic called subtopicId = " + subtopicId, TovanaLogType::Debug);
    if (subtopicId.empty()) {
        if (OnError)
            OnError("SetPlayerSubtopic, subtopicId is null or empty.",
                    Text("subtopicId: " + subtopicId + " deviceIdentifier: " + deviceIdentifier + " subject: " +
                         Subject::GetStringFromSubjectType(subject) +
                         ". The string parameter subtopicId cannot be null or empty when calling SetPlayerSubtopic."));
        co_return;
    }
    if (Held("SetPlayerSubtopic")) {
        Player p = *M()._player;
        p.subtopicId = subtopicId;
        M().SaveCurrentPlayer(p);
    }
    const int generation = ++_setPlayerSubThreadId;
    for (int attempts = 0; generation == _setPlayerSubThreadId && attempts < kMaxConnectionWaits &&
                           engine::Application::GetInternetReachability() == engine::NetworkReachability::NotReachable;
         ++attempts)
        co_await engine::WaitForSeconds{kConnectionWaitSeconds};
    if (generation != _setPlayerSubThreadId) co_return;  // a newer call took over
    if (!CheckConnection()) {
        if (OnInfo) OnInfo(kOffline);
        co_return;
    }
    // The question service has no download for a subtopic: there is nothing to wait for or store but its line.
    if (auto download = QuestionManager::Instance().DownloadQuestionsForSubtopic(subtopicId)) {
        engine::WaitUntil done = engine::net::WaitForRequest(download);
        co_await done;
        if (!LegacyAnswer::Succeeded(*download)) {
            TovanaLog::write(download->GetError(), TovanaLogType::Warning);
            if (OnError) OnError("SetPlayerSubtopic (download qestions), response error.", LegacyAnswer::Details(*download));
            co_return;
        }
    }
    if (saveThread_.joinable()) saveThread_.join();
    auto stored = std::make_shared<std::atomic<bool>>(false);
    saveThread_ = std::thread([stored] {
        try {
            QuestionManager::Instance().SaveQuestionsForSubtopic("");
        } catch (const std::exception& e) {
            TovanaLog::write(std::string("SaveQuestionsForSubtopic: ") + e.what(), TovanaLogType::Error);
        }
        stored->store(true);
    });
    // What it logs lands in the same frame of a scripted run on every run.
    engine::TimeLockstep::Hold("the subtopic's question store", [stored] { return stored->load(); });
    const Player* held = Held("SetPlayerSubtopic (update player)");
    if (!held) co_return;
    auto update = M().UpdatePlayer(*held, deviceIdentifier, token, Backend::TovanaGameName, sdkVersion, subject,
                                   deviceLanguage);
    engine::WaitUntil updated = engine::net::WaitForRequest(update);
    co_await updated;
    if (LegacyAnswer::Succeeded(*update)) co_return;
    TovanaLog::write(update->GetError(), TovanaLogType::Warning);
    if (CheckConnection() && OnError)
        OnError("SetPlayerSubtopic (update player), response error.", LegacyAnswer::Details(*update));
}

// --- the older profile requests

engine::Sequence PlayerInterface::UpdatePlayer(bool maleToggle, std::string sdkVersion, bool femaleToggle,
                                               std::string nickname, int grade, int avatarIndex,
                                               std::string avatarName, std::string deviceIdentifier,
                                               std::string token, Subject::SubjectType subject,
                                               std::string deviceLanguage, TextCallback OnInfo, ErrorCallback OnError,
                                               std::function<void()> RegisterPlayerSuccess,
                                               std::function<void()> OnFinishedDownloadingAndSavingSubtopics) {
    engine::Sequence update = RegisterPlayer(true, sdkVersion, maleToggle, femaleToggle, nickname, grade, avatarIndex,
                                             avatarName, deviceIdentifier, token, subject, deviceLanguage,
                                             std::move(OnInfo), std::move(OnError), std::move(RegisterPlayerSuccess),
                                             std::move(OnFinishedDownloadingAndSavingSubtopics));
    co_await update;
}

engine::Sequence PlayerInterface::RegisterPlayer(bool updatePlayer, std::string sdkVersion, bool maleToggle,
                                                 bool femaleToggle, std::string nickname, int grade, int avatarIndex,
                                                 std::string avatarName, std::string deviceIdentifier,
                                                 std::string token, Subject::SubjectType subject,
                                                 std::string deviceLanguage, TextCallback OnInfo,
                                                 ErrorCallback OnError, std::function<void()> RegisterPlayerSuccess,
                                                 std::function<void()>) {
    const std::string userId = PlayerPrefs::GetString("tovana_userId");
    const Gender::GenderType gender = maleToggle     ? Gender::GenderType::Male
                                      : femaleToggle ? Gender::GenderType::Female
                                                     : Gender::GenderType::Unknown;
    if (userId.empty()) {
        if (OnError) OnError("RegisterPlayer, UserId is emoty.", Text("UserId cannot be empty when trying to register player."));
        co_return;
    }
    if (nickname.empty() || grade < 0 || grade > 5) {
        if (OnInfo) OnInfo("player nickname or grade not set");
        co_return;
    }
    std::shared_ptr<engine::net::Request> request;
    std::string heldId;
    if (updatePlayer) {
        if (!Held("RegisterPlayer (updatePlayer)")) {
            if (OnError) OnError("RegisterPlayer (updatePlayer), no player is held.", Text("There is no older player to update."));
            co_return;
        }
        Player p = *M()._player;
        p.Gender = gender;
        p.Grade = grade;
        p.Nickname = nickname;
        p.Subject = subject;
        p.avatarIndex = avatarIndex;
        p.avatarName = avatarName;
        M().SaveCurrentPlayer(p);
        heldId = p.id;
        Debug::Log("Player's avatar= " + std::to_string(avatarIndex) + " and " + avatarName);
        if (!CheckConnection()) {
            if (OnInfo) OnInfo(kOffline);
            co_return;
        }
        request = M().UpdatePlayer(p, deviceIdentifier, token, Backend::TovanaGameName, sdkVersion, subject, deviceLanguage);
    } else {
        if (!CheckConnection()) {
            if (OnInfo) OnInfo(kOffline);
            co_return;
        }
        request = M().CreatePlayer(userId, sdkVersion, avatarIndex, avatarName, nickname, std::to_string(grade),
                                   Gender::GetStringFromGenderType(gender), deviceIdentifier, token,
                                   Backend::TovanaGameName, Subject::GetStringFromSubjectType(subject), deviceLanguage);
    }
    engine::WaitUntil done = engine::net::WaitForRequest(request);
    co_await done;
    try {
        TovanaLog::write(request->GetText(), TovanaLogType::Debug);
        const auto table = LegacyAnswer::Table(request->GetText());
        const Hashtable details = LegacyAnswer::Details(*request);
        const bool ok = LegacyAnswer::Succeeded(*request);
        if (updatePlayer) {
            if (ok && table) {
                if (avatarIndex >= 0) PlayerPrefs::SetInt("tovanaavatar_" + heldId, avatarIndex);
                if (!HasList(table, "subtopics") && OnError)
                    OnError("RegisterPlayer (updatePlayer), Subtopics missing.", details);
                if (RegisterPlayerSuccess) RegisterPlayerSuccess();
                co_return;
            }
            TovanaLog::write(request->GetError(), TovanaLogType::Warning);
            const std::string message = LegacyAnswer::Message(table);
            if (!message.empty()) {
                if (OnInfo) OnInfo(message);
            } else if (OnError) {
                OnError("RegisterPlayer (updatePlayer), response error.", details);
            }
            co_return;
        }
        const std::string playerId = table && table->contains("playerId") ? TextOf((*table)["playerId"]) : std::string();
        if (ok && !playerId.empty()) {
            PlayerManager::SavePlayer(userId, playerId, avatarIndex, avatarName, nickname, grade, gender, subject);
            if (!HasList(table, "subtopics") && OnError) OnError("RegisterPlayer, Subtopics missing.", details);
            PlayerPrefs::SetString("tovana_playerId", playerId);
            if (avatarIndex >= 0) PlayerPrefs::SetInt("tovanaavatar_" + playerId, avatarIndex);
            PlayerPrefs::Save();
            if (RegisterPlayerSuccess) RegisterPlayerSuccess();
            co_return;
        }
        TovanaLog::write(request->GetError(), TovanaLogType::Warning);
        const std::string message = LegacyAnswer::Message(table);
        if (!message.empty()) {
            if (OnInfo) OnInfo(message);
        } else if (CheckConnection() && OnError) {
            OnError("RegisterPlayer, response error.", details);
        }
    } catch (const std::exception& e) {
        if (OnError) OnError(e.what(), Text("PlayerInterface::RegisterPlayer"));
    }
}

engine::Sequence PlayerInterface::LoginWithPlayer(std::string id, std::string, TextCallback, ErrorCallback,
                                                  std::function<void()> OnLoginWithNewPlayer, std::function<void()>) {
    PlayerPrefs::SetString("tovana_playerId", id);
    PlayerPrefs::Save();
    TovanaLog::write("logged in with player id: " + id, TovanaLogType::Debug);
    if (OnLoginWithNewPlayer) OnLoginWithNewPlayer();
    co_await engine::NextFrame{};
}

void PlayerInterface::GetSelectedPlayerData(const std::string& userId, TextCallback callback, TextCallback onError) {
    StartCoroutine(GetPlayerData(userId, std::move(callback), std::move(onError)));
}

engine::Sequence PlayerInterface::GetPlayerData(std::string userId, TextCallback callback, TextCallback onError) {
    if (userId.empty()) {
        if (onError) onError("Game id cannot be null");
        TovanaLog::write("playerId or userId cannot be null or empty", TovanaLogType::Warning);
        co_return;
    }
    if (!CheckConnection()) {
        if (onError) onError(kOffline);
        co_return;
    }
    auto request = SetupManager::Instance().GetPlayerData(userId);
    engine::WaitUntil done = engine::net::WaitForRequest(request);
    co_await done;
    if (LegacyAnswer::Succeeded(*request) && callback) callback(request->GetText());
}
