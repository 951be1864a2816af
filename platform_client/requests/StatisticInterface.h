#pragma once
#include "platform_client/requests/StatisticManager.h"
#include "platform_client/transport/MonoInterface.h"

// Entry class of the statistics service: each operation forwards to StatisticManager.
class StatisticInterface : public MonoInterface<StatisticInterface> {
public:
    static void Reflect(engine::Reflector<StatisticInterface>& r) { r.Base<engine::MonoBehaviour>(); }

    StatisticManager::Request Statistics(const std::string& Authorization, const std::string& playerId) {
        return StatisticManager::Instance().Statistics(Authorization, playerId);
    }
    // Throws JsonReadError as StatisticManager::FetchStatisticData.
    void FetchStatisticData(const std::string& jsonResponse,
                            const std::function<void(const StatisticObject&)>& callback) {
        StatisticManager::Instance().FetchStatisticData(jsonResponse, callback);
    }
};
