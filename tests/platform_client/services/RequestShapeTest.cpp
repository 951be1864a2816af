// Every typed operation's request as the backend saw it: method, path, full query, the credential and
// content-type headers, and the body's keys in order.
#include "tests/platform_client/services/BackendFixture.h"

#include "platform_client/entities/RequestBodies.h"
#include "platform_client/requests/PlayerInterface.h"
#include "platform_client/requests/QuestionInterface.h"
#include "platform_client/requests/StatisticInterface.h"
#include "platform_client/requests/UserInterface.h"

namespace {

using namespace client2_test;
using Request = std::shared_ptr<engine::net::Request>;

struct ShapeRow {
    const char* name;
    std::function<Request()> build;
    const char* method;
    std::string path;  // after "/apis"
    std::string query;
    const char* authorization;  // expected value, or nullptr for no header
    const char* refresh;        // the same for "refresh_token"
    bool contentType;
    std::vector<std::string> bodyKeys;  // in order; empty for no body
};

std::vector<std::string> KeysOf(const std::string& body) {
    std::vector<std::string> keys;
    if (body.empty()) return keys;
    OrderedJson j = OrderedJson::parse(body);
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

UserManager& U() { return UserManager::Instance(); }
PlayerManager& P() { return PlayerManager::Instance(); }
QuestionManager& Qm() { return QuestionManager::Instance(); }

std::vector<ShapeRow> Rows() {
    const std::vector<std::string> create = {"nickname", "gender",  "grade",     "subject",      "avatar_name",
                                             "avatar_index", "level", "os_version", "language",  "game",
                                             "device_id", "device_model", "time_zone", "sdk_version"};
    const std::vector<std::string> solution = {
        "player_id", "question_id", "subtopic_id", "topic_id", "foundational_subtopic", "grade", "language",
        "subject", "subtopic_sequence", "difficulty_level", "mode", "attempts", "sdk_version", "session_id",
        "category", "platform", "answer_time", "answer", "game", "task_count", "question_sequence"};
    TovanaVerifyOTPAPIBody otp;
    otp.otp = "123456";
    return {
        {"CreateUser", [] { return U().CreateUser(TovanaUserAPIBodyDTO{}); }, "POST", "/userservice/v1/register",
         Q("language"), nullptr, nullptr, true,
         {"email", "language", "locale", "game", "sdk_version", "terms_confirmed", "onboarding_collection_id"}},
        {"UserLogIn", [] { return U().UserLogIn(TovanaLogInAPIBody{"a@b.c", "pw"}); }, "POST",
         "/userservice/v1/login", Q("l"), nullptr, nullptr, true, {"email", "password"}},
        {"GenerateOTP", [] { return U().GenerateOTP(TovanaOTPGenerateAPIBody{}); }, "POST",
         "/userservice/v1/login/generate_otp", Q("l"), nullptr, nullptr, true, {"gameid", "email"}},
        {"VerifyOTP", [otp] { return U().VerifyOTP(otp); }, "POST", "/userservice/v1/login/verify_otp", Q("l"),
         nullptr, nullptr, true, {"gameid", "email", "otp"}},
        {"UserLangChange", [] { return U().UserLangChange(TovanaUserLangChangeAPIBody{}, "tok A"); }, "PUT",
         "/userservice/v1/user/language", Q("language"), "tok A", nullptr, true, {"language"}},
        {"UserPassChange", [] { return U().UserPassChange(TovanaPassChangeAPIBody{}, "tok A", "ref B"); }, "PUT",
         "/userservice/v1/password/change", Q("language"), "tok A", "ref B", true, {"newPassword", "oldPassword"}},
        {"GetUserProfile", [] { return U().GetUserProfile("tok A"); }, "GET", "/userservice/v1/user", Q("language"),
         "tok A", nullptr, true, {}},
        {"GetPlayerList", [] { return P().GetAllPlayers("tok A"); }, "GET", "/userservice/v1/player", Q("language"),
         "tok A", nullptr, true, {}},
        {"GetCurrentSubtopic", [] { return P().GetCurrentSubtopic("tok A", "42"); }, "GET",
         "/userservice/v1/player/subtopic", "playerId=42&" + Q("language"), "tok A", nullptr, true, {}},
        {"GetCurrentSubtopicEmptyId", [] { return P().GetCurrentSubtopic("tok A", ""); }, "GET",
         "/userservice/v1/player/subtopic", "playerId=&" + Q("language"), "tok A", nullptr, true, {}},
        {"CreatePlayer", [] { return P().CreatePlayer(TovanaPlayerCreateBody{}, "tok A"); }, "POST",
         "/userservice/v1/player", Q("language"), "tok A", nullptr, true, create},
        {"UpdatePlayer", [] { return P().UpdatePlayer(TovanaPlayerUpdateAPIBody{}, "tok A"); }, "PUT",
         "/userservice/v1/player", Q("language"), "tok A", nullptr, true,
         {"id", "nickname", "gender", "grade", "subject", "avatar_name", "avatar_index"}},
        {"ChangeSubject", [] { return P().ChangeSubject(TovanaPlayerChangeSubjectAPIBody{}, "tok A"); }, "PUT",
         "/userservice/v1/player/subject", Q("language"), "tok A", nullptr, true, {"id", "subject"}},
        {"ChangeSubtopic", [] { return P().ChangeSubtopic(TovanaPlayerChangeSubtopicAPIBody{}, "tok A"); }, "PUT",
         "/userservice/v1/player/subtopic", Q("language"), "tok A", nullptr, true, {"id", "subtopic_id"}},
        {"PlayerInterestSave", [] { return P().PlayerInterestSave(TovanaPlayerInterestAPIBody{}, "tok A"); }, "PUT",
         "/userservice/v1/player/interest", Q("language"), "tok A", nullptr, true, {"id", "interests"}},
        {"PlayerLangChange", [] { return P().PlayerLangChange(TovanaCurrPlayerLangChangeAPIBody{}, "tok A"); },
         "PUT", "/userservice/v1/player/language", Q("language"), "tok A", nullptr, true, {"id", "language"}},
        {"PlayerQuestionFrequency", [] { return P().PlayerQuestionFrequency(TovanaPlayerChangeSubjectAPIBody{}, "tok A"); },
         "PUT", "/userservice/v1/question/frequency", Q("language"), "tok A", nullptr, true, {"id", "subject"}},
        {"GetQuestionFromSubtopic", [] { return Qm().GetQuestionFromSubtopic(TovanaFetchQuestAPIBody{}, "tok A"); },
         "POST", "/productservice/v1/question", QToSession("l"), "tok A", nullptr, true, {"subtopic_id"}},
        {"GetMathTemplateData", [] { return Qm().GetMathTemplateData(MathstemplateTempObj{}, "tok A"); }, "POST",
         "/productservice/v2/question", QToSession("l"), "tok A", nullptr, true,
         {"subject", "grade", "language", "player_id"}},
        {"FetchSubtopicsProgression",
         [] { return Qm().FetchSubtopicsProgression(TovanaSubtopicProgressAPIBody{}, "tok A"); }, "POST",
         "/productservice/v1/question/progression", QToSession("l"), "tok A", nullptr, true,
         {"subject", "grade", "language"}},
        {"SubmitSolution", [] { return Qm().SubmitSolution(TovanaSubmitSolutionAPIBody{}, "tok A"); }, "POST",
         "/productservice/v2/solution", QToSession("l"), "tok A", nullptr, true, solution},
        {"SubmitPreschoolSolution",
         [] { return Qm().SubmitPreschoolSolution(TovanaPreschoolSubmitSolutionAPIBody{}, "tok A"); }, "POST",
         "/productservice/v1/toddler/solution", QToSession("l"), "tok A", nullptr, true,
         {"subject", "sub_subject", "character", "player_id", "user_id", "game_id", "language"}},
        {"Statistics", [] { return StatisticManager::Instance().Statistics("tok A", "42"); }, "GET",
         "/productservice/v1/statistics",
         "playerId=42&l=en_us&gameid=hospital&version=6.0&platform=Android&appsgroup=False&did=dev-1", "tok A",
         nullptr, true, {}},
    };
}

class RequestShape : public BackendTest {};

TEST_F(RequestShape, EveryOperationAsTheBackendSawIt) {
    for (const ShapeRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        server.ClearRequestLog();
        Send(row.build(), SdkEntities::DEFAUTLT);
        auto log = server.RequestLog();
        ASSERT_EQ(log.size(), 1u);
        const backend::LoggedRequest& got = log[0];
        EXPECT_EQ(got.method, row.method);
        EXPECT_EQ(got.path, "/apis" + row.path);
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

TEST_F(RequestShape, SecretsOfTheBodyNeverReachTheLog) {
    TovanaLogInAPIBody login{"kid@example.org", "Sup3r-secret"};
    TovanaVerifyOTPAPIBody otp{"hospital", "kid@example.org", "918273"};
    Send(U().UserLogIn(login), SdkEntities::USER, true);
    Send(U().VerifyOTP(otp), SdkEntities::USER, true);
    Send(U().UserPassChange(TovanaPassChangeAPIBody{"N3w-secret", "Sup3r-secret"}, "tok-secret", "ref-secret"),
         SdkEntities::USER, true);
    for (const char* secret : {"Sup3r-secret", "918273", "N3w-secret", "tok-secret", "ref-secret"})
        EXPECT_FALSE(AnyLogContains(secret)) << secret << "\n" << rt.LogText();
}

}  // namespace
