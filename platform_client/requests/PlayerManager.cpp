#include "platform_client/requests/PlayerManager.h"

#include "engine/core/Debug.h"

std::string PlayerManager::Url(const std::string& path, const std::string& firstKey) {
    return TovanaBackend::TovanaBackendAddress + path + Constants::ProductQuery(firstKey);
}

PlayerManager::Request PlayerManager::GetAllPlayers(const std::string& Authorization) const {
    return TovanaBackend::QueryGet(Url("/userservice/v1/player", "?language="), false, Auth(Authorization));
}

PlayerManager::Request PlayerManager::GetCurrentSubtopic(const std::string& Authorization,
                                                         const std::string& playerID) const {
    const std::string head = "?playerId=" + Constants::Escape(playerID) + "&language=";
    return TovanaBackend::QueryGet(Url("/userservice/v1/player/subtopic", head), false, Auth(Authorization));
}

void PlayerManager::SaveCreatedPlayerData(const std::string& jsonResponse,
                                          const std::function<void(const Player40&)>& CreatedPlayerObject) const {
    Player40 player = RecordJson::ReadMapped<Player40>(jsonResponse);
    engine::Debug::LogError("SaveCreatedPlayerData  " + player.CreatedDate.ToString());
    if (CreatedPlayerObject) CreatedPlayerObject(player);
}

void PlayerManager::CachedAllPlayers(const std::string& jsonResponse,
                                     const std::function<void(const AllPlayers&)>& callback) const {
    AllPlayers players = RecordJson::ReadMapped<AllPlayers>(jsonResponse);
    if (callback) callback(players);
}

void PlayerManager::CachedCurrentSubtopic(const std::string& jsonResponse,
                                          const std::function<void(const CurrentSubtopicID&)>& CurrentSubtopic) const {
    CurrentSubtopicID record = RecordJson::ReadExact<CurrentSubtopicID>(jsonResponse);
    if (CurrentSubtopic) CurrentSubtopic(record);
}

void PlayerManager::UpdateCurrPlayer(const std::string& jsonResponse,
                                     const std::function<void(const Player40&)>& UpdateCurrPlayer) const {
    Player40 player = RecordJson::ReadMapped<Player40>(jsonResponse);
    engine::Debug::LogError("UpdateCurrPlayer  " + player.CreatedDate.ToString());
    if (UpdateCurrPlayer) UpdateCurrPlayer(player);
}
