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
#include "platform_client/account/TovanaAndroidAppsGroup.h"
#include "platform_client/account/TovanaSettings.h"
#include "platform_client/requests/PlayerManager.h"
#include "platform_client/requests/QuestionInterface.h"
#include "platform_client/requests/SetupManager.h"
#include "platform_client/requests/StatisticManager.h"
#include "platform_client/requests/UserManager.h"
#include "platform_client/transport/TovanaMediaDownload.h"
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
// on the main thread, unless the facade is destroyed or its object leaves the active hierarchy first (the
// request's sequence stops with it).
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

    // --- typed requests. Each builds its request through its service's builder, starts it on the request
    // road and returns at once; "headers kept" stores the answer's token headers on success. Tokens are
    // passed unchanged as "Authorization".
    void BackendServerStatus(SuccessCallback onSuccess, FailureCallback onFailure);
    void GetBackendHealth(HealthCallback callback);
    void GetUserProfile(const std::string& authValue, SuccessCallback onSuccess, FailureCallback onFailure);  // kept
    void GetAllPlayersList(const std::string& authValue, SuccessCallback onSuccess, FailureCallback onFailure);
    void GetPlayerCurrentSubtopic(const std::string& authValue, const std::string& playerId, SuccessCallback onSuccess,
                                  FailureCallback onFailure);
    void GetPlayerStatistics(const std::string& authValue, const std::string& playerId, SuccessCallback onSuccess,
                             FailureCallback onFailure);
    void GetParentalGatewayData(SuccessCallback onSuccess, FailureCallback onFailure);
    void GetConfiguration(const std::string& gameID, SuccessCallback onSuccess, FailureCallback onFailure);
    void SplashVideo(const std::string& gameID, const std::string& mode, SuccessCallback onSuccess,
                     FailureCallback onFailure);
    void GetAllFlagNList(const std::string& gameID, const std::string& mode, SuccessCallback onSuccess,
                         FailureCallback onFailure);
    void ForcedUpdate(const std::string& gameID, const std::string& sdkVersion, const std::string& os,
                      SuccessCallback onSuccess, FailureCallback onFailure);
    void LangConverter(const std::string& locale, const std::string& gameid, const std::string& sdkversion,
                       SuccessCallback onSuccess, FailureCallback onFailure);
    void DynamicLanguageJson(const std::string& gameID, SuccessCallback onSuccess, FailureCallback onFailure);
    void SelectPlayerInterest(SuccessCallback onSuccess, FailureCallback onFailure);
    void AvailableGradeForPlayer(SuccessCallback onSuccess, FailureCallback onFailure);
    void AvailableSubjectsForPlayer(SuccessCallback onSuccess, FailureCallback onFailure);
    void AvailableAgesForPlayer(SuccessCallback onSuccess, FailureCallback onFailure);
    void GameRecommendation(const std::string& Authorization, const std::string& gameid, const std::string& pid,
                            const std::string& os, SuccessCallback onSuccess, FailureCallback onFailure);
    void FetchASADetails(const std::string& asaToken, SuccessCallback onSuccess, FailureCallback onFailure);

    template <class T>
    void ChangeZarorurTopic(const T& body, const std::string& authToken, SuccessCallback ok, FailureCallback fail) {
        zaroRurDataContainer.clear();
        Send(SetupManager::Instance().ChangeZarorurTopic(body, authToken), SdkEntities::ZARORUR_TOPIC, false, ok, fail);
    }
    // With the facade's own access token (GetAuthToken).
    template <class T>
    void CreatePlayer(const T& body, SuccessCallback ok, FailureCallback fail) {
        Send(PlayerManager::Instance().CreatePlayer(body, GetAuthToken()), SdkEntities::PLAYER, false, ok, fail);
    }
    template <class T>
    void CreateUser(const T& body, SuccessCallback ok, FailureCallback fail) {  // headers kept
        Send(UserManager::Instance().CreateUser(body), SdkEntities::USER, true, PasswordChosenThen(false, std::move(ok)),
             fail);
    }
    // USER sends CreateUser, PLAYER CreatePlayer; any other kind sends nothing and calls nothing.
    template <class T>
    void Create(SdkEntities type, const T& bodyObject, SuccessCallback ok, FailureCallback fail) {
        if (type == SdkEntities::USER) CreateUser(bodyObject, std::move(ok), std::move(fail));
        else if (type == SdkEntities::PLAYER) CreatePlayer(bodyObject, std::move(ok), std::move(fail));
    }
    template <class T>
    void FetchSubtopicsProgression(const T& body, const std::string& authValue, SuccessCallback ok,
                                   FailureCallback fail) {
        Send(QuestionManager::Instance().FetchSubtopicsProgression(body, authValue), SdkEntities::SUBTOPIC_PROGRESSION,
             false, ok, fail);
    }
    template <class T>
    void GenerateOTP(const T& body, SuccessCallback ok, FailureCallback fail) {  // headers not kept
        Send(UserManager::Instance().GenerateOTP(body), SdkEntities::DEFAUTLT, false, ok, fail);
    }
    template <class T>
    void GetAssetsBundle(const T& body, SuccessCallback ok, FailureCallback fail) {
        Send(SetupManager::Instance().GetAssetsBundle(body), SdkEntities::ASSET_BUNDLE, false, ok, fail);
    }
    // Empties the maths topic tree first.
    template <class T>
    void GetZaroRurScreenData(const T& body, const std::string& authToken, SuccessCallback ok, FailureCallback fail) {
        zaroRurDataContainer.clear();
        Send(SetupManager::Instance().GetZarorurData(body, authToken), SdkEntities::ZARORUR_DATA, false, ok, fail);
    }
    template <class T>
    void GetZaroRurScreenDataProg(const T& body, const std::string& authToken, SuccessCallback ok,
                                  FailureCallback fail) {
        Send(SetupManager::Instance().GetZarorurData(body, authToken), SdkEntities::ZARORUR_DATA_PROG, false, ok, fail);
    }
    template <class T>
    void GetMathTemplateData(const T& body, const std::string& authValue, SuccessCallback ok, FailureCallback fail) {
        Send(QuestionManager::Instance().GetMathTemplateData(body, authValue), SdkEntities::MATH_TEMPLATES, false, ok,
             fail);
    }
    template <class T>
    void GetZarorurDataV2(const T& body, const std::string& authToken, SuccessCallback ok, FailureCallback fail) {
        Send(SetupManager::Instance().GetZarorurDataV2(body, authToken), SdkEntities::ZARORUR_DATA_V2, false, ok, fail);
    }
    template <class T>
    void GetQuestFromCurrSubtopic(const T& body, const std::string& authValue, SuccessCallback ok,
                                  FailureCallback fail) {
        Send(QuestionManager::Instance().GetQuestionFromSubtopic(body, authValue), SdkEntities::QUESTIONS, false, ok,
             fail);
    }
    template <class T>
    void GetTracingProgression(const T& body, const std::string& authToken, SuccessCallback ok, FailureCallback fail) {
        Send(SetupManager::Instance().GetTracingProgression(body, authToken), SdkEntities::TRACING_PROGRESSION, false,
             ok, fail);
    }
    template <class T>
    void GetVideosDetail(const T& body, const std::string& Authorization, const std::string& gameid,
                         const std::string& os, SuccessCallback ok, FailureCallback fail) {
        Send(SetupManager::Instance().GetVideosDetail(body, Authorization, gameid, os), SdkEntities::VIDEO_CONTENT,
             false, ok, fail);
    }
    template <class T>
    void PlayerChangeSubject(const T& body, const std::string& authToken, SuccessCallback ok, FailureCallback fail) {
        Send(PlayerManager::Instance().ChangeSubject(body, authToken), SdkEntities::DEFAUTLT, false, ok, fail);
    }
    template <class T>
    void PlayerChangeSubtopic(const T& body, const std::string& authToken, SuccessCallback ok, FailureCallback fail) {
        Send(PlayerManager::Instance().ChangeSubtopic(body, authToken), SdkEntities::DEFAUTLT, false, ok, fail);
    }
    template <class T>
    void PlayerInterestSave(const T& body, const std::string& authToken, SuccessCallback ok, FailureCallback fail) {
        Send(PlayerManager::Instance().PlayerInterestSave(body, authToken), SdkEntities::PLAYER_INTEREST_SAVE, false,
             ok, fail);
    }
    template <class T>
    void PlayerLangChange(const T& body, const std::string& authToken, SuccessCallback ok, FailureCallback fail) {
        Send(PlayerManager::Instance().PlayerLangChange(body, authToken), SdkEntities::PLAYER, false, ok, fail);
    }
    template <class T>
    void PlayerQuestionFrequency(const T& body, const std::string& authToken, SuccessCallback ok,
                                 FailureCallback fail) {
        Send(PlayerManager::Instance().PlayerQuestionFrequency(body, authToken), SdkEntities::PLAYER, false, ok, fail);
    }
    template <class T>
    void PostASAData(const T& body, SuccessCallback ok, FailureCallback fail) {
        Send(SetupManager::Instance().PostASAData(body), SdkEntities::DEFAUTLT, false, ok, fail);
    }
    template <class T>
    void PostVideoConsumedLength(const T& body, const std::string& authToken, SuccessCallback ok,
                                 FailureCallback fail) {  // headers kept
        Send(SetupManager::Instance().PostVideoConsumedLength(body, authToken), SdkEntities::DEFAUTLT, true, ok, fail);
    }
    template <class T>
    void ResetPassword(const T& body, SuccessCallback ok, FailureCallback fail) {
        Send(SetupManager::Instance().ResetPassword(body), SdkEntities::RESET_PASS, false, ok, fail);
    }
    template <class T>
    void SubmitPreschoolSolution(const T& body, const std::string& authValue, SuccessCallback ok,
                                 FailureCallback fail) {
        Send(QuestionManager::Instance().SubmitPreschoolSolution(body, authValue), SdkEntities::DEFAUTLT, false, ok,
             fail);
    }
    // Then, without waiting for the answer, FinishedQuestion(true) 0.5 s later whatever the backend answers.
    template <class T>
    void SubmitSolution(const T& body, const std::string& authValue, SuccessCallback ok, FailureCallback fail) {
        Send(QuestionManager::Instance().SubmitSolution(body, authValue), SdkEntities::QUESTION_SOLUTION, false, ok,
             fail);
        FinishedAfterSubmission();
    }
    template <class T>
    void UpdatePlayer(const T& body, const std::string& authToken, SuccessCallback ok, FailureCallback fail) {
        Send(PlayerManager::Instance().UpdatePlayer(body, authToken), SdkEntities::PLAYER, false, ok, fail);
    }
    template <class T>
    void UserLangChange(const T& body, const std::string& authToken, SuccessCallback ok, FailureCallback fail) {
        Send(UserManager::Instance().UserLangChange(body, authToken), SdkEntities::USER, true, ok, fail);
    }
    // The body's password may be the pass key of the last refresh.
    template <class T>
    void UserLogin(const T& body, SuccessCallback ok, FailureCallback fail) {  // headers kept
        // A secret other than the ones this device keeps is the grown-up's own password; a re-login with a kept
        // one (the pass key of the last refresh) tells nothing new.
        if (!body.password.empty() && body.password != GetPassKey() && body.password != GetPassFromAppsGroup())
            ok = PasswordChosenThen(true, std::move(ok));
        Send(UserManager::Instance().UserLogIn(body), SdkEntities::USER, true, ok, fail);
    }
    template <class T>
    void UserPassChange(const T& body, const std::string& authToken, const std::string& currentRefToken,
                        SuccessCallback ok, FailureCallback fail) {  // headers kept
        Send(UserManager::Instance().UserPassChange(body, authToken, currentRefToken), SdkEntities::USER, true,
             PasswordChosenThen(true, std::move(ok)), fail);
    }
    template <class T>
    void VerifyOTP(const T& body, SuccessCallback ok, FailureCallback fail) {  // headers kept
        Send(UserManager::Instance().VerifyOTP(body), SdkEntities::USER, true, ok, fail);
    }

    // Downloads `url` on this component: a sound package when `OnFinishedDownloadingSound` is given (stored under
    // the voice-over folder by the cached asset package and the current player's subject), else a file written
    // to `filename`. Failures go to `OnError` (see TovanaMediaDownload).
    void DownloadMediaViaUrl(const std::string& url, const std::string& filename,
                             TovanaMediaDownload::FinishedCallback OnFinishedDownloadingSound,
                             TovanaMediaDownload::ErrorCallback OnError);
    // Opens the stored package at the path and calls back with the load of its assets of that type
    // (TovanaFileSystem::LoadBundle). Without a file-system component it calls back at once with a failed load.
    void LoadBundleLocally(const std::string& bundlePersistentPath, TovanaAssetBundleType assetType,
                           TovanaFileSystem::BundleCallback OnFinishedDownloadingSound);
    // --- parse operations: each reads the text with its service's reader and hands the record to the
    // callback; a text that cannot be read throws JsonReadError and the callback is not called.
    template <class R>
    using ParseCallback = std::function<void(const R&)>;
    void SaveUserData(const std::string& json, const ParseCallback<User40>& cb) { UserManager::Instance().SaveUser(json, cb); }
    void SavePlayerData(const std::string& json, const ParseCallback<Player40>& cb) {
        PlayerManager::Instance().SaveCreatedPlayerData(json, cb);
    }
    void GetAllPlayersData(const std::string& json, const ParseCallback<AllPlayers>& cb) {
        PlayerManager::Instance().CachedAllPlayers(json, cb);
    }
    void FetchCurrentSubtopic(const std::string& json, const ParseCallback<CurrentSubtopicID>& cb) {
        PlayerManager::Instance().CachedCurrentSubtopic(json, cb);
    }
    void FetchQuestions(const std::string& json, const ParseCallback<Question40>& cb) {
        QuestionManager::Instance().CachedQuestions(json, cb);
    }
    void FetchMathTemplate(const std::string& json, const ParseCallback<QuestiondataObject>& cb) {
        QuestionManager::Instance().CachedMathTemplateQuestions(json, cb);
    }
    void CachedSubtopicProgressionList(const std::string& json, const ParseCallback<QuestionProgressionList>& cb) {
        QuestionManager::Instance().CachedSubtopicProgressionList(json, cb);
    }
    void CachedTracingProgressionList(const std::string& json,
                                      const ParseCallback<std::vector<TracingProgressionObject>>& cb) {
        QuestionManager::Instance().CachedTracingProgressionList(json, cb);
    }
    void FetchZarorurDataUpdated(const std::string& json, const ParseCallback<TextMap<std::string>>& cb) {
        SetupManager::Instance().CachedZarorurDataUpdated(json, cb);
    }
    void FetchZarorurDataUpdatedV2(const std::string& json, const ParseCallback<ZarorurDTO>& cb) {
        SetupManager::Instance().CachedZarorurDataUpdatedV2(json, cb);
    }
    void FetchSelectedTopicData(const std::string& json, const ParseCallback<SelectedZarorurTopic>& cb) {
        SetupManager::Instance().CacheSelectedTopic(json, cb);
    }
    // Fills the second topic tree (the callback is not called), as FetchZarorurData does the maths tree.
    void FetchZarorurDataProg(const std::string& json, const std::function<void()>& callback) {
        (void)callback;
        SetupManager::Instance().CachedZarorurDataProg(json, zaroRurDataContainerProg);
    }
    void FetchParentalLockData(const std::string& json, const ParseCallback<ParentalGateway>& cb) {
        SetupManager::Instance().FetchParentalData(json, cb);
    }
    void FetchConfiguration(const std::string& json, const ParseCallback<TovanaGlobalConfig>& cb) {
        SetupManager::Instance().FetchConfiguration(json, cb);
    }
    void FetchVideoSplash(const std::string& json, const ParseCallback<SplashVideoObject>& cb) {
        SetupManager::Instance().SplashVideoData(json, cb);
    }
    void FetchResetPassResponse(const std::string& json, const ParseCallback<ResetPasswordObj>& cb) {
        SetupManager::Instance().FetchResetPassResponse(json, cb);
    }
    void FetchLangName(const std::string& json, const ParseCallback<CurrentLanguage>& cb) {
        SetupManager::Instance().FetchLang(json, cb);
    }
    void FtechDynamicJson(const std::string& json, const ParseCallback<std::vector<DynamicJsonRootObject>>& cb) {
        SetupManager::Instance().CachedDynamicJsonData(json, cb);
    }
    void FetchPlayerInterest(const std::string& json, const ParseCallback<std::vector<PlayerInterestData>>& cb) {
        SetupManager::Instance().FetchPlayerInterest(json, cb);
    }
    void FetchAvailableGrade(const std::string& json, const ParseCallback<std::vector<GradeObject>>& cb) {
        SetupManager::Instance().FetchAvailableGrades(json, cb);
    }
    void FetchFlagNList(const std::string& json, const ParseCallback<std::vector<LanguageFlag>>& cb) {
        SetupManager::Instance().FetchAllLanguageFlagNList(json, cb);
    }
    void FetchSubjectsForPlayer(const std::string& json, const ParseCallback<std::vector<SubjectObject>>& cb) {
        SetupManager::Instance().FetchAvailableSubjects(json, cb);
    }
    void FetchAgeForPlayer(const std::string& json, const ParseCallback<AgeList>& cb) {
        SetupManager::Instance().FetchAgeList(json, cb);
    }
    void ForcedUpdateData(const std::string& json, const ParseCallback<ForcedUpdateObj>& cb) {
        SetupManager::Instance().FetchForcedUpdate(json, cb);
    }
    void FetchGameRecomendation(const std::string& json, const ParseCallback<::GameRecommendation>& cb) {
        SetupManager::Instance().FetchGameRecomendation(json, cb);
    }
    void FetchVideosListDetails(const std::string& json, const ParseCallback<VideoContentDTO>& cb) {
        SetupManager::Instance().FetchVideosListDetails(json, cb);
    }
    void FetchAssetBundle(const std::string& json, const ParseCallback<AssetBundleDTO>& cb) {
        SetupManager::Instance().FetchAssetBundleData(json, cb);
    }

    // Builds the maths topic tree from a tree answer (the callback is not called); a bad operation stops the
    // build there and throws JsonReadError, the operations before it stay.
    void FetchZarorurData(const std::string& jsonResponse, const std::function<void()>& callback);
    // Reads a statistics body and hands it to the callback (throws JsonReadError as the reader does).
    void FetchStatisticData(const std::string& jsonResponse, const std::function<void(const StatisticObject&)>& StatisticData);
    // The question cursor of the older selection back to 0.
    void ResetSubtopicQuestionIndex();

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
    // Throws JsonReadError when the body is rejected; the cache and the preferences then stay as they were,
    // except the progression topic tree (ZARORUR_DATA_PROG), which keeps the operations read before a bad one.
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

    // --- account and player accessors: they answer from the cache at the moment of the call. Those without
    // a default below throw CacheMissError when their record is not cached, and the positional ones
    // CacheRangeError for a position outside the list; they never log or raise the error event.
    int GetUserID() const;                          // 0 without a user
    // The user's e-mail; the preference "Email_ID" when no user is cached or its address is empty.
    std::string GetUserEmailID() const;
    std::string UserIDPrefs() const;                // the preference "tovana_userId"; reads no record
    std::string UserLanguage() const;
    std::string UserOnBoardingCollectionId() const;
    // CreateDate taken as UTC, in the device's local time, as "MM/dd/yyyy HH:mm:ss".
    std::string UserCreated() const;
    DateTime UserCreatedDateTime() const;           // as cached
    std::string UserEmailVerification() const;      // "0" for an empty verification text, else "1"
    std::string UserEmailAccessCode() const;        // a credential: callers never log it
    bool HasUserSignedUp() const;                   // a user cached or "tovana_userId" not empty

    // Defaults stand only for a missing current player; a cached player's empty field is returned as is.
    int GetCurrentPlayerID() const;                 // 0
    std::string GetCurrentPlayerSubject() const;    // "DemoMaths"
    std::string GetCurrentPlayerName() const;       // "PlayerDemo"
    int GetCurrentPlayerGrade() const;              // 10
    int GetCurrentPlayerAvatarIndex() const;        // 0
    std::string GetCurrentPlayerAvatarName() const; // the settings record's first avatar ("" without one)
    int GetCurrentPlayerLevel() const;              // 0
    std::string GetCurrentPlayerLang() const;       // ""
    std::string GetCurrentPlayerGender() const;     // ""
    DateTime GetCurrentPlayerCreatedDate() const;   // 1972-05-30 00:00; logs one line each call
    int GetCurrentPlayerQuestionSession() const;    // no default

    std::string GetCurrentPlayerSubtopicID() const;
    std::string GetCurrentPlayerSubtopicName() const;
    std::string GetCurrentPlayerTopicName() const;

    int PlayersCount() const;                       // 0 without a list
    int GetPlayerIDOfIndex(int index) const;
    int GetPlayerAvatarOfIndex(int index) const;
    std::string GetPlayerAvatarNameOfIndex(int index) const;
    std::string GetPlayerNameOfIndex(int index) const;
    std::string GetPlayerSubjectOfIndex(int index) const;
    int GetPlayerQuestPerSessionOfIndex(int index) const;
    std::string GetPlayerGenderOfIndex(int index) const;
    int GetPlayerLevelOfIndex(int index) const;

    // Whether a cached player's nickname equals the name, both lower-cased; no trimming. Throws without a
    // list. The second form leaves out every player sharing the current player's id (throws without one);
    // its flag is not read.
    bool IsPlayerNameExist(const std::string& addedName) const;
    bool IsPlayerNameExist(const std::string& addedName, bool editPlayer) const;

    // --- configuration values: each throws CacheMissError until its record is cached. A switch is on
    // only when its value is 1.
    int CompulsaryQuestFrequency() const;
    int ReviveQuestFrequency() const;
    int ConsecutiveWrongAns() const;
    int MaxPlayerCount() const;
    std::string TracingURL() const;
    int Timer() const;
    bool CanCreateDefaultPlayer() const;
    bool CanEnabledCleverTap() const;
    bool CanEnabledIOSAttribution() const;
    bool CanEnableFDL() const;
    int FirstTreeData() const;
    int SecondTreeData() const;
    std::string ParentalLockText() const;
    bool IsForceUpdate() const;
    bool IsShowWarning() const;
    void CachedResetPass(ResetPasswordObj resetPassObj) { resetPass = std::move(resetPassObj); }
    std::string ResetPassSuccessMsg() const;
    std::string SplashVideoUrl() const;
    int SplashVideoUrlVersion() const;
    std::string SplashVideoLanguage() const;
    // <data>/Splash/<Language><Version>.mp4. A language that is not a plain file-name piece (a "/", "\",
    // "..", a control character) throws CacheAccessError, so the path never leaves the folder.
    std::string SplashVideoLocalStoragePath() const;
    // Deletes <data>/Splash with everything in it, when it exists; throws the file system's error when it
    // cannot.
    void DeletePreviousVideoFile() const;
    std::string NewVoiceOverAssetsBundlePath() const;  // <data>/TovaanaAssetsBundle/VoiceOver
    bool UpdatedVoiceOverPathExist() const;

    // --- maths topics, levels and subtopics. Names and keys compare byte for byte. Missing operations, levels
    // and positions give empty lists or ""; the accessors of a record that is not cached throw CacheMissError.
    bool IsMathSubject() const;  // true without a current player ("DemoMaths")
    // Maths: every operation of the tree (empty for an empty tree). Otherwise only the first one, and
    // CacheMissError for an empty tree.
    std::vector<std::string> OperationList() const;
    // One entry: the first operation of the second tree, or nullopt when that tree is empty.
    std::vector<std::optional<std::string>> OperationListProg() const;
    // The level keys in order; only the first two for a subject that is not maths.
    std::vector<std::string> OperationLevels(const std::string& operationName) const;
    // Also logs the search: "kvp.key:: " lines, the matching level and "data:: " with the count.
    std::vector<std::string> OperationLevelsSUbtopicName(const std::string& operationName, int levelNumber) const;
    std::vector<std::string> OperationLevelsSUbtopicID(const std::string& operationName, int levelNumber) const;
    // The id at the 0-based position of the level ("" outside the list); the level is found by its key
    // written in plain decimal ("2" finds "2", never "02").
    std::string FetchSubtopicForZarorur(const std::string& operationName, int levelNumber, int subtopicNo) const;
    // The same id, also stored (even "") under "CurrentPlayerSubtopicID".
    std::string SavedSubtopicZarorur(const std::string& operationName, int levelNumber, int subtopicNo);
    std::string GetDefaultProgSubtopic() const;  // the first of "Tutorials" level "1"; "" when none
    // The operation holding the id (the last such in OperationList's order); "" when none.
    std::string GetMathsOperationName(const std::string& viaSubtopicID) const;
    std::string SubtopicSavedByZarorur() const;  // the preference "CurrentPlayerSubtopicID"
    std::vector<std::string> GetZarorurKeys() const;
    std::vector<std::string> GetZarorurValues() const;
    // The key of the first name equal to `value`; nullopt when none.
    std::optional<std::string> GetZarorurKeyFromValue(const std::string& value) const;
    std::string SelectedZarorurTopicID() const;
    std::string SelectedZarorurTopicName() const;
    std::string QuestionStyle() const;
    // Logs the counts; true once the asked questions reach the cached set's size (0 questions: true).
    bool ChangeSubtopic() const;
    // The id of the progression item whose sequence is the current subtopic's position + 1; after the
    // last item, or for a subtopic not in the progression, the item of sequence 0. CacheMissError without a
    // current subtopic, a progression, or an item of the wanted sequence.
    std::string GetNextSubtopic() const;
    std::string FirstProgSubtopic() const;  // "" without a progression; CacheMissError for an empty one
    std::string FirstMathSubtopic() const;  // the same
    bool isSubtopicAvailable(const std::string& subtopicID) const;

    // --- tracing progression: the record of a sub-subject ("" stands for "ABC") is the first of that
    // SubSubject; CacheMissError without one. A character that is not played gives 0 or "".
    std::string GetLastTracingShape(const std::string& subType) const;
    int GetLasstSubmittedTracingIndex(const std::string& subType) const;  // 1-based; 0 when not played
    std::vector<std::string> GetTracingABCKeys() const;
    std::vector<std::string> GetTracingNumericKeys() const;  // logs "Key = {0}, Value = {1}" per character
    TextMap<int> GetTracingPlayedDict(const std::string& subType) const;
    int NoOfTracingCompletion(const std::string& subType, const std::string& charcterValue) const;
    std::string GetTraingCharMainAudioClipName(const std::string& subType, const std::string& charcterValue) const;
    std::string GetTraingCharLetterClipName(const std::string& subType, const std::string& charcterValue) const;
    std::string GetTraingCharPhoneticClipName(const std::string& subType, const std::string& charcterValue) const;
    std::string GetTraingCharObjName(const std::string& subType, const std::string& charcterValue) const;
    std::string GetTraingCharImageName(const std::string& subType, const std::string& charcterValue) const;

    // --- question statistics of the cached StatisticObject; CacheMissError when none is cached. Per-subject
    // values come from the last statistic of that subject type; 0 when there is none.
    int TotalAmountOfQuestionsStat() const;
    int NoOfMathsQuestionsStat() const;
    int NoOfProgQuestionsStat() const;
    int NoOfPreSchoolQuestionsStat() const;
    // The truncated mean of `correct` over the subjects with at least one answer; 0 when none.
    int QuestionsAnswerPercentage() const;
    int MathsPercentage() const;
    int ProgPercentage() const;
    int PreschoolPercentage() const;
    std::vector<int> WeeklyCorrectAnswerPercentage() const;

    // --- recommendations and videos: the first entry that matches (a recommendation's name is its GameId, a
    // video is found by Id or VideoURL). CacheMissError when the list is not cached; "" or 0 when nothing
    // matches.
    std::vector<int> GameRecommendationIDs() const;
    std::vector<std::string> GameRecommendationName() const;
    std::string GameRecommendationName(int id) const;
    std::string CurrentGameLink() const;        // IconURL of the current game
    int GameRecommendationVersion() const;      // Version of the current game
    std::string GameRecommendationIconUrl(const std::string& byName) const;
    std::string GameRecommendationIconUrl(int id) const;
    std::string GameRecommendationDescription(const std::string& byName) const;
    std::string GameRecommendationDescription(int id) const;
    std::string GameRecommendationGameName(int id) const;
    std::string GameRecommendationGameUrl(int id) const;
    std::string GameRecommendationGameUrl(const std::string& byName) const;
    int GameRecommendationPriority(const std::string& byName) const;
    int GameRecommendationPriority(int id) const;
    std::vector<int> VideosDetailIDs() const;
    std::string VideoThumbnailUrl(int id) const;
    std::string VideoTitle(int id) const;
    int VideoLength(int id) const;
    int NoOfChunksInVideo(int id) const;
    std::string VideoUrl(int id) const;
    std::string VideoDescription(int id) const;
    std::string VideoDescription(const std::string& videoURL) const;
    // The video after the one at that address: the first after the last or for an unknown address; an
    // empty list gives "" or 0.
    std::string NextVideoThumbnailUrl(const std::string& videoURL) const;
    std::string NextVideoTitle(const std::string& videoURL) const;
    int NextVideoLength(const std::string& videoURL) const;
    std::string NextVideoURL(const std::string& videoURL) const;
    int NoOfChunksInNextVideo(const std::string& videoURL) const;
    // Whether the video's position is at or after the last; unknown ones are not last (unless the list is empty).
    bool IsLastVideo(int id) const;
    bool IsLastVideo(const std::string& videoURL) const;

    // --- the voice-over package and the maths-lab topics. The package's name comes from the cached
    // asset-package record (TovanaMediaDownload::SoundPackageName); a name that is not a plain file name
    // counts as no package. CacheMissError where a record is needed and not cached.
    std::string AssetbundleURL() const;
    bool IsSoundAssetAvailable(int forGrade) const;  // forGrade below 3
    // Whether the package is on the device; one found at the older place (directly in the data folder) is
    // moved into the voice-over folder first (for preschool it stays there).
    bool CheckSoundAssetsAvailable();
    // Moves the package from the older place into the voice-over folder (not for preschool); a failed move is
    // logged and leaves the file where it was.
    void SoundsAssetsMoveToNewFolder();
    // Deletes the voice-over folder with everything in it.
    void DeletePreviousSoundAssets();
    // The older place when the package is there, else the voice-over folder's; "" without a record.
    std::string GetSoundAssetPersistandPath() const;
    bool CheckSplashVideoAvailable() const;  // logs the path
    // Whether the path of any file directly in the data folder contains the text.
    bool CheckForPreviousVersion(const std::string& assetNameWithoutVersionSuffix) const;
    std::vector<std::string> GetAllTopics() const;
    std::vector<int> GetZarorurTopicSequence() const;
    int GetTopicSequence(const std::string& topicName) const;  // 0 when no topic has the name
    // The subtopic map of the first topic of that sequence or name; an empty map when none.
    TextMap<std::string> GetSubtopics(int passSequence) const;
    TextMap<std::string> GetSubtopics(const std::string& passTopicName) const;

    // The settings record the avatar default comes from; loaded from the resources on first need when unset.
    mutable std::shared_ptr<TovanaSettings> tovanaSettings;

    // --- remote texts, switches and onboarding content: lookups over dynamicJsonLangData, keys, types and
    // subtypes compared byte for byte. A value's text is the text itself, a number's digits, "True"/"False",
    // an array's JSON text, "" for none. Nothing here logs or raises the error event; "throws" means
    // CacheMissError.
    // Over all groups: the first entry of each group with the key; a later group wins, even with an empty
    // value, and an empty result gives the key back. The key itself when nothing is cached.
    std::string LocalizeText(std::string_view localizeKey) const;
    bool HasLocalizeKey(std::string_view localizeKey) const;  // false when nothing is cached
    std::vector<std::string> OnboardingImagesURL() const;      // every image address, in order; throws
    std::vector<std::string> OnboardingDataKeys() const;       // every plain text value (not key); throws
    std::string OnboardingVideoURL() const;                    // the last video address or ""; throws
    // In the first group of that Type and SubType; each throws when nothing is cached or no group matches.
    // The typed ones take the last entry of their type with the key; other types are ignored.
    std::string GetImageUrl(const std::string& type, const std::string& subtype, const std::string& key) const;
    std::vector<std::string> OnboardingImagesURL(const std::string& type, const std::string& subtype) const;
    std::vector<std::string> OnboardingDataImageKeys(const std::string& type, const std::string& subtype) const;
    std::vector<std::string> OnboardingValues(const std::string& type, const std::string& subtype) const;
    std::vector<std::string> OnboardingKey(const std::string& type, const std::string& subtype) const;
    bool GetBoolValueFromDynamicJson(const std::string& type, const std::string& subtype, const std::string& key) const;
    // A number outside 32 bits reads 0, with a log line.
    int GetIntValueFromDynamicJson(const std::string& type, const std::string& subtype, const std::string& key) const;
    bool IsMetaDataAvailableForKey(const std::string& type, const std::string& subtype, const std::string& key) const;
    // The Value (Color) of the first metadata record named metaDatakey, per matching entry, the last entry
    // with such a record winning; "" when none. Metadata that is not an array of records is skipped.
    std::string GetValueFromMetadataKey(const std::string& type, const std::string& subtype, const std::string& key,
                                        const std::string& metaDatakey) const;
    std::string GiftBadgeImageColor(const std::string& type, const std::string& subtype, const std::string& key,
                                    const std::string& metaDatakey) const;
    bool IsKeyAvailableInMetadata(const std::string& type, const std::string& subtype, const std::string& key,
                                  const std::string& metaDatakey) const;
    // The text form of one remote value (above).
    static std::string DynamicValueText(const JsonAny& value);

    // --- pick lists: languages with flags, interests, grades, ages, subjects. Each list is read as cached, in
    // the backend's order; texts compare byte for byte. Without its list every accessor throws CacheMissError;
    // a lookup "fails when none" throws CacheMissError too when no item matches; the first match wins.
    // Nothing here logs, except the distinct-grade walk, or raises the error event.
    std::vector<int> GetAllFlagIDS() const;
    std::string GetFlagURL(int ID) const;                 // fails when none
    std::string GetFlagURL(const std::string& code) const;  // fails when none
    std::string GetFlagLangCode(int ID) const;            // fails when none
    std::string GetFlagLangName(int ID) const;            // the display name; fails when none
    bool GetFlagIsActive(int ID) const;                   // IsActive is 1; fails when none
    int GetFlagVersion(int ID) const;                     // fails when none
    int GetFlagVersion(const std::string& code) const;    // fails when none
    std::vector<std::string> InterestImagesUrl() const;
    std::vector<int> InterestIDS() const;
    std::vector<std::string> InterestNames() const;
    std::vector<std::string> InterestDisplayNames() const;
    bool IsDefaultInterest(int id) const;                 // fails when none
    std::vector<std::string> AvailableGrades() const;     // LocalisedText of every entry
    // Each grade number once, in the order of its first entry; logs "i is  <pos>  <grade>" per entry and
    // "i is >>  <pos>  <grade>" per new number.
    std::vector<int> AvailableGradeInt() const;
    std::vector<std::string> AvailableAgeString() const;  // duplicates kept
    std::string GetDefaultAge() const;                    // fails when no entry is the default
    int GetGrade(const std::string& passAge) const;       // fails when none
    std::string GetAge(int passGrade) const;              // fails when none
    std::string GetLocalizedGrade(int gradeNO) const;     // fails when none
    std::vector<std::string> GetAllAges() const;
    std::vector<std::string> AvailableSubjects() const;
    std::vector<std::string> AvailableSubjectsIdentifier() const;
    std::vector<std::string> AvailableSubjectsImagesURL() const;
    std::string LocalizeSubjectName(const std::string& identifier) const;  // fails when none
    // A position not below the count means 0, then a negative one the last; throws CacheRangeError with no
    // subjects.
    std::string LocalizeSubjectName(int index) const;
    int GetSubjectIdentifierIndex(const std::string& identifier) const;               // -1 when none
    int GetSubjectIdentifierIndexViaLocalize(const std::string& localizeText) const;  // -1 when none
    std::string GetSubjectIdentifierViaLocalize(const std::string& localizeText) const;  // fails when none
    // The sub-subjects of a subject; "" stands for "preschool". Fails when none.
    std::vector<std::string> PreschoolSubject(const std::string& identifier) const;

    // --- the shared credentials file and the storage permission, forwarded to TovanaAndroidAppsGroup ---
    // Off Android "" without touching the file; any failure is logged by message and answers "".
    std::string GetEmailFromAppsGroup();
    std::string GetPassFromAppsGroup();
    std::string GetAuthFromAppsGroup();
    std::string GetRefreshFromAppsGroup();
    // These throw CacheAccessError when the component was never created.
    bool IsAppsGroupValid() const;
    bool IsUserSignedOut();
    bool IsAppsgroupDirectoryExist() const;
    bool IsAppsgroupFileExist() const;
    void DeleteAppsGroupFolder();
    template <class T>
    void WriteDataOnAppsGroupFolder(const T& dataObject) {
        AppsGroup().CreateDirectory(dataObject);
    }
    bool IsPermissionGranted() const;
    bool IsPermissionDeniedAndDontAskAgain() const;
    void ResetDeniedAndDontAskPermission() const;
    void RequestPermissions(TovanaAndroidAppsGroup::PermissionCallback GrantedPermission,
                            TovanaAndroidAppsGroup::PermissionCallback DeniedPermission,
                            TovanaAndroidAppsGroup::PermissionCallback DeniedPermissionAndDontAskAgain);

    // Forgets the session: header record, user, player list, current player and current subtopic, so the
    // token getters fall back to the preferences.
    void SetUserServiceToNull();
    void ResetNoOfAskedQuest() { noOfAskedQuest = 0; }

    // --- 401 repairs. A request remembers how many repairs lie behind it: those started inside a
    // RepairRetryScope carry its count, all others 0. The count of the request whose failure callback is
    // running is FailingRequestRepairs() (0 outside such a callback), so a repair can tell a retried request.
    static int FailingRequestRepairs() { return failingRepairs_; }
    class RepairRetryScope {
    public:
        explicit RepairRetryScope(int repairs) : saved_(startRepairs_) { startRepairs_ = repairs; }
        ~RepairRetryScope() { startRepairs_ = saved_; }
        RepairRetryScope(const RepairRetryScope&) = delete;
        RepairRetryScope& operator=(const RepairRetryScope&) = delete;

    private:
        int saved_;
    };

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
    void Send(std::shared_ptr<engine::net::Request> request, SdkEntities kind, bool cacheHeaders,
              SuccessCallback onSuccess, FailureCallback onFailure) {
        StartRequest(std::move(request), kind, cacheHeaders, std::move(onSuccess), std::move(onFailure));
    }
    // `ok`, after storing whether the account's grown-up has a password (Constants::PasswordChosen).
    static SuccessCallback PasswordChosenThen(bool chosen, SuccessCallback ok);
    // FinishedQuestion(true) 0.5 s later on the question entry class; without one a warning, no event.
    void FinishedAfterSubmission();
    const Player40& PlayerAt(int index) const;  // throws as the positional accessors do
    engine::Sequence RequestSequence(std::shared_ptr<engine::net::Request> request, SdkEntities kind,
                                     bool cacheHeaders, SuccessCallback onSuccess, FailureCallback onFailure,
                                     RouterCallback router, TokenCallBack tokenCallback, int repairs);
    TovanaAndroidAppsGroup& AppsGroup() const;  // throws CacheAccessError when absent
    static inline int startRepairs_ = 0;
    static inline int failingRepairs_ = 0;
    engine::Sequence HealthSequence(std::shared_ptr<engine::net::Request> request, HealthCallback callback);
    static engine::WaitUntil Transfer(std::shared_ptr<engine::net::Request> request);
};
