// Every typed operation of the facade as the backend saw it: method, path, full query, the credential and
// content-type headers, and the body's keys in order.
#include "tests/platform_client/services/BackendFixture.h"
#include "tests/platform_client/LoopbackServer.h"

#include "platform_client/entities/RequestBodies.h"
#include "platform_client/requests/SetupManager.h"
#include "platform_client/requests/UserManager.h"

#include "engine/core/PlayerPrefs.h"

#include <set>

namespace {

using namespace client2_test;
using Ok = TovanaDLLManager::SuccessCallback;
using Fail = TovanaDLLManager::FailureCallback;

struct ShapeRow {
    const char* name;
    std::function<void(TovanaDLLManager&, Ok, Fail)> send;
    const char* method;
    std::string path;  // after the origin
    std::string query;
    const char* authorization;  // expected value, or nullptr for no header
    const char* refresh;        // the same for "refresh_token"
    bool contentType;
    std::vector<std::string> bodyKeys;  // in order; empty for no body
};

std::vector<std::string> KeysOf(const std::string& body) {
    std::vector<std::string> keys;
    if (body.empty()) return keys;
    OrderedJson j = OrderedJson::parse(body, nullptr, false);
    if (!j.is_object()) return {"<" + body + ">"};  // a raw body
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

std::vector<ShapeRow> Rows() {
    using F = TovanaDLLManager;
    const std::vector<std::string> create = {"nickname", "gender",  "grade",     "subject",      "avatar_name",
                                             "avatar_index", "level", "os_version", "language",  "game",
                                             "device_id", "device_model", "time_zone", "sdk_version"};
    const std::vector<std::string> solution = {
        "player_id", "question_id", "subtopic_id", "topic_id", "foundational_subtopic", "grade", "language",
        "subject", "subtopic_sequence", "difficulty_level", "mode", "attempts", "sdk_version", "session_id",
        "category", "platform", "answer_time", "answer", "game", "task_count", "question_sequence"};
    const std::vector<std::string> topic = {"language", "grade", "subject"};
    const std::string s = "&version=6.0" + kSuffix;
    return {
        // setup service
        {"BackendServerStatus", [](F& f, Ok o, Fail x) { f.BackendServerStatus(o, x); }, "GET", "/apis/v1/server/status",
         "", nullptr, nullptr, true, {}},
        {"GetBackendHealth", [](F& f, Ok o, Fail) { f.GetBackendHealth([o](bool) { o(""); }); }, "GET",
         "/apis/productservice/health", "", nullptr, nullptr, true, {}},
        {"GetConfiguration", [](F& f, Ok o, Fail x) { f.GetConfiguration("hospital", o, x); }, "GET",
         "/apis/productservice/v1/config", "gameID=hospital&language=en_us" + s, nullptr, nullptr, true, {}},
        {"SplashVideo", [](F& f, Ok o, Fail x) { f.SplashVideo("hospital", "portrait", o, x); }, "GET",
         "/apis/productservice/v1/splash", "gameid=hospital&l=en_us&mode=portrait" + s, nullptr, nullptr, true, {}},
        {"GetAllFlagNList", [](F& f, Ok o, Fail x) { f.GetAllFlagNList("hospital", "portrait", o, x); }, "GET",
         "/apis/userservice/v1/language", "gameid=hospital&l=en_us&mode=portrait" + s, nullptr, nullptr, true, {}},
        {"ForcedUpdate", [](F& f, Ok o, Fail x) { f.ForcedUpdate("hospital", "6.0", "android", o, x); }, "GET",
         "/apis/productservice/v1/game/version", "gameid=hospital&version=6.0&os=android&l=en_us", nullptr, nullptr,
         true, {}},
        {"LangConverter", [](F& f, Ok o, Fail x) { f.LangConverter("en-US", "hospital", "6.0", o, x); }, "GET",
         "/apis/productservice/v1/locale/converter", "q=en-US&gameid=hospital&sdk=6.0" + kSuffix, nullptr, nullptr,
         true, {}},
        {"DynamicLanguageJson", [](F& f, Ok o, Fail x) { f.DynamicLanguageJson("hospital", o, x); }, "GET",
         "/apis/productservice/v1/game/json", "gameid=hospital&l=en_us" + s, nullptr, nullptr, true, {}},
        {"AvailableSubjectsForPlayer", [](F& f, Ok o, Fail x) { f.AvailableSubjectsForPlayer(o, x); }, "GET",
         "/apis/productservice/v1/subject", Q("l"), nullptr, nullptr, true, {}},
        {"AvailableAgesForPlayer", [](F& f, Ok o, Fail x) { f.AvailableAgesForPlayer(o, x); }, "GET",
         "/apis/productservice/v1/age", Q("l"), nullptr, nullptr, true, {}},
        {"AvailableGradeForPlayer", [](F& f, Ok o, Fail x) { f.AvailableGradeForPlayer(o, x); }, "GET",
         "/apis/productservice/v1/grade", Q("l"), nullptr, nullptr, true, {}},
        {"SelectPlayerInterest", [](F& f, Ok o, Fail x) { f.SelectPlayerInterest(o, x); }, "GET",
         "/apis/productservice/v1/interest", Q("l"), nullptr, nullptr, true, {}},
        {"GetParentalGatewayData", [](F& f, Ok o, Fail x) { f.GetParentalGatewayData(o, x); }, "GET",
         "/apis/productservice/v1/parental/gateway", Q("l"), nullptr, nullptr, true, {}},
        {"GameRecommendation", [](F& f, Ok o, Fail x) { f.GameRecommendation("tok A", "hospital", "42", "android", o, x); },
         "GET", "/apis/productservice/v1/recommendation/game", "gameid=hospital&pid=42&os=android&l=en_us&version=6.0",
         "tok A", nullptr, true, {}},
        {"FetchASADetails", [](F& f, Ok o, Fail x) { f.FetchASADetails("store-token", o, x); }, "POST", "/api/v1/", "",
         nullptr, nullptr, true, {"<store-token>"}},
        {"GetAssetsBundle", [](F& f, Ok o, Fail x) { f.GetAssetsBundle(TovanaAssetAPIBody{}, o, x); }, "POST",
         "/apis/productservice/v1/asset/bundle", Q("language"), nullptr, nullptr, false,
         {"os_version", "event_type", "grade", "locale", "subject"}},
        {"ResetPassword", [](F& f, Ok o, Fail x) { f.ResetPassword(TovanaResetPassAPIBody{"a@b.c"}, o, x); }, "PUT",
         "/apis/userservice/v1/password/reset", Q("l"), nullptr, nullptr, false, {"email"}},
        {"GetZaroRurScreenData", [](F& f, Ok o, Fail x) { f.GetZaroRurScreenData(TovanaZaroRurAPIBody{}, "tok A", o, x); },
         "POST", "/apis/productservice/v1/subject/description", Q("l"), "tok A", nullptr, true, topic},
        {"GetZaroRurScreenDataProg",
         [](F& f, Ok o, Fail x) { f.GetZaroRurScreenDataProg(TovanaZaroRurAPIBody{}, "tok A", o, x); }, "POST",
         "/apis/productservice/v1/subject/description", Q("l"), "tok A", nullptr, true, topic},
        {"GetZarorurDataV2", [](F& f, Ok o, Fail x) { f.GetZarorurDataV2(TovanaZaroRurAPIBody{}, "tok A", o, x); }, "POST",
         "/apis/productservice/v2/subject/description", Q("l"), "tok A", nullptr, true, topic},
        {"ChangeZarorurTopic",
         [](F& f, Ok o, Fail x) { f.ChangeZarorurTopic(TovanaSelectedZarorurTopicAPIBody{}, "tok A", o, x); }, "POST",
         "/apis/productservice/v1/subject/subtopic", Q("l"), "tok A", nullptr, true,
         {"language", "grade", "subject", "operation"}},
        {"GetTracingProgression",
         [](F& f, Ok o, Fail x) { f.GetTracingProgression(TovanaTracingProgressionAPIBody{}, "tok A", o, x); }, "POST",
         "/apis/productservice/v1/tracing/progression", Q("l"), "tok A", nullptr, true,
         {"subject", "playerID", "subscribed"}},
        {"GetVideosDetail",
         [](F& f, Ok o, Fail x) { f.GetVideosDetail(TovanaVideoContentAPIBody{}, "tok A", "hospital", "android", o, x); },
         "POST", "/apis/productservice/v1/videos", "gameid=hospital&os=android&l=en_us&version=6.0", "tok A", nullptr,
         true, {"pid", "subscribed"}},
        {"PostASAData", [](F& f, Ok o, Fail x) { f.PostASAData(TovanaVideoConsumedAPIBody{}, o, x); }, "POST",
         "/apis/userservice/v1/attribution", Q("language"), nullptr, nullptr, false,
         {"VideoID", "ScreenTime", "PlayerID"}},
        {"PostVideoConsumedLength",
         [](F& f, Ok o, Fail x) { f.PostVideoConsumedLength(TovanaVideoConsumedAPIBody{}, "tok A", o, x); }, "POST",
         "/apis/productservice/v1/videos/consumed", Q("l"), "tok A", nullptr, true, {"VideoID", "ScreenTime", "PlayerID"}},
        // builders no facade operation sends
        {"LocalisationData",
         [](F& f, Ok o, Fail x) {
             f.StartRequest(SetupManager::Instance().LocalisationData("da"), SdkEntities::DEFAUTLT, false, o, x);
         },
         "GET", "/apis/productservice/v1/localisation", "l=da&gameid=hospital" + s, nullptr, nullptr, true, {}},
        {"LanguagesForPlayerProduct",
         [](F& f, Ok o, Fail x) {
             f.StartRequest(SetupManager::Instance().LanguagesForPlayerProduct(), SdkEntities::DEFAUTLT, false, o, x);
         },
         "GET", "/apis/productservice/v1/language", Q("language"), nullptr, nullptr, true, {}},
        {"FetchQuestionProgression",
         [](F& f, Ok o, Fail x) {
             f.StartRequest(QuestionManager::Instance().FetchQuestionProgression(TovanaSubtopicProgressAPIBody{}, "tok A"),
                            SdkEntities::DEFAUTLT, false, o, x);
         },
         "POST", "/apis/productservice/v1/question/progression", QToSession("l"), "tok A", nullptr, true,
         {"subject", "grade", "language"}},
        // user service
        {"CreateUser", [](F& f, Ok o, Fail x) { f.CreateUser(TovanaUserAPIBodyDTO{}, o, x); }, "POST",
         "/apis/userservice/v1/register", Q("language"), nullptr, nullptr, true,
         {"email", "language", "locale", "game", "sdk_version", "terms_confirmed", "onboarding_collection_id"}},
        {"CreateOfUser", [](F& f, Ok o, Fail x) { f.Create(SdkEntities::USER, TovanaUserAPIBodyDTO{}, o, x); }, "POST",
         "/apis/userservice/v1/register", Q("language"), nullptr, nullptr, true,
         {"email", "language", "locale", "game", "sdk_version", "terms_confirmed", "onboarding_collection_id"}},
        {"UserLogin", [](F& f, Ok o, Fail x) { f.UserLogin(TovanaLogInAPIBody{"a@b.c", "pw"}, o, x); }, "POST",
         "/apis/userservice/v1/login", Q("l"), nullptr, nullptr, true, {"email", "password"}},
        {"GenerateOTP", [](F& f, Ok o, Fail x) { f.GenerateOTP(TovanaOTPGenerateAPIBody{}, o, x); }, "POST",
         "/apis/userservice/v1/login/generate_otp", Q("l"), nullptr, nullptr, true, {"gameid", "email"}},
        {"VerifyOTP", [](F& f, Ok o, Fail x) { f.VerifyOTP(TovanaVerifyOTPAPIBody{"g", "a@b.c", "123456"}, o, x); },
         "POST", "/apis/userservice/v1/login/verify_otp", Q("l"), nullptr, nullptr, true, {"gameid", "email", "otp"}},
        {"UserLangChange", [](F& f, Ok o, Fail x) { f.UserLangChange(TovanaUserLangChangeAPIBody{}, "tok A", o, x); },
         "PUT", "/apis/userservice/v1/user/language", Q("language"), "tok A", nullptr, true, {"language"}},
        {"UserPassChange",
         [](F& f, Ok o, Fail x) { f.UserPassChange(TovanaPassChangeAPIBody{}, "tok A", "ref B", o, x); }, "PUT",
         "/apis/userservice/v1/password/change", Q("language"), "tok A", "ref B", true, {"newPassword", "oldPassword"}},
        {"GetUserProfile", [](F& f, Ok o, Fail x) { f.GetUserProfile("tok A", o, x); }, "GET", "/apis/userservice/v1/user",
         Q("language"), "tok A", nullptr, true, {}},
        // player service
        {"GetAllPlayersList", [](F& f, Ok o, Fail x) { f.GetAllPlayersList("tok A", o, x); }, "GET",
         "/apis/userservice/v1/player", Q("language"), "tok A", nullptr, true, {}},
        {"GetPlayerCurrentSubtopic", [](F& f, Ok o, Fail x) { f.GetPlayerCurrentSubtopic("tok A", "42", o, x); }, "GET",
         "/apis/userservice/v1/player/subtopic", "playerId=42&" + Q("language"), "tok A", nullptr, true, {}},
        {"GetPlayerCurrentSubtopicEmptyId", [](F& f, Ok o, Fail x) { f.GetPlayerCurrentSubtopic("tok A", "", o, x); },
         "GET", "/apis/userservice/v1/player/subtopic", "playerId=&" + Q("language"), "tok A", nullptr, true, {}},
        {"CreatePlayerUsesTheStoredToken", [](F& f, Ok o, Fail x) { f.CreatePlayer(TovanaPlayerCreateBody{}, o, x); },
         "POST", "/apis/userservice/v1/player", Q("language"), "stored-token", nullptr, true, create},
        {"CreateOfPlayer", [](F& f, Ok o, Fail x) { f.Create(SdkEntities::PLAYER, TovanaPlayerCreateBody{}, o, x); },
         "POST", "/apis/userservice/v1/player", Q("language"), "stored-token", nullptr, true, create},
        {"UpdatePlayer", [](F& f, Ok o, Fail x) { f.UpdatePlayer(TovanaPlayerUpdateAPIBody{}, "tok A", o, x); }, "PUT",
         "/apis/userservice/v1/player", Q("language"), "tok A", nullptr, true,
         {"id", "nickname", "gender", "grade", "subject", "avatar_name", "avatar_index"}},
        {"PlayerChangeSubject",
         [](F& f, Ok o, Fail x) { f.PlayerChangeSubject(TovanaPlayerChangeSubjectAPIBody{}, "tok A", o, x); }, "PUT",
         "/apis/userservice/v1/player/subject", Q("language"), "tok A", nullptr, true, {"id", "subject"}},
        {"PlayerChangeSubtopic",
         [](F& f, Ok o, Fail x) { f.PlayerChangeSubtopic(TovanaPlayerChangeSubtopicAPIBody{}, "tok A", o, x); }, "PUT",
         "/apis/userservice/v1/player/subtopic", Q("language"), "tok A", nullptr, true, {"id", "subtopic_id"}},
        {"PlayerInterestSave",
         [](F& f, Ok o, Fail x) { f.PlayerInterestSave(TovanaPlayerInterestAPIBody{}, "tok A", o, x); }, "PUT",
         "/apis/userservice/v1/player/interest", Q("language"), "tok A", nullptr, true, {"id", "interests"}},
        {"PlayerLangChange",
         [](F& f, Ok o, Fail x) { f.PlayerLangChange(TovanaCurrPlayerLangChangeAPIBody{}, "tok A", o, x); }, "PUT",
         "/apis/userservice/v1/player/language", Q("language"), "tok A", nullptr, true, {"id", "language"}},
        {"PlayerQuestionFrequency",
         [](F& f, Ok o, Fail x) { f.PlayerQuestionFrequency(TovanaPlayerChangeSubjectAPIBody{}, "tok A", o, x); }, "PUT",
         "/apis/userservice/v1/question/frequency", Q("language"), "tok A", nullptr, true, {"id", "subject"}},
        // question service
        {"GetQuestFromCurrSubtopic",
         [](F& f, Ok o, Fail x) { f.GetQuestFromCurrSubtopic(TovanaFetchQuestAPIBody{}, "tok A", o, x); }, "POST",
         "/apis/productservice/v1/question", QToSession("l"), "tok A", nullptr, true, {"subtopic_id"}},
        {"GetMathTemplateData", [](F& f, Ok o, Fail x) { f.GetMathTemplateData(MathstemplateTempObj{}, "tok A", o, x); },
         "POST", "/apis/productservice/v2/question", QToSession("l"), "tok A", nullptr, true,
         {"subject", "grade", "language", "player_id"}},
        {"FetchSubtopicsProgression",
         [](F& f, Ok o, Fail x) { f.FetchSubtopicsProgression(TovanaSubtopicProgressAPIBody{}, "tok A", o, x); }, "POST",
         "/apis/productservice/v1/question/progression", QToSession("l"), "tok A", nullptr, true,
         {"subject", "grade", "language"}},
        {"SubmitSolution", [](F& f, Ok o, Fail x) { f.SubmitSolution(TovanaSubmitSolutionAPIBody{}, "tok A", o, x); },
         "POST", "/apis/productservice/v2/solution", QToSession("l"), "tok A", nullptr, true, solution},
        {"SubmitPreschoolSolution",
         [](F& f, Ok o, Fail x) { f.SubmitPreschoolSolution(TovanaPreschoolSubmitSolutionAPIBody{}, "tok A", o, x); },
         "POST", "/apis/productservice/v1/toddler/solution", QToSession("l"), "tok A", nullptr, true,
         {"subject", "sub_subject", "character", "player_id", "user_id", "game_id", "language"}},
        // statistics
        {"GetPlayerStatistics", [](F& f, Ok o, Fail x) { f.GetPlayerStatistics("tok A", "42", o, x); }, "GET",
         "/apis/productservice/v1/statistics",
         "playerId=42&l=en_us&gameid=hospital&version=6.0&platform=Android&appsgroup=False&did=dev-1", "tok A",
         nullptr, true, {}},
    };
}

class RequestShape : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        savedEndpoint = SetupManager::AttributionEndpoint;
        SetupManager::AttributionEndpoint = server.Origin() + "/api/v1/";
        engine::PlayerPrefs::SetString(Constants::Auth_token, "stored-token");
    }
    void TearDown() override {
        SetupManager::AttributionEndpoint = savedEndpoint;
        BackendTest::TearDown();
    }
    std::string savedEndpoint;
};

TEST_F(RequestShape, EveryOperationAsTheBackendSawIt) {
    for (const ShapeRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        server.ClearRequestLog();
        Outcome out;
        row.send(*facade, OnOk(out), OnFail(out));
        RunUntil([&] { return out.Done(); });
        EXPECT_EQ(out.successes + out.failures, 1);
        auto log = server.RequestLog();
        ASSERT_EQ(log.size(), 1u);
        const backend::LoggedRequest& got = log[0];
        EXPECT_EQ(got.method, row.method);
        EXPECT_EQ(got.path, row.path);
        EXPECT_EQ(got.query, row.query);
        EXPECT_EQ(got.HasHeader("Authorization"), row.authorization != nullptr);
        if (row.authorization) {
            EXPECT_EQ(got.Header("Authorization"), row.authorization);
        }
        EXPECT_EQ(got.HasHeader("refresh_token"), row.refresh != nullptr);
        if (row.refresh) {
            EXPECT_EQ(got.Header("refresh_token"), row.refresh);
        }
        EXPECT_EQ(got.HasHeader("Content-Type"), row.contentType);
        if (row.contentType) {
            EXPECT_EQ(got.Header("Content-Type"), "application/json");
        }
        EXPECT_EQ(KeysOf(got.body), row.bodyKeys);
    }
}

// Only the account answers keep their token headers (and the video watch time, whose answer renews the token).
TEST_F(RequestShape, TokenHeadersKeptOnlyByTheAccountAnswers) {
    const std::set<std::string> keeping = {"CreateUser",     "CreateOfUser",   "UserLogin",     "VerifyOTP",
                                           "UserLangChange", "UserPassChange", "GetUserProfile", "PostVideoConsumedLength"};
    client_test::LoopbackServer peer;
    TovanaBackend::TovanaBackendAddress = peer.Base() + "/apis";
    SetupManager::AttributionEndpoint = peer.Base() + "/api/v1/";
    for (const ShapeRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        peer.Set(row.path, client_test::Answer{200, "null", {{"auth_token", std::string("new-") + row.name}}});
        facade->headerResponse.reset();
        Outcome out;
        row.send(*facade, OnOk(out), OnFail(out));
        RunUntil([&] { return out.Done(); });
        EXPECT_EQ(facade->headerResponse.has_value(), keeping.count(row.name) == 1);
        if (keeping.count(row.name)) {
            EXPECT_EQ(facade->GetAuthToken(), std::string("new-") + row.name);
        }
    }
}

TEST_F(RequestShape, CreateOfAnotherKindSendsNothing) {
    Outcome out;
    facade->Create(SdkEntities::STATS, TovanaUserAPIBodyDTO{}, OnOk(out), OnFail(out));
    rt.Frames(5);
    EXPECT_FALSE(out.Done());
    EXPECT_TRUE(server.RequestLog().empty());
}

TEST_F(RequestShape, QueriesUseTheLanguageHeldWhenBuilt) {
    // The second is built while the first is still in flight; they are awaited one by one so the log's
    // order is theirs.
    Constants::ConvertedLang = "";
    Outcome before;
    facade->AvailableGradeForPlayer(OnOk(before), OnFail(before));
    Constants::ConvertedLang = "da";
    RunUntil([&] { return before.Done(); });
    Outcome after;
    facade->AvailableGradeForPlayer(OnOk(after), OnFail(after));
    RunUntil([&] { return after.Done(); });
    auto log = server.RequestLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].query.rfind("l=&gameid=", 0), 0u) << log[0].query;
    EXPECT_EQ(log[1].query.rfind("l=da&gameid=", 0), 0u) << log[1].query;
}

TEST_F(RequestShape, SecretsOfTheBodyNeverReachTheLog) {
    Outcome a, b, c;
    facade->UserLogin(TovanaLogInAPIBody{"kid@example.org", "Sup3r-secret"}, OnOk(a), OnFail(a));
    facade->VerifyOTP(TovanaVerifyOTPAPIBody{"hospital", "kid@example.org", "918273"}, OnOk(b), OnFail(b));
    facade->UserPassChange(TovanaPassChangeAPIBody{"N3w-secret", "Sup3r-secret"}, "tok-secret", "ref-secret", OnOk(c),
                           OnFail(c));
    RunUntil([&] { return a.Done() && b.Done() && c.Done(); });
    for (const char* secret : {"Sup3r-secret", "918273", "N3w-secret", "tok-secret", "ref-secret"})
        EXPECT_FALSE(AnyLogContains(secret)) << secret << "\n" << rt.LogText();
}

}  // namespace

namespace {

class QueryValues : public client2_test::BackendTest {};

// Values from callers and servers cannot add or change query keys.
TEST_F(QueryValues, ArgumentsArePercentEncoded) {
    client2_test::Outcome a, b;
    facade->GetPlayerCurrentSubtopic("tok", "1&playerId=2", OnOk(a), OnFail(a));
    RunUntil([&] { return a.Done(); });
    facade->GameRecommendation("tok", "game one", "7#x", "a/b?c", OnOk(b), OnFail(b));
    RunUntil([&] { return b.Done(); });
    auto log = server.RequestLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].query, "playerId=1%26playerId%3D2&" + client2_test::Q("language"));
    EXPECT_EQ(log[1].query.rfind("gameid=game%20one&pid=7%23x&os=a%2Fb%3Fc&l=en_us", 0), 0u) << log[1].query;
}

}  // namespace
