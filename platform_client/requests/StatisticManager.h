#pragma once
#include "platform_client/entities/StatisticRecords.h"
#include "platform_client/transport/AManager.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaBackend.h"

#include <functional>
#include <memory>
#include <string>

// Builder of the statistics service.
class StatisticManager : public AManager<StatisticManager> {
public:
    using Request = std::shared_ptr<engine::net::Request>;

    // GET ".../statistics?playerId=<id>&l=...&gameid=...&version=..." then the platform, apps-group and
    // device pieces (no session id), with "Authorization" = the token unchanged.
    Request Statistics(const std::string& Authorization, const std::string& playerId) const;
    // Reads a StatisticObject with exact keys and calls back once; throws JsonReadError for a text it
    // cannot read, and the callback is then not called.
    void FetchStatisticData(const std::string& jsonResponse,
                            const std::function<void(const StatisticObject&)>& callback) const;
};
