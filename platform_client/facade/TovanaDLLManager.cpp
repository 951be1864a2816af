#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/net/NetService.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/JsonRecord.h"
#include "platform_client/transport/TokenManager.h"

#include "engine/core/PlayerPrefs.h"

#include <cctype>

using engine::Debug;
using engine::net::Request;
using engine::net::RequestResult;

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
const char* Flag(bool b) { return b ? "True" : "False"; }
}  // namespace

engine::net::HttpClient& TovanaDLLManager::Http() { return engine::net::NetService::CurrentClient(); }

engine::WaitUntil TovanaDLLManager::Transfer(std::shared_ptr<Request> request) {
    return engine::net::WaitForRequest(std::move(request));
}

void TovanaDLLManager::Awake() { Debug::Log("TovanaDLLManager"); }
void TovanaDLLManager::Start() { Debug::Log("TovanaDLLManager"); }

void TovanaDLLManager::StartRequest(std::shared_ptr<Request> request, SdkEntities kind, bool cacheHeaders,
                                    SuccessCallback onSuccess, FailureCallback onFailure,
                                    TokenCallBack tokenCallback) {
    if (!request) {
        Debug::LogError("TovanaDLLManager: request missing");
        if (onFailure) onFailure("", 0);
        return;
    }
    RouterCallback router = [self = engine::Ref<TovanaDLLManager>(this)](const std::string& text, SdkEntities k) {
        if (TovanaDLLManager* facade = self.Get()) facade->OnSuccessEntities(text, k);
    };
    StartCoroutine(RequestSequence(std::move(request), kind, cacheHeaders, std::move(onSuccess),
                                   std::move(onFailure), std::move(router), std::move(tokenCallback), startRepairs_));
}

void TovanaDLLManager::StartHealthRequest(std::shared_ptr<Request> request, HealthCallback callback) {
    if (!request) {
        if (callback) callback(false);
        return;
    }
    StartCoroutine(HealthSequence(std::move(request), std::move(callback)));
}

engine::Sequence TovanaDLLManager::RequestSequence(std::shared_ptr<Request> request, SdkEntities kind,
                                                   bool cacheHeaders, SuccessCallback onSuccess,
                                                   FailureCallback onFailure, RouterCallback router,
                                                   TokenCallBack tokenCallback, int repairs) {
    (void)tokenCallback;  // kept with the request, never called
    std::string text;
    engine::net::Headers headers;
    request->SetUseHttpContinue(false);
    Debug::Log(request->GetUrl());
    Debug::Log(request->GetUrl());
    request->Send(Http());
    co_await Transfer(request);

    const long status = request->GetResponseCode();
    text = request->GetText();
    const bool protocolError = request->GetResult() == RequestResult::ProtocolError;
    const bool networkError = request->GetResult() == RequestResult::ConnectionError ||
                              request->GetResult() == RequestResult::DataProcessingError;
    const bool secret = CarriesCredentials(kind);
    Debug::Log("RESPONSE CODE:: " + std::to_string(status));
    Debug::Log(secret ? std::string("RESPONSE DATA:: ") : "RESPONSE DATA:: " + text);
    Debug::Log("RESPONSE ERROR:: " + request->GetError());
    Debug::Log(std::string("PROTOCOL ERROR:: ") + Flag(protocolError) + ", NETWORK ERROR:: " + Flag(networkError));

    // The failure callback sees this request's repair count (a 401 repair reads it).
    struct FailingScope {
        int saved = failingRepairs_;
        explicit FailingScope(int n) { failingRepairs_ = n; }
        ~FailingScope() { failingRepairs_ = saved; }
    };
    auto fail = [&] {
        if (status == 400) Debug::Log(secret ? std::string("BAD REQUEST  ") : "BAD REQUEST  " + text);
        FailingScope scope(repairs);
        if (onFailure) onFailure(text, static_cast<int>(status));
        else Debug::LogWarning("Request failed with status " + std::to_string(status) + " and no failure callback");
    };
    if (protocolError || networkError || status >= 400) {
        fail();
        co_return;
    }
    headers = request->GetResponseHeaders();
    if (cacheHeaders) CacheHeaderDataResponse(headers);

    try {
        if (routerOverride) routerOverride(text, kind);
        else router(text, kind);
    } catch (const std::exception& e) {
        // A body the router rejects must not leave the caller waiting: report it as a failure.
        Debug::LogError(std::string("Response of kind ") + SdkEntitiesName(kind) + " rejected: " + e.what());
        FailingScope scope(repairs);
        if (onFailure) onFailure(text, static_cast<int>(status));
        co_return;
    }
    if (onSuccess) onSuccess(text);
}

engine::Sequence TovanaDLLManager::HealthSequence(std::shared_ptr<Request> request, HealthCallback callback) {
    request->SetUseHttpContinue(false);
    request->Send(Http());
    co_await Transfer(request);
    bool healthy = false;
    try {
        Debug::Log("RESPONSE CODE:: " + std::to_string(request->GetResponseCode()));
        healthy = request->GetResult() == RequestResult::Success;
        Debug::Log((healthy ? "Health:: Success is   " : "Health:: Error is  ") + request->GetError());
    } catch (const std::exception& e) {
        Debug::Log(std::string("Message ") + e.what());
        healthy = false;
    }
    if (callback) callback(healthy);
}

void TovanaDLLManager::OnSuccessEntities(const std::string& response, SdkEntities kind) {
    using K = SdkEntities;
    const JsonMode mapper = JsonMode::Mapping, utility = JsonMode::Exact;
    auto line = [&](const char* label) { Debug::Log(label + response); };
    switch (kind) {
        case K::SERVER_STATUS: line(" SERVER_STATUS ::: "); break;
        case K::SPLASH_VIDEO:
            line(" SPLASH_VIDEO ::: ");
            splashVideoObject = RecordJson::ReadOptional<SplashVideoObject>(response, utility);
            break;
        case K::USER:
            Debug::Log(" SdkEntities.USER ::: ");
            SaveUser(RecordJson::ReadOptional<User40>(response, mapper));
            break;
        case K::PLAYER: SaveCreatedPlayer(RecordJson::ReadOptional<Player40>(response, mapper)); break;
        case K::STATS: statisticObject = RecordJson::ReadOptional<StatisticObject>(response, utility); break;
        case K::SUBTOPIC: currentSubtopicId = RecordJson::ReadOptional<CurrentSubtopicID>(response, utility); break;
        case K::SUBTOPIC_PROGRESSION: progressionList = RecordJson::ReadOptional<QuestionProgressionList>(response, utility); break;
        case K::QUESTIONS:
            QuestionManager::Instance().CachedQuestions(response, [this](const Question40& set) { questionsData = set; });
            break;
        case K::MATH_TEMPLATES:
            // A question that cannot be read is left out; the rest of the batch is still played.
            QuestionManager::Instance().CachedMathTemplateQuestions(
                response, [this](const QuestiondataObject& batch) { mathTemplateQuestionData = batch; });
            break;
        case K::QUESTION_SOLUTION: line(" QUESTION_SOLUTION ::: "); break;
        case K::TOKENS: Debug::Log("TOKENS  SAVED DATA ON HEADERS ::: "); break;
        case K::ALL_PLAYERS: CachedAllPlayerData(RecordJson::ReadOptional<AllPlayers>(response, mapper)); break;
        case K::PLAYER_INTEREST:
            line(" PLAYER_INTEREST ::: ");
            playerInterestData = RecordJson::ReadOptional<std::vector<PlayerInterestData>>(response, mapper);
            break;
        case K::ZARORUR_DATA:
            line(" ZARORUR_DATA ");
            zaroRurKeyValuePair = RecordJson::ReadOptional<TextMap<std::string>>(response, mapper);
            break;
        case K::ZARORUR_DATA_V2:
            line(" ZARORUR_DATA_V2 ");
            zaroRurDTO = RecordJson::ReadOptional<ZarorurDTO>(response, mapper);
            break;
        case K::ZARORUR_DATA_PROG:
            // Operations read before a bad one stay in the tree.
            SetupManager::Instance().CachedZarorurDataProg(response, zaroRurDataContainerProg);
            break;
        case K::GLOBAL_CONFIG:
            line(" GLOBAL_CONFIG ::: ");
            globalConfig = RecordJson::ReadOptional<TovanaGlobalConfig>(response, utility);
            break;
        case K::LANG_CONVERT:
            line(" LANG_CONVERT ::: ");
            CachedLangName(RecordJson::ReadOptional<CurrentLanguage>(response, utility));
            break;
        case K::RESET_PASS:
            line(" RESET_PASS ::: ");
            resetPass = RecordJson::ReadOptional<ResetPasswordObj>(response, utility);
            break;
        case K::DYNAMIC_LANG:
            line(" DYNAMIC_LANG ::: ");
            CachedDynamicJsonData(RecordJson::ReadOptional<std::vector<DynamicJsonRootObject>>(response, mapper));
            break;
        case K::PLAYER_INTEREST_SAVE: line(" SdkEntities.PLAYER_INTEREST_SAVE ::: "); break;
        case K::GRADES:
            line(" GRADES ::: ");
            gradeObject = RecordJson::ReadOptional<std::vector<GradeObject>>(response, mapper);
            break;
        case K::SUBJECTS:
            line(" SUBJECTS ::: ");
            subjectObject = RecordJson::ReadOptional<std::vector<SubjectObject>>(response, mapper);
            break;
        case K::FORCED_APP_UPDATE:
            line(" FORCED_APP_UPDATE ::: ");
            forcedUpdateObj = RecordJson::ReadOptional<ForcedUpdateObj>(response, utility);
            break;
        case K::GAME_RECOMMENDATION:
            line(" GAME_RECOMMENDATION ::: ");
            CachedGameRecommendation(RecordJson::ReadOptional<::GameRecommendation>(response, mapper));
            break;
        case K::ASSET_BUNDLE: assetBundleObject = RecordJson::ReadOptional<AssetBundleDTO>(response, utility); break;
        case K::FLAG_LANG_LIST:
            line(" FLAG_LANG_LIST ::: ");
            langFlagObject = RecordJson::ReadOptional<std::vector<LanguageFlag>>(response, mapper);
            break;
        case K::VIDEO_CONTENT:
            line(" VIDEO_CONTENT ::: ");
            videoContentDTO = RecordJson::ReadOptional<VideoContentDTO>(response, utility);
            break;
        case K::ZARORUR_TOPIC:
            line(" ZARORUR_TOPIC ");
            selectedZarorurTopic = RecordJson::ReadOptional<SelectedZarorurTopic>(response, utility);
            break;
        case K::TRACING_PROGRESSION:
            tracingProgressionObject = RecordJson::ReadOptional<std::vector<TracingProgressionObject>>(response, mapper);
            break;
        case K::AGE_LIST:
            line(" AGE LIST ::: ");
            ageObject = RecordJson::ReadOptional<AgeList>(response, mapper);
            break;
        case K::PARENTAL_LOCK:
            parentalGateway = RecordJson::ReadOptional<ParentalGateway>(response, utility);
            line(" PARENTAL_LOCK ::: ");
            break;
        case K::DEFAUTLT: line(" DEFAUTLT ::: "); break;
        case K::BACKEND_HEALTH:
        case K::ANSWER: break;
    }
}

TovanaDLLManager::SuccessCallback TovanaDLLManager::PasswordChosenThen(bool chosen, SuccessCallback ok) {
    return [chosen, ok = std::move(ok)](const std::string& response) {
        engine::PlayerPrefs::SetInt(Constants::PasswordChosen, chosen ? 1 : 0);
        if (ok) ok(response);
    };
}

void TovanaDLLManager::SaveUser(std::optional<User40> value) {
    user = std::move(value);
    if (!user) return;
    engine::PlayerPrefs::SetString(Constants::EmailID, user->Email);
    engine::PlayerPrefs::SetString("tovana_userId", std::to_string(user->Id));
}

void TovanaDLLManager::SaveCreatedPlayer(std::optional<Player40> value) {
    currentPlayer = std::move(value);
    if (currentPlayer) engine::PlayerPrefs::SetInt("CurrentPlayerID", currentPlayer->Id);
}

void TovanaDLLManager::CachedAllPlayerData(std::optional<AllPlayers> value) {
    allPlayers = std::move(value);
    currentPlayer.reset();
    if (!allPlayers || allPlayers->players.empty()) return;
    const int stored = engine::PlayerPrefs::GetInt("CurrentPlayerID", 0);
    for (const Player40& p : allPlayers->players) {
        if (p.Id == stored) {
            currentPlayer = p;
            return;
        }
    }
    currentPlayer = allPlayers->players.front();
}

void TovanaDLLManager::CachedGameRecommendation(std::optional<::GameRecommendation> value) {
    gameRecommendation = std::move(value);
    if (gameRecommendation) engine::PlayerPrefs::SetInt("GameRecommendVersionpref", gameRecommendation->current.Version);
}

void TovanaDLLManager::CachedLangName(std::optional<CurrentLanguage> value) {
    currLang = std::move(value);
    Constants::ConvertedLang = currLang ? currLang->language : std::string();
}

std::optional<ObjectVariableType> TovanaDLLManager::ClassifyDynamicValue(const JsonAny& value) {
    if (value.is_number_integer()) return ObjectVariableType::INT;
    if (value.is_boolean()) return ObjectVariableType::BOOL;
    if (value.is_array()) return ObjectVariableType::ARRAY;
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    auto lower = Lower(text.substr(0, 8));
    size_t hostStart = lower.rfind("http://", 0) == 0 ? 7 : lower.rfind("https://", 0) == 0 ? 8 : 0;
    const bool web = hostStart > 0 && text.size() > hostStart && text[hostStart] != '/' &&
                     text.find_first_of(" \t\r\n") == std::string::npos;
    if (!web) return ObjectVariableType::STRING;
    return text.find(".mp4") != std::string::npos ? ObjectVariableType::STRING_URL_VIDEO
                                                  : ObjectVariableType::STRING_URL_IMAGE;
}

void TovanaDLLManager::CachedDynamicJsonData(std::optional<std::vector<DynamicJsonRootObject>> value) {
    if (value) {
        for (DynamicJsonRootObject& group : *value)
            for (DynamicJsonKeyValue& entry : group.Data)
                if (auto t = ClassifyDynamicValue(entry.Value)) entry.type = *t;
    }
    dynamicJsonLangData = std::move(value);
}

void TovanaDLLManager::SetCurrentPlayer(int index) {
    if (!allPlayers || index < 0 || index >= static_cast<int>(allPlayers->players.size())) {
        Debug::LogError("SetCurrentPlayer: no player at position " + std::to_string(index));
        return;
    }
    currentPlayer = allPlayers->players[static_cast<size_t>(index)];
    engine::PlayerPrefs::SetInt("CurrentPlayerID", currentPlayer->Id);
}

void TovanaDLLManager::AskedQuestionFromSubtopic(int askedQuestion) {
    noOfAskedQuest = askedQuestion;
    Debug::Log("AskedQuestionFromSubtopic() :: noOfAskedQuest::: " + std::to_string(askedQuestion));
}

std::string TovanaDLLManager::ConvertedCurrLang() const { return currLang ? currLang->language : std::string(); }

void TovanaDLLManager::GetRefreshToken(const std::string& currentRefToken, SuccessCallback onSuccess,
                                       FailureCallback onFailure) {
    StartRequest(TokenManager::Instance().RefreshTokenReq(currentRefToken), SdkEntities::TOKENS, true,
                 std::move(onSuccess), std::move(onFailure));
}

void TovanaDLLManager::GetRefreshTokenExtension(const std::string& currentRefToken, SuccessCallback onSuccess,
                                                FailureCallback onFailure, TokenCallBack tokenCallBack) {
    StartRequest(TokenManager::Instance().RefreshTokenReq(currentRefToken), SdkEntities::TOKENS, true,
                 std::move(onSuccess), std::move(onFailure), std::move(tokenCallBack));
}

void TovanaDLLManager::SetRunningPlatform(const std::string& platform) {
    Constants::platformName = platform;
    Debug::LogError(platform);
}

void TovanaDLLManager::SetSesssionID(const std::string& sessionID) {
    Constants::sessionID = sessionID;
    Debug::LogError(sessionID);
}

void TovanaDLLManager::AppsgroupFolderStatus(bool status) {
    Constants::isAppsgroupExist = status;
    Debug::LogError(std::string(" Constants.isAppsgroupExist ") + (status ? "True" : "False"));
}

void TovanaDLLManager::SetDummyDeviceID(const std::string& id) {
    Constants::dummyID = id;
    Debug::LogError(id);
}

namespace {
// A credential from the header record, falling back to its preference.
std::string Credential(const std::optional<HeadersResponse>& record, std::string HeadersResponse::*field,
                       const std::string& prefKey) {
    std::string value;
    if (record) value = (*record).*field;
    else Debug::Log("No header record yet: using the stored value");
    return value.empty() ? engine::PlayerPrefs::GetString(prefKey, "") : value;
}
}  // namespace

std::string TovanaDLLManager::GetAuthToken() const {
    return Credential(headerResponse, &HeadersResponse::HeaderAuthVal, Constants::Auth_token);
}
std::string TovanaDLLManager::GetRefreshToken() const {
    return Credential(headerResponse, &HeadersResponse::HeaderRefreshVal, Constants::Refresh_token);
}
std::string TovanaDLLManager::GetPassKey() const {
    return Credential(headerResponse, &HeadersResponse::HeaderPassVal, Constants::Passkey);
}

void TovanaDLLManager::CacheHeaderDataResponse(const engine::net::Headers& headersData) {
    HeadersResponse record;
    for (const auto& [name, value] : headersData) {
        const std::string key = Lower(name);
        const bool token = key == "auth_token" || key == "refresh_token" || key == "passkey";
        Debug::Log(token ? "Key = " + name : "Key = " + name + ", Value = " + value);
        Debug::Log("key in lower case:  " + key);
        // An empty token header keeps the value known before this response.
        if (key == "auth_token") record.HeaderAuthVal = value.empty() ? GetAuthToken() : value;
        else if (key == "refresh_token") record.HeaderRefreshVal = value.empty() ? GetRefreshToken() : value;
        else if (key == "passkey") record.HeaderPassVal = value.empty() ? GetPassKey() : value;
        else if (key == "date") record.HeaderDateVal = value;
        else if (key == "content-type") record.HeaderContentVal = value;
        else if (key == "content-length") record.HeaderContentLenVal = value;
        else if (key == "connection") record.HeaderConnectionVal = value;
        else if (key == "access-control-allow-origin") record.HeaderAccessVal = value;
    }
    headerResponse = std::move(record);
    TokenManager& tokens = TokenManager::Instance();
    tokens.SetRefreshToken(GetRefreshToken());
    tokens.SetAuthToken(GetAuthToken());
    tokens.SetPassKey(GetPassKey());
    Debug::Log("Saving data::: ");
}
