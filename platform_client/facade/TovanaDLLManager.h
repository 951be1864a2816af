#pragma once
#include "platform_client/entities/AccountRecords.h"
#include "platform_client/entities/ConfigRecords.h"
#include "platform_client/entities/HeadersResponse.h"
#include "platform_client/entities/MediaRecords.h"
#include "platform_client/entities/ProgressionRecords.h"
#include "platform_client/entities/QuestionRecords.h"
#include "platform_client/entities/RemoteTextRecords.h"
#include "platform_client/entities/StatisticRecords.h"
#include "platform_client/entities/TopicRecords.h"
#include "platform_client/facade/SdkEntities.h"
#include "platform_client/transport/MonoInterface.h"

#include "engine/core/Sequence.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Request.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The maths topic tree: operation -> level -> subtopics.
using ZarorurTopicTree = TextMap<TextMap<std::vector<ZarorurTopicData>>>;

// The one component through which the game talks to the learning platform's backend.
// Every request runs its own sequence: a network error or a status of 400 or more goes to the failure
// callback with the response text and the status (0 when no answer arrived); otherwise the token headers
// are kept when asked, the router files the body, and then the success callback gets the text. A body the
// router rejects goes to the failure callback with the text and the status. Exactly one callback runs, once,
// on the main thread, unless the facade is destroyed first.
class TovanaDLLManager : public MonoInterface<TovanaDLLManager> {
public:
    using SuccessCallback = std::function<void(const std::string& response)>;
    using FailureCallback = std::function<void(const std::string& response, int status)>;
    using HealthCallback = std::function<void(bool healthy)>;
    using RouterCallback = std::function<void(const std::string& response, SdkEntities kind)>;
    using TokenCallBack = std::function<void(const std::string& response)>;

    static void Reflect(engine::Reflector<TovanaDLLManager>& r) { r.Base<engine::MonoBehaviour>(); }

    // Sends `request` on the request road and returns at once. `cacheHeaders` keeps the response's token
    // headers on success. `tokenCallback` is kept with the request and never called. A null request fails
    // at once with "" and 0.
    void StartRequest(std::shared_ptr<engine::net::Request> request, SdkEntities kind, bool cacheHeaders,
                      SuccessCallback onSuccess, FailureCallback onFailure, TokenCallBack tokenCallback = {});
    // Sends a health request: the callback gets true when neither a network nor a protocol error occurred,
    // false otherwise; never an exception.
    void StartHealthRequest(std::shared_ptr<engine::net::Request> request, HealthCallback callback);

    // --- token refresh requests ---
    // GET of the refresh request (TOKENS, headers kept).
    void GetRefreshToken(const std::string& currentRefToken, SuccessCallback onSuccess, FailureCallback onFailure);
    // As GetRefreshToken; `tokenCallBack` is never called.
    void GetRefreshTokenExtension(const std::string& currentRefToken, SuccessCallback onSuccess,
                                  FailureCallback onFailure, TokenCallBack tokenCallBack);

    // --- query values (each written to the engine log at error severity) ---
    void SetRunningPlatform(const std::string& platform);
    void SetSesssionID(const std::string& sessionID);
    void AppsgroupFolderStatus(bool status);
    void SetDummyDeviceID(const std::string& id);

    // --- the router and the cache ---
    // Files a successful body by its kind into the cache before the caller's success callback runs.
    // Throws JsonReadError when the body is rejected; the cache and the preferences then stay as they were.
    void OnSuccessEntities(const std::string& response, SdkEntities kind);
    // When set, replaces the built-in router (tests).
    RouterCallback routerOverride;

    void SaveUser(std::optional<User40> value);                    // also "Email_ID" and "tovana_userId"
    void SaveCreatedPlayer(std::optional<Player40> value);         // becomes current; "CurrentPlayerID"
    void CachedAllPlayerData(std::optional<AllPlayers> value);     // current = the stored id's player, else the first
    void CachedGameRecommendation(std::optional<::GameRecommendation> value);  // "GameRecommendVersionpref"
    void CachedLangName(std::optional<CurrentLanguage> value);     // language of every later query
    void CachedDynamicJsonData(std::optional<std::vector<DynamicJsonRootObject>> value);  // types each value
    // The value type of a remote value as the cache classifies it; nullopt leaves the type as read.
    static std::optional<ObjectVariableType> ClassifyDynamicValue(const JsonAny& value);

    // Makes the player at the 0-based position current and stores its id; a position outside the list is
    // logged and changes nothing.
    void SetCurrentPlayer(int index);
    void AskedQuestionFromSubtopic(int askedQuestion);
    // The cached converted language; "" when none is cached.
    std::string ConvertedCurrLang() const;

    ZarorurTopicTree zaroRurDataContainer;
    ZarorurTopicTree zaroRurDataContainerProg;
    std::optional<HeadersResponse> headerResponse;  // absent before the first header-caching response
    std::optional<User40> user;
    std::optional<AllPlayers> allPlayers;
    std::optional<Player40> currentPlayer;
    std::optional<CurrentSubtopicID> currentSubtopicId;
    std::optional<TovanaGlobalConfig> globalConfig;
    std::optional<CurrentLanguage> currLang;
    std::optional<SplashVideoObject> splashVideoObject;
    std::optional<std::vector<DynamicJsonRootObject>> dynamicJsonLangData;
    std::optional<std::vector<PlayerInterestData>> playerInterestData;
    std::optional<ForcedUpdateObj> forcedUpdateObj;
    std::optional<std::vector<GradeObject>> gradeObject;
    std::optional<std::vector<LanguageFlag>> langFlagObject;
    std::optional<std::vector<SubjectObject>> subjectObject;
    std::optional<AgeList> ageObject;
    std::optional<::GameRecommendation> gameRecommendation;
    std::optional<AssetBundleDTO> assetBundleObject;
    std::optional<ParentalGateway> parentalGateway;
    std::optional<Question40> questionsData;
    std::optional<QuestiondataObject> mathTemplateQuestionData;
    std::optional<QuestionProgressionList> progressionList;
    std::optional<std::vector<TracingProgressionObject>> tracingProgressionObject;
    std::optional<StatisticObject> statisticObject;
    std::optional<ResetPasswordObj> resetPass;
    std::optional<TextMap<std::string>> zaroRurKeyValuePair;
    std::optional<SelectedZarorurTopic> selectedZarorurTopic;
    std::optional<ZarorurDTO> zaroRurDTO;
    std::optional<VideoContentDTO> videoContentDTO;
    int noOfAskedQuest = 0;

    // --- tokens ---
    // Keeps the header record of a header-caching response: token headers matched in any case; an empty
    // token header keeps the previous value (record, else preference); then the three values are stored.
    void CacheHeaderDataResponse(const engine::net::Headers& headersData);
    // The current credential: the header record's value, else the stored preference, else "".
    std::string GetAuthToken() const;
    std::string GetRefreshToken() const;
    std::string GetPassKey() const;
    // What GetPassKey answers.
    std::string GetUserPassword() const { return GetPassKey(); }

    // The current runtime's HTTP client, polled each frame; every request of the road is sent on it.
    static engine::net::HttpClient& Http();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence RequestSequence(std::shared_ptr<engine::net::Request> request, SdkEntities kind,
                                     bool cacheHeaders, SuccessCallback onSuccess, FailureCallback onFailure,
                                     RouterCallback router, TokenCallBack tokenCallback);
    engine::Sequence HealthSequence(std::shared_ptr<engine::net::Request> request, HealthCallback callback);
    static engine::WaitUntil Transfer(std::shared_ptr<engine::net::Request> request);
};
