// The facade's typed requests that are not generic over a body.
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"

// The pattern of most requests here: a manager supplies the request, and Send takes it with the
// SdkEntities value for its kind and the caller's two callbacks. A new request needs both the
// manager call and the matching value.
void TovanaDLLManager::BackendServerStatus(SuccessCallback onSuccess, FailureCallback onFailure) {
    Send(SetupManager::Instance().BackendServerStatus(), SdkEntities::SERVER_STATUS, false, onSuccess, onFailure);
}
// Does not go through Send: there is one callback instead of a success and failure pair, and no
// SdkEntities value.
void TovanaDLLManager::GetBackendHealth(HealthCallback callback) {
    StartHealthRequest(SetupManager::Instance().BackendHealth(), std::move(callback));
}
void TovanaDLLManager::GetUserProfile(const std::string& authValue, SuccessCallback onSuccess,
                                      FailureCallback onFailure) {
    // The one call in these requests that passes true as Send's third argument; keep that
    // difference when copying a neighbour.
    Send(UserManager::Instance().GetUserProfile(authValue), SdkEntities::USER, true, onSuccess, onFailure);
}
void TovanaDLLManager::GetAllPlayersList(const std::string& authValue, SuccessCallback onSuccess,
                                         FailureCallback onFailure) {
    Send(PlayerManager::Instance().GetAllPlayers(authValue), SdkEntities::ALL_PLAYERS, false, onSuccess, onFailure);
}
void TovanaDLLManager::GetPlayerCurrentSubtopic(const std::string& authValue, const std::string& playerId,
                                                SuccessCallback onSuccess, FailureCallback onFailure) {
    // The authorisation text comes before the player id. Both are plain strings, so swapping them
    // compiles without complaint; GetPlayerStatistics keeps the same order.
    Send(PlayerManager::Instance().GetCurrentSubtopic(authValue, playerId), SdkEntities::SUBTOPIC, false, onSuccess,
         onFailure);
}
void TovanaDLLManager::GetPlayerStatistics(const std::string& authValue, const std::string& playerId,
                                           SuccessCallback onSuccess, FailureCallback onFailure) {
    Send(StatisticManager::Instance().Statistics(authValue, playerId), SdkEntities::STATS, false, onSuccess,
         onFailure);
}
void TovanaDLLManager::GetParentalGatewayData(SuccessCallback onSuccess, FailureCallback onFailure) {
    // Takes no authorisation value or player id, so a caller can ask before either is known.
    Send(SetupManager::Instance().GetParentalGatewayData(), SdkEntities::PARENTAL_LOCK, false, onSuccess, onFailure);
}
void TovanaDLLManager::GetConfiguration(const std::string& gameID, SuccessCallback onSuccess,
                                        FailureCallback onFailure) {
    Send(SetupManager::Instance().Configuration(gameID), SdkEntities::GLOBAL_CONFIG, false, onSuccess, onFailure);
}
void TovanaDLLManager::SplashVideo(const std::string& gameID, const std::string& mode, SuccessCallback onSuccess,
                                   FailureCallback onFailure) {
    // The game id leads and the mode follows, both as strings; GetAllFlagNList has the same
    // signature, and only the manager call and the SdkEntities value tell the two apart.
    Send(SetupManager::Instance().SplashVideo(gameID, mode), SdkEntities::SPLASH_VIDEO, false, onSuccess, onFailure);
}
void TovanaDLLManager::GetAllFlagNList(const std::string& gameID, const std::string& mode, SuccessCallback onSuccess,
                                       FailureCallback onFailure) {
    Send(SetupManager::Instance().GetAllFlagNList(gameID, mode), SdkEntities::FLAG_LANG_LIST, false, onSuccess,
         onFailure);
}
void TovanaDLLManager::ForcedUpdate(const std::string& gameID, const std::string& sdkVersion, const std::string& os,
                                    SuccessCallback onSuccess, FailureCallback onFailure) {
    // Three strings in a row, in the order game, SDK version, operating system; the compiler
    // cannot notice a mix-up.
    Send(SetupManager::Instance().ForcedUpdate(gameID, sdkVersion, os), SdkEntities::FORCED_APP_UPDATE, false,
         onSuccess, onFailure);
}
void TovanaDLLManager::LangConverter(const std::string& locale, const std::string& gameid,
                                     const std::string& sdkversion, SuccessCallback onSuccess,
                                     FailureCallback onFailure) {
    // Here the locale leads and the game id comes second, unlike the requests above that start
    // with the game id.
    Send(SetupManager::Instance().LangConverter(locale, gameid, sdkversion), SdkEntities::LANG_CONVERT, false,
         onSuccess, onFailure);
}
void TovanaDLLManager::DynamicLanguageJson(const std::string& gameID, SuccessCallback onSuccess,
                                           FailureCallback onFailure) {
    Send(SetupManager::Instance().DynamicLanguage(gameID), SdkEntities::DYNAMIC_LANG, false, onSuccess, onFailure);
}
void TovanaDLLManager::SelectPlayerInterest(SuccessCallback onSuccess, FailureCallback onFailure) {
    // This request and the next three take nothing but the callbacks and differ only in the
    // manager call and the SdkEntities value, so those two must change together.
    Send(SetupManager::Instance().SelectPlayerInterest(), SdkEntities::PLAYER_INTEREST, false, onSuccess, onFailure);
}
void TovanaDLLManager::AvailableGradeForPlayer(SuccessCallback onSuccess, FailureCallback onFailure) {
    Send(SetupManager::Instance().AvailableGradeForPlayer(), SdkEntities::GRADES, false, onSuccess, onFailure);
}
void TovanaDLLManager::AvailableSubjectsForPlayer(SuccessCallback onSuccess, FailureCallback onFailure) {
    Send(SetupManager::Instance().AvailableSubjectsForPlayer(), SdkEntities::SUBJECTS, false, onSuccess, onFailure);
}
void TovanaDLLManager::AvailableAgesForPlayer(SuccessCallback onSuccess, FailureCallback onFailure) {
    Send(SetupManager::Instance().AvailableAgesForPlayer(), SdkEntities::AGE_LIST, false, onSuccess, onFailure);
}
void TovanaDLLManager::GameRecommendation(const std::string& Authorization, const std::string& gameid,
                                          const std::string& pid, const std::string& os, SuccessCallback onSuccess,
                                          FailureCallback onFailure) {
    // The authorisation text travels as an ordinary first argument and is passed to SetupManager
    // rather than to Send.
    Send(SetupManager::Instance().GameRecommendation(Authorization, gameid, pid, os), SdkEntities::GAME_RECOMMENDATION,
         false, onSuccess, onFailure);
}
void TovanaDLLManager::FetchASADetails(const std::string& asaToken, SuccessCallback onSuccess,
                                       FailureCallback onFailure) {
    // Goes out under the general value, spelled DEFAUTLT in the enum, so that value alone does not
    // identify this answer.
    Send(SetupManager::Instance().FetchASADetails(asaToken), SdkEntities::DEFAUTLT, false, onSuccess, onFailure);
}

void TovanaDLLManager::FetchStatisticData(const std::string& jsonResponse,
                                          const std::function<void(const StatisticObject&)>& StatisticData) {
    // Starts no request: the caller brings the text of an answer it already has, and
    // StatisticManager receives it with the callback.
    StatisticManager::Instance().FetchStatisticData(jsonResponse, StatisticData);
}

void TovanaDLLManager::FetchZarorurData(const std::string& jsonResponse, const std::function<void()>& callback) {
    (void)callback;
    // SetupManager gets the answer's text together with the facade's own zaroRurDataContainer, so
    // this call depends on the facade's state, unlike FetchStatisticData.
    SetupManager::Instance().CachedZarorurData(jsonResponse, zaroRurDataContainer);
}

void TovanaDLLManager::ResetSubtopicQuestionIndex() {
    // GetInstance may give null when no question entry class exists. The reset then goes straight
    // to QuestionManager, so it takes place either way.
    if (QuestionInterface* questions = QuestionInterface::GetInstance()) questions->ResetSubtopicQuestionIndex();
    else QuestionManager::Instance().ResetQuestionIndex();
}

void TovanaDLLManager::FinishedAfterSubmission() {
    // Unlike the reset above there is no second route: without the entry class only a warning is
    // logged and nothing is raised.
    if (QuestionInterface* questions = QuestionInterface::GetInstance()) questions->DelayFinishedQuestion4(true);
    else engine::Debug::LogWarning("SubmitSolution: no question entry class to raise FinishedQuestion");
}

void TovanaDLLManager::DownloadMediaViaUrl(const std::string& url, const std::string& filename,
                                           TovanaMediaDownload::FinishedCallback OnFinishedDownloadingSound,
                                           TovanaMediaDownload::ErrorCallback OnError) {
    // Returns once the coroutine is started; the outcome comes through one of the moved callbacks.
    // The player's subject is read now, at the start, not when the download ends, so a later
    // change of player does not alter which subject this call asked for.
    StartCoroutine(TovanaMediaDownload::Run(url, filename, std::move(OnFinishedDownloadingSound), std::move(OnError),
                                            assetBundleObject, GetCurrentPlayerSubject()));
}
