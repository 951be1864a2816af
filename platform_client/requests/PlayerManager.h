#pragma once
#include "platform_client/entities/AccountRecords.h"
#include "platform_client/entities/LegacyRecords.h"
#include "platform_client/transport/AManager.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaBackend.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Raised by nothing; kept for callers that name it.
class PlayerNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builder of the player service (child profiles). Every request carries "Content-Type: application/json"
// and "Authorization" with the caller's token unchanged; the query is the product query with the full
// standard suffix, read when the request is built. Arguments are not checked.
class PlayerManager : public AManager<PlayerManager> {
public:
    using Request = std::shared_ptr<engine::net::Request>;

    // GET ".../player?language=...".
    Request GetAllPlayers(const std::string& Authorization) const;
    // GET ".../player/subtopic?playerId=<id>&language=..."; an empty id leaves "?playerId=&language=".
    Request GetCurrentSubtopic(const std::string& Authorization, const std::string& playerID) const;

    template <class T>
    Request CreatePlayer(const T& body, const std::string& Authorization) const {
        return TovanaBackend::QueryPost(Url("/userservice/v1/player", "?language="), RecordJson::Write(body), true,
                                        Auth(Authorization));
    }
    template <class T>
    Request UpdatePlayer(const T& body, const std::string& Authorization) const {
        return Put("/userservice/v1/player", body, Authorization);
    }
    template <class T>
    Request ChangeSubject(const T& body, const std::string& Authorization) const {
        return Put("/userservice/v1/player/subject", body, Authorization);
    }
    template <class T>
    Request ChangeSubtopic(const T& body, const std::string& Authorization) const {
        return Put("/userservice/v1/player/subtopic", body, Authorization);
    }
    template <class T>
    Request PlayerInterestSave(const T& body, const std::string& Authorization) const {
        return Put("/userservice/v1/player/interest", body, Authorization);
    }
    template <class T>
    Request PlayerLangChange(const T& body, const std::string& Authorization) const {
        return Put("/userservice/v1/player/language", body, Authorization);
    }
    template <class T>
    Request PlayerQuestionFrequency(const T& body, const std::string& Authorization) const {
        return Put("/userservice/v1/question/frequency", body, Authorization);
    }

    // Readers: each reads the whole text and calls back once; a text it cannot read throws JsonReadError
    // and the callback is not called. The two single-player readers first write their label and the
    // record's CreatedDate to the engine log at error severity.
    void SaveCreatedPlayerData(const std::string& jsonResponse,
                               const std::function<void(const Player40&)>& CreatedPlayerObject) const;
    void CachedAllPlayers(const std::string& jsonResponse, const std::function<void(const AllPlayers&)>& callback) const;
    // Keys matched exactly.
    void CachedCurrentSubtopic(const std::string& jsonResponse,
                               const std::function<void(const CurrentSubtopicID&)>& CurrentSubtopic) const;
    void UpdateCurrPlayer(const std::string& jsonResponse,
                          const std::function<void(const Player40&)>& UpdateCurrPlayer) const;

    // Older store operations that keep nothing: no current player, no list.
    void ClearExistingPlayers() {}
    std::optional<Player> SetCurrentPlayer() const { return std::nullopt; }
    std::optional<std::vector<Player>> GetPlayers(const std::function<bool(const Player&)>& predicate) const {
        (void)predicate;
        return std::nullopt;
    }

    static std::string Url(const std::string& path, const std::string& firstKey);

    // --- the older action road (each builder answers the started request; P = SetupManager::GetBaseUrl())
    using LegacyRequest = std::shared_ptr<engine::net::Request>;
    // GET "apis/v2.0/question/progression?grade=<g>&subject=<s>&language=<l>", no prefix; the key-value body the
    // road builds is not sent with a GET.
    LegacyRequest GetQuestionProgression(int grade, const std::string& subject, const std::string& language) const;
    // POST P "user/addplayer": "username", "userId", "SDKVersion", "grade" and "gender" as texts, "avatarIndex",
    // "avatarName", "deviceId", "token", "mobileVersion", "game", "level" 1, "subject", "language", "deviceModel",
    // "timeZone".
    LegacyRequest CreatePlayer(const std::string& userId, const std::string& sdkVersion, int avatarIndex,
                               const std::string& avatarName, const std::string& nickname, const std::string& grade,
                               const std::string& gender, const std::string& deviceIdentifier,
                               const std::string& token, const std::string& game, const std::string& subject,
                               const std::string& deviceLanguage) const;
    // POST P "user/updateplayer" with the keys of UpdatePlayerDTO; logs the avatar and the subject.
    LegacyRequest UpdatePlayer(const Player& player, const std::string& deviceIdentifier, const std::string& token,
                               const std::string& game, const std::string& sdkVersion, Subject::SubjectType subject,
                               const std::string& language) const;
    // A new older player record of these values; nothing keeps it.
    static Player SavePlayer(const std::string& userId, const std::string& id, int avatarIndex,
                             const std::string& avatarName, const std::string& nickname, int grade,
                             Gender::GenderType gender, Subject::SubjectType subject);
    // The local offset from UTC in whole hours (halves to the even hour), as decimal text.
    static std::string TimeZoneText();

    // The older player store: one record in memory, never filled by the system itself (only SaveCurrentPlayer).
    std::optional<Player> _player;
    void SaveCurrentPlayer(const Player& player) { _player = player; }
    const std::optional<Player>& GetCurrentPlayer() const { return _player; }

private:
    static TovanaHeaders Auth(const std::string& token) { return {{"Authorization", token}}; }
    template <class T>
    static Request Put(const char* path, const T& body, const std::string& Authorization) {
        return TovanaBackend::QueryPut(Url(path, "?language="), RecordJson::Write(body), true, Auth(Authorization));
    }
};
