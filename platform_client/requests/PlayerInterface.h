#pragma once
#include "platform_client/requests/PlayerManager.h"
#include "platform_client/transport/MonoInterface.h"

// Entry class of the player service: each operation forwards to PlayerManager.
class PlayerInterface : public MonoInterface<PlayerInterface> {
public:
    using Request = PlayerManager::Request;
    static void Reflect(engine::Reflector<PlayerInterface>& r) { r.Base<engine::MonoBehaviour>(); }

    Request GetPlayerList(const std::string& Authorization) { return M().GetAllPlayers(Authorization); }
    Request GetCurrentSubtopic(const std::string& Authorization, const std::string& playerId) {
        return M().GetCurrentSubtopic(Authorization, playerId);
    }
    template <class T>
    Request CreatePlayer(const T& body, const std::string& Authorization) { return M().CreatePlayer(body, Authorization); }
    template <class T>
    Request UpdatePlayer(const T& body, const std::string& Authorization) { return M().UpdatePlayer(body, Authorization); }
    template <class T>
    Request ChangeSubject(const T& body, const std::string& Authorization) { return M().ChangeSubject(body, Authorization); }
    template <class T>
    Request ChangeSubtopic(const T& body, const std::string& Authorization) { return M().ChangeSubtopic(body, Authorization); }
    template <class T>
    Request PlayerInterestSave(const T& body, const std::string& Authorization) {
        return M().PlayerInterestSave(body, Authorization);
    }
    template <class T>
    Request PlayerLangChange(const T& body, const std::string& Authorization) {
        return M().PlayerLangChange(body, Authorization);
    }
    template <class T>
    Request PlayerQuestionFrequency(const T& body, const std::string& Authorization) {
        return M().PlayerQuestionFrequency(body, Authorization);
    }

    // Readers; each throws JsonReadError as its PlayerManager counterpart.
    void SaveCreatedPlayerData(const std::string& json, const std::function<void(const Player40&)>& callback) {
        M().SaveCreatedPlayerData(json, callback);
    }
    void CachedAllPlayersData(const std::string& json, const std::function<void(const AllPlayers&)>& callback) {
        M().CachedAllPlayers(json, callback);
    }
    void CachedCurrentSubtopic(const std::string& json, const std::function<void(const CurrentSubtopicID&)>& callback) {
        M().CachedCurrentSubtopic(json, callback);
    }
    void UpdateCurrentPlayerData(const std::string& json, const std::function<void(const Player40&)>& callback) {
        M().UpdateCurrPlayer(json, callback);
    }

private:
    static PlayerManager& M() { return PlayerManager::Instance(); }
};
