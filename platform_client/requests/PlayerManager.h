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

private:
    static TovanaHeaders Auth(const std::string& token) { return {{"Authorization", token}}; }
    template <class T>
    static Request Put(const char* path, const T& body, const std::string& Authorization) {
        return TovanaBackend::QueryPut(Url(path, "?language="), RecordJson::Write(body), true, Auth(Authorization));
    }
};
