// The setup service's requests on the older action road.
#include "platform_client/requests/SetupManager.h"

#include "platform_client/transport/TovanaBackend.h"

#include "engine/net/NetService.h"

#include <algorithm>
#include <cctype>

namespace {
std::string E(const std::string& v) { return Constants::Escape(v); }
std::string P(const std::string& action) { return SetupManager::GetBaseUrl() + action; }
Hashtable NoBody() { return Hashtable::object(); }

// A plain GET of an outside address: no road headers, the road's deadline and answer cap, started at once.
std::shared_ptr<engine::net::Request> PlainGet(const std::string& url) {
    auto request = engine::net::Request::Get(url);
    TovanaBackend::ApplyRoadLimits(*request);
    request->Send(engine::net::NetService::CurrentClient());
    return request;
}
}  // namespace

SetupManager::LegacyRequest SetupManager::GetScreenData(const std::string& gameId, bool homeScreen) const {
    const std::string action = homeScreen ? "settings/apphomescreens?gameId=" : "settings/userflows?gameId=";
    return ExecuteRequest(P(action) + E(gameId), NoBody(), "", false);
}
SetupManager::LegacyRequest SetupManager::CheckConnectivity() const {
    return ExecuteRequest("apis/health", NoBody(), "", false);
}
SetupManager::LegacyRequest SetupManager::DeviceEmail(const std::string& deviceId) const {
    Hashtable body = NoBody();
    body["deviceId"] = deviceId;
    return ExecuteRequest(P("user/device-email"), body, "", true);
}
SetupManager::LegacyRequest SetupManager::ServerStatus() const {
    return ExecuteRequest("v2.0/server/status", NoBody(), "", false);
}
SetupManager::LegacyRequest SetupManager::DeviceLanguageAPI() const {
    return ExecuteRequest("apis/v2.0/localisation?default=all", NoBody(), "", false);
}
SetupManager::LegacyRequest SetupManager::FetchLocaleJson(const std::string& url) const { return PlainGet(url); }
SetupManager::LegacyRequest SetupManager::GetGameJson(const std::string& gameId, const std::string& jsonName) const {
    return ExecuteRequest(P("settings/gamejson?gameId=") + E(gameId) + "&jsonName=" + E(jsonName), NoBody(), "", false);
}
SetupManager::LegacyRequest SetupManager::GetRandomPassword() const {
    return ExecuteRequest("apis/v2.0/sample/key", NoBody(), "", false);
}
SetupManager::LegacyRequest SetupManager::PostInterests(const std::string& playerId,
                                                        const std::vector<int>& interests) const {
    Hashtable body = NoBody();
    body["playerId"] = playerId;
    body["interests"] = interests;
    return ExecuteRequest(P("user/playerinterestsmapping"), body, "", true);
}
SetupManager::LegacyRequest SetupManager::PostPasswordInfo(const std::string& user_id, const std::string& email,
                                                           const std::string& password) const {
    Hashtable body = NoBody();
    body["user_id"] = user_id;
    body["email"] = email;
    body["password"] = password;
    return ExecuteRequest("apis/v2.0/password/info", body, "", true);
}
SetupManager::LegacyRequest SetupManager::PutOnBoardingCollectionID(const std::string& id,
                                                                    const std::string& onboardingCollectionId) const {
    Hashtable body = NoBody();
    body["id"] = id;
    body["onboardingCollectionId"] = onboardingCollectionId;
    return ExecuteRequest(P("user/onboardingcollection"), body, "", true);
}
SetupManager::LegacyRequest SetupManager::PutChurnCollectionID(const std::string& id,
                                                               const std::string& churnCollectionId) const {
    Hashtable body = NoBody();
    body["id"] = id;
    body["churnCollectionId"] = churnCollectionId;
    return ExecuteRequest(P("user/churncollection"), body, "", true);
}
SetupManager::LegacyRequest SetupManager::PlayerConfiguration() const {
    return ExecuteRequest("apis/v2.0/configuration", NoBody(), "", false);
}
SetupManager::LegacyRequest SetupManager::FetchSDKVersion(const std::string& gameID) const {
    return ExecuteRequest("apis/v2.0/verify/version?gameid=" + E(gameID), NoBody(), "", false);
}
SetupManager::LegacyRequest SetupManager::GetPlayerData(const std::string& userId) const {
    return ExecuteRequest(P("user/players?userId=") + E(userId), NoBody(), "", false);
}
SetupManager::LegacyRequest SetupManager::DownloadFAQ() const {
    return ExecuteRequest(P("settings/getFaq"), NoBody(), "", true);
}

SetupManager::LegacyRequest SetupManager::DownloadAssetBundle(const std::string& eventType, const std::string& playerId,
                                                              const std::string& userId, const std::string& deviceId,
                                                              const std::string& deviceModel, int timeZone,
                                                              const std::string& langugage,
                                                              const std::string& osVersion,
                                                              const std::string& orientation,
                                                              const std::string& gameName, int grade) const {
    Hashtable body = NoBody();
    body["eventType"] = eventType;
    body["playerId"] = playerId;
    body["grade"] = std::to_string(grade);
    body["userId"] = userId;
    body["deviceId"] = deviceId;
    body["deviceModel"] = deviceModel;
    body["timeZone"] = timeZone;
    body["language"] = langugage;
    body["OSVersion"] = osVersion;
    body["orientation"] = orientation;
    body["gameName"] = gameName;
    return ExecuteRequest(P("settings/getAssetsBundle"), body, "", true);
}

SetupManager::LegacyRequest SetupManager::FetchSoundsAssetsAttributes(const std::string& os_version,
                                                                      const std::string& event_type, int grade,
                                                                      const std::string& locale) const {
    std::string lower = locale;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    Hashtable body = NoBody();
    body["os_version"] = os_version;
    body["event_type"] = event_type;
    body["grade"] = grade;
    body["locale"] = lower;
    return ExecuteRequest("apis/v2.0/asset", body, "", true);
}

SetupManager::LegacyRequest SetupManager::DownloadSoundsFromUrl(const std::string& url) const { return PlainGet(url); }
