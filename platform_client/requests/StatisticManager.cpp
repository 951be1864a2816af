#include "platform_client/requests/StatisticManager.h"

StatisticManager::Request StatisticManager::Statistics(const std::string& Authorization,
                                                       const std::string& playerId) const {
    const std::string url = TovanaBackend::TovanaBackendAddress + "/productservice/v1/statistics?playerId=" +
                            Constants::Escape(playerId) + "&l=" + Constants::Escape(Constants::ConvertedLang) +
                            "&gameid=" + Constants::Escape(Constants::CurrentGameID) + "&version=" +
                            Constants::Escape(Constants::CurrentSDKVersion) + Constants::PlatformQuery() +
                            Constants::AddAppsGroupQuery() + Constants::AddDummyDeviceID();
    return TovanaBackend::QueryGet(url, false, {{"Authorization", Authorization}});
}

void StatisticManager::FetchStatisticData(const std::string& jsonResponse,
                                          const std::function<void(const StatisticObject&)>& callback) const {
    auto record = RecordJson::ReadExact<StatisticObject>(jsonResponse);
    if (callback) callback(record);
}
