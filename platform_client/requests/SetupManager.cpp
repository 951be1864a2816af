#include "platform_client/requests/SetupManager.h"

#include "platform_client/transport/Backend.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaBackend.h"
#include "platform_client/transport/TovanaError.h"

#include "engine/core/Debug.h"

bool SetupManager::Setup(bool testServer, bool localHost, const std::string& gameName, const std::string& account,
                         const std::string& password) {
    if (gameName.empty())
        TovanaError::ThrowTovanaError("tovanagamename", "check the SetupController parameters", "SetupManager::Setup",
                                      true);
    if (testServer) {
        Backend::TovanaBackendAddress = Roots.testRoot;
        TovanaBackend::TovanaBackendAddress = Roots.testRoot + "/apis";
    } else if (localHost) {
        // Our local backend serves the typed road under "/apis" like the others.
        Backend::TovanaBackendAddress = Roots.localRoot;
        TovanaBackend::TovanaBackendAddress = Roots.localRoot + "/apis";
    } else {
        isProduction = true;
        Backend::TovanaBackendAddress = Roots.productionRoot + "/apis";
        TovanaBackend::TovanaBackendAddress = Roots.productionRoot + "/apis";
    }
    Backend::TovanaGameName = gameName;
    Backend::TovanaAccount = account;
    Backend::TovanaPassword = password;
    return true;
}

const std::string& SetupManager::GetBaseUrl() {
    if (isProduction) prefix = "v1.9/production/";
    return prefix;
}

void SetupManager::ResetStatics() {
    Roots = BackendRoots{};
    isProduction = false;
    prefix = "v1.8/test/";
    AttributionEndpoint = kAttributionEndpoint;
}

// --- typed requests

namespace {
std::string E(const std::string& v) { return Constants::Escape(v); }
const std::string& Base() { return TovanaBackend::TovanaBackendAddress; }
std::string Lang() { return E(Constants::ConvertedLang); }
std::string Sdk() { return E(Constants::CurrentSDKVersion); }

template <class R>
void ReadInto(const std::string& json, JsonMode mode, const std::function<void(const R&)>& cb) {
    R record = RecordJson::Read<R>(json, mode);
    if (cb) cb(record);
}
}  // namespace

std::string SetupManager::ProductUrl(const std::string& path, const std::string& firstKey) {
    return Base() + path + Constants::ProductQuery(firstKey);
}

std::string SetupManager::VideosUrl(const std::string& gameid, const std::string& os) {
    return Base() + "/productservice/v1/videos?gameid=" + E(gameid) + "&os=" + E(os) + "&l=" + Lang() +
           "&version=" + Sdk();
}

SetupManager::Request SetupManager::BackendServerStatus() const {
    return TovanaBackend::QueryGet(Base() + "/v1/server/status", false);
}
SetupManager::Request SetupManager::BackendHealth() const {
    return TovanaBackend::QueryGet(Base() + "/productservice/health", false);
}
SetupManager::Request SetupManager::Configuration(const std::string& gameID) const {
    return TovanaBackend::QueryGet(Base() + "/productservice/v1/config?gameID=" + E(gameID) + "&language=" + Lang() +
                                       "&version=" + Sdk() + Constants::StandardSuffix(),
                                   false);
}
SetupManager::Request SetupManager::SplashVideo(const std::string& gameID, const std::string& mode) const {
    return TovanaBackend::QueryGet(Base() + "/productservice/v1/splash?gameid=" + E(gameID) + "&l=" + Lang() +
                                       "&mode=" + E(mode) + "&version=" + Sdk() + Constants::StandardSuffix(),
                                   false);
}
SetupManager::Request SetupManager::GetAllFlagNList(const std::string& gameID, const std::string& mode) const {
    return TovanaBackend::QueryGet(Base() + "/userservice/v1/language?gameid=" + E(gameID) + "&l=" + Lang() +
                                       "&mode=" + E(mode) + "&version=" + Sdk() + Constants::StandardSuffix(),
                                   false);
}
SetupManager::Request SetupManager::ForcedUpdate(const std::string& gameID, const std::string& sdkVersion,
                                                 const std::string& os) const {
    return TovanaBackend::QueryGet(Base() + "/productservice/v1/game/version?gameid=" + E(gameID) + "&version=" +
                                       E(sdkVersion) + "&os=" + E(os) + "&l=" + Lang(),
                                   false);
}
SetupManager::Request SetupManager::LangConverter(const std::string& locale, const std::string& gameid,
                                                  const std::string& sdkversion) const {
    return TovanaBackend::QueryGet(Base() + "/productservice/v1/locale/converter?q=" + E(locale) + "&gameid=" +
                                       E(gameid) + "&sdk=" + E(sdkversion) + Constants::StandardSuffix(),
                                   false);
}
SetupManager::Request SetupManager::DynamicLanguage(const std::string& gameID) const {
    return TovanaBackend::QueryGet(Base() + "/productservice/v1/game/json?gameid=" + E(gameID) + "&l=" + Lang() +
                                       "&version=" + Sdk() + Constants::StandardSuffix(),
                                   false);
}
SetupManager::Request SetupManager::LocalisationData(const std::string& language) const {
    return TovanaBackend::QueryGet(Base() + "/productservice/v1/localisation?l=" + E(language) + "&gameid=" +
                                       E(Constants::CurrentGameID) + "&version=" + Sdk() + Constants::StandardSuffix(),
                                   false);
}
SetupManager::Request SetupManager::LanguagesForPlayerProduct() const {
    return TovanaBackend::QueryGet(ProductUrl("/productservice/v1/language", "?language="), false);
}
SetupManager::Request SetupManager::AvailableSubjectsForPlayer() const {
    return TovanaBackend::QueryGet(ProductUrl("/productservice/v1/subject", "?l="), false);
}
SetupManager::Request SetupManager::AvailableAgesForPlayer() const {
    return TovanaBackend::QueryGet(ProductUrl("/productservice/v1/age", "?l="), false);
}
SetupManager::Request SetupManager::AvailableGradeForPlayer() const {
    return TovanaBackend::QueryGet(ProductUrl("/productservice/v1/grade", "?l="), false);
}
SetupManager::Request SetupManager::SelectPlayerInterest() const {
    return TovanaBackend::QueryGet(ProductUrl("/productservice/v1/interest", "?l="), false);
}
SetupManager::Request SetupManager::GetParentalGatewayData() const {
    return TovanaBackend::QueryGet(ProductUrl("/productservice/v1/parental/gateway", "?l="), false);
}
SetupManager::Request SetupManager::GameRecommendation(const std::string& Authorization, const std::string& gameid,
                                                       const std::string& pid, const std::string& os) const {
    return TovanaBackend::QueryGet(Base() + "/productservice/v1/recommendation/game?gameid=" + E(gameid) + "&pid=" +
                                       E(pid) + "&os=" + E(os) + "&l=" + Lang() + "&version=" + Sdk(),
                                   false, {{"Authorization", Authorization}});
}
SetupManager::Request SetupManager::FetchASADetails(const std::string& asaToken) const {
    return TovanaBackend::QueryPost(AttributionEndpoint, asaToken, true);
}

// --- readers

void SetupManager::FetchConfiguration(const std::string& json,
                                      const std::function<void(const TovanaGlobalConfig&)>& cb) const {
    ReadInto(json, JsonMode::Exact, cb);
}
void SetupManager::SplashVideoData(const std::string& json,
                                   const std::function<void(const SplashVideoObject&)>& cb) const {
    ReadInto(json, JsonMode::Exact, cb);
}
void SetupManager::FetchAllLanguageFlagNList(const std::string& json,
                                             const std::function<void(const std::vector<LanguageFlag>&)>& cb) const {
    ReadInto(json, JsonMode::Mapping, cb);
}
void SetupManager::FetchForcedUpdate(const std::string& json,
                                     const std::function<void(const ForcedUpdateObj&)>& cb) const {
    ReadInto(json, JsonMode::Exact, cb);
}
void SetupManager::FetchLang(const std::string& json, const std::function<void(const CurrentLanguage&)>& cb) const {
    ReadInto(json, JsonMode::Exact, cb);
}
void SetupManager::CachedDynamicJsonData(
    const std::string& json, const std::function<void(const std::vector<DynamicJsonRootObject>&)>& cb) const {
    auto list = RecordJson::ReadMapped<std::vector<DynamicJsonRootObject>>(json);
    if (cb) cb(list);
    engine::Debug::Log("<color=green>" + std::to_string(list.size()) + "</color>");
}
void SetupManager::FetchMetadaValue(const std::string& json,
                                    const std::function<void(const std::vector<MetadataObjects>&)>& cb) const {
    auto list = RecordJson::ReadMapped<std::vector<MetadataObjects>>(json);
    if (cb) cb(list);
    engine::Debug::Log("<color=green>" + std::to_string(list.size()) + "</color>");
}
void SetupManager::FetchAvailableSubjects(const std::string& json,
                                          const std::function<void(const std::vector<SubjectObject>&)>& cb) const {
    ReadInto(json, JsonMode::Mapping, cb);
}
void SetupManager::FetchAgeList(const std::string& json, const std::function<void(const AgeList&)>& cb) const {
    ReadInto(json, JsonMode::Mapping, cb);
}
void SetupManager::FetchAvailableGrades(const std::string& json,
                                        const std::function<void(const std::vector<GradeObject>&)>& cb) const {
    ReadInto(json, JsonMode::Mapping, cb);
}
void SetupManager::FetchPlayerInterest(const std::string& json,
                                       const std::function<void(const std::vector<PlayerInterestData>&)>& cb) const {
    ReadInto(json, JsonMode::Mapping, cb);
}
void SetupManager::FetchParentalData(const std::string& json,
                                     const std::function<void(const ParentalGateway&)>& cb) const {
    ReadInto(json, JsonMode::Exact, cb);
}
void SetupManager::FetchGameRecomendation(const std::string& json,
                                          const std::function<void(const ::GameRecommendation&)>& cb) const {
    ReadInto(json, JsonMode::Mapping, cb);
}
void SetupManager::FetchVideosListDetails(const std::string& json,
                                          const std::function<void(const VideoContentDTO&)>& cb) const {
    ReadInto(json, JsonMode::Exact, cb);
}
void SetupManager::FetchAssetBundleData(const std::string& json,
                                        const std::function<void(const AssetBundleDTO&)>& cb) const {
    ReadInto(json, JsonMode::Exact, cb);
}
void SetupManager::FetchResetPassResponse(const std::string& json,
                                          const std::function<void(const ResetPasswordObj&)>& cb) const {
    ReadInto(json, JsonMode::Exact, cb);
}

// --- the maths topic tree

void SetupManager::BuildTree(const std::string& response, TopicTree& tree, const char* prefix) {
    engine::Debug::LogError(std::string(prefix) + response);
    tree.clear();
    const OrderedJson answer = json_detail::ParseText(response);
    if (!answer.is_object()) json_detail::Fail("", "an object", answer);
    for (auto it = answer.begin(); it != answer.end(); ++it) {
        // Each operation is read whole before it is added, so a bad one leaves the earlier ones in place.
        tree[it.key()] = RecordJson::FromJson<TextMap<std::vector<ZarorurTopicData>>>(it.value(), JsonMode::Mapping);
    }
}

void SetupManager::CachedZarorurData(const std::string& response, TopicTree& tree) const {
    BuildTree(response, tree, "CachedZarorurData :: ");
}
void SetupManager::CachedZarorurDataProg(const std::string& response, TopicTree& tree) const {
    BuildTree(response, tree, "CachedZarorurDataProg :: ");
}
void SetupManager::CachedZarorurDataUpdated(const std::string& response,
                                            const std::function<void(const TextMap<std::string>&)>& cb) const {
    ReadInto(response, JsonMode::Mapping, cb);
}
void SetupManager::CachedZarorurDataUpdatedV2(const std::string& response,
                                              const std::function<void(const ZarorurDTO&)>& cb) const {
    ReadInto(response, JsonMode::Mapping, cb);
}
void SetupManager::CacheSelectedTopic(const std::string& response,
                                      const std::function<void(const SelectedZarorurTopic&)>& cb) const {
    ReadInto(response, JsonMode::Exact, cb);
}
