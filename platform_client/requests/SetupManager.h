#pragma once
#include "platform_client/entities/AccountRecords.h"
#include "platform_client/entities/ConfigRecords.h"
#include "platform_client/entities/MediaRecords.h"
#include "platform_client/entities/RemoteTextRecords.h"
#include "platform_client/entities/TopicRecords.h"
#include "platform_client/transport/AManager.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaBackend.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Root addresses of the three backends; settings of the deployment, with these defaults.
struct BackendRoots {
    std::string testRoot = "http://127.0.0.1:8080";
    std::string localRoot = "http://127.0.0.1:8080";
    std::string productionRoot = "https://learning-platform.invalid";
};

// Builder of the setup service: the backend choice of the client set-up, the typed set-up and content
// requests with their readers, and the maths topic tree.
class SetupManager : public AManager<SetupManager> {
public:
    static inline BackendRoots Roots;
    static inline bool isProduction = false;
    static inline std::string prefix = "v1.8/test/";

    // Chooses the backend (the test one when `testServer`, whatever `localHost` says; else the local one when
    // `localHost`; else production), fills both base addresses (the typed road's is the root plus "/apis"),
    // and keeps the game name and the older road's account. An empty game name raises the client error event
    // and the set-up goes on. Returns true.
    bool Setup(bool testServer, bool localHost, const std::string& gameName, const std::string& account,
               const std::string& password);
    // The older road's versioned prefix: "v1.9/production/" once production is chosen, else "v1.8/test/".
    static const std::string& GetBaseUrl();
    static void ResetStatics();

    // --- typed requests. Query values are read when the request is built (the language code is whatever
    // the set-up holds then; empty before the first conversion). Arguments are not checked.
    using Request = std::shared_ptr<engine::net::Request>;
    using TopicTree = TextMap<TextMap<std::vector<ZarorurTopicData>>>;
    // Address of the store attribution endpoint (a setting of the deployment).
    static inline const std::string kAttributionEndpoint = "https://attribution.invalid/api/v1/";
    static inline std::string AttributionEndpoint = kAttributionEndpoint;

    Request BackendServerStatus() const;                 // GET "/v1/server/status", no query
    Request BackendHealth() const;                       // GET "/productservice/health", no query
    Request Configuration(const std::string& gameID) const;
    Request SplashVideo(const std::string& gameID, const std::string& mode) const;
    Request GetAllFlagNList(const std::string& gameID, const std::string& mode) const;
    // No standard suffix.
    Request ForcedUpdate(const std::string& gameID, const std::string& sdkVersion, const std::string& os) const;
    // The locale as "q", the version as "sdk"; no "l".
    Request LangConverter(const std::string& locale, const std::string& gameid, const std::string& sdkversion) const;
    Request DynamicLanguage(const std::string& gameID) const;
    // The language argument as "l" in place of the converted one.
    Request LocalisationData(const std::string& language) const;
    Request LanguagesForPlayerProduct() const;
    Request AvailableSubjectsForPlayer() const;
    Request AvailableAgesForPlayer() const;
    Request AvailableGradeForPlayer() const;
    Request SelectPlayerInterest() const;
    Request GetParentalGatewayData() const;
    // With "Authorization"; no standard suffix.
    Request GameRecommendation(const std::string& Authorization, const std::string& gameid, const std::string& pid,
                               const std::string& os) const;
    // POST of the token text itself, with the JSON content type, to AttributionEndpoint.
    Request FetchASADetails(const std::string& asaToken) const;

    // No content type, no "Authorization".
    template <class T>
    Request GetAssetsBundle(const T& body) const {
        return TovanaBackend::QueryPost(ProductUrl("/productservice/v1/asset/bundle", "?language="),
                                        RecordJson::Write(body), false);
    }
    // PUT; no content type, no "Authorization".
    template <class T>
    Request ResetPassword(const T& body) const {
        return TovanaBackend::QueryPut(ProductUrl("/userservice/v1/password/reset", "?l="), RecordJson::Write(body),
                                       false);
    }
    template <class T>
    Request GetZarorurData(const T& body, const std::string& Authorization) const {
        return TokenPost("/productservice/v1/subject/description", body, Authorization);
    }
    template <class T>
    Request GetZarorurDataV2(const T& body, const std::string& Authorization) const {
        return TokenPost("/productservice/v2/subject/description", body, Authorization);
    }
    template <class T>
    Request ChangeZarorurTopic(const T& body, const std::string& Authorization) const {
        return TokenPost("/productservice/v1/subject/subtopic", body, Authorization);
    }
    template <class T>
    Request GetTracingProgression(const T& body, const std::string& Authorization) const {
        return TokenPost("/productservice/v1/tracing/progression", body, Authorization);
    }
    // No standard suffix.
    template <class T>
    Request GetVideosDetail(const T& body, const std::string& Authorization, const std::string& gameid,
                            const std::string& os) const {
        return TovanaBackend::QueryPost(VideosUrl(gameid, os), RecordJson::Write(body), true,
                                        {{"Authorization", Authorization}});
    }
    // No content type, no "Authorization".
    template <class T>
    Request PostASAData(const T& body) const {
        return TovanaBackend::QueryPost(ProductUrl("/userservice/v1/attribution", "?language="),
                                        RecordJson::Write(body), false);
    }
    template <class T>
    Request PostVideoConsumedLength(const T& body, const std::string& Authorization) const {
        return TokenPost("/productservice/v1/videos/consumed", body, Authorization);
    }

    // --- readers: each reads the whole text and calls back once with the record; a text it cannot read
    // throws JsonReadError and the callback is not called. "utility" readers match keys exactly, the others
    // ignoring case.
    void FetchConfiguration(const std::string& json, const std::function<void(const TovanaGlobalConfig&)>& cb) const;
    void SplashVideoData(const std::string& json, const std::function<void(const SplashVideoObject&)>& cb) const;
    void FetchAllLanguageFlagNList(const std::string& json,
                                   const std::function<void(const std::vector<LanguageFlag>&)>& cb) const;
    void FetchForcedUpdate(const std::string& json, const std::function<void(const ForcedUpdateObj&)>& cb) const;
    void FetchLang(const std::string& json, const std::function<void(const CurrentLanguage&)>& cb) const;
    // Also logs the number of groups.
    void CachedDynamicJsonData(const std::string& json,
                               const std::function<void(const std::vector<DynamicJsonRootObject>&)>& cb) const;
    // Also logs the number of entries.
    void FetchMetadaValue(const std::string& json,
                          const std::function<void(const std::vector<MetadataObjects>&)>& cb) const;
    void FetchAvailableSubjects(const std::string& json,
                                const std::function<void(const std::vector<SubjectObject>&)>& cb) const;
    void FetchAgeList(const std::string& json, const std::function<void(const AgeList&)>& cb) const;
    void FetchAvailableGrades(const std::string& json,
                              const std::function<void(const std::vector<GradeObject>&)>& cb) const;
    void FetchPlayerInterest(const std::string& json,
                             const std::function<void(const std::vector<PlayerInterestData>&)>& cb) const;
    void FetchParentalData(const std::string& json, const std::function<void(const ParentalGateway&)>& cb) const;
    void FetchGameRecomendation(const std::string& json,
                                const std::function<void(const ::GameRecommendation&)>& cb) const;
    void FetchVideosListDetails(const std::string& json, const std::function<void(const VideoContentDTO&)>& cb) const;
    void FetchAssetBundleData(const std::string& json, const std::function<void(const AssetBundleDTO&)>& cb) const;
    void FetchResetPassResponse(const std::string& json, const std::function<void(const ResetPasswordObj&)>& cb) const;

    // --- the maths topic tree
    // Empties `tree`, then adds each operation of the answer in its order. A member that is not an object of
    // lists stops the build there: the operations before it stay, and JsonReadError is thrown.
    void CachedZarorurData(const std::string& response, TopicTree& tree) const;
    void CachedZarorurDataProg(const std::string& response, TopicTree& tree) const;
    // The flat text map; the topic description list; the selected topic.
    void CachedZarorurDataUpdated(const std::string& response,
                                  const std::function<void(const TextMap<std::string>&)>& cb) const;
    void CachedZarorurDataUpdatedV2(const std::string& response, const std::function<void(const ZarorurDTO&)>& cb) const;
    void CacheSelectedTopic(const std::string& response, const std::function<void(const SelectedZarorurTopic&)>& cb) const;

    // --- the older action road. Each builder answers the started request (AManager::ExecuteRequest); "P"
    // actions begin with GetBaseUrl(). Values put into a query are percent-encoded.
    using LegacyRequest = std::shared_ptr<engine::net::Request>;
    // Set on the setup entry class's first frame when the stored float "tovana_baseSaved" is at least 4; read
    // by nothing.
    static inline bool DatabaseSaved = false;
    static void ResetDatabaseSaved() { DatabaseSaved = false; }
    static bool IsDatabaseSaved() { return true; }

    // GET P "settings/apphomescreens?gameId=" (homeScreen) or P "settings/userflows?gameId=" and the id.
    LegacyRequest GetScreenData(const std::string& gameId, bool homeScreen) const;
    LegacyRequest CheckConnectivity() const;                                  // GET "apis/health"
    LegacyRequest DeviceEmail(const std::string& deviceId) const;             // POST P "user/device-email"
    LegacyRequest ServerStatus() const;                                       // GET "v2.0/server/status"
    LegacyRequest DeviceLanguageAPI() const;                 // GET "apis/v2.0/localisation?default=all"
    // A plain GET of the address itself, without the road's headers.
    LegacyRequest FetchLocaleJson(const std::string& url) const;
    // GET P "settings/gamejson?gameId=<id>&jsonName=<name>".
    LegacyRequest GetGameJson(const std::string& gameId, const std::string& jsonName) const;
    LegacyRequest GetRandomPassword() const;                                  // GET "apis/v2.0/sample/key"
    LegacyRequest PostInterests(const std::string& playerId, const std::vector<int>& interests) const;
    // POST "apis/v2.0/password/info". The password travels in the body only; never logged.
    LegacyRequest PostPasswordInfo(const std::string& user_id, const std::string& email,
                                   const std::string& password) const;
    LegacyRequest PutOnBoardingCollectionID(const std::string& id, const std::string& onboardingCollectionId) const;
    LegacyRequest PutChurnCollectionID(const std::string& id, const std::string& churnCollectionId) const;
    LegacyRequest PlayerConfiguration() const;                                // GET "apis/v2.0/configuration"
    LegacyRequest FetchSDKVersion(const std::string& gameID) const;  // GET "apis/v2.0/verify/version?gameid="
    LegacyRequest GetPlayerData(const std::string& userId) const;             // GET P "user/players?userId="
    LegacyRequest DownloadFAQ() const;                                        // POST P "settings/getFaq", {}
    // POST P "settings/getAssetsBundle" with the package download's keys ("grade" as text, "timeZone" a number).
    LegacyRequest DownloadAssetBundle(const std::string& eventType, const std::string& playerId,
                                      const std::string& userId, const std::string& deviceId,
                                      const std::string& deviceModel, int timeZone, const std::string& langugage,
                                      const std::string& osVersion, const std::string& orientation,
                                      const std::string& gameName, int grade) const;
    // POST "apis/v2.0/asset" (no prefix) with "os_version", "event_type", "grade" and the lower-cased "locale".
    LegacyRequest FetchSoundsAssetsAttributes(const std::string& os_version, const std::string& event_type, int grade,
                                              const std::string& locale) const;
    // A plain GET of the package address, without the road's headers.
    LegacyRequest DownloadSoundsFromUrl(const std::string& url) const;

    // The platform language code every query carries: the one the last locale conversion cached ("" before).
    static std::string ConvertedLang() { return Constants::ConvertedLang; }
    // Base address + path + first key + the standard product query.
    static std::string ProductUrl(const std::string& path, const std::string& firstKey);

private:
    template <class T>
    static Request TokenPost(const char* path, const T& body, const std::string& Authorization) {
        return TovanaBackend::QueryPost(ProductUrl(path, "?l="), RecordJson::Write(body), true,
                                        {{"Authorization", Authorization}});
    }
    static std::string VideosUrl(const std::string& gameid, const std::string& os);
    static void BuildTree(const std::string& response, TopicTree& tree, const char* prefix);
};
