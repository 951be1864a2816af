// The older action road: where its actions go, what every builder sends as the backend saw it, and how the
// older calls read offline devices, refused input and bad answers.
#include "tests/platform_client/services/BackendFixture.h"

#include "platform_client/RegisterPlatformClientComponents.h"
#include "platform_client/entities/StatisticSummaryDTO.h"
#include "platform_client/requests/CrossPromotionInterface.h"
#include "platform_client/requests/CrossPromotionManager.h"
#include "platform_client/requests/GoogleClassroomManager.h"
#include "platform_client/requests/PlayerInterface.h"
#include "platform_client/requests/PlayerManager.h"
#include "platform_client/requests/SetupInterface.h"
#include "platform_client/requests/SetupManager.h"
#include "platform_client/requests/StatisticManager.h"
#include "platform_client/requests/UserInterface.h"
#include "platform_client/requests/UserManager.h"
#include "platform_client/transport/Backend.h"
#include "platform_client/transport/DateExtension.h"
#include "platform_client/transport/TovanaError.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/net/NetService.h"

#include <set>

namespace {

using namespace client2_test;
using Req = std::shared_ptr<engine::net::Request>;

const char* kAccount = "local-account";  // the local backend's older-road account
const char* kPassword = "local-password";
const char* kUserPassword = "user-secret-9";
// The exact text the older calls pass to the info callback when the device is offline.
const char* kOffline = "Please check your internet connection.";

// Waits on the request object itself, for builders that hand back a request instead of taking
// callbacks. It gives up quietly after 3000 rounds, so the caller has to check the result.
void WaitDone(engine::testing::TestRuntime& rt, const Req& request) {
    for (int i = 0; i < 3000 && !request->IsDone(); ++i) {
        rt.Frames(1);
        TovanaDLLManager::Http().Wait(2);
    }
}

// Reduces a JSON body to its top-level keys, so {"a": 1, "b": 2} gives a and b. An empty body
// gives an empty set.
std::set<std::string> KeySet(const std::string& body) {
    std::set<std::string> keys;
    if (body.empty()) return keys;
    const auto j = Hashtable::parse(body, nullptr, false);
    // Text that is malformed or not an object comes back as one odd key holding the whole body, so
    // the comparison fails and its message shows what was sent.
    if (!j.is_object()) return {"<" + body + ">"};
    for (auto it = j.begin(); it != j.end(); ++it) keys.insert(it.key());
    return keys;
}

// A player as the older store holds it. Its subtopic st-0 differs from the ids the subtopic tests
// set, so a request carrying the old value would be noticed.
Player HeldPlayerRecord() {
    Player p;
    p.id = "31";
    p.UserId = "5";
    p.Nickname = "Ada";
    p.Grade = 2;
    p.subtopicId = "st-0";
    return p;
}

// Extends the fixture with the older road's own statics, stored preferences and held player. These
// outlive a test, so they are cleared on both sides of it.
class OlderRoad : public BackendTest {
protected:
    void SetUp() override {
        // Comes before the base SetUp, so the wide reset cannot undo the address, query values and
        // facade which that one puts in place.
        ResetPlatformClientStatics();
        BackendTest::SetUp();
        // Connects the engine's reachability value to the HTTP service; the deadline test reads it
        // back through Application.
        engine::net::NetService::InstallReachabilityProvider();
        engine::PlayerPrefs::DeleteAll();
        // The held player belongs to a shared manager object, and a leftover one would turn the
        // empty-store test around.
        PlayerManager::Instance()._player.reset();
        // The older road takes the server's bare origin, while the address of the newer road set
        // in the base class already ends in /apis.
        Backend::TovanaBackendAddress = server.Origin();
        Backend::TovanaGameName = "hospital";
        Backend::TovanaAccount = kAccount;
        Backend::TovanaPassword = kPassword;
        TovanaError::TovanaErrorEvent.Clear();
        // Tests count requests from zero, so anything seen while setting up is dropped here.
        server.ClearRequestLog();
    }
    void TearDown() override {
        BackendTest::TearDown();
        ResetPlatformClientStatics();
        TovanaError::TovanaErrorEvent.Clear();
        engine::PlayerPrefs::DeleteAll();
    }

    bool LogHolds(const std::string& secret) const {
        for (const auto& e : engine::Debug::Entries())
            if (e.text.find(secret) != std::string::npos) return true;
        return false;
    }

    // Steps the test clock until `done` holds, within `frames`.
    void Step(const std::function<bool()>& done, int frames = 3000) {
        // A predicate that stays false makes this run the full number of frames, which some tests
        // use to let time pass.
        for (int i = 0; i < frames && !done(); ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(2);
        }
        // The extra frames and the longer wait give a late or second callback the chance to appear
        // before the caller checks its counts.
        rt.Frames(2);
        TovanaDLLManager::Http().Wait(5);
        rt.Frames(2);
    }

};

// ---- where the actions go

TEST_F(OlderRoad, ActionsGoUnderTheBackendsPrefixAndOwnAddressesUnchanged) {
    // Loopback roots whose ports nothing listens on: only the address is looked at.
    SetupManager::Roots = BackendRoots{"http://127.0.0.1:9", "http://127.0.0.1:9", "https://127.0.0.1:7"};
    struct Row {
        bool test;
        std::function<Req()> build;
        const char* url;
    };
    // The first argument of Setup picks the environment. Test actions go under /v1.8/test,
    // production ones under /apis/v1.9/production on the third root. The connectivity action
    // brings its own /apis, so with the production root that part appears twice. A complete
    // address passed to ExecuteRequest replaces root and action name alike.
    const Row rows[] = {
        {true, [] { return SetupManager::Instance().GetPlayerData("42"); },
         "http://127.0.0.1:9/v1.8/test/user/players?userId=42"},
        {false, [] { return SetupManager::Instance().GetPlayerData("42"); },
         "https://127.0.0.1:7/apis/v1.9/production/user/players?userId=42"},
        {true, [] { return SetupManager::Instance().CheckConnectivity(); }, "http://127.0.0.1:9/apis/health"},
        {false, [] { return SetupManager::Instance().CheckConnectivity(); }, "https://127.0.0.1:7/apis/apis/health"},
        {true,
         [] { return SetupManager::Instance().ExecuteRequest("ignored", Hashtable::object(), "http://127.0.0.1:9/own", true); },
         "http://127.0.0.1:9/own"},
    };
    for (const Row& r : rows) {
        // The roots are among the statics this clears, so they are set again before Setup reads
        // them.
        SetupManager::ResetStatics();
        SetupManager::Roots = BackendRoots{"http://127.0.0.1:9", "http://127.0.0.1:9", "https://127.0.0.1:7"};
        SetupManager::Instance().Setup(r.test, false, "hospital", kAccount, kPassword);
        Req request = r.build();
        EXPECT_EQ(request->GetUrl(), r.url);
        EXPECT_EQ(request->GetRequestHeader("Authorization").value_or(""), kPassword) << r.url;
        EXPECT_EQ(request->GetRequestHeader("Account").value_or(""), kAccount) << r.url;
        // Address and headers are already fixed on the built request, so it is dropped without
        // waiting for a connection that cannot succeed.
        request->Abort();
    }
    SetupManager::ResetStatics();
}

// ---- what every builder sends

struct ShapeRow {
    // One builder call and the request expected from it. `build` runs only when the row's turn
    // comes, so listing the rows sends nothing.
    const char* name;
    std::function<Req()> build;
    const char* method;
    std::string path;
    std::string query;
    std::set<std::string> bodyKeys;  // empty: no body (or "{}" where `emptyTable`)
    bool emptyTable = false;
};

// The lambdas are called after this function has returned. Capturing the managers by reference
// works because Instance() hands out shared objects, while the local user has to be captured by
// copy.
std::vector<ShapeRow> Rows() {
    auto& S = SetupManager::Instance();
    auto& U = UserManager::Instance();
    auto& P = PlayerManager::Instance();
    User user;
    user.id = "5";
    user.Email = "ada@example.org";
    user.Password = kUserPassword;
    // Prefix of the actions that depend on the environment. Rows with a written-out path under
    // /apis or /v2.0 do not get it.
    const std::string t = "/v1.8/test/";
    return {
        {"GetScreenData home", [&S] { return S.GetScreenData("hospital", true); }, "GET", t + "settings/apphomescreens",
         "gameId=hospital", {}},
        {"GetScreenData flows", [&S] { return S.GetScreenData("hospital", false); }, "GET", t + "settings/userflows",
         "gameId=hospital", {}},
        {"CheckConnectivity", [&S] { return S.CheckConnectivity(); }, "GET", "/apis/health", "", {}},
        {"DeviceEmail", [&S] { return S.DeviceEmail("dev-1"); }, "POST", t + "user/device-email", "", {"deviceId"}},
        {"ServerStatus", [&S] { return S.ServerStatus(); }, "GET", "/v2.0/server/status", "", {}},
        {"DeviceLanguageAPI", [&S] { return S.DeviceLanguageAPI(); }, "GET", "/apis/v2.0/localisation", "default=all",
         {}},
        {"GetGameJson", [&S] { return S.GetGameJson("hospital", "tovana_screen"); }, "GET", t + "settings/gamejson",
         "gameId=hospital&jsonName=tovana_screen", {}},
        {"GetRandomPassword", [&S] { return S.GetRandomPassword(); }, "GET", "/apis/v2.0/sample/key", "", {}},
        {"PostInterests", [&S] { return S.PostInterests("31", {1, 4}); }, "POST", t + "user/playerinterestsmapping", "",
         {"playerId", "interests"}},
        {"PostPasswordInfo", [&S] { return S.PostPasswordInfo("5", "ada@example.org", kUserPassword); }, "POST",
         "/apis/v2.0/password/info", "", {"user_id", "email", "password"}},
        {"PutOnBoardingCollectionID", [&S] { return S.PutOnBoardingCollectionID("5", "c-1"); }, "POST",
         t + "user/onboardingcollection", "", {"id", "onboardingCollectionId"}},
        {"PutChurnCollectionID", [&S] { return S.PutChurnCollectionID("5", "c-2"); }, "POST", t + "user/churncollection",
         "", {"id", "churnCollectionId"}},
        {"PlayerConfiguration", [&S] { return S.PlayerConfiguration(); }, "GET", "/apis/v2.0/configuration", "", {}},
        {"FetchSDKVersion", [&S] { return S.FetchSDKVersion("hospital"); }, "GET", "/apis/v2.0/verify/version",
         "gameid=hospital", {}},
        {"GetPlayerData", [&S] { return S.GetPlayerData("5"); }, "GET", t + "user/players", "userId=5", {}},
        {"DownloadFAQ", [&S] { return S.DownloadFAQ(); }, "POST", t + "settings/getFaq", "", {}, true},
        {"DownloadAssetBundle",
         [&S] {
             return S.DownloadAssetBundle("sounds", "31", "5", "dev-1", "desk", 2, "en_us", "linux", "landscape",
                                          "hospital", 1);
         },
         "POST", t + "settings/getAssetsBundle", "",
         {"eventType", "playerId", "grade", "userId", "deviceId", "deviceModel", "timeZone", "language", "OSVersion",
          "orientation", "gameName"}},
        {"FetchSoundsAssetsAttributes", [&S] { return S.FetchSoundsAssetsAttributes("linux", "sounds", 1, "EN_US"); },
         "POST", "/apis/v2.0/asset", "", {"os_version", "event_type", "grade", "locale"}},
        {"CreateUser",
         [&U] { return U.CreateUser("ada@example.org", kUserPassword, "6.0", "en_us", true, "en", std::nullopt); },
         "POST", t + "user/create", "", {"email", "password", "SDKVersion", "locale", "termsConfirmed", "language"}},
        {"CreateUser deeplink",
         [&U] {
             // With a link the body gains the key "deeplink"; the row before passes none and
             // expects the key to be absent rather than empty.
             TextMap<std::string> link;
             link["campaign"] = "spring";
             return U.CreateUser("ada@example.org", kUserPassword, "6.0", "en_us", false, "en", link);
         },
         "POST", t + "user/create", "",
         {"email", "password", "SDKVersion", "locale", "termsConfirmed", "language", "deeplink"}},
        {"Login", [&U] { return U.Login("ada@example.org", kUserPassword, false, ""); }, "POST", t + "user/login", "",
         {"email", "password", "language", "skip", "oldUserId"}},
        {"UpdateUser", [&U, user] { return U.UpdateUser(user, "en_us", true); }, "POST", t + "user/updateuser", "",
         {"email", "password", "language", "id", "locale", "termsConfirmed"}},
        {"SendResetPasswordEmail", [&U] { return U.SendResetPasswordEmail("ada@example.org"); }, "POST",
         t + "user/requestReset", "", {"email", "language"}},
        {"RequestGoogleCode", [&U] { return U.RequestGoogleCode("dev-1", "hospital"); }, "POST",
         t + "google/requestPlusAuth", "", {"deviceId", "game"}},
        {"LoginGoogle", [&U] { return U.LoginGoogle("dev-1"); }, "POST", t + "google/login", "",
         {"deviceId", "language"}},
        {"CreatePlayer",
         [&P] {
             // Twelve arguments lead to sixteen keys: the builder adds some by itself, among them
             // deviceModel and timeZone, for which nothing is passed.
             return P.CreatePlayer("5", "6.0", 2, "bear", "Ada", "1", "female", "dev-1", "push-1", "hospital", "math",
                                   "en");
         },
         "POST", t + "user/addplayer", "",
         {"username", "userId", "SDKVersion", "grade", "gender", "avatarIndex", "avatarName", "deviceId", "token",
          "mobileVersion", "game", "level", "subject", "language", "deviceModel", "timeZone"}},
        {"UpdatePlayer",
         [&P] { return P.UpdatePlayer(HeldPlayerRecord(), "dev-1", "push-1", "hospital", "6.0", Subject::SubjectType::Math, "en"); },
         "POST", t + "user/updateplayer", "",
         {"username", "userId", "playerId", "avatarIndex", "avatarName", "SDKVersion", "gender", "grade", "language",
          "subject", "mobileVersion", "deviceId", "token", "defaultSubtopicId", "game", "timeZone", "deviceModel"}},
        {"FetchPlayerStats", [] { return StatisticManager::Instance().FetchPlayerStats("31", "math"); }, "POST",
         t + "stats/getstat", "", {"playerId", "subject"}},
        {"GetCrossPromotionGames", [] { return CrossPromotionManager::Instance().GetCrossPromotionGames(); }, "POST",
         t + "games", "", {}, true},
        {"GetCrossPromotionSettings",
         [] { return CrossPromotionManager::Instance().GetCrossPromotionSettings("hospital", "android", "5", "en", "r1", 3); },
         "POST", t + "settings/get", "", {"game", "platform", "userId", "language", "ruleId", "day"}},
        {"GetGoogleClassroomCourses",
         [] { return GoogleClassroomManager::Instance().GetGoogleClassroomCourses("dev-1", "5"); }, "POST",
         t + "google/getcourses", "", {"deviceId", "userId"}},
        {"GetGoogleClassroomStudents",
         [] { return GoogleClassroomManager::Instance().GetGoogleClassroomStudents("dev-1", "c9", "5"); }, "POST",
         t + "google/getstudents", "", {"deviceId", "userId", "courseId"}},
        {"GetGoogleClassroomStudentStats",
         [] { return GoogleClassroomManager::Instance().GetGoogleClassroomStudentStats("s3"); }, "POST",
         t + "google/getstat", "", {"playerId"}},
        {"MakeGoogleClassroomAnnouncement",
         [] {
             // Key case is part of what is compared: Title and Text begin with capitals, unlike
             // the ids beside them.
             return GoogleClassroomManager::Instance().MakeGoogleClassroomAnnouncement("dev-1", "c9", "Hi", "Text", "5");
         },
         "POST", t + "google/makeannouncement", "", {"deviceId", "userId", "courseId", "Title", "Text"}},
    };
}

// Compares what arrived at the server, not what the client believes it sent, so anything changed
// on the way, such as headers added by the HTTP layer, is covered as well.
TEST_F(OlderRoad, EveryActionAsTheBackendSawIt) {
    for (const ShapeRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        // Each row starts with an empty log, so a size of 1 proves that its builder sent exactly
        // one request.
        server.ClearRequestLog();
        Req request = row.build();
        WaitDone(rt, request);
        const auto log = server.RequestLog();
        ASSERT_EQ(log.size(), 1u);
        const backend::LoggedRequest& seen = log[0];
        EXPECT_EQ(seen.method, row.method);
        EXPECT_EQ(seen.path, row.path);
        EXPECT_EQ(seen.query, row.query);
        EXPECT_EQ(seen.Header("Content-Type"), "application/json");
        EXPECT_EQ(seen.Header("Authorization"), kPassword);
        EXPECT_EQ(seen.Header("Account"), kAccount);
        // KeySet gives an empty set for "{}" as well as for no body, so rows that must send an
        // empty table compare the text itself.
        if (row.emptyTable) {
            EXPECT_EQ(seen.body, "{}");
        } else {
            EXPECT_EQ(KeySet(seen.body), row.bodyKeys);
        }
    }
    // Checked once after all rows, with the road's password and the user's password, both of which
    // have been sent by then.
    EXPECT_FALSE(LogHolds(kPassword));
    EXPECT_FALSE(LogHolds(kUserPassword));
}

// A package address is fetched as it stands. The credentials that go with every action in the
// table above are not attached, and neither is a content type.
TEST_F(OlderRoad, ThePackageDownloadCarriesNoneOfTheRoadsHeaders) {
    Req request = SetupManager::Instance().DownloadSoundsFromUrl(server.Origin() +
                                                                 "/media/voiceover_en_us_math_sounds_1.bundle");
    WaitDone(rt, request);
    EXPECT_EQ(request->GetResponseCode(), 200);
    const auto log = server.RequestLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "GET");
    for (const char* header : {"Authorization", "Account", "auth_token", "Content-Type"})
        EXPECT_FALSE(log[0].HasHeader(header)) << header;
}

// ---- the calls' answers

struct Seen {
    // Collects what an older call reports. Messages meant for the user arrive in `infos`,
    // technical failures in `errors` together with a table of details.
    std::vector<std::string> infos;
    std::vector<std::pair<std::string, Hashtable>> errors;
    int successes = 0;
    // The callbacks hold a pointer to this object, so it must neither move nor go out of scope
    // while a call can still report.
    UserInterface::TextCallback Info() {
        return [this](const std::string& t) { infos.push_back(t); };
    }
    UserInterface::ErrorCallback Error() {
        return [this](const std::string& m, const Hashtable& d) { errors.emplace_back(m, d); };
    }
    // True after the first report of any kind; tests use it to end their wait.
    bool Any() const { return successes + infos.size() + errors.size() > 0; }
};

TEST_F(OlderRoad, OfflineCallsTellTheUserAndSendNothing) {
    auto* users = rt.Scene().Add<UserInterface>("Users");
    auto* players = rt.Scene().Add<PlayerInterface>("Players");
    engine::PlayerPrefs::SetString("tovana_userId", "5");
    // The setting belongs to the shared HTTP service, so it is put back at the end of the test.
    TovanaDLLManager::Http().SetReachabilitySetting(engine::NetworkReachability::NotReachable);
    Seen a, b, c;
    users->RegisterNewUser("ada@example.org", kUserPassword, "6.0", "en_us", true, "en", a.Info(), a.Error(),
                           [&a] { ++a.successes; });
    users->Login("ada@example.org", kUserPassword, "dev-1", false, "en", b.Info(), b.Error(),
                 [&b](int) { ++b.successes; }, nullptr);
    // This call is a coroutine and does nothing until a component starts it, while the two above
    // start their own work.
    players->StartCoroutine(players->RegisterPlayer(false, "6.0", true, false, "Ada", 1, 0, "bear", "dev-1", "t",
                                                    Subject::SubjectType::Math, "en", c.Info(), c.Error(),
                                                    [&c] { ++c.successes; }, nullptr));
    // The three calls run side by side. Sixty frames are enough because no answer from a server is
    // involved.
    Step([&] { return a.Any() && b.Any() && c.Any(); }, 60);
    for (Seen* s : {&a, &b, &c}) {
        // Exactly one message, and in the info callback: being offline is told to the user and is
        // not treated as an error.
        EXPECT_EQ(s->infos, std::vector<std::string>{kOffline});
        EXPECT_TRUE(s->errors.empty());
        EXPECT_EQ(s->successes, 0);
    }
    EXPECT_TRUE(server.RequestLog().empty());
    TovanaDLLManager::Http().SetReachabilitySetting(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(OlderRoad, BadAnswersReachTheErrorCallbackWithQuoteFreeDetails) {
    auto* users = rt.Scene().Add<UserInterface>("Users");
    struct Row {
        const char* name;
        int status;
        const char* body;
        bool cut;
        const char* text;  // expected "www.text"
    };
    const Row rows[] = {
        {"500 with quotes", 500, R"({"oops": "no "room""})", false, "{'oops': 'no 'room''}"},
        {"malformed JSON", 200, "{\"id\": ", false, "{'id': "},
        {"not a table", 200, "[\"id\"]", false, "['id']"},
        {"no id", 200, R"({"userid": 3})", false, "{'userid': 3}"},
        {"cut off", 0, "", true, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Removes the answer forced by the previous row before the next one is set.
        server.ClearKnobs();
        // Otherwise the check for a missing user id at the end of the pass could be answered by
        // older data.
        engine::PlayerPrefs::DeleteAll();
        if (r.cut) server.CloseConnection("/v1.8/test/user/create");
        else server.ForceStatus("/v1.8/test/user/create", r.status, r.body);
        Seen s;
        users->RegisterNewUser("ada@example.org", kUserPassword, "6.0", "en_us", true, "en", s.Info(), s.Error(),
                               [&s] { ++s.successes; });
        Step([&] { return s.Any(); });
        EXPECT_EQ(s.successes, 0);
        EXPECT_TRUE(s.infos.empty());
        ASSERT_EQ(s.errors.size(), 1u);
        EXPECT_EQ(s.errors[0].first, "RegisterUser, response error.");
        if (r.text) {
            // A missing entry reads as empty text and so fails the comparison, instead of
            // throwing.
            EXPECT_EQ(s.errors[0].second.value("www.text", ""), r.text);
        }
        // A registration that failed must leave no user id behind.
        EXPECT_EQ(engine::PlayerPrefs::GetString("tovana_userId"), "");
    }
    server.ClearKnobs();
    EXPECT_FALSE(LogHolds(kUserPassword));
}

// A silent server: the call ends at the road's deadline, and as the device then counts as offline it ends
// without the error callback (the older calls' rule); nothing is stored.
TEST_F(OlderRoad, ACallPastTheDeadlineEndsAndStoresNothing) {
    auto* users = rt.Scene().Add<UserInterface>("Users");
    TovanaBackend::RequestTimeoutSeconds = 1;
    // The answer comes after 2.5 seconds against a deadline of one, so the deadline is sure to
    // pass first.
    server.DelayAnswers("/v1.8/test/user/create", std::chrono::milliseconds(2500));
    Seen s;
    users->RegisterNewUser("ada@example.org", kUserPassword, "6.0", "en_us", true, "en", s.Info(), s.Error(),
                           [&s] { ++s.successes; });
    // Waits for either wording of a timeout in the log, because no callback is expected to mark
    // the end.
    Step([&] { return rt.HasLog("Timeout") || rt.HasLog("timed out") || s.Any(); }, 1000);
    // Twenty more frames, so that a success reported after the timeout would still be counted.
    Step([] { return false; }, 20);
    EXPECT_EQ(s.successes, 0);
    EXPECT_TRUE(s.infos.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString("tovana_userId"), "");
    // The test never changes the reachability itself; it is the timed-out request that makes the
    // device count as offline.
    EXPECT_EQ(engine::Application::GetInternetReachability(), engine::NetworkReachability::NotReachable);
    server.ClearKnobs();
}

// Uses the backend's real refusal of an unknown account. A message from the server is meant for
// the user, so it goes to the info callback unchanged and the error callback stays silent.
TEST_F(OlderRoad, ServerMessagesGoToTheInfoCallback) {
    auto* users = rt.Scene().Add<UserInterface>("Users");
    Seen s;
    users->Login("nobody@example.org", kUserPassword, "dev-1", false, "en", s.Info(), s.Error(),
                 [&s](int) { ++s.successes; }, nullptr);
    Step([&] { return s.Any(); });
    EXPECT_EQ(s.infos, std::vector<std::string>{"Wrong e-mail address or password"});
    EXPECT_TRUE(s.errors.empty());
    EXPECT_FALSE(LogHolds(kUserPassword));
}

TEST_F(OlderRoad, LoginKeepsTheFirstPlayerAndCountsThem) {
    auto* users = rt.Scene().Add<UserInterface>("Users");
    // The answer mixes types on purpose of coverage: one id is a number and the other text, and so
    // are the grades. Both players must still be read.
    server.ForceStatus("/v1.8/test/user/login", 200,
                       R"({"userId": 5, "userNames": [{"id": 31, "nickname": "Ada", "grade": "1", "avatarIndex": 2},
                                                     {"id": "32", "nickname": "Bo", "grade": 3, "avatarIndex": 0,
                                                      "level": 4}]})");
    Seen s;
    // Starts at -1 to tell "never called" from a count of zero.
    int players = -1;
    users->Login("ada@example.org", kUserPassword, "dev-1", false, "en", s.Info(), s.Error(),
                 [&](int n) { players = n, ++s.successes; }, nullptr);
    Step([&] { return s.Any(); });
    EXPECT_EQ(players, 2);
    EXPECT_TRUE(s.errors.empty());  // no subtopics is an error only for exactly one player
    EXPECT_EQ(engine::PlayerPrefs::GetString("tovana_userId"), "5");
    // The first listed player becomes the current one, with its numeric id 31 stored as text.
    EXPECT_EQ(engine::PlayerPrefs::GetString("tovana_playerId"), "31");
    // The avatar is stored per player, under a key that ends in the player's id.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tovanaavatar_31"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tovana_skippedSignup"), 0);

    // A successful status with a message in place of the ids does not count as a login: the text
    // goes to the info callback and no user is stored.
    server.ForceStatus("/v1.8/test/user/login", 200, R"({"message": "Account locked"})");
    // Removes what the first login stored, so the key check below concerns the second one alone.
    engine::PlayerPrefs::DeleteAll();
    Seen t;
    users->Login("ada@example.org", kUserPassword, "dev-1", false, "en", t.Info(), t.Error(),
                 [&](int) { ++t.successes; }, nullptr);
    Step([&] { return t.Any(); });
    EXPECT_EQ(t.infos, std::vector<std::string>{"Account locked"});
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("tovana_userId"));
}

TEST_F(OlderRoad, TheAnonymousLoginSendsTheDeviceIdAsBothAndIsNotLogged) {
    auto* users = rt.Scene().Add<UserInterface>("Users");
    const std::string device = "device-id-4411";
    Seen s;
    int players = -1;
    users->SkipSignup(device, "en", s.Info(), s.Error(), [&](int n) { players = n, ++s.successes; }, nullptr);
    Step([&] { return s.Any(); });
    ASSERT_EQ(s.successes, 1) << (s.infos.empty() ? "" : s.infos[0]);
    // The call succeeds without any player, so the count is 0 and not the initial -1.
    EXPECT_EQ(players, 0);
    // at() throws if nothing was sent, which fails the test here instead of reading an entry that
    // does not exist.
    const auto body = Hashtable::parse(server.RequestLog().at(0).body);
    EXPECT_EQ(body.value("email", ""), device);
    EXPECT_EQ(body.value("password", ""), device);
    // The skip flag travels as the number 1, and the same fact is kept in the preferences for
    // later starts.
    EXPECT_EQ(body.value("skip", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tovana_skippedSignup"), 1);
    // The device id serves as the password here, so it has to stay out of the log like one.
    EXPECT_FALSE(LogHolds(device));

    // Not over a plain connection to another host.
    Backend::TovanaBackendAddress = "http://192.0.2.1:9";
    Seen refused;
    users->SkipSignup(device, "en", refused.Info(), refused.Error(), nullptr, nullptr);
    // No frame is stepped after the call, so the refusal has to come before it returns. The null
    // callbacks are acceptable here because neither is reached.
    EXPECT_EQ(refused.errors.size(), 1u);
    EXPECT_EQ(server.RequestLog().size(), 1u);
}

TEST_F(OlderRoad, RegisterPlayerRefusesAGradeOutsideZeroToFive) {
    auto* players = rt.Scene().Add<PlayerInterface>("Players");
    engine::PlayerPrefs::SetString("tovana_userId", "5");
    // The nearest values on either side of the allowed range 0 to 5.
    for (int grade : {6, -1}) {
        SCOPED_TRACE(grade);
        Seen s;
        players->StartCoroutine(players->RegisterPlayer(false, "6.0", false, true, "Ada", grade, 0, "bear", "dev-1",
                                                        "t", Subject::SubjectType::Math, "en", s.Info(), s.Error(),
                                                        [&s] { ++s.successes; }, nullptr));
        // Ten frames are enough, since the grade is checked on the client and nothing is sent.
        Step([&] { return s.Any(); }, 10);
        EXPECT_EQ(s.infos, std::vector<std::string>{"player nickname or grade not set"});
        EXPECT_TRUE(server.RequestLog().empty());
    }
    // Grade 5 goes out (the backend refuses it without the account's token: the message is the server's).
    Seen s;
    players->StartCoroutine(players->RegisterPlayer(false, "6.0", false, true, "Ada", 5, 0, "bear", "dev-1", "t",
                                                    Subject::SubjectType::Math, "en", s.Info(), s.Error(),
                                                    [&s] { ++s.successes; }, nullptr));
    Step([&] { return s.Any(); });
    // One request in the log shows that 5 passed the client's check; whatever the server then
    // answers is not compared.
    ASSERT_EQ(server.RequestLog().size(), 1u);
    EXPECT_EQ(KeySet(server.RequestLog()[0].body).count("grade"), 1u);
}

// Both calls start while offline and wait. When the connection returns only the newer one sends,
// so an older choice cannot overwrite a later one.
TEST_F(OlderRoad, ANewerSetPlayerSubtopicSupersedesAWaitingOne) {
    auto* players = rt.Scene().Add<PlayerInterface>("Players");
    // The request is built from the held player, so one has to be saved before the call.
    PlayerManager::Instance().SaveCurrentPlayer(HeldPlayerRecord());
    TovanaDLLManager::Http().SetReachabilitySetting(engine::NetworkReachability::NotReachable);
    Seen first, second;
    players->StartCoroutine(players->SetPlayerSubtopic("st-1", "dev-1", "t", Subject::SubjectType::Math, "6.0", "en",
                                                       first.Info(), first.Error()));
    // Lets the first call reach its wait before the second one starts.
    rt.Step(1);
    players->StartCoroutine(players->SetPlayerSubtopic("st-2", "dev-1", "t", Subject::SubjectType::Math, "6.0", "en",
                                                       second.Info(), second.Error()));
    rt.Step(1);
    TovanaDLLManager::Http().SetReachabilitySetting(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Step([&] { return !server.RequestLog().empty() && second.Any(); }, 800);
    rt.Step(13);  // past the first call's next wake-up
    // The replaced call ends silently: it reports neither a message nor an error.
    EXPECT_FALSE(first.Any());
    const auto log = server.RequestLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "/v1.8/test/user/updateplayer");
    // The id comes from the newer call, not from the older one and not from the held player.
    EXPECT_EQ(Hashtable::parse(log[0].body).value("defaultSubtopicId", ""), "st-2");
}

TEST_F(OlderRoad, SetPlayerSubtopicGivesUpAfterTenWaits) {
    auto* players = rt.Scene().Add<PlayerInterface>("Players");
    PlayerManager::Instance().SaveCurrentPlayer(HeldPlayerRecord());
    TovanaDLLManager::Http().SetReachabilitySetting(engine::NetworkReachability::NotReachable);
    Seen s;
    players->StartCoroutine(players->SetPlayerSubtopic("st-1", "dev-1", "t", Subject::SubjectType::Math, "6.0", "en",
                                                       s.Info(), s.Error()));
    // The waits add up to 10 x 6 = 60 seconds. After 59 nothing may be reported yet; two more
    // seconds bring the clock to 61, past the last wait.
    rt.Step(59);  // just under ten waits of six seconds
    EXPECT_FALSE(s.Any());
    rt.Step(2);
    EXPECT_EQ(s.infos, std::vector<std::string>{kOffline});
    // Giving up means the change is never sent, not even as a last attempt.
    EXPECT_TRUE(server.RequestLog().empty());
    TovanaDLLManager::Http().SetReachabilitySetting(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(OlderRoad, TheSubtopicIdListIsStoredAndReadAndAnErrorStatusCallsNeither) {
    auto* players = rt.Scene().Add<PlayerInterface>("Players");
    int successes = 0;
    std::vector<std::string> errors;
    players->FetchSubtopicsProgression(1, "math", "en_us", [&](const std::string& e) { errors.push_back(e); },
                                       [&] { ++successes; });
    // Ends on either callback, so a failure is shown by the assertion below with its message
    // instead of running into the frame limit.
    Step([&] { return successes + errors.size() > 0; });
    ASSERT_EQ(successes, 1) << (errors.empty() ? "" : errors[0]);
    const std::string stored = engine::PlayerPrefs::GetString("allSubtopicsData");
    EXPECT_FALSE(stored.empty());
    // The same text is kept twice, as a preference and as a file, and the two have to agree.
    EXPECT_EQ(engine::Files::ReadText("subtopic_id.json").value_or(""), stored);
    EXPECT_GT(players->NumbersOfSubtopic(), 0);
    // The count has to match the list of ids held by the component, which the fetch has filled as
    // well.
    EXPECT_EQ(players->NumbersOfSubtopic(), static_cast<int>(players->subtopic_ID.size()));
    EXPECT_TRUE(PlayerInterface::isSubtopicIDsSaved());

    server.ForceStatus("/apis/v2.0/question/progression", 500, "[]");
    successes = 0;
    players->FetchSubtopicsProgression(1, "math", "en_us", [&](const std::string& e) { errors.push_back(e); },
                                       [&] { ++successes; });
    // Neither callback fires for an error status, so the test waits for the second request in the
    // log; the closing frames of Step then let its answer be handled before the checks.
    Step([&] { return server.RequestLog().size() >= 2; });
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(errors.empty());
}

// With no held player the getters give empty text, 0 or an empty optional instead of throwing, so
// callers can use them before anyone has signed in.
TEST_F(OlderRoad, TheEmptyOlderStoreAnswersDefaultsAndTheClearCallsBackAtOnce) {
    auto* players = rt.Scene().Add<PlayerInterface>("Players");
    EXPECT_EQ(players->GetPlayerName(), "");
    EXPECT_EQ(players->GetPlayerGrade(), 0);
    EXPECT_EQ(players->GetPlayerId(), "");
    EXPECT_FALSE(players->GetPlayerSubtopic());
    bool cleared = false;
    // Called without a player id and checked without stepping a frame, so the callback has to run
    // inside the call itself.
    players->ClearPlayerIDSAttachToPlayer(std::nullopt, [&] { cleared = true; });
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(players->HasToMoveNextSubtopic(true));
    EXPECT_TRUE(players->MoveToNextSubtopic());

    Seen s;
    // The empty id is refused before anything else matters: no player is held here, yet the error
    // names the id and no request goes out.
    players->StartCoroutine(players->SetPlayerSubtopic("", "dev-1", "t", Subject::SubjectType::Math, "6.0", "en",
                                                       s.Info(), s.Error()));
    Step([&] { return s.Any(); }, 10);
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0].first, "SetPlayerSubtopic, subtopicId is null or empty.");
    EXPECT_TRUE(server.RequestLog().empty());
}

TEST_F(OlderRoad, TheOlderPackageDownloadOpensThePackageOrReportsWhy) {
    using Kind = SetupInterface::AssetBundleType;
    // These names are sent as the event type, in lower case and as one word even for SpriteSheets.
    EXPECT_EQ(SetupInterface::GetAssetbundleEventTypeString(Kind::Sounds), "sounds");
    EXPECT_EQ(SetupInterface::GetAssetbundleEventTypeString(Kind::SpriteSheets), "spritesheets");
    EXPECT_EQ(SetupInterface::GetAssetbundleEventTypeString(Kind::Crosspromotion), "crosspromotion");

    auto* setup = rt.Scene().Add<SetupInterface>("Setup");
    struct Row {
        const char* name;
        int status;  // 0: the real answer
        const char* body;
        const char* error;  // expected OnError message; nullptr: a package
    };
    // A message from the server is passed on when it has text. If it is empty, or the answer is
    // not JSON, a general message naming the package type takes its place.
    const Row rows[] = {
        {"package", 0, "", nullptr},
        {"server message", 500, R"({"message": "x"})", "x"},
        {"empty message", 500, R"({"message": ""})", "DownloadAssetBundleCoroutine, response error (Sounds)."},
        {"not JSON", 500, "<html>", "DownloadAssetBundleCoroutine, response error (Sounds)."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        server.ClearKnobs();
        server.ClearRequestLog();
        // Status 0 forces nothing, so the first row gets the package the server really provides.
        if (r.status) server.ForceStatus("/v1.8/test/settings/getAssetsBundle", r.status, r.body);
        std::shared_ptr<engine::AssetBundle> got;
        bool finished = false;
        Seen s;
        setup->DownloadAssetBundle(Kind::Sounds, "31", "5", "dev-1", "desk", 1, "en_us", "linux", "landscape",
                                   "hospital", 1, s.Info(), s.Error(),
                                   [&](std::shared_ptr<engine::AssetBundle> b, Kind, const std::vector<std::uint8_t>&) {
                                       got = b, finished = true;
                                   });
        // The package callback ends the wait only where a package is expected; rows with an error
        // wait until the error itself has arrived.
        Step([&] { return (finished && r.error == nullptr) || s.Any(); });
        if (!r.error) {
            ASSERT_TRUE(got);
            EXPECT_EQ(got->GetAllAssetNames().size(), 4u);
            EXPECT_TRUE(s.errors.empty());
        } else {
            EXPECT_FALSE(got);
            ASSERT_EQ(s.errors.size(), 1u);
            EXPECT_EQ(s.errors[0].first, r.error);
        }
        const auto body = Hashtable::parse(server.RequestLog().at(0).body);
        // The grade is passed as the number 1 but sent as text, while the time zone stays a
        // number.
        EXPECT_EQ(body.at("grade"), "1");
        EXPECT_TRUE(body.at("timeZone").is_number());
    }
    server.ClearKnobs();

    // The plain package GET: a package, or null for an answer that is not one.
    std::vector<std::shared_ptr<engine::AssetBundle>> plain;
    setup->DownloadSoundsViaUrl(server.Origin() + "/media/voiceover_en_us_math_sounds_1.bundle", "en_us",
                                [&](auto b, const std::string&, const auto&) { plain.push_back(b); });
    // Waiting before the second download fixes the order of the entries, so index 0 is the real
    // package.
    Step([&] { return plain.size() == 1; });
    setup->DownloadSoundsViaUrl(server.Origin() + "/apis/productservice/health", "en_us",
                                [&](auto b, const std::string&, const auto&) { plain.push_back(b); });
    // The callback also runs for an answer that is no package, with a null pointer, so callers
    // must test it before use.
    Step([&] { return plain.size() == 2; });
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_TRUE(plain[0]);
    EXPECT_FALSE(plain[1]);
}

// ---- the summary tree

TEST(OlderSummary, ReadsWhatItCanAndRaisesOneErrorPerBadElement) {
    TovanaError::TovanaErrorEvent.Clear();
    std::vector<std::string> errors;
    // The handler refers to the local list, and the event is static; it is cleared again at the
    // end of the test, before the list goes away.
    TovanaError::TovanaErrorEvent.Add([&](const TovanaError& e) { errors.push_back(e.GetErrorMessage()); });

    ASummary both;
    const Hashtable a = Hashtable::parse(R"({"correctAnswersPercent": 50, "correct": "75", "grade": 2,
                                            "answersCount": "12", "playerId": 31})");
    both.Init(&a);
    // When both names of the percentage are present, "correct" wins: 75 and not 50. Numbers
    // written as text are accepted ("12" becomes 12), and a numeric player id becomes text.
    EXPECT_DOUBLE_EQ(both.CorrectAnswersPercent, 75);
    EXPECT_EQ(both.Grade, 2);
    EXPECT_EQ(both.AnswersCount, 12);
    EXPECT_EQ(both.PlayerId, "31");
    EXPECT_TRUE(errors.empty());

    OperationSummary op;
    const Hashtable o = Hashtable::parse(R"({"levelsCovered": 1, "totalLevelsCount": 3, "playerId": "31",
                                            "operation": "addition",
                                            "levels": [5, {"level": 2, "correctAnswersPercent": 40}]})");
    op.Init(&o);
    // The number 5 is not a table, so reading it as a level raises one error. The element keeps
    // its place in the list, which is why the good level is found at index 1 and the size is 2.
    EXPECT_EQ(errors, std::vector<std::string>{"LevelSummary Error, Hashtable is null."});
    ASSERT_TRUE(op.Levels.has_value());
    ASSERT_EQ(op.Levels->size(), 2u);
    EXPECT_EQ((*op.Levels)[1].Level, 2);
    // Fields next to the damaged list are still read.
    EXPECT_EQ(op.TotalLevelsCount, 3);

    errors.clear();
    ASummary bad;
    const Hashtable b = Hashtable::parse(R"({"grade": "two", "correct": 60})");
    bad.Init(&b);
    // One unreadable element raises one error and does not stop the rest: the percentage is set
    // from "correct", this time without the longer name present.
    EXPECT_EQ(errors, std::vector<std::string>{"ASummary Error, Cannot parse 'Grade' element as Int32."});
    EXPECT_DOUBLE_EQ(bad.CorrectAnswersPercent, 60);
    TovanaError::TovanaErrorEvent.Clear();
}

}  // namespace

namespace {


// Adds the cross-promotion component on a host object, which also runs its coroutines. Answers
// arrive through the component's events rather than through callbacks.
class CrossPromotion : public OlderRoad {
protected:
    void SetUp() override {
        OlderRoad::SetUp();
        host = rt.Scene().Add<Root>("Host");
        CrossPromotionInterface::CreateInstance(host);
        promo = CrossPromotionInterface::GetInstance();
        ASSERT_NE(promo, nullptr);
    }
    Root* host = nullptr;
    CrossPromotionInterface* promo = nullptr;
};

TEST_F(CrossPromotion, GamesCarryTheAskingGamesNameAndAnObjectAnswerRaisesNothing) {
    std::vector<std::vector<CrossPromotionInterface::CrossPromotionGame>> got;
    promo->CrossPromotionGamesRecievedEvent.Add([&](const auto& games) { got.push_back(games); });
    host->StartCoroutine(promo->GetCrossPromotionGames("hospital"));
    Step([&] { return !got.empty(); });
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].size(), 3u);
    EXPECT_EQ(got[0][0].Name, "Pretend Farm");
    EXPECT_EQ(got[0][0].Id, "farm");
    // The name of the asking game is added to the link as `ref`, while the name and id are those
    // of the promoted game.
    EXPECT_EQ(got[0][0].Link, "https://store.invalid/apps/farm?ref=hospital");
    EXPECT_EQ(got[0][0].IconLink, server.Origin() + "/media/crosspromo_farm.png");

    // The icon lands in the texture.
    auto texture = std::make_shared<engine::Texture2D>();
    // The caller supplies the texture and the download fills it; a width above zero shows that it
    // has been loaded.
    host->StartCoroutine(promo->GetCrossPromotionGameImage(got[0][0].IconLink, texture));
    Step([&] { return texture->width > 0; });
    EXPECT_GT(texture->width, 0);

    server.ForceStatus("/v1.8/test/games", 200, R"({"name": "not a list"})");
    host->StartCoroutine(promo->GetCrossPromotionGames("hospital"));
    // The third request after the first list and the icon. It is counted in the log because an
    // object in place of a list raises no event that could be waited for.
    Step([&] { return server.RequestLog().size() >= 3; });
    EXPECT_EQ(got.size(), 1u);
}

// The event hands on the whole table, and the fields needed later are also written to the
// preferences, the switch as the number 1.
TEST_F(CrossPromotion, SettingsGoToThePreferencesAsNumbers) {
    std::vector<Hashtable> got;
    promo->CrossPromotionSettingsReceivedEvent.Add([&](const Hashtable& t) { got.push_back(t); });
    host->StartCoroutine(promo->GetCrossPromotionSettings("hospital", "android", "5", "da", "r1", 3));
    Step([&] { return !got.empty(); });
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].value("text", ""), "More games to play");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("crossPromotionActive"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("crossPromotionLink"), "https://store.invalid/apps/farm?ref=hospital");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("crossPromotionDisplayLimit"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("crossPromotionSessionInterval"), 3);
    // The call asked for "da", but the request carries "en".
    EXPECT_EQ(Hashtable::parse(server.RequestLog().at(0).body).value("language", ""), "en");

    server.ForceStatus("/v1.8/test/settings/get", 500, R"({"message": "down"})");
    // Clears what the first answer stored, so the last check shows that a failed request writes
    // nothing.
    engine::PlayerPrefs::DeleteAll();
    host->StartCoroutine(promo->GetCrossPromotionSettings("hospital", "android", "5", "en", "r1", 3));
    // A failed request raises no event, so its arrival in the log ends the wait.
    Step([&] { return server.RequestLog().size() >= 2; });
    EXPECT_EQ(got.size(), 1u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("crossPromotionActive"));
}

}  // namespace

namespace {

TEST(OlderStatistics, SubjectsOfTheSummaryTreeAndTheirPercentage) {
    const std::string tree = R"({"summary": [], "subjects": [{"subject": "math", "correct": 72.5, "amount": 40}]})";
    StatisticSummaryDTO dto;
    const Hashtable table = Hashtable::parse(tree);
    dto.Init(&table);
    // Keys are the subject's name directly followed by the field's, so "math" and "correct" give
    // "mathcorrect".
    EXPECT_FLOAT_EQ(dto.Subjects["mathcorrect"], 72.5f);
    EXPECT_FLOAT_EQ(dto.Subjects["mathamount"], 40.f);
    const StatisticManager& m = StatisticManager::Instance();
    EXPECT_DOUBLE_EQ(m.GetPercentage(Subject::SubjectType::Math, tree), 72.5);
    // A subject that is not in the tree gives 0, the same value as for text that holds an array
    // instead of an object, as the last line shows.
    EXPECT_DOUBLE_EQ(m.GetPercentage(Subject::SubjectType::Programming, tree), 0);
    EXPECT_DOUBLE_EQ(m.GetPercentage(Subject::SubjectType::PreSchool, tree), 0);
    EXPECT_DOUBLE_EQ(m.GetPercentage(Subject::SubjectType::Math, "[1, 2]"), 0);
}

TEST(OlderStatistics, AnAnswersItemPadsMissingRightAnswersAndTakesTheTimeAfterTheSubAnswers) {
    // This test has no fixture to clear the shared manager, and the statistic item should not
    // depend on a player held by an earlier test.
    PlayerManager::Instance()._player.reset();
    Question q;
    q.id = "q-9";
    q.subtopicId = "st-4";
    q.sqList.resize(2);
    q.sqList[0].answer = 4;
    q.sqList[1].answer = 7;
    // Three answers were given but only two right ones are known, so the third is recorded with a
    // right answer of 0. Of the four times, the first three belong to the sub-answers and the one
    // after them, 9.5, becomes the time of the whole item.
    const StatItem item = StatisticManager::Instance().SaveStatisticItem(
        nullptr, "31", "6.0", true, q, std::vector<int>{4, 6, 1}, {1.f, 2.f, 3.f, 9.5f}, 2, "sess-1");
    ASSERT_EQ(item.subquestions.size(), 3u);
    EXPECT_EQ(item.subquestions[0].answer, 4);
    EXPECT_EQ(item.subquestions[1].answer, 7);
    EXPECT_EQ(item.subquestions[2].answer, 0);
    EXPECT_EQ(item.subquestions[2].useranswer, 1);
    EXPECT_FLOAT_EQ(item.answertime, 9.5f);
    EXPECT_EQ(item.answer, 1);
    EXPECT_EQ(item.mode, "practice");
    EXPECT_EQ(item.questionId, "q-9");
    EXPECT_EQ(item.subtopicId, "st-4");
}

TEST(OlderStatistics, DatesAndUnixTimes) {
    // One day after the start of Unix time is 24 x 3600 = 86400 seconds.
    EXPECT_DOUBLE_EQ(DateExtension::ToUnixTimestamp(DateTime{1970, 1, 2, 0, 0, 0}), 86400);
    // The accepted order is month, day, year. The same moment written year first gives an empty
    // result instead of a misread date.
    const auto parsed = DateExtension::ConvertStringTodateTime("12-31-2020 23:59:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, (DateTime{2020, 12, 31, 23, 59, 0}));
    EXPECT_FALSE(DateExtension::ConvertStringTodateTime("2020-12-31 23:59:00"));
    // Fractions of a second are dropped, not rounded: 86400.9 is still midnight.
    EXPECT_EQ(DateExtension::ConvertUnixtimeToDatetime(86400.9), (DateTime{1970, 1, 2, 0, 0, 0}));
}

}  // namespace
