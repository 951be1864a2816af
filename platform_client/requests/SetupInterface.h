#pragma once
#include "platform_client/requests/SetupManager.h"
#include "platform_client/transport/MonoInterface.h"
#include "platform_client/transport/TovanaLog.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Sequence.h"

#include <memory>
#include <string>
#include <vector>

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

    // --- the older action road. Each public call starts its sequence on this component and returns; the
    // sequence can also be started directly. A transport error is silent unless the call says otherwise.
    using TextCallback = std::function<void(const std::string& text)>;
    // Asks for "settings/apphomescreens" (homeScreen) or "settings/userflows" of the game. An empty id calls
    // onError("Game id cannot be null"), an offline device onError("Please check your internet connection."),
    // and nothing is sent; both when onError is given.
    void GetScreenData(const std::string& gameId, bool homeScreen, TextCallback callback, TextCallback onError);
    engine::Sequence GetData(std::string gameId, bool homeScreen, TextCallback callback, TextCallback onError);
    // callback(true) when "apis/health" answered without a transport error, else callback(false).
    void GetConnectivity(std::function<void(bool)> callback);
    engine::Sequence CheckConnectivity(std::function<void(bool)> callback);
    void GetDeviceEmail(const std::string& deviceId, TextCallback callback);
    engine::Sequence DeviceEmail(std::string deviceId, TextCallback callback);
    void GetServerStatus(TextCallback callback);
    engine::Sequence FetchServerStatus(TextCallback callback);
    void GetLanguageJson(TextCallback callback);
    engine::Sequence FetchLanguage(TextCallback callback);
    using LanguageFileCallback =
        std::function<void(const std::string& text, const std::string& fileName, const std::string& langCode)>;
    // A plain GET of `url`; the last two arguments come back unchanged.
    void GetParticularLanguageJsonData(const std::string& url, LanguageFileCallback callback,
                                       const std::string& fileName, const std::string& langCode);
    engine::Sequence FetchSelectedLanguage(std::string url, LanguageFileCallback callback, std::string fileName,
                                           std::string langCode);
    // The game JSON document named `jsonName`, as text.
    void GetGameJson(const std::string& gameId, const std::string& jsonName, TextCallback callback);
    engine::Sequence FetchJson(std::string gameId, std::string jsonName, TextCallback callback);
    void GetRandomPassword(TextCallback callback);
    engine::Sequence GetPassword(TextCallback callback);
    void PostInterests(const std::string& playerId, const std::vector<int>& interests, TextCallback callback);
    engine::Sequence PostInterestsCor(std::string playerId, std::vector<int> interests, TextCallback callback);
    // Sent only over https or to this device (loopback): the body holds the password. Never logged.
    void PostPasswordInfo(const std::string& user_id, const std::string& email, const std::string& password,
                          TextCallback callback);
    engine::Sequence PostPasswordInfoCor(std::string user_id, std::string email, std::string password,
                                         TextCallback callback);
    void PutOnBoardingCollectionID(const std::string& id, const std::string& onboardingCollectionId,
                                   TextCallback callback);
    engine::Sequence PutOnBoardingCollectionIDCor(std::string id, std::string onboardingCollectionId,
                                                  TextCallback callback);
    void PutChurnCollectionID(const std::string& id, const std::string& churnCollectionId, TextCallback callback);
    engine::Sequence PutChurnCollectionIDCor(std::string id, std::string churnCollectionId, TextCallback callback);
    void GetConfiguration(TextCallback callback);
    engine::Sequence FetchConfiguration(TextCallback callback);
    void VeryifySDKVersion(const std::string& gameID, TextCallback callback);
    engine::Sequence GetSDKVersion(std::string gameID, TextCallback callback);

    // Waits 10 s of game time in a sequence of its own, logs a line and calls back. Calls do not cancel each other.
    void TestMethod(std::function<void()> callback);
    // A sequence that ends on its next step and calls none of its callbacks.
    engine::Sequence DownloadSubtopics(int subjectType, int grade, const std::string& deviceLanguage,
                                       TextCallback OnInfo, std::function<void(const std::string&, const Hashtable&)> OnError,
                                       std::function<void()> OnFinishedDownloadingAndSavingSubtopics);
    bool AreQuestionTemplatesSaved() const { return true; }
    void ResetQuestionTemplatesSaved() { SetupManager::ResetDatabaseSaved(); }

    // --- packages on the older road
    enum class AssetBundleType { SpriteSheets = 1, Sounds = 2, Crosspromotion = 3 };
    // "spritesheets", "sounds", "crosspromotion"; any other value raises the client error
    // "GetEventTypeString failed" and answers "".
    static std::string GetAssetbundleEventTypeString(AssetBundleType assetBundleType);
    static std::string AssetBundleTypeName(AssetBundleType assetBundleType);  // "Sounds", or the number
    using ErrorCallback = std::function<void(const std::string& message, const Hashtable& details)>;
    using PackageCallback = std::function<void(std::shared_ptr<engine::AssetBundle> package,
                                               AssetBundleType kind, const std::vector<std::uint8_t>& bytes)>;
    // The older package download of "settings/getAssetsBundle". An answer that is not a package counts as a
    // failed download: the finished callback gets no package, then OnError the reason.
    void DownloadAssetBundle(AssetBundleType assetBundleType, const std::string& playerId, const std::string& userId,
                             const std::string& deviceId, const std::string& deviceModel, int timeZone,
                             const std::string& langugage, const std::string& osVersion,
                             const std::string& orientation, const std::string& gameName, int grade,
                             TextCallback OnInfo, ErrorCallback OnError,
                             PackageCallback OnFinishedDownloadingAssetBundle);
    engine::Sequence DownloadAssetBundleCoroutine(AssetBundleType assetBundleType, std::string playerId,
                                                  std::string userId, std::string deviceId, std::string deviceModel,
                                                  int timeZone, std::string langugage, std::string osVersion,
                                                  std::string orientation, std::string gameName, int grade,
                                                  TextCallback OnInfo, ErrorCallback OnError,
                                                  PackageCallback OnFinishedDownloadingAssetBundle);
    // The sound package's attributes ("apis/v2.0/asset"): callback(text), or Error(error text).
    void FetchSoundAssetsURL(const std::string& os_version, AssetBundleType event_type, int grade,
                             const std::string& locale, TextCallback callback, TextCallback Error);
    using SoundPackageCallback = std::function<void(std::shared_ptr<engine::AssetBundle> package,
                                                    const std::string& locale, const std::vector<std::uint8_t>& bytes)>;
    // A plain GET of the package address: the callback gets the package (null when the answer is not one) with
    // the locale and the bytes; a transport error calls nothing.
    void DownloadSoundsViaUrl(const std::string& url, const std::string& locale,
                              SoundPackageCallback OnFinishedDownloadingSound);

protected:
    void Start() override;

private:
    static SetupManager& M() { return SetupManager::Instance(); }
    engine::Sequence SendAndHand(std::shared_ptr<engine::net::Request> request, TextCallback callback);
};
