/*
 * Checks the query string added to service addresses and the choice of backend addresses at setup.
 * Both work on static state: the queries are built from the fields of Constants, and Setup writes
 * its choice into the static addresses of Backend and TovanaBackend. Each fixture therefore resets
 * those statics before and after every test.
 */
#include "platform_client/requests/SetupManager.h"
#include "platform_client/transport/Backend.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaBackend.h"
#include "platform_client/transport/TovanaError.h"

#include <gtest/gtest.h>

namespace {

class Query : public ::testing::Test {
protected:
    void SetUp() override { Constants::ResetStatics(); }
    void TearDown() override { Constants::ResetStatics(); }
};

TEST_F(Query, BeforeAnySetterKeysCarryEmptyValuesAndFalse) {
    // Keys with no value are still sent, in a fixed order, and the flag is written as "False" with
    // a capital.
    EXPECT_EQ(Constants::ProductQuery("?l="), "?l=&gameid=&version=&platform=&sessionID=&appsgroup=False&did=");
}

TEST_F(Query, GoldenForms) {
    Constants::ConvertedLang = "da";
    Constants::CurrentGameID = "Hospital";
    Constants::CurrentSDKVersion = "6.0";
    Constants::platformName = "Android";
    Constants::sessionID = "0f8fad5b-d9cb-469f-a165-70867728950e";
    Constants::dummyID = "dev1";
    Constants::isAppsgroupExist = true;
    // Starts with the bare language value because the caller passes the key, "?l=" or
    // "?language=". The forms differ only in what follows the session ID.
    const std::string head = "da&gameid=Hospital&version=6.0&platform=Android&sessionID=0f8fad5b-d9cb-469f-a165-70867728950e";
    struct Row { const char* name; std::string got, want; };
    for (const Row& r : {
             Row{"Full", Constants::ProductQuery("?l="), "?l=" + head + "&appsgroup=True&did=dev1"},
             Row{"LanguageKey", Constants::ProductQuery("?language="), "?language=" + head + "&appsgroup=True&did=dev1"},
             Row{"QuestionService", Constants::ProductQueryToSession("?l="), "?l=" + head},
             Row{"TokenRefresh", Constants::ProductQueryWithoutDevice("?language="), "?language=" + head + "&appsgroup=True"},
         }) {
        EXPECT_EQ(r.got, r.want) << r.name;
    }
}

TEST_F(Query, ValuesThatCouldChangeTheQueryAreEncoded) {
    // Unencoded, this value would add a second gameid to the query; encoded it stays one value,
    // with & as %26 and = as %3D.
    Constants::ConvertedLang = "en&gameid=other";
    Constants::sessionID = "a b#c";
    EXPECT_EQ(Constants::ProductQuery("?l="),
              "?l=en%26gameid%3Dother&gameid=&version=&platform=&sessionID=a%20b%23c&appsgroup=False&did=");
}

class Setup : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        SetupManager::ResetStatics();
        Backend::ResetStatics();
        TovanaBackend::ResetStatics();
        // Handlers must go as well: the one added below holds a reference to a local vector that
        // ends with its test.
        TovanaError::TovanaErrorEvent.Clear();
    }
};

TEST_F(Setup, BackendChoice) {
    SetupManager::Roots = BackendRoots{"http://test", "http://local", "https://prod"};
    struct Row { bool test, local; const char* typed; const char* legacy; const char* prefix; };
    // The first row sets both flags and shows that test wins over local. The typed address always
    // ends in "/apis", the legacy one only in production.
    for (Row r : {Row{true, true, "http://test/apis", "http://test", "v1.8/test/"},
                  Row{false, true, "http://local/apis", "http://local", "v1.8/test/"},
                  Row{false, false, "https://prod/apis", "https://prod/apis", "v1.9/production/"}}) {
        SetupManager::Instance().Setup(r.test, r.local, "Hospital", "acct", "pw");
        EXPECT_EQ(TovanaBackend::TovanaBackendAddress, r.typed);
        EXPECT_EQ(Backend::TovanaBackendAddress, r.legacy);
        EXPECT_EQ(SetupManager::GetBaseUrl(), r.prefix);
        EXPECT_EQ(Backend::TovanaPassword, "pw");
    }
}

// An empty game name is reported through the event but does not stop Setup: it returns true and
// the address is still set.
TEST_F(Setup, EmptyGameNameRaisesTheErrorAndGoesOn) {
    std::vector<std::string> messages;
    TovanaError::TovanaErrorEvent.Add([&](const TovanaError& e) { messages.push_back(e.GetErrorMessage()); });
    EXPECT_TRUE(SetupManager::Instance().Setup(true, false, "", "acct", "pw"));
    EXPECT_EQ(messages, std::vector<std::string>{"tovanagamename"});
    EXPECT_FALSE(TovanaBackend::TovanaBackendAddress.empty());
}

}  // namespace
