// Set-up and content answers of the local backend filling their cache slots, the maths topic tree, and the
// statistics road.
#include "tests/platform_client/services/BackendFixture.h"

#include "platform_client/entities/RequestBodies.h"
#include "platform_client/requests/SetupManager.h"

namespace {

using namespace client2_test;
using Ok = TovanaDLLManager::SuccessCallback;
using Fail = TovanaDLLManager::FailureCallback;

class SetupService : public BackendTest {
protected:
    Outcome Call(const std::function<void(Ok, Fail)>& start) {
        Outcome out;
        start(OnOk(out), OnFail(out));
        RunUntil([&] { return out.Done(); });
        return out;
    }
    std::string RegisterAndToken() {
        TovanaUserAPIBodyDTO user;
        user.email = "setup@example.org";
        Outcome out = Call([&](Ok o, Fail x) { facade->CreateUser(user, o, x); });
        EXPECT_EQ(out.successes, 1) << out.text;
        return facade->GetAuthToken();
    }
};

TEST_F(SetupService, ContentAnswersFillTheirCacheSlots) {
    const std::string token = RegisterAndToken();
    TovanaZaroRurAPIBody topics;
    topics.language = "en_us";
    topics.grade = 1;
    topics.subject = "math";
    struct Row {
        const char* name;
        std::function<void(Ok, Fail)> send;
        std::function<bool()> cached;
    };
    TovanaDLLManager& f = *facade;
    const Row rows[] = {
        {"Configuration", [&](Ok o, Fail x) { f.GetConfiguration("hospital", o, x); },
         [&] { return f.globalConfig && f.globalConfig->PlayerCount > 0; }},
        {"Splash", [&](Ok o, Fail x) { f.SplashVideo("hospital", "portrait", o, x); },
         [&] { return f.splashVideoObject && !f.splashVideoObject->VideoURL.empty(); }},
        {"Flags", [&](Ok o, Fail x) { f.GetAllFlagNList("hospital", "portrait", o, x); },
         [&] { return f.langFlagObject && !f.langFlagObject->empty(); }},
        {"VersionCheck", [&](Ok o, Fail x) { f.ForcedUpdate("hospital", "6.0", "android", o, x); },
         [&] { return f.forcedUpdateObj.has_value(); }},
        {"RemoteTexts", [&](Ok o, Fail x) { f.DynamicLanguageJson("hospital", o, x); },
         [&] { return f.dynamicJsonLangData && !f.dynamicJsonLangData->empty(); }},
        {"Subjects", [&](Ok o, Fail x) { f.AvailableSubjectsForPlayer(o, x); },
         [&] { return f.subjectObject && !f.subjectObject->empty(); }},
        {"Ages", [&](Ok o, Fail x) { f.AvailableAgesForPlayer(o, x); }, [&] { return f.ageObject.has_value(); }},
        {"Grades", [&](Ok o, Fail x) { f.AvailableGradeForPlayer(o, x); },
         [&] { return f.gradeObject && !f.gradeObject->empty(); }},
        {"Interests", [&](Ok o, Fail x) { f.SelectPlayerInterest(o, x); },
         [&] { return f.playerInterestData && !f.playerInterestData->empty(); }},
        {"ParentalGate", [&](Ok o, Fail x) { f.GetParentalGatewayData(o, x); },
         [&] { return f.parentalGateway && !f.parentalGateway->text.empty(); }},
        {"Recommendation", [&](Ok o, Fail x) { f.GameRecommendation(token, "hospital", "0", "android", o, x); },
         [&] { return f.gameRecommendation.has_value(); }},
        {"TopicDescriptions", [&](Ok o, Fail x) { f.GetZarorurDataV2(topics, token, o, x); },
         [&] { return f.zaroRurDTO && !f.zaroRurDTO->data.empty(); }},
        {"TopicTree", [&](Ok o, Fail x) { f.GetZaroRurScreenDataProg(topics, token, o, x); },
         [&] { return !f.zaroRurDataContainerProg.empty(); }},
        // Last: the converted language changes every later query.
        {"LocaleConverter", [&](Ok o, Fail x) { f.LangConverter("en-US", "hospital", "6.0", o, x); },
         [&] { return f.currLang && Constants::ConvertedLang == f.currLang->language; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Outcome out = Call(row.send);
        EXPECT_EQ(out.successes, 1) << out.status << " " << out.text;
        EXPECT_TRUE(row.cached());
    }
}

TEST_F(SetupService, StatisticsOfAPlayerAreCached) {
    const std::string token = RegisterAndToken();
    TovanaPlayerCreateBody kid;
    kid.nickname = "Ada";
    kid.grade = 1;
    kid.subject = "math";
    ASSERT_EQ(Call([&](Ok o, Fail x) { facade->CreatePlayer(kid, o, x); }).successes, 1);
    const std::string id = std::to_string(facade->GetCurrentPlayerID());
    Outcome stats = Call([&](Ok o, Fail x) { facade->GetPlayerStatistics(token, id, o, x); });
    ASSERT_EQ(stats.successes, 1) << stats.text;
    EXPECT_TRUE(facade->statisticObject.has_value());

    Outcome denied = Call([&](Ok o, Fail x) { facade->GetPlayerStatistics("not-a-token", id, o, x); });
    EXPECT_EQ(denied.failures, 1);
    EXPECT_EQ(denied.status, 401);
}

using Tree = SetupManager::TopicTree;

std::vector<std::string> Keys(const Tree& tree) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : tree) keys.push_back(k);
    return keys;
}

TEST(TopicTree, KeepsTheAnswersOrderAndRebuildsFromEmpty) {
    const std::string answer = R"({"subtraction": {"2": [{"subtopic_id": "s2", "subtopic_name": "Take away"}],
                                                   "1": []},
                                   "addition": {},
                                   "division": {"1": [{"subtopic_id": "d1", "subtopic_name": "Share"},
                                                      {"subtopic_id": "d2", "subtopic_name": "Groups"}]}})";
    Tree tree;
    SetupManager::Instance().CachedZarorurData(answer, tree);
    SetupManager::Instance().CachedZarorurData(answer, tree);
    EXPECT_EQ(Keys(tree), (std::vector<std::string>{"subtraction", "addition", "division"}));
    ASSERT_EQ(tree["subtraction"].size(), 2u);
    EXPECT_EQ(tree["subtraction"].begin()->first, "2");
    EXPECT_TRUE(tree["subtraction"]["1"].empty());
    EXPECT_TRUE(tree["addition"].empty());
    ASSERT_EQ(tree["division"]["1"].size(), 2u);
    EXPECT_EQ(tree["division"]["1"][1].subtopic_name, "Groups");

    SetupManager::Instance().CachedZarorurDataProg("{}", tree);
    EXPECT_TRUE(tree.empty());
}

TEST(TopicTree, ABadOperationStopsTheBuildThere) {
    Tree tree;
    tree["stale"] = {};
    EXPECT_THROW(SetupManager::Instance().CachedZarorurData(
                     R"({"addition": {"1": []}, "broken": [1, 2], "division": {"1": []}})", tree),
                 JsonReadError);
    EXPECT_EQ(Keys(tree), (std::vector<std::string>{"addition"}));
    EXPECT_THROW(SetupManager::Instance().CachedZarorurData("[]", tree), JsonReadError);
    EXPECT_TRUE(tree.empty());
}

}  // namespace
