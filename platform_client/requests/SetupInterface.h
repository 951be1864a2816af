#pragma once
#include "platform_client/requests/SetupManager.h"
#include "platform_client/transport/MonoInterface.h"
#include "platform_client/transport/TovanaLog.h"

#include <string>

// Entry class of the setup service: the client set-up, and the typed requests and readers, each forwarded to
// the SetupManager operation named in its comment (the same name where none is given).
class SetupInterface : public MonoInterface<SetupInterface> {
public:
    using Request = SetupManager::Request;
    using TopicTree = SetupManager::TopicTree;
    template <class R>
    using Callback = std::function<void(const R&)>;

    static void Reflect(engine::Reflector<SetupInterface>& r) { r.Base<engine::MonoBehaviour>(); }
    // The client set-up: backend choice and the older road's account (SetupManager::Setup), then the log level.
    void Setup(bool testServer, bool localHost, const std::string& tovanagamename, const std::string& tovanaaccount,
               const std::string& tovanapassword, const std::string& tovanaloglevel) {
        SetupManager::Instance().Setup(testServer, localHost, tovanagamename, tovanaaccount, tovanapassword);
        TovanaLog::SetLogLevel(tovanaloglevel);
    }

    Request BackendServerStatus() { return M().BackendServerStatus(); }
    Request BackendHealth() { return M().BackendHealth(); }
    Request Configuration(const std::string& gameID) { return M().Configuration(gameID); }
    Request SplashVideo(const std::string& gameID, const std::string& mode) { return M().SplashVideo(gameID, mode); }
    Request GetAllFlagNList(const std::string& gameID, const std::string& mode) {
        return M().GetAllFlagNList(gameID, mode);
    }
    Request ForcedUpdate(const std::string& gameID, const std::string& sdkVersion, const std::string& os) {
        return M().ForcedUpdate(gameID, sdkVersion, os);
    }
    Request LangConverter(const std::string& locale, const std::string& gameid, const std::string& sdkversion) {
        return M().LangConverter(locale, gameid, sdkversion);
    }
    Request DynamicLanguage(const std::string& gameID) { return M().DynamicLanguage(gameID); }
    Request LocalisationData(const std::string& language) { return M().LocalisationData(language); }
    Request LanguagesForPlayerProduct() { return M().LanguagesForPlayerProduct(); }
    Request AvailableSubjectsForPlayer() { return M().AvailableSubjectsForPlayer(); }
    Request AvailableAgesForPlayer() { return M().AvailableAgesForPlayer(); }
    Request AvailableGradeForPlayer() { return M().AvailableGradeForPlayer(); }
    Request SelectPlayerInterest() { return M().SelectPlayerInterest(); }
    Request GetParentalGatewayData() { return M().GetParentalGatewayData(); }
    Request GameRecommendation(const std::string& Authorization, const std::string& gameid, const std::string& pid,
                               const std::string& os) {
        return M().GameRecommendation(Authorization, gameid, pid, os);
    }
    Request FetchASADetails(const std::string& asaToken) { return M().FetchASADetails(asaToken); }
    template <class T>
    Request GetAssetsBundle(const T& body) { return M().GetAssetsBundle(body); }
    template <class T>
    Request ResetPassword(const T& body) { return M().ResetPassword(body); }
    template <class T>
    Request GetZarorurData(const T& body, const std::string& Authorization) { return M().GetZarorurData(body, Authorization); }
    template <class T>
    Request GetZarorurDataV2(const T& body, const std::string& Authorization) {
        return M().GetZarorurDataV2(body, Authorization);
    }
    template <class T>
    Request ChangeZarorurTopic(const T& body, const std::string& Authorization) {
        return M().ChangeZarorurTopic(body, Authorization);
    }
    template <class T>
    Request GetTracingProgression(const T& body, const std::string& Authorization) {
        return M().GetTracingProgression(body, Authorization);
    }
    template <class T>
    Request GetVideosDetail(const T& body, const std::string& Authorization, const std::string& gameid,
                            const std::string& os) {
        return M().GetVideosDetail(body, Authorization, gameid, os);
    }
    template <class T>
    Request PostASAData(const T& body) { return M().PostASAData(body); }
    template <class T>
    Request PostVideoConsumedLength(const T& body, const std::string& Authorization) {
        return M().PostVideoConsumedLength(body, Authorization);
    }

    // Readers; each throws JsonReadError as its SetupManager counterpart.
    void FetchConfiguration(const std::string& json, const Callback<TovanaGlobalConfig>& cb) { M().FetchConfiguration(json, cb); }
    void FetchVideoSplash(const std::string& json, const Callback<SplashVideoObject>& cb) { M().SplashVideoData(json, cb); }
    void FetchAllLanguageFlagNList(const std::string& json, const Callback<std::vector<LanguageFlag>>& cb) {
        M().FetchAllLanguageFlagNList(json, cb);
    }
    void FetchForcedUpdate(const std::string& json, const Callback<ForcedUpdateObj>& cb) { M().FetchForcedUpdate(json, cb); }
    void FetchLang(const std::string& json, const Callback<CurrentLanguage>& cb) { M().FetchLang(json, cb); }
    void CachedDynamicJsonData(const std::string& json, const Callback<std::vector<DynamicJsonRootObject>>& cb) {
        M().CachedDynamicJsonData(json, cb);
    }
    void FetchMetadaValue(const std::string& json, const Callback<std::vector<MetadataObjects>>& cb) {
        M().FetchMetadaValue(json, cb);
    }
    void FetchSubjectsForPlayer(const std::string& json, const Callback<std::vector<SubjectObject>>& cb) {
        M().FetchAvailableSubjects(json, cb);
    }
    void FetchAgeForPlayer(const std::string& json, const Callback<AgeList>& cb) { M().FetchAgeList(json, cb); }
    void FetchAvailableGrade(const std::string& json, const Callback<std::vector<GradeObject>>& cb) {
        M().FetchAvailableGrades(json, cb);
    }
    void FetchPlayerInterest(const std::string& json, const Callback<std::vector<PlayerInterestData>>& cb) {
        M().FetchPlayerInterest(json, cb);
    }
    void FetchParentalData(const std::string& json, const Callback<ParentalGateway>& cb) { M().FetchParentalData(json, cb); }
    void FetchGameRecomendation(const std::string& json, const Callback<::GameRecommendation>& cb) {
        M().FetchGameRecomendation(json, cb);
    }
    void FetchVideosListDetails(const std::string& json, const Callback<VideoContentDTO>& cb) {
        M().FetchVideosListDetails(json, cb);
    }
    void FetchAssetBundleData(const std::string& json, const Callback<AssetBundleDTO>& cb) {
        M().FetchAssetBundleData(json, cb);
    }
    void FetchResetPassResponse(const std::string& json, const Callback<ResetPasswordObj>& cb) {
        M().FetchResetPassResponse(json, cb);
    }
    void CachedZarorurData(const std::string& response, TopicTree& tree) { M().CachedZarorurData(response, tree); }
    void CachedZarorurDataProg(const std::string& response, TopicTree& tree) { M().CachedZarorurDataProg(response, tree); }
    void CachedZarorurDataUpdated(const std::string& response, const Callback<TextMap<std::string>>& cb) {
        M().CachedZarorurDataUpdated(response, cb);
    }
    void CachedZarorurDataUpdatedV2(const std::string& response, const Callback<ZarorurDTO>& cb) {
        M().CachedZarorurDataUpdatedV2(response, cb);
    }
    void SelectedTopicData(const std::string& response, const Callback<SelectedZarorurTopic>& cb) {
        M().CacheSelectedTopic(response, cb);
    }

private:
    static SetupManager& M() { return SetupManager::Instance(); }
};
