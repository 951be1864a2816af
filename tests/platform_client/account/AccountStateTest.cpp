// The account state against the local backend: the auto-login chain and its first screen, the 401 repair
// on the backend's knobs, the shapes of the requests it sends, the shared file it writes, safe defaults,
// and no secret left in the log, the SDK recorder or the data folder.
#include "tests/platform_client/account/AccountFakes.h"

#include "backend/Server.h"
#include "platform_client/RegisterPlatformClientComponents.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaAndroidAppsGroup.h"
#include "platform_client/account/TovanaStringCipher.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaBackend.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/TimeLockstep.h"
#include "engine/device/Device.h"
#include "engine/device/OutsideSdks.h"
#include "engine/device/Permissions.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using namespace account_test;
using engine::PlayerPrefs;

// Set as the controller's pass phrase in SetUp, used by SharedRecord to decrypt the shared file,
// and itself one of the texts that must not turn up in logs or files.
const std::string kPhrase = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
// These paths start with /apis because the request log holds the full path, while the client's
// backend address already ends in /apis.
const std::string kUser = "/apis/userservice/v1/user";
const std::string kPlayers = "/apis/userservice/v1/player";
const std::string kRefresh = "/apis/userservice/v1/refresh/token";
const std::string kLogin = "/apis/userservice/v1/login";
const std::string kConfig = "/apis/productservice/v1/config";

// An empty component that serves as the owner the two singletons are created on.
class Root : public engine::MonoBehaviour {};

class AccountState : public ::testing::Test {
protected:
    // Static because the initialiser of `server` calls it while the fixture is still being
    // constructed. The log sink drops the server's own lines, and the knobs let tests force, delay
    // or cut answers.
    static backend::ServerOptions Options() {
        backend::ServerOptions o;
        o.testKnobs = true;
        o.passwordIterations = 1000;
        o.logSink = [](const std::string&) {};
        return o;
    }

    // The order matters. Statics left by an earlier test go first, and the server has to be
    // running before its origin can be used as an address. The fakes and the two singletons are in
    // place before SdkGameManager is added, so it finds them from its first frame on.
    void SetUp() override {
        ResetPlatformClientStatics();
        ASSERT_GT(server.Start(0), 0);
        // Every frame waits for the backend's answers: a frame count is the same game time under any load.
        rt.Lockstep({server.Origin()});
        TovanaBackend::TovanaBackendAddress = server.Origin() + "/apis";
        Constants::platformName = "Android";
        Constants::sessionID = "sess-1";
        Constants::ConvertedLang = "en_us";
        Constants::CurrentGameID = "Hospital";
        Constants::CurrentSDKVersion = "6.0";
        auto s = rt.Scene();
        controller = s.Add<FakeController>("Platform/Controller");
        controller->settings->TovanaGameName = "Hospital";
        controller->settings->AppsGroupPassPhrase = kPhrase;
        registration = s.Add<FakeRegistration>("Platform/Registration");
        overlay = s.Add<FakeOverlay>("Platform/Overlay");
        popUp = s.Add<FakePopUp>("Platform/PopUp");
        hub = s.Add<FakeHub>("Platform/Hub");
        ITovanaObservabilityHandler::SetCurrent(&monitoring);
        Root* client = s.Add<Root>("Platform/Client");
        TovanaDLLManager::CreateInstance(client);
        TovanaAndroidAppsGroup::CreateInstance(client);
        facade = TovanaDLLManager::GetInstance();
        facade->currLang = CurrentLanguage{"en_us"};
        manager = s.Add<SdkGameManager>("Platform/Client");
        // Cleared before the first frame, so the recorder holds nothing but calls made in this
        // test.
        engine::device::SdkRecorder::Clear();
        rt.Frame();
    }

    // The search for secrets runs first, while preferences, log and data folder are still there,
    // and so it closes every test of this fixture. The monitoring pointer is unset because it
    // refers to a member that is about to be destroyed.
    void TearDown() override {
        ExpectNoSecretLeft();
        ITovanaObservabilityHandler::SetCurrent(nullptr);
        server.Stop();
        ResetPlatformClientStatics();
    }

    // Frames until `done` holds (at most a minute of game time), then three more to catch a late second call.
    void RunUntil(const std::function<bool()>& done) {
        // Gives up without a failure after 3000 frames, at 50 frames per second of game time, so
        // the caller has to check the outcome itself. The condition is tested before the first
        // frame: if it already holds, just the three extra frames run.
        for (int i = 0; i < 3000 && !done(); ++i) rt.Frames(1);
        rt.Frames(3);
    }

    // Two seconds of frames: any answer to what was sent has come in.
    void Settle() { rt.Frames(100); }

    // A registered account whose tokens the client keeps (as after a login on this device).
    void Register(const std::string& email) {
        TovanaUserAPIBodyDTO body;
        body.email = email;
        body.language = "en_us";
        bool done = false;
        // The failure callback sets `done` as well, so a refused registration is reported at once
        // instead of after a full minute of frames.
        facade->CreateUser(body, [&](const std::string&) { done = true; }, [&](const std::string& t, int) {
            ADD_FAILURE() << t;
            done = true;
        });
        RunUntil([&] { return done; });
        Remember();
    }
    // Called after Register in each test that uses it. The subject given here later decides which
    // questions panel the auto-login opens.
    void AddPlayer(const std::string& nickname, const std::string& subject) {
        TovanaPlayerCreateBody body;
        body.nickname = nickname;
        body.subject = subject;
        body.grade = 2;
        body.language = "en_us";
        bool done = false;
        facade->CreatePlayer(body, [&](const std::string&) { done = true; }, [&](const std::string& t, int) {
            ADD_FAILURE() << t;
            done = true;
        });
        RunUntil([&] { return done; });
    }
    // A new start of the app: nothing cached, the preferences kept.
    void Restart() {
        // The preferences stay, so the next auto-login starts from the stored tokens. Request log
        // and controller calls are emptied so that counts and comparisons cover just what happens
        // after the restart.
        facade->SetUserServiceToNull();
        server.ClearRequestLog();
        controller->calls.clear();
    }
    // Compares the path without its query; tests that care about the query look at it separately.
    int Count(const std::string& method, const std::string& path) const {
        int n = 0;
        for (const auto& r : server.RequestLog())
            if (r.method == method && r.path == path) ++n;
        return n;
    }
    // Secrets seen so far, to look for where they must not be.
    void Remember() {
        // Tokens change during a test, so this runs after logins and refreshes; the set keeps the
        // older values too. Empty values are left out, since an empty text is found in every
        // string and the search would fail each time.
        for (const std::string& key : {Constants::Auth_token, Constants::Refresh_token, Constants::Passkey}) {
            const std::string v = PlayerPrefs::GetString(key);
            if (!v.empty()) secrets.insert(v);
        }
    }
    // Looks for each collected text in three places: the log entries, the recorded SDK calls in
    // their JSON form, and all regular files below the data folder.
    void ExpectNoSecretLeft() {
        Remember();
        secrets.insert(kPhrase);
        for (const std::string& secret : secrets) {
            for (const auto& e : engine::Debug::Entries())
                EXPECT_EQ(e.text.find(secret), std::string::npos) << "log: " << e.text;
            for (const auto& c : engine::device::SdkRecorder::Calls())
                EXPECT_EQ(engine::device::SdkRecorder::ToJsonLine(c).find(secret), std::string::npos);
        }
        namespace fs = std::filesystem;
        for (const auto& entry : fs::recursive_directory_iterator(rt.DataPath())) {
            if (!entry.is_regular_file()) continue;
            const std::string name = entry.path().filename().string();
            // The comparison at position 0 is a prefix test, so files the database keeps beside it
            // under the same name plus a suffix are skipped as well.
            if (name.rfind("prefs.sqlite", 0) == 0 || name == "appsgroup.h") continue;  // kept there by design
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string content((std::istreambuf_iterator<char>(in)), {});
            for (const std::string& secret : secrets)
                EXPECT_EQ(content.find(secret), std::string::npos) << entry.path();
        }
    }
    // The shared file below SDK 29 with the permission granted.
    void UseSharedFile() {
        // The path is set twice: in the device settings, and in the group object, which already
        // exists since SetUp.
        auto& device = engine::device::Device::Settings();
        device.androidSdkLevel = 28;
        device.externalStoragePath = rt.DataPath() + "/ext";
        engine::device::Permissions::SetGranted(TovanaAndroidAppsGroup::StoragePermission, true);
        TovanaAndroidAppsGroup::GetInstance()->externalStoragePath = device.externalStoragePath;
    }
    // Gives "" while the file is missing or empty, so RunUntil can poll it. Otherwise the result
    // is the decrypted text.
    std::string SharedRecord() const {
        std::ifstream in(rt.DataPath() + "/ext/tovana/appsgroup.h", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        return text.empty() ? text : TovanaStringCipher::Decrypt(text, kPhrase);
    }

    // Declared before `rt`, so the runtime is destroyed first and the server object outlives it.
    backend::Server server{Options()};
    engine::testing::TestRuntime rt;
    // These pointers come from the scene or from GetInstance; the fixture never deletes them.
    FakeController* controller = nullptr;
    FakeRegistration* registration = nullptr;
    FakeOverlay* overlay = nullptr;
    FakePopUp* popUp = nullptr;
    FakeHub* hub = nullptr;
    FakeMonitoring monitoring;
    TovanaDLLManager* facade = nullptr;
    SdkGameManager* manager = nullptr;
    // Grows through Remember and single inserts, and is searched for in TearDown.
    std::set<std::string> secrets;
};

// ---------------------------------------------------------------- first screen

TEST_F(AccountState, FirstScreenFollowsProfilesAndStoredMarks) {
    // `defaultPlayer` tells an absent key (nullopt) from a stored 0. The row with 0 depends on
    // this: the key's presence is enough to keep AvatarShown from being written.
    struct Row {
        const char* name;
        int players;
        bool avatarShown;
        std::optional<int> defaultPlayer;
        std::vector<std::string> calls;
        int picker;  // LoginUserSuccess with this count, 0: none
        bool avatarShownAfter;
    };
    // The picker appears when there are three profiles and AvatarShown was not set before. In the
    // other rows the chain goes on to the main menu and ends with a questions panel: "preschool",
    // the subject the profiles were created with, or "math" when there is no profile.
    const std::vector<Row> rows = {
        {"FirstTimeThreeProfilesPicker", 3, false, std::nullopt, {"LoadDefaultRegistrationPanels"}, 3, true},
        {"FirstTimeThreeProfilesAfterDefault", 3, false, 1, {"LoadDefaultRegistrationPanels"}, 3, false},
        {"FirstTimeOneProfile", 1, false, std::nullopt,
         {"LoadMainMenuPanels", "FetchGameRecommendation", "LoadQuestionsPanel preschool"}, 0, true},
        {"FirstTimeOneProfileDefaultKeyKept", 1, false, 0,
         {"LoadMainMenuPanels", "FetchGameRecommendation", "LoadQuestionsPanel preschool"}, 0, false},
        {"ShownBeforeThreeProfiles", 3, true, std::nullopt,
         {"LoadMainMenuPanels", "FetchGameRecommendation", "LoadQuestionsPanel preschool"}, 0, true},
        {"NoProfiles", 0, false, std::nullopt,
         {"LoadMainMenuPanels", "FetchGameRecommendation", "LoadQuestionsPanel math"}, 0, true},
    };
    int account = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The rows share one backend and one facade, so preferences and cached players are dropped
        // and each row registers a new e-mail address.
        PlayerPrefs::DeleteAll();
        facade->allPlayers.reset();
        facade->currentPlayer.reset();
        Register("family" + std::to_string(++account) + "@example.org");
        for (int i = 0; i < r.players; ++i) AddPlayer("Kid" + std::to_string(i), "preschool");
        if (r.avatarShown) PlayerPrefs::SetInt("AvatarShown", 1);
        if (r.defaultPlayer) PlayerPrefs::SetInt("DEFAULT_PLAYER", *r.defaultPlayer);
        Restart();
        registration->logins.clear();
        manager->GetUserProfile();
        // Waits for the last call of the chain. Without a picker that is LoadQuestionsPanel;
        // stopping at LoadMainMenuPanels, which also begins with "Load", would compare an
        // unfinished list.
        RunUntil([&] { return !controller->calls.empty() && controller->calls.back().rfind("Load", 0) == 0 &&
                              (r.picker || controller->calls.back().rfind("LoadQuestionsPanel", 0) == 0); });
        EXPECT_EQ(controller->calls, r.calls);
        EXPECT_EQ(registration->logins, r.picker ? std::vector<int>{r.picker} : std::vector<int>{});
        EXPECT_EQ(controller->cameFromAutoLogIN, r.picker > 0);
        EXPECT_EQ(PlayerPrefs::HasKey("AvatarShown"), r.avatarShownAfter);
        // Restart does not touch this flag, so it is put back by hand before the next row.
        controller->cameFromAutoLogIN = false;
        // The chain sent the stored token on every authenticated step.
        const std::string token = PlayerPrefs::GetString(Constants::Auth_token);
        for (const auto& req : server.RequestLog())
            if (req.path == kUser || req.path == kPlayers) {
                EXPECT_EQ(req.Header("Authorization"), token) << req.path;
            }
    }
    EXPECT_TRUE(hub->Has("general:AutoLogin_success"));
    EXPECT_NE(std::find(monitoring.calls.begin(), monitoring.calls.end(), "endView Login"), monitoring.calls.end());
}

// With the list refused, the stored SelectedSubject decides. "preschool" opens the main menu
// alone, while "math" and an empty subject are followed by the math questions panel.
TEST_F(AccountState, RefusedProfileListOpensTheMainMenuAsWithoutProfiles) {
    for (const char* subject : {"preschool", "math", ""}) {
        SCOPED_TRACE(subject);
        PlayerPrefs::DeleteAll();
        Register(std::string("zero-") + (*subject ? subject : "none") + "@example.org");
        PlayerPrefs::SetString("SelectedSubject", subject);
        PlayerPrefs::SetInt("AvatarShown", 1);
        server.ForceStatus(kPlayers, 400, R"({"Message":"no"})");
        Restart();
        // The overlay starts shown and frozen, so seeing it hidden proves that the chain released
        // the freeze as well.
        overlay->shown = overlay->freeze = true;
        manager->GetUserProfile();
        RunUntil([&] { return !overlay->shown; });
        // Cleared inside the loop, as the next round registers a new account on the same server.
        server.ClearKnobs();
        std::vector<std::string> expected{"LoadMainMenuPanels"};
        if (std::string(subject) != "preschool") expected.push_back("LoadQuestionsPanel math");
        EXPECT_EQ(controller->calls, expected);
        EXPECT_FALSE(overlay->freeze);
        // Set to 1 above, so its absence shows that the chain removed it.
        EXPECT_FALSE(PlayerPrefs::HasKey("AvatarShown"));
        EXPECT_TRUE(manager->isZeroPlayer);
    }
}

// SetUp registers nobody, so the preferences hold neither tokens nor an e-mail. The empty request
// log shows that the choice is made without asking the backend.
TEST_F(AccountState, NoTokenAndNoCredentialsStartsTheOnboarding) {
    manager->GetUserProfile();
    RunUntil([&] { return !controller->calls.empty(); });
    EXPECT_EQ(controller->calls, std::vector<std::string>{"ShowOnBoardingProcess"});
    EXPECT_TRUE(server.RequestLog().empty());
}

// ---------------------------------------------------------------- 401 repair

TEST_F(AccountState, ExpiredTokenIsRefreshedOnceAndTheStepRetried) {
    UseSharedFile();
    Register("ann@example.org");
    AddPlayer("Kid", "math");
    // Comes after AddPlayer, which still needs a valid token.
    server.ExpireAccessTokens();
    const std::string oldToken = PlayerPrefs::GetString(Constants::Auth_token);
    Restart();
    manager->GetUserProfile();
    RunUntil([&] { return controller->Called("LoadQuestionsPanel math"); });
    Remember();
    EXPECT_EQ(Count("GET", kRefresh), 1);
    // The first request is answered with 401 and the second is the retry with the new token. A
    // third would mean that the step was repeated more than once.
    EXPECT_EQ(Count("GET", kUser), 2);
    EXPECT_NE(PlayerPrefs::GetString(Constants::Auth_token), oldToken);
    EXPECT_TRUE(popUp->shown.empty());
    // The shared file holds the new tokens.
    const std::string record = SharedRecord();
    EXPECT_NE(record.find(PlayerPrefs::GetString(Constants::Auth_token)), std::string::npos);
    EXPECT_NE(record.find(R"("email":"ann@example.org")"), std::string::npos);
    // The refresh request: query without the device id, the refresh token alone.
    for (const auto& req : server.RequestLog()) {
        if (req.path != kRefresh) continue;
        EXPECT_EQ(req.query, "language=en_us&gameid=Hospital&version=6.0&platform=Android&sessionID=sess-1&appsgroup=False");
        // The expired access token is not sent along; the refresh token travels in a header of its
        // own.
        EXPECT_FALSE(req.HasHeader("Authorization"));
        EXPECT_FALSE(req.Header("refresh_token").empty());
    }
}

// Authenticated calls that hand their 401 to the repair, as the screens do.
struct Caller {
    int retries = 0, successes = 0;
    std::vector<std::string> failures;
};

TEST_F(AccountState, ConcurrentUnauthorisedRequestsShareOneRefresh) {
    Register("bo@example.org");
    server.ExpireAccessTokens();
    // Keeps the refresh unanswered long enough for the other 401 answers to arrive while it is
    // still under way.
    server.DelayAnswers(kRefresh, std::chrono::milliseconds(150));
    Caller callers[3];
    // A std::function, so that the lambda can call itself for the retry. `cp` holds the caller's
    // address for callbacks that run after this call has returned; the callers and `send` stay on
    // the stack until RunUntil is through.
    std::function<void(Caller&)> send = [&](Caller& c) {
        facade->GetUserProfile(facade->GetAuthToken(), [&c](const std::string&) { ++c.successes; },
                               [&, cp = &c](const std::string&, int status) {
                                   if (status != 401) return;
                                   manager->RefreshTokenExtenstion(
                                       [&, cp](const std::string&) {
                                           ++cp->retries;
                                           send(*cp);
                                       },
                                       [cp](const std::string& t) { cp->failures.push_back(t); });
                               });
    };
    for (Caller& c : callers) send(c);
    RunUntil([&] { return callers[0].successes + callers[1].successes + callers[2].successes == 3; });
    Remember();
    // Three requests were refused but one refresh was sent, and each request was then repeated
    // once and succeeded once.
    EXPECT_EQ(Count("GET", kRefresh), 1);
    for (const Caller& c : callers) {
        EXPECT_EQ(c.retries, 1);
        EXPECT_EQ(c.successes, 1);
        EXPECT_TRUE(c.failures.empty());
    }
    EXPECT_FALSE(manager->IsRepairing());
}

TEST_F(AccountState, RefusedRefreshAsksForALoginAndTheTapServesEveryWaitingRequest) {
    UseSharedFile();
    Register("cy@example.org");
    AddPlayer("Kid", "math");
    manager->SaveDataOnAndroidAppsGroupFolder();  // the file holds e-mail and pass key to log in again with
    // The write may not be there at once, so the test waits until the file can be read before it
    // makes the tokens useless.
    RunUntil([&] { return !SharedRecord().empty(); });
    server.ExpireAccessTokens();
    server.RefuseRefreshTokens(true);
    Restart();
    manager->GetUserProfile();
    Caller parental;
    // A second request beside the manager's own chain. Both are refused with 401, and the rest of
    // the test follows how one repair serves the two.
    facade->GetAllPlayersList(facade->GetAuthToken(), [&](const std::string&) { ++parental.successes; },
                              [&](const std::string&, int status) {
                                  if (status == 401)
                                      manager->RefreshTokenExtenstion([&](const std::string&) { ++parental.retries; },
                                                                      [&](const std::string& t) { parental.failures.push_back(t); });
                              });
    RunUntil([&] { return popUp->open; });
    ASSERT_EQ(popUp->shown.size(), 1u);
    EXPECT_EQ(popUp->shown[0].header, "ERROR");
    EXPECT_EQ(popUp->shown[0].content, "YOU NEED TO LOGIN, REFRESH TOKEN EXPIRE TOO");
    EXPECT_EQ(popUp->shown[0].button, "LOGIN");
    // The localised form was used, the one that also releases a frozen overlay.
    EXPECT_FALSE(popUp->shown[0].raw);
    Settle();  // nothing more happens before the tap
    // Neither retried nor failed: the request is still held while the pop-up waits for an answer.
    EXPECT_EQ(parental.retries + static_cast<int>(parental.failures.size()), 0);
    EXPECT_EQ(Count("GET", kRefresh), 1) << "the second 401 joined the first repair";
    EXPECT_TRUE(controller->calls.empty());

    // Taken just before the tap, so that a later difference can come only from the login or what
    // follows it.
    const std::string fileBefore = SharedRecord();
    popUp->Tap();
    // Checked without running a frame in between: the tap itself puts up and freezes the overlay.
    EXPECT_TRUE(overlay->shown);
    EXPECT_TRUE(overlay->freeze);
    RunUntil([&] { return controller->Called("LoadQuestionsPanel math") && parental.retries == 1; });
    Remember();
    EXPECT_TRUE(controller->Called("LoadQuestionsPanel math")) << rt.LogText();
    EXPECT_EQ(Count("POST", kLogin), 1);
    EXPECT_EQ(parental.retries, 1);
    EXPECT_EQ(popUp->shown.size(), 1u) << "one pop-up for both requests";
    EXPECT_FALSE(overlay->freeze) << "the hold of the re-login is released once the retries are sent";
    EXPECT_NE(SharedRecord(), fileBefore) << "rewritten with the login's tokens";
    for (const auto& req : server.RequestLog())
        if (req.path == kLogin) {
            // Compares the beginning of the body, which fixes the order of the fields and the
            // e-mail without spelling out the pass key.
            EXPECT_EQ(req.body.rfind(R"({"email":"cy@example.org","password":")", 0), 0u) << req.body;
        }
}

// Two requests wait on the same repair, the refresh is refused, and then the login is refused too.
// Both must receive one "Failure" and no retry, and the sign-out must leave no tokens, no cached
// user and no overlay.
TEST_F(AccountState, FailedOrImpossibleReLoginSignsOutCleanly) {
    struct Row { const char* name; bool keepEmail; int loginsSent; };
    // Without a stored e-mail the login is still sent: the backend refuses it and the sign-out follows.
    for (const Row& r : {Row{"WrongPassKey", true, 1}, Row{"NoStoredEmail", false, 1}}) {
        SCOPED_TRACE(r.name);
        PlayerPrefs::DeleteAll();
        Register(std::string(r.name) + "@example.org");
        // The stored pass key is replaced after the registration, so the login that follows the
        // tap is refused by the backend.
        PlayerPrefs::SetString(Constants::Passkey, "not-the-pass-key");
        if (!r.keepEmail) PlayerPrefs::DeleteKey(Constants::EmailID);
        server.ExpireAccessTokens();
        server.RefuseRefreshTokens(true);
        Restart();
        facade->user.reset();
        popUp->shown.clear();
        Caller a, b;
        for (Caller* c : {&a, &b})
            facade->GetUserProfile(facade->GetAuthToken(), [c](const std::string&) { ++c->successes; },
                                   [&, c](const std::string&, int status) {
                                       if (status == 401)
                                           manager->RefreshTokenExtenstion([c](const std::string&) { ++c->retries; },
                                                                           [c](const std::string& t) { c->failures.push_back(t); });
                                   });
        RunUntil([&] { return popUp->open; });
        popUp->Tap();
        RunUntil([&] { return controller->Called("ResetScenes"); });
        // Lifted once the scenes are reset, so the forced refusals do not carry over into the next
        // row.
        server.ClearKnobs();
        EXPECT_EQ(Count("POST", kLogin), r.loginsSent);
        // Waited for on its own, because the logout request may be logged later than the reset of
        // the scenes.
        RunUntil([&] { return Count("POST", "/apis/userservice/v1/logout") == 1; });
        EXPECT_EQ(Count("POST", "/apis/userservice/v1/logout"), 1) << "the backend hears of the sign-out";
        EXPECT_EQ(a.failures, std::vector<std::string>{"Failure"});
        EXPECT_EQ(b.failures, std::vector<std::string>{"Failure"});
        EXPECT_EQ(a.retries + b.retries, 0);
        EXPECT_FALSE(facade->user.has_value());
        EXPECT_FALSE(facade->headerResponse.has_value());
        EXPECT_FALSE(PlayerPrefs::HasKey(Constants::Auth_token));
        EXPECT_FALSE(PlayerPrefs::HasKey(Constants::Refresh_token));
        EXPECT_FALSE(overlay->shown);
        EXPECT_FALSE(overlay->freeze);
        EXPECT_FALSE(manager->IsRepairing());
    }
}

// The refresh itself works here, yet the profile goes on answering 401 with the new token. The
// repair must not start again: two profile requests and one refresh, then the reset. No pop-up
// appears, since that belongs to a refresh that failed.
TEST_F(AccountState, RequestThatKeepsAnswering401FailsAfterOneRepair) {
    Register("dee@example.org");
    server.ForceStatus(kUser, 401, R"({"Message":"no"})");
    Restart();
    manager->GetUserProfile();
    RunUntil([&] { return controller->Called("ResetScenes"); });
    server.ClearKnobs();
    EXPECT_EQ(Count("GET", kRefresh), 1);
    EXPECT_EQ(Count("GET", kUser), 2);
    EXPECT_TRUE(rt.HasLog("Restart the game "));
    EXPECT_TRUE(popUp->shown.empty());
}

TEST_F(AccountState, BrokenRefreshAnswerShowsThePopUpWithoutHanging) {
    // `status` is used when neither `cut` nor `late` is set; those two rows leave it at 0.
    struct Row { const char* name; int status; bool cut; bool late; };
    for (const Row& r : {Row{"Status500", 500, false, false}, Row{"CutOff", 0, true, false},
                         Row{"PastTheDeadline", 0, false, true}}) {
        SCOPED_TRACE(r.name);
        PlayerPrefs::DeleteAll();
        Register(std::string(r.name) + "@example.org");
        server.ExpireAccessTokens();
        // For the late row the client gives up after 1 s while the answer is held back for 2.5 s,
        // so the deadline is sure to pass first.
        TovanaBackend::RequestTimeoutSeconds = r.late ? 1 : TovanaBackend::kDefaultRequestTimeoutSeconds;
        if (r.cut) server.CloseConnection(kRefresh);
        else if (r.late) server.DelayAnswers(kRefresh, std::chrono::milliseconds(2500));
        else server.ForceStatus(kRefresh, r.status, R"({"Message":"down"})");
        // An answer past its deadline is a matter of wall time: frames do not wait for it.
        if (r.late) engine::TimeLockstep::Stop();
        Restart();
        popUp->shown.clear();
        popUp->open = false;
        manager->GetUserProfile();
        // Runs for the late row alone. Each round advances a frame and then waits on the HTTP
        // client, so that real time passes; the round limit ends the loop if no pop-up comes.
        for (int i = 0; r.late && i < 1000 && !popUp->open; ++i) {  // the deadline passes in wall time
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(10);
        }
        RunUntil([&] { return popUp->open; });
        server.ClearKnobs();
        // Lockstep and the static timeout are restored before the ASSERT below, which would leave
        // the test at once and carry the changed timeout into later ones.
        if (r.late) rt.Lockstep({server.Origin()});
        TovanaBackend::RequestTimeoutSeconds = TovanaBackend::kDefaultRequestTimeoutSeconds;
        ASSERT_EQ(popUp->shown.size(), 1u);
        EXPECT_EQ(popUp->shown[0].header, "ERROR");
        // The repair stays open as long as the pop-up is unanswered, so further 401s can still
        // join it.
        EXPECT_TRUE(manager->IsRepairing());
        popUp->Tap();  // the stored pass key still logs in
        RunUntil([&] { return !manager->IsRepairing() && controller->Called("LoadQuestionsPanel math"); });
        Remember();
        EXPECT_FALSE(manager->IsRepairing());
    }
}

TEST_F(AccountState, ProfileTellsTheMarketingSdkWhoLoggedInAndSurvivesItsFailure) {
    Register("gil@example.org");
    AddPlayer("Kid", "math");
    controller->settings->EnabledWebEngage = true;
    // The round without a failure has to come first: nothing here clears the log between rounds,
    // so the warning of the failing round could otherwise be found in the other one.
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        Restart();
        engine::device::SdkRecorder::Clear();
        // The failing call is still recorded, which is why the checks on calls[1] below hold in
        // both rounds.
        if (fail) engine::device::SdkRecorder::FailNext("marketing", "setEmail", "dashboard down");
        manager->GetUserProfile();
        RunUntil([&] { return controller->Called("LoadQuestionsPanel math"); });
        EXPECT_TRUE(controller->Called("LoadQuestionsPanel math")) << "the chain goes on";
        auto calls = engine::device::SdkRecorder::CallsOf("marketing");
        // Stops the test before the two indexed reads below if fewer calls were recorded.
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0].method, "login");
        EXPECT_EQ(calls[0].args[0], std::to_string(facade->GetUserID()));
        EXPECT_EQ(calls[1].method, "setEmail");
        EXPECT_EQ(calls[1].args[0], "gil@example.org");
        EXPECT_EQ(rt.HasLog("Failed to set email to Webengage DashBoard"), fail);
    }
    EXPECT_NE(std::find(monitoring.calls.begin(), monitoring.calls.end(), "email gil@example.org"), monitoring.calls.end());
}

// ---------------------------------------------------------------- other steps of the chain

TEST_F(AccountState, BrokenChainAnswersReleaseTheOverlayAndOfferARetry) {
    // Each row breaks one answer of the chain: a body that is not JSON, JSON with the wrong types,
    // or an error status. All of them must end in the same pop-up.
    struct Row { const char* name; std::string path; int status; std::string body; };
    for (const Row& r : {Row{"ProfileMalformed", kUser, 200, "this is no profile"},
                         Row{"ProfileMistyped", kUser, 200, R"({"Id":"seven","Email":12})"},
                         Row{"Profile500", kUser, 500, R"({"Message":"down"})"},
                         Row{"Configuration500", kConfig, 500, R"({"Message":"down"})"},
                         Row{"Configuration400", kConfig, 400, R"({"Message":"bad"})"}}) {
        SCOPED_TRACE(r.name);
        PlayerPrefs::DeleteAll();
        Register(std::string(r.name) + "@example.org");
        AddPlayer("Kid", "math");
        // A copy, because Restart drops the cached user. It is put back afterwards, so the test
        // can tell whether a broken profile answer overwrites it.
        const User40 cached = *facade->user;
        server.ForceStatus(r.path, r.status, r.body);
        Restart();
        facade->user = cached;
        popUp->shown.clear();
        // Set by hand, so that the overlay being hidden and unfrozen later shows a release on the
        // failure path.
        overlay->shown = overlay->freeze = true;
        manager->GetUserProfile();
        RunUntil([&] { return popUp->open; });
        server.ClearKnobs();
        EXPECT_FALSE(overlay->shown);
        EXPECT_FALSE(overlay->freeze);
        ASSERT_EQ(popUp->shown.size(), 1u);
        EXPECT_EQ(popUp->shown[0].content, SdkGameManager::AutoLoginFailedKey);
        if (r.path == kUser) {
            EXPECT_EQ(facade->user->Email, cached.Email) << "the cache keeps what it had";
        }
        // The knobs are cleared by now, so the retry meets a working backend and can run to its
        // last step.
        popUp->Tap();
        EXPECT_TRUE(overlay->shown);
        RunUntil([&] { return controller->Called("LoadQuestionsPanel math"); });
        EXPECT_TRUE(controller->Called("LoadQuestionsPanel math")) << "the retry restarts the auto-login";
    }
}

TEST_F(AccountState, LanguageChecksSendOnlyWhenTheLanguagesDiffer) {
    Register("eve@example.org");
    AddPlayer("Kid", "math");
    const std::string languagePath = "/apis/userservice/v1/user/language";
    const std::string playerLanguagePath = "/apis/userservice/v1/player/language";
    // Different spellings of "en_us". The comparison ignores case, so neither of them counts as
    // another language.
    facade->user->Language = "EN_US";
    facade->currentPlayer->Language = "en_US";
    manager->CheckUserLanguage();
    manager->CheckCurrentPlayerLang();
    // There is no event to wait for when nothing should be sent, so a fixed span of frames has to
    // pass before counting.
    Settle();
    EXPECT_EQ(Count("PUT", languagePath) + Count("PUT", playerLanguagePath), 0);

    // Differs from the language of both the user and the player, so one PUT for each is expected.
    facade->currLang = CurrentLanguage{"da"};
    manager->CheckUserLanguage();
    manager->CheckCurrentPlayerLang();
    RunUntil([&] { return Count("PUT", languagePath) == 1 && Count("PUT", playerLanguagePath) == 1; });
    for (const auto& req : server.RequestLog()) {
        if (req.path == languagePath) {
            EXPECT_EQ(req.body, R"({"language":"da"})");
            EXPECT_EQ(req.Header("Authorization"), facade->GetAuthToken());
        }
        if (req.path == playerLanguagePath) {
            // The player's body names the id as well, since an account can have several players;
            // the user's body needs the language alone.
            EXPECT_EQ(req.body, R"({"id":)" + std::to_string(facade->GetCurrentPlayerID()) + R"(,"language":"da"})");
        }
    }
    Remember();
    // Both fall back to the empty text without a user or player: nothing is sent.
    facade->SetUserServiceToNull();
    facade->currLang.reset();
    // Drops the two PUT requests from above, so an empty log means that the checks without a user
    // sent nothing.
    server.ClearRequestLog();
    manager->CheckUserLanguage();
    manager->CheckCurrentPlayerLang();
    Settle();
    EXPECT_TRUE(server.RequestLog().empty());
}

// ---------------------------------------------------------------- the shared file through the account state

TEST_F(AccountState, SharedFileWritersAndTheirRecords) {
    UseSharedFile();
    Register("fay@example.org");
    manager->SaveDataOnAndroidAppsGroupFolder();
    // OrderedJson keeps the keys in the order of the text, so the comparison below covers the
    // order of the record's fields as well as their names.
    OrderedJson record = OrderedJson::parse(SharedRecord());
    std::vector<std::string> keys;
    for (auto it = record.begin(); it != record.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"email", "password", "refreshToken", "authToken", "gameName",
                                              "lastTimeUpdated", "signout"}));
    EXPECT_EQ(record["email"], "fay@example.org");
    EXPECT_EQ(record["password"], facade->GetPassKey());
    EXPECT_EQ(record["gameName"], "Hospital");
    EXPECT_EQ(record["signout"], false);
    rt.Step(1.0f);  // the read-back log 0.8 s later
    EXPECT_TRUE(rt.HasLog("TestThisMethod::  emailID  fay@example.org"));
    EXPECT_FALSE(manager->AndroidUserSignedOut());

    manager->SaveAndroidAppsGroupData("otp@example.org");  // a one-time-code login
    // Saved without a password argument, so the record carries an empty one instead of the stored
    // pass key.
    EXPECT_EQ(OrderedJson::parse(SharedRecord())["password"], "");
    manager->RemoveDataFromAppsGroupFolder();
    // The sign-out leaves the file in place and marks it, and AndroidUserSignedOut then answers
    // true.
    EXPECT_EQ(OrderedJson::parse(SharedRecord())["signout"], true);
    EXPECT_TRUE(manager->AndroidUserSignedOut());

    // Without the permission nothing is written, and the sign-out empties the preference store instead.
    engine::device::Permissions::SetGranted(TovanaAndroidAppsGroup::StoragePermission, false);
    const std::string before = SharedRecord();
    manager->SaveAndroidAppsGroupData("x@example.org", "typed password");
    EXPECT_EQ(SharedRecord(), before);
    manager->RemoveDataFromAppsGroupFolder();
    EXPECT_FALSE(PlayerPrefs::HasKey(Constants::EmailID));
    // Added so that TearDown also searches for the password that was passed in but had to be left
    // unwritten.
    secrets.insert("typed password");
}

// ---------------------------------------------------------------- defaults and analytics

TEST_F(AccountState, GettersAnswerDefaultsWithoutASession) {
    // From here on the manager finds no instance and has to answer from its own defaults. The
    // fixture's `facade` pointer must not be used after this line, and TearDown does not touch it.
    TovanaDLLManager::ResetStatics();  // no facade at all
    EXPECT_EQ(manager->UserID(), 0);
    EXPECT_EQ(manager->UserEmailID(), "");
    EXPECT_EQ(manager->CurrentPlayerID(), 0);
    EXPECT_EQ(manager->GetGrade("5"), 4);
    EXPECT_EQ(manager->PreSchoolType(), (std::vector<std::string>{"ABC", "123"}));
    EXPECT_EQ(manager->UserCreatedDateTime(), (DateTime{1972, 5, 30, 0, 0, 0}));
    EXPECT_EQ(manager->GetCurrentPlayerCreatedDate(), (DateTime{1972, 5, 30, 0, 0, 0}));
    EXPECT_EQ(manager->SubjectType(), Subject::SubjectType::Math);
    EXPECT_FALSE(manager->IsProgrammingSelected());
    EXPECT_EQ(manager->FirstTreeLength(), manager->firstTreeFallback);
    EXPECT_EQ(manager->GameQuestionFrequency(), 0);
    EXPECT_TRUE(manager->AndroidUserSignedOut());
    EXPECT_THROW(manager->PlayerCount(), std::exception) << "the one getter left unguarded";
    // Asked again under the other platform name, as the earlier answer was given for Android,
    // where no storage permission was granted in this test.
    rt.GetRuntime().Settings().platformName = "iOS";
    EXPECT_TRUE(manager->AndroidUserSignedOut());
}

TEST_F(AccountState, EventIdentitiesAndTheLoginMap) {
    User40 user;
    user.Id = 12;
    user.Email = "mum@example.org";
    facade->user = user;
    AllPlayers players;
    players.players.push_back(Player40{});
    players.players[0].Id = 7;
    facade->allPlayers = players;
    facade->currentPlayer = players.players[0];
    EXPECT_EQ(manager->GetUserIdForEvent(true), "12_7");
    EXPECT_EQ(manager->GetEmailIdForEvent(true), "mum+7@example.org");
    facade->user->Email = "no-at-sign";
    // Without an at sign there is no place for the player id, so the text comes back unchanged.
    EXPECT_EQ(manager->GetEmailIdForEvent(true), "no-at-sign");
    facade->user->Email = "a@b@c";
    // The text is split at the at signs and the first two parts are used: "a" and "b" give
    // "a+7@b", and "c" is dropped.
    EXPECT_EQ(manager->GetEmailIdForEvent(true), "a+7@b");

    facade->user->Email = "mum@example.org";
    manager->UserLogInEvent(false);
    // Guards the reads of logins[0] that follow.
    ASSERT_EQ(hub->logins.size(), 1u);
    std::vector<std::string> keys;
    for (auto& [k, v] : hub->logins[0]) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"registration_language", "registration_locale", "registration_game",
                                              "registration_platform", "registration_date", "os_version",
                                              "registered_sdk_version", "email_verified", "Identity",
                                              "current_player_id", "is_player", "is_user", "player_count", "Email"}));
    // Index 8 is "Identity" in the key list above. It holds the user id alone, not the joined
    // "12_7".
    EXPECT_EQ(hub->logins[0][8].second, "12");
    // The same call also reaches the overload that takes a bool, with the value given to
    // UserLogInEvent.
    EXPECT_EQ(hub->attributeForms, std::vector<bool>{false});
}

}  // namespace
