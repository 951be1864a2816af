#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TokenManager.h"
#include "platform_client/transport/TovanaBackend.h"
#include "tests/platform_client/LoopbackServer.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using client_test::Answer;
using client_test::LoopbackServer;

class Root : public engine::MonoBehaviour {};

class Cache : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrMuted(true);
        Constants::ResetStatics();
        TovanaBackend::ResetStatics();
        TokenManager::Instance().ResetForTests();
        TovanaDLLManager::ResetStatics();
        TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Root"));
        facade = TovanaDLLManager::GetInstance();
    }
    void TearDown() override {
        Constants::ResetStatics();
        TovanaBackend::ResetStatics();
    }
    // Runs a request to its end; true when it succeeded.
    bool Send(std::shared_ptr<engine::net::Request> request, SdkEntities kind, bool cacheHeaders) {
        std::optional<bool> ok;
        facade->StartRequest(std::move(request), kind, cacheHeaders, [&](const std::string&) { ok = true; },
                             [&](const std::string&, int) { ok = false; });
        Pump([&] { return ok.has_value(); });
        return ok.value_or(false);
    }
    void Pump(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(2);
        }
    }
    engine::testing::TestRuntime rt;
    TovanaDLLManager* facade = nullptr;
};

const char* kTwoPlayers = R"({"players":[{"Id":5,"Nickname":"Ann"},{"id":9,"nickname":"Bo"}]})";

TEST_F(Cache, CurrentPlayerAfterPlayerList) {
    struct Row { const char* name; int storedId; const char* body; std::optional<int> current; };
    for (const Row& r : {Row{"StoredIdMatchesSecond", 9, kTwoPlayers, 9}, Row{"NoMatchTakesFirst", 42, kTwoPlayers, 5},
                         Row{"EmptyListNoCurrent", 5, R"({"players":[]})", std::nullopt}}) {
        engine::PlayerPrefs::SetInt("CurrentPlayerID", r.storedId);
        facade->currentPlayer = Player40{};
        facade->OnSuccessEntities(r.body, SdkEntities::ALL_PLAYERS);
        ASSERT_EQ(facade->currentPlayer.has_value(), r.current.has_value()) << r.name;
        if (r.current) {
            EXPECT_EQ(facade->currentPlayer->Id, *r.current) << r.name;
        }
        EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentPlayerID"), r.storedId) << r.name;  // not rewritten
    }
    facade->SetCurrentPlayer(1);
    EXPECT_FALSE(facade->currentPlayer.has_value());  // the last list was empty: nothing to pick
    facade->OnSuccessEntities(kTwoPlayers, SdkEntities::ALL_PLAYERS);
    facade->SetCurrentPlayer(1);
    EXPECT_EQ(facade->currentPlayer->Nickname, "Bo");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentPlayerID"), 9);
}

TEST_F(Cache, UserAndCreatedPlayerWriteTheirPreferences) {
    facade->OnSuccessEntities(R"({"Id":31,"Email":"a@b.c"})", SdkEntities::USER);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Email_ID"), "a@b.c");
    EXPECT_EQ(engine::PlayerPrefs::GetString("tovana_userId"), "31");
    facade->OnSuccessEntities(R"({"Id":77,"Nickname":"New"})", SdkEntities::PLAYER);
    EXPECT_EQ(facade->currentPlayer->Id, 77);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentPlayerID"), 77);
    facade->OnSuccessEntities(R"({"current":{"Version":4},"recommendation":[]})", SdkEntities::GAME_RECOMMENDATION);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GameRecommendVersionpref"), 4);
}

TEST_F(Cache, RejectedBodyLeavesCacheAndPreferences) {
    facade->OnSuccessEntities(R"({"Id":31,"Email":"a@b.c"})", SdkEntities::USER);
    EXPECT_THROW(facade->OnSuccessEntities(R"({"Id":"x","Email":"z@z.z"})", SdkEntities::USER), JsonReadError);
    EXPECT_THROW(facade->OnSuccessEntities("not json", SdkEntities::GLOBAL_CONFIG), JsonReadError);
    EXPECT_EQ(facade->user->Email, "a@b.c");
    EXPECT_EQ(engine::PlayerPrefs::GetString("Email_ID"), "a@b.c");
    EXPECT_FALSE(facade->globalConfig.has_value());
}

TEST_F(Cache, KindsWithoutReaderChangeNothing) {
    for (SdkEntities k : {SdkEntities::DEFAUTLT, SdkEntities::QUESTION_SOLUTION, SdkEntities::PLAYER_INTEREST_SAVE,
                          SdkEntities::SERVER_STATUS, SdkEntities::BACKEND_HEALTH})
        EXPECT_NO_THROW(facade->OnSuccessEntities("anything, not JSON", k)) << SdkEntitiesName(k);
    EXPECT_FALSE(facade->user || facade->currentPlayer || facade->globalConfig);
}

TEST_F(Cache, ReaderModesPerKind) {
    // Exact-case kinds ignore a key in another case; mapped kinds take it.
    facade->OnSuccessEntities(R"({"compulsoryfrequency":3,"PlayerCount":2})", SdkEntities::GLOBAL_CONFIG);
    EXPECT_EQ(facade->globalConfig->CompulsoryFrequency, 0);
    EXPECT_EQ(facade->globalConfig->PlayerCount, 2);
    facade->OnSuccessEntities(R"({"question":[{"questionid":"q1"}],"topic":"Add"})", SdkEntities::MATH_TEMPLATES);
    ASSERT_EQ(facade->mathTemplateQuestionData->Question.size(), 1u);
    EXPECT_EQ(facade->mathTemplateQuestionData->Question[0].QuestionID, "q1");
    facade->OnSuccessEntities("null", SdkEntities::GLOBAL_CONFIG);
    EXPECT_FALSE(facade->globalConfig.has_value());
}

TEST_F(Cache, RemoteValueTypes) {
    struct Row { const char* value; std::optional<ObjectVariableType> type; };
    using T = ObjectVariableType;
    for (Row r : {Row{R"("https://cdn.example.org/intro.mp4")", T::STRING_URL_VIDEO},
                  Row{R"("http://cdn.example.org/flag.png")", T::STRING_URL_IMAGE},
                  Row{R"("intro.mp4")", T::STRING}, Row{R"("Hello")", T::STRING}, Row{"3", T::INT},
                  Row{"2.5", std::nullopt}, Row{"true", T::BOOL}, Row{"[1,2]", T::ARRAY}, Row{"{}", std::nullopt},
                  Row{"null", std::nullopt}, Row{R"("https://")", T::STRING}}) {
        EXPECT_EQ(TovanaDLLManager::ClassifyDynamicValue(OrderedJson::parse(r.value)), r.type) << r.value;
    }
    facade->OnSuccessEntities(R"([{"Type":"Generic","Data":[{"Key":"a","Value":7,"type":4},{"Key":"b","Value":2.5,"type":2}]}])",
                              SdkEntities::DYNAMIC_LANG);
    EXPECT_EQ(facade->dynamicJsonLangData->at(0).Data[0].type, T::INT);
    EXPECT_EQ(facade->dynamicJsonLangData->at(0).Data[1].type, T::FLOAT);  // kept as read
}

TEST_F(Cache, ConvertedLanguageReachesOnlyLaterRequests) {
    LoopbackServer server;
    TovanaBackend::TovanaBackendAddress = server.Base() + "/apis";
    auto before = TovanaBackend::QueryGet(TovanaBackend::TovanaBackendAddress + "/x" + Constants::ProductQuery("?l="), false);
    facade->OnSuccessEntities(R"({"language":"da"})", SdkEntities::LANG_CONVERT);
    EXPECT_EQ(facade->ConvertedCurrLang(), "da");
    auto after = TovanaBackend::QueryGet(TovanaBackend::TovanaBackendAddress + "/x" + Constants::ProductQuery("?l="), false);
    Send(before, SdkEntities::DEFAUTLT, false);
    Send(after, SdkEntities::DEFAUTLT, false);
    auto got = server.ReceivedRequests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].query.rfind("l=&", 0), 0u) << got[0].query;
    EXPECT_EQ(got[1].query.rfind("l=da&", 0), 0u) << got[1].query;
}

TEST_F(Cache, OverlappingAnswersLaterOneWins) {
    LoopbackServer server;
    server.Set("/slow", Answer{200, R"({"PlayerCount":1})", {}, 300});
    server.Set("/fast", Answer{200, R"({"PlayerCount":2})", {}});
    int done = 0;
    auto count = [&](const std::string&) { ++done; };
    facade->StartRequest(TovanaBackend::QueryGet(server.Base() + "/slow", false), SdkEntities::GLOBAL_CONFIG, false,
                         count, {});
    facade->StartRequest(TovanaBackend::QueryGet(server.Base() + "/fast", false), SdkEntities::GLOBAL_CONFIG, false,
                         count, {});
    Pump([&] { return done == 2; });
    ASSERT_EQ(done, 2);
    EXPECT_EQ(facade->globalConfig->PlayerCount, 1);  // the slow one arrived last
}

struct TokenCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> headers;
    bool cacheHeaders;
    const char *auth, *refresh, *pass;  // stored afterwards
};

class TokenHeaders : public Cache, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(TokenHeaders, StoredValues) {
    const TokenCase& c = GetParam();
    engine::PlayerPrefs::SetString("Auth_token", "old-a");
    engine::PlayerPrefs::SetString("Refresh_token", "old-r");
    engine::PlayerPrefs::SetString("Passkey", "old-p");
    LoopbackServer server;
    server.Set("/login", Answer{200, "{}", c.headers});
    ASSERT_TRUE(Send(TovanaBackend::QueryGet(server.Base() + "/login", false), SdkEntities::USER, c.cacheHeaders));
    EXPECT_EQ(facade->GetAuthToken(), c.auth);
    EXPECT_EQ(facade->GetRefreshToken(), c.refresh);
    EXPECT_EQ(facade->GetPassKey(), c.pass);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Auth_token"), c.auth);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Refresh_token"), c.refresh);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, TokenHeaders,
    ::testing::Values(
        TokenCase{"CapitalisedNames", {{"AUTH_TOKEN", "a1"}, {"Refresh_Token", "r1"}, {"PassKey", "p1"}}, true,
                  "a1", "r1", "p1"},
        TokenCase{"EmptyHeaderKeepsPrevious", {{"auth_token", ""}, {"refresh_token", "r2"}}, true, "old-a", "r2",
                  "old-p"},
        TokenCase{"NoTokenHeaderKeepsStored", {{"X-Other", "1"}}, true, "old-a", "old-r", "old-p"},
        TokenCase{"FlagOffLeavesTokens", {{"auth_token", "a3"}}, false, "old-a", "old-r", "old-p"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cache, TokensSurviveARestartThroughPreferences) {
    LoopbackServer server;
    server.Set("/login", Answer{200, "{}", {{"auth_token", "a9"}, {"refresh_token", "r9"}}});
    ASSERT_TRUE(Send(TovanaBackend::QueryGet(server.Base() + "/login", false), SdkEntities::USER, true));
    engine::Destroy(facade->GetGameObject());
    rt.Frames(1);
    TokenManager::Instance().ResetForTests();
    TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Root2"));
    TovanaDLLManager* fresh = TovanaDLLManager::GetInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->headerResponse.has_value());
    EXPECT_EQ(fresh->GetAuthToken(), "a9");
    EXPECT_EQ(fresh->GetRefreshToken(), "r9");
}

TEST_F(Cache, RefreshRequestCarriesTheTokenOnlyInItsHeader) {
    LoopbackServer server;
    TovanaBackend::TovanaBackendAddress = server.Base() + "/apis";
    Constants::ConvertedLang = "en";
    Constants::CurrentGameID = "Hospital";
    Constants::CurrentSDKVersion = "6.0";
    Constants::platformName = "Android";
    Constants::sessionID = "s1";
    server.Set("/apis/userservice/v1/refresh/token", Answer{200, "{}", {{"auth_token", "new-a"}}});
    bool ok = false, tokenCallbackRan = false;
    facade->GetRefreshTokenExtension("rt-1", [&](const std::string&) { ok = true; }, {},
                                     [&](const std::string&) { tokenCallbackRan = true; });
    Pump([&] { return ok; });
    EXPECT_TRUE(ok);
    EXPECT_FALSE(tokenCallbackRan);
    EXPECT_EQ(facade->GetAuthToken(), "new-a");
    auto got = server.ReceivedRequests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].query, "language=en&gameid=Hospital&version=6.0&platform=Android&sessionID=s1&appsgroup=False");
    EXPECT_EQ(got[0].Header("refresh_token"), "rt-1");
    EXPECT_FALSE(got[0].HasHeader("Authorization"));
    EXPECT_TRUE(got[0].body.empty());
}

}  // namespace
