// The shipped start scene over the local backend: the start-up's requests in order up to the home screen,
// and every failing step of the chain released and retried.
#include "tests/app/LoadedObjects.h"
#include "accounts/parental/TovanaParentalLock.h"
#include "hospital/GameComponents.h"
#include "app/home/HomeGameScreen.h"
#include "app/home/TovanaHomeGameScreen.h"
#include "hospital/LocalAccount.h"
#include "app/startup/TovanaSetupController.h"

#include "backend/Server.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "questions/driver/MathsTemplateMasterClass.h"
#include "platform_client/requests/SetupManager.h"
#include "services/attribution/TovanaAppleInAppEvents.h"
#include "services/downloads/TovanaDownloadHandler.h"
#include "services/localisation/LocaliseText.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/Device.h"
#include "engine/device/OutsideSdks.h"
#include "engine/device/SdkRecorder.h"
#include "engine/device/Later.h"
#include "engine/net/NetService.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

void ResetStatics() {
    ResetPlatformClientStatics();
    ResetServicesStatics();
    ResetAppStatics();
}

const std::string kResources = std::string(HOSPITAL_SOURCE_DIR) + "/assets/resources";
const std::string kFirstPage = "Platform/OnboardingPanels(Clone)/GetStarted/Screen";
const std::string kSignIn = "Platform/RegistrationPanels(Clone)/SignInScreen";
const std::string kPicker = "Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Picker/PickPlayerPanel";

backend::ServerOptions Options(const std::string& dataDir) {
    backend::ServerOptions o;
    o.testKnobs = true;
    o.dataDir = dataDir;
    o.passwordIterations = 1000;
    auto account = LocalAccount::LoadFrom(kResources);
    if (account) o.localAccountEmail = account->email, o.localAccountPassword = account->password;
    return o;
}

class StartChain : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        server.emplace(Options(rt.DataPath() + "/local-backend"));
        server->Start(0);
        SetupManager::Roots.localRoot = SetupManager::Roots.testRoot = server->Origin();
        RegisterGameComponents(rt.GetRuntime().Types());
        engine::net::NetService::InstallReachabilityProvider();
        ASSERT_TRUE(engine::SceneManager::LoadBuildList(rt.AssetRoot() + "/scenes/build.json"));
    }
    void Load() {
        engine::SceneManager::LoadScene(0);
        rt.Frame();
    }
    void TearDown() override {
        server->Stop();
        ResetStatics();
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(2);
        }
        return done();
    }
    static engine::GameObject* Obj(const std::string& path) { return loaded::Obj(path); }
    static bool Active(const std::string& path) { return loaded::Active(path); }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* go = Obj(path);
        LocaliseText* t = go ? go->GetComponent<LocaliseText>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    static std::string PlainText(const std::string& path) { return loaded::PlainText(path); }
    // A click runs inside a frame, as the event system delivers it: one made between frames would have its
    // end-of-frame work (the question panel's rebuild) wait a whole frame, behind a fast loopback answer.
    void Press(const std::string& path) {
        engine::device::Later::Post([path] { Obj(path)->GetComponent<engine::Button>()->GetOnClick().Invoke(); });
        rt.Frames(1);
    }
    // The sign-in on offer: the onboarding's first page (whose login link opens the sign-in screen), or the
    // sign-in screen itself, with no busy overlay over them.
    static bool SignInOffered() {
        return (Active(kFirstPage) || Active(kSignIn)) && !Active("Platform/Overlay/WorkingScreen");
    }
    // The family account signed in through the sign-in screen; its picker plays the first child.
    void SignIn() {
        ASSERT_TRUE(RunUntil(SignInOffered)) << rt.LogText();
        if (!Active(kSignIn)) Press(kFirstPage + "/Login");
        ASSERT_TRUE(RunUntil([] { return Active(kSignIn); })) << rt.LogText();
        auto account = LocalAccount::LoadFrom(kResources);
        ASSERT_TRUE(account.has_value());
        Obj(kSignIn + "/EmailField")->GetComponent<engine::InputField>()->SetText(account->email);
        Obj(kSignIn + "/PasswordField")->GetComponent<engine::InputField>()->SetText(account->password);
        Press(kSignIn + "/SignIn");
        ASSERT_TRUE(RunUntil([] { return Active(kPicker) && !Active("Platform/Overlay/WorkingScreen"); })) << rt.LogText();
        Press(kPicker + "/Continue");
        ASSERT_TRUE(RunUntil([] { return HomeShown() && !Active("Platform/Overlay/WorkingScreen"); })) << rt.LogText();
        // The chosen child's requests and downloads end before the test goes on.
        size_t seen = server->RequestLog().size();
        for (int quiet = 0, i = 0; quiet < 30 && i < 3000; ++i) {
            RunUntil([] { return false; }, 1);
            const size_t now = server->RequestLog().size();
            const bool running = TovanaDLLManager::Http().GetRunningCount() > 0 ||
                                 engine::net::NetService::CurrentClient().GetRunningCount() > 0;
            quiet = now == seen && !running ? quiet + 1 : 0;
            seen = now;
        }
    }
    static bool HomeShown() {
        TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get();
        engine::GameObject* screen = home ? home->homeGameScreen.Get() : nullptr;
        return screen && screen->IsActiveInHierarchy();
    }
    // The grown-ups button through the parental gate, solved as a grown-up does (slider 1 to the second target,
    // slider 2 to the first), to the parent area and on to its profiles panel.
    void ToProfiles(const std::string& menu) {
        Press(menu + "/Home/TopPanel/GrownUps");
        ASSERT_TRUE(RunUntil([] { return Active("ParentalLock(Clone)/Panel"); })) << rt.LogText();
        RunUntil([] { return false; }, 40);  // the panel grows in
        TovanaParentalLock* lock = Obj("ParentalLock(Clone)")->GetComponentInChildren<TovanaParentalLock>(true);
        ASSERT_NE(lock, nullptr);
        lock->_slider1->SetValue(lock->tree2_SlideVal);
        lock->_slider2->SetValue(lock->tree1_SlideVal);
        ASSERT_TRUE(RunUntil([] { return !Obj("ParentalLock(Clone)"); })) << rt.LogText();
        ASSERT_TRUE(RunUntil([&] { return Active(menu + "/ParentScreen") && !Active("Platform/Overlay/WorkingScreen"); }))
            << rt.LogText();
        Press(menu + "/ParentScreen/Settings");
        ASSERT_TRUE(RunUntil([&] { return Active(menu + "/Dashboard"); })) << rt.LogText();
    }
    // The compulsory balloon set's question answered right (the local bank's first option), once it has grown
    // in and the options' pause is over.
    // (Another template's right option by name, for the sets after the first.)
    void AnswerRight(const std::string& right_option = "ButtonTap(Clone)/LowerPanel/BottomPanel/Option0") {
        const std::string option = "QuestionPanelMath(Clone)/QuestionPanel/TemplateHolder/" + right_option;
        ASSERT_TRUE(RunUntil([&] { return Active(option); })) << rt.LogText();
        RunUntil([] { return false; }, 200);
        auto* driver = dynamic_cast<MathsTemplateMasterClass*>(IQuestionDriver::Current());
        ASSERT_NE(driver, nullptr);
        const int right = driver->correctAnswerGiven;
        Press(option);
        EXPECT_TRUE(RunUntil([&] { return driver->correctAnswerGiven > right; }, 10)) << "taken as the right answer";
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& r : server->RequestLog()) paths.push_back(r.path);
        return paths;
    }

    engine::testing::TestRuntime rt;
    std::optional<backend::Server> server;
};

// Positions of the first request to each path; -1 when it never came.
int FirstAt(const std::vector<std::string>& paths, const std::string& path) {
    for (size_t i = 0; i < paths.size(); ++i)
        if (paths[i] == path) return int(i);
    return -1;
}

const std::string kStatus = "/apis/v1/server/status";
const std::string kLocale = "/apis/productservice/v1/locale/converter";
const std::string kConfig = "/apis/productservice/v1/config";
const std::string kSplash = "/apis/productservice/v1/splash";
const std::string kGameJson = "/apis/productservice/v1/game/json";
const std::string kVersion = "/apis/productservice/v1/game/version";
const std::string kInterest = "/apis/productservice/v1/interest";
const std::string kGrade = "/apis/productservice/v1/grade";
const std::string kSubject = "/apis/productservice/v1/subject";
const std::string kLogin = "/apis/userservice/v1/login";
const std::string kProfile = "/apis/userservice/v1/user";
const std::string kTracing = "/apis/productservice/v1/tracing/progression";
const std::string kSubtopics = "/apis/productservice/v1/question/progression";
const std::string kQuestions = "/apis/productservice/v2/question";
const std::string kSounds = "/apis/productservice/v1/asset/bundle";
const std::string kRecommendations = "/apis/productservice/v1/recommendation/game";
const std::string kVideoPage = "/apis/productservice/v1/videos";

TEST_F(StartChain, FreshStartAsksInOrderAndOpensHomeWithoutThePasswordInAnyLog) {
    auto account = LocalAccount::LoadFrom(kResources);
    ASSERT_TRUE(account.has_value());
    Load();
    ASSERT_TRUE(RunUntil(SignInOffered)) << rt.LogText();
    EXPECT_FALSE(Active("Platform/PopUp/Root"));
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(RunUntil(HomeShown)) << rt.LogText();
    ASSERT_TRUE(RunUntil([] { return !Active("Platform/Overlay/WorkingScreen"); }));

    // Each step waits for the one before; requests of one step may arrive in any order.
    const std::vector<std::vector<std::string>> steps = {
        {kStatus}, {kLocale}, {kConfig, kSplash, kGameJson}, {kVersion}, {kInterest}, {kGrade}, {kSubject}, {kLogin}};
    const std::vector<std::string> paths = Paths();
    int last = -1;
    for (const auto& step : steps) {
        int latest = -1;
        for (const auto& path : step) {
            const int at = FirstAt(paths, path);
            ASSERT_GE(at, 0) << path;
            EXPECT_GT(at, last) << path << " came before the step it waits for";
            latest = std::max(latest, at);
        }
        last = latest;
    }
    for (const auto& e : engine::Debug::Entries()) EXPECT_EQ(e.text.find(account->password), std::string::npos) << e.text;

    // The root controller made the client's file system: the splash video is stored for the next launch.
    const std::string stored = rt.DataPath() + "/Splash/en_us1.mp4";
    EXPECT_TRUE(RunUntil([&stored] { return std::filesystem::exists(stored); }, 20000)) << stored;
}

// A failed step shows the failure pop-up with its Retry, holds no overlay and goes no further; with the
// backend healthy again the Retry repeats the step and the start-up goes on to the login. The splash record
// and the version check do not stop the start: without them it goes on (built-in animation, no update).
// (The configuration and game records are asked for beside the splash record, whose branch goes on.)
struct FailedStep {
    std::string path;
    bool cut;    // the connection is cut after the headers, else the answer is a 500
    bool stops;  // the start waits for a Retry
};

class StartChainStep : public StartChain, public ::testing::WithParamInterface<FailedStep> {};

TEST_P(StartChainStep, IsReleasedAndRetried) {
    const FailedStep& c = GetParam();
    if (c.cut)
        server->CloseConnection(c.path);
    else
        server->ForceStatus(c.path, 500);
    Load();
    ASSERT_TRUE(RunUntil([] { return Active("Platform/PopUp/Root") || SignInOffered(); })) << rt.LogText();
    if (!c.stops) {
        EXPECT_TRUE(SignInOffered());
        EXPECT_FALSE(Active("Platform/PopUp/Root"));
        return;
    }
    EXPECT_FALSE(SignInOffered());
    // The Retry's own text once the remote texts are in, its built-in one before.
    const std::string retry = TextOf("Platform/PopUp/Root/Panel/Buttons/One/Label");
    EXPECT_TRUE(retry == "Try again" || retry == "Retry") << retry;
    RunUntil([] { return false; }, 30);
    EXPECT_TRUE(Active("Platform/PopUp/Root"));
    EXPECT_FALSE(Active("Platform/Overlay/WorkingScreen"));
    EXPECT_EQ(FirstAt(Paths(), kLogin), -1);
    server->ClearKnobs();
    Press("Platform/PopUp/Root/Panel/Buttons/One");
    EXPECT_TRUE(RunUntil(SignInOffered))
        << rt.LogText();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StartChainStep,
    ::testing::Values(FailedStep{kStatus, false, true}, FailedStep{kStatus, true, true}, FailedStep{kLocale, false, true},
                      FailedStep{kInterest, false, true}, FailedStep{kGrade, false, true}, FailedStep{kSubject, true, true},
                      FailedStep{kSplash, false, false}, FailedStep{kVersion, false, false}),
    [](const ::testing::TestParamInfo<FailedStep>& info) {
        std::string name = info.param.path.substr(info.param.path.rfind('/') + 1) + (info.param.cut ? "Cut" : "500");
        return name;
    });

// Offline at launch: the start waits without a request; once the link is back it goes on by itself.
TEST_F(StartChain, OfflineAtLaunchGoesOnWhenTheLinkReturns) {
    engine::net::NetService::CurrentClient().SetReachabilitySetting(engine::NetworkReachability::NotReachable);
    Load();
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(FirstAt(Paths(), kStatus), -1);
    EXPECT_FALSE(Active("Platform/Overlay/WorkingScreen"));
    engine::net::NetService::CurrentClient().SetReachabilitySetting(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(RunUntil(SignInOffered))
        << rt.LogText();
    const std::vector<std::string> paths = Paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), kStatus), 1);
}

// The version answer decides once, after the splash: a forced update holds the start at its pop-up; an
// offered one waits for Cancel, then the start goes on to the login.
struct VersionAnswer {
    const char* name;
    const char* body;
    const char* header;
    bool cancelGoesOn;
};

class StartChainVersion : public StartChain, public ::testing::WithParamInterface<VersionAnswer> {};

TEST_P(StartChainVersion, DecidesOnce) {
    const VersionAnswer& c = GetParam();
    server->ForceStatus(kVersion, 200, c.body);
    Load();
    ASSERT_TRUE(RunUntil([] { return Active("Platform/PopUp/Root"); })) << rt.LogText();
    EXPECT_EQ(TextOf("Platform/PopUp/Root/Panel/Header"), c.header);
    RunUntil([] { return false; }, 60);
    EXPECT_TRUE(Active("Platform/PopUp/Root"));
    EXPECT_EQ(FirstAt(Paths(), kInterest), -1);  // the settings step has not run
    if (!c.cancelGoesOn) return;
    Press("Platform/PopUp/Root/Panel/Buttons/Two");
    EXPECT_TRUE(RunUntil(SignInOffered))
        << rt.LogText();
    const std::vector<std::string> paths = Paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), kVersion), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), kInterest), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, StartChainVersion,
                         ::testing::Values(VersionAnswer{"Forced", R"({"forceUpdate":true,"showWarning":true})", "Update needed", false},
                                           VersionAnswer{"Offered", R"({"forceUpdate":false,"showWarning":true})", "Please note", true}),
                         [](const ::testing::TestParamInfo<VersionAnswer>& info) { return std::string(info.param.name); });

// A reset (e.g. a refused token refresh) forgets the stored data, reloads scene 0 after 0.5 s and runs the
// settings step again with one onboarding copy, without a second start-up chain.
TEST_F(StartChain, ResetScenesReloadsOnceWithOneOnboarding) {
    Load();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(RunUntil(HomeShown)) << rt.LogText();
    const auto statusCount = [this] {
        const std::vector<std::string> paths = Paths();
        return std::count(paths.begin(), paths.end(), kStatus);
    };
    const auto onboardings = [] {
        std::function<int(engine::Transform*)> count = [&count](engine::Transform* t) {
            int n = t->GetGameObject()->GetName() == "OnboardingPanels(Clone)";
            for (int i = 0; i < t->GetChildCount(); ++i) n += count(t->GetChild(i));
            return n;
        };
        int n = 0;
        for (engine::Scene scene : engine::SceneManager::GetLoadedScenes())
            for (engine::GameObject* g : scene.GetRootGameObjects()) n += count(g->GetTransform());
        return n;
    };
    const auto before = statusCount();
    rt.ClearLogs();
    TovanaSetupController::Instance->ResetScenes();
    const std::string playing = engine::SceneManager::GetActiveScene().GetName();
    ASSERT_NE(playing, "Start");
    rt.Frames(20);  // 0.4 s: not yet
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), playing);
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().GetName() == "Start"; }, 10));
    // The stored login signs in again by itself and offers the picker; without it the sign-in is offered.
    ASSERT_TRUE(RunUntil([] { return SignInOffered() || Active(kPicker); })) << rt.LogText();
    EXPECT_EQ(onboardings(), 1);
    EXPECT_EQ(statusCount(), before);
}

// The status answer: "online" in any case goes on; any other word shows the server's message for the device's
// language (en_us for languages without their own), holds no overlay and sends no further request.
struct StatusAnswer {
    const char* name;
    const char* word;
    const char* language;  // the device's locale language and country
    const char* country;
    const char* shown;     // the pop-up's message, or nullptr when the start goes on
};

class StartChainStatus : public StartChain, public ::testing::WithParamInterface<StatusAnswer> {};

TEST_P(StartChainStatus, OnlineGoesOnAndAnyOtherWordShowsTheMessage) {
    const StatusAnswer& c = GetParam();
    engine::device::Device::Settings().localeLanguage = c.language;
    engine::device::Device::Settings().localeCountry = c.country;
    server->ForceStatus(kStatus, 200,
                        std::string(R"({"serverstatus":")") + c.word +
                            R"(","en_us":"Back soon","en_gb":"Back shortly","nl":"Zo terug","da":"Snart tilbage",)"
                            R"("nb":"Snart tilbake","sv":"Snart tillbaka","es":"Volvemos pronto"})");
    Load();
    ASSERT_TRUE(RunUntil([] { return Active("Platform/PopUp/Root") || SignInOffered(); })) << rt.LogText();
    if (!c.shown) {
        EXPECT_TRUE(SignInOffered());
        EXPECT_FALSE(Active("Platform/PopUp/Root"));
        return;
    }
    engine::GameObject* content = Obj("Platform/PopUp/Root/Panel/Content");
    ASSERT_NE(content, nullptr);
    engine::Text* message = content->GetComponent<engine::Text>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetText(), c.shown);
    RunUntil([] { return false; }, 30);
    EXPECT_FALSE(Active("Platform/Overlay/WorkingScreen"));
    EXPECT_EQ(FirstAt(Paths(), kLocale), -1);
}

INSTANTIATE_TEST_SUITE_P(Words, StartChainStatus,
                         ::testing::Values(StatusAnswer{"UpperCaseOnline", "ONLINE", "en", "US", nullptr},
                                           StatusAnswer{"MaintenanceGerman", "maintenance", "de", "DE", "Back soon"},
                                           StatusAnswer{"MaintenanceBritish", "maintenance", "en", "GB", "Back shortly"},
                                           StatusAnswer{"MaintenanceDanish", "offline", "da", "DK", "Snart tilbage"}),
                         [](const ::testing::TestParamInfo<StatusAnswer>& info) { return std::string(info.param.name); });

// The choice of the way in, from what is stored at launch: nothing stored reaches the onboarding and keeps the
// preferences; a completed onboarding without credentials forgets every preference first; stored tokens mark
// the onboarding done and go to the automatic login. During a sign-out no scene is loaded.
struct StoredAtLaunch {
    const char* name;
    bool completed;  // "ONBOARDINGCOMPLETED" = "true"
    bool tokens;     // an access and a refresh token
    bool signingOut; // isSignoutBtnClick
    const char* logged;
    bool prefsKept;
    bool autoLogin;
};

class StartChainWayIn : public StartChain, public ::testing::WithParamInterface<StoredAtLaunch> {};

TEST_P(StartChainWayIn, LoadSettingsChoosesOnce) {
    const StoredAtLaunch& c = GetParam();
    engine::PlayerPrefs::SetString("ChainTestMarker", "kept");
    if (c.completed) engine::PlayerPrefs::SetString("ONBOARDINGCOMPLETED", "true");
    if (c.tokens) {
        engine::PlayerPrefs::SetString("Auth_token", "stored-access");
        engine::PlayerPrefs::SetString("Refresh_token", "stored-refresh");
    }
    auto sceneLoads = std::make_shared<int>(0);
    const engine::EventToken counting =
        engine::SceneManager::SceneLoaded().Add([sceneLoads](engine::Scene) { ++*sceneLoads; });
    Load();
    if (c.signingOut) TovanaSetupController::Instance->isSignoutBtnClick = true;
    const int loadsBefore = *sceneLoads;
    ASSERT_TRUE(RunUntil([&] { return rt.HasLog(c.logged); })) << rt.LogText();
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(engine::PlayerPrefs::GetString("ChainTestMarker", ""), c.prefsKept ? "kept" : "");
    const std::vector<std::string> paths = Paths();
    if (c.autoLogin) {
        EXPECT_EQ(engine::PlayerPrefs::GetString("ONBOARDINGCOMPLETED", ""), "true");
        EXPECT_GE(FirstAt(paths, kProfile), 0);
        EXPECT_EQ(FirstAt(paths, kInterest), -1);
    } else {
        EXPECT_GE(FirstAt(paths, kInterest), 0);
        EXPECT_EQ(FirstAt(paths, kProfile), -1);
    }
    EXPECT_EQ(*sceneLoads - loadsBefore, c.signingOut ? 0 : 1);
    engine::SceneManager::SceneLoaded().Remove(counting);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, StartChainWayIn,
    ::testing::Values(StoredAtLaunch{"Nothing", false, false, false, "Need to show onboarding", true, false},
                      StoredAtLaunch{"CompletedWithoutCredentials", true, false, false,
                                     "savedEmail, pass, auth, refresth tokens all are  nill from appgroups ", false, false},
                      StoredAtLaunch{"Tokens", false, true, false, "savedEmail and password found", true, true},
                      StoredAtLaunch{"NothingDuringASignOut", false, false, true, "Need to show onboarding", true, false}),
    [](const ::testing::TestParamInfo<StoredAtLaunch>& info) { return std::string(info.param.name); });

// The balloon and the play button of each child of the family account: the requests each road sends, the
// question batch handed to the question panel, and the home screen's flags once the road has arrived.
struct HomeRoad {
    const char* name;
    bool preschool;  // the second profile (a preschool child), else the first (a Math child)
    bool balloon;    // the balloon, else the play button
    std::vector<std::string> requests;
    const char* arrived;  // the log line that ends a balloon's road; the play button's ends with the home hidden
};

class HomeRoads : public StartChain, public ::testing::WithParamInterface<HomeRoad> {};

TEST_P(HomeRoads, SendTheirRequestsAndHandOver) {
    const HomeRoad& c = GetParam();
    const std::string menu = "Platform/MenuPanels/MainMenuPanelsLandscape(Clone)";
    Load();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(RunUntil(HomeShown)) << rt.LogText();
    ASSERT_TRUE(RunUntil([] { return !Active("Platform/Overlay/WorkingScreen"); }));
    if (c.preschool) {
        ASSERT_NO_FATAL_FAILURE(ToProfiles(menu));
        // The panel's player switch opens the picker; its next arrow shows the preschool child.
        const std::string picker = menu + "/Picker/PickPlayerPanel";
        Press(menu + "/Dashboard/ChangePlayer");
        ASSERT_TRUE(RunUntil([&] { return Active(picker) && !Active("Platform/Overlay/WorkingScreen"); }))
            << rt.LogText();
        Press(picker + "/Next");
        ASSERT_EQ(PlainText(picker + "/Name"), "Pip");
        Press(picker + "/Continue");
        ASSERT_TRUE(RunUntil([&] {
            return !Active(picker) && !Active("Platform/Overlay/WorkingScreen") &&
                   PlainText(menu + "/ParentScreen/PlayerName") == "Pip";
        })) << rt.LogText();
        Press(menu + "/Dashboard/Back");
        ASSERT_TRUE(RunUntil(HomeShown));
        RunUntil([] { return false; }, 30);
    }
    const size_t mark = server->RequestLog().size();
    rt.ClearLogs();
    // The press rebuilds the question panel at the end of its frame; the batch comes after that.
    server->DelayAnswers(kQuestions, std::chrono::milliseconds(100));
    Press(menu + (c.balloon ? "/Home/Balloon" : "/Home/Play"));
    ASSERT_TRUE(RunUntil([&] {
        return c.arrived ? rt.HasLog(c.arrived) : !HomeShown() && !Active("Platform/Overlay/WorkingScreen");
    })) << rt.LogText();
    RunUntil([] { return false; }, 60);

    std::vector<std::string> sent;
    const auto& log = server->RequestLog();
    for (size_t i = mark; i < log.size(); ++i)
        if (log[i].path == kTracing || log[i].path == kSubtopics || log[i].path == kQuestions || log[i].path == kSounds)
            sent.push_back(log[i].path);
    EXPECT_EQ(sent, c.requests);
    TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->isLearningButtonCliked, c.balloon);
    // A Math road hands the batch to the question flow; a preschool one asks for none.
    // (The press builds a fresh question panel, so a batch on its driver came from this road.)
    auto* driver = dynamic_cast<MathsTemplateMasterClass*>(IQuestionDriver::Current());
    const bool handed = driver && driver->questionDataObject.has_value();
    ASSERT_EQ(handed, !c.preschool);
    if (handed) {
        EXPECT_FALSE(driver->questionDataObject->Question.empty());
    }
    EXPECT_EQ(rt.HasLog("GenerateQuestion"), c.balloon && !c.preschool) << "only the Math balloon starts its set";
    if (c.preschool) {
        EXPECT_FALSE(home->cachePreshoolJSON.empty());
    }
    if (!c.balloon) {
        EXPECT_FALSE(HomeShown()) << "the play button hands the screen to the world";
        EXPECT_FALSE(Active("Platform/Overlay/WorkingScreen"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, HomeRoads,
    ::testing::Values(HomeRoad{"MathBalloon", false, true, {kQuestions, kSounds}, "GenerateQuestion"},
                      HomeRoad{"MathPlay", false, false, {kQuestions, kSounds}, nullptr},
                      HomeRoad{"PreschoolBalloon", true, true, {kTracing}, "TracingMainScreen("},
                      HomeRoad{"PreschoolPlay", true, false, {kTracing, kSounds}, nullptr}),
    [](const ::testing::TestParamInfo<HomeRoad>& info) { return std::string(info.param.name); });

// A failed request of a home road, refused or broken: the overlay goes, the failure pop-up's Retry repeats the
// request and the road arrives: the balloon's question set starts and its answer pays the reward.
class StartChainHomeFailure : public StartChain, public ::testing::WithParamInterface<int> {};

TEST_P(StartChainHomeFailure, AFailedHomeRequestGivesTheScreenBackAndItsRetryArrives) {
    const std::string menu = "Platform/MenuPanels/MainMenuPanelsLandscape(Clone)";
    Load();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(RunUntil(HomeShown)) << rt.LogText();
    ASSERT_TRUE(RunUntil([] { return !Active("Platform/Overlay/WorkingScreen"); }));
    {
        const int status = GetParam();
        server->ForceStatus(kQuestions, status);
        rt.ClearLogs();
        Press(menu + "/Home/Balloon");
        ASSERT_TRUE(RunUntil([] { return Active("Platform/PopUp/Root"); })) << rt.LogText();
        RunUntil([] { return false; }, 30);
        EXPECT_FALSE(Active("Platform/Overlay/WorkingScreen"));
        EXPECT_FALSE(rt.HasLog("CollectRewardThroughBallonCLicked"));
        server->ClearKnobs();
        Press("Platform/PopUp/Root/Panel/Buttons/One");
        ASSERT_TRUE(RunUntil([&] { return rt.HasLog("GenerateQuestion"); })) << rt.LogText();
        EXPECT_FALSE(rt.HasLog("CollectRewardThroughBallonCLicked")) << "the reward waits for the answer";
        ASSERT_NO_FATAL_FAILURE(AnswerRight());
        EXPECT_TRUE(RunUntil([&] { return rt.HasLog("CollectRewardThroughBallonCLicked BallonClicked"); })) << rt.LogText();
        EXPECT_TRUE(RunUntil([] { return HomeShown() && !Active("Platform/Overlay/WorkingScreen"); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Statuses, StartChainHomeFailure, ::testing::Values(400, 500),
                         [](const ::testing::TestParamInfo<int>& info) { return "Status" + std::to_string(info.param); });

// One launch, the Math child's balloon twice: the first set answered and its reward paid, the second press
// starts a fresh set on a fresh driver, whose reward again waits for its answer.
TEST_F(StartChain, ASecondBalloonPressStartsASecondQuestionSet) {
    const std::string menu = "Platform/MenuPanels/MainMenuPanelsLandscape(Clone)";
    Load();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(RunUntil(HomeShown)) << rt.LogText();
    ASSERT_TRUE(RunUntil([] { return !Active("Platform/Overlay/WorkingScreen"); }));
    for (int set = 1; set <= 2; ++set) {
        SCOPED_TRACE("set " + std::to_string(set));
        rt.ClearLogs();
        Press(menu + "/Home/Balloon");
        ASSERT_TRUE(RunUntil([&] { return rt.HasLog("GenerateQuestion"); })) << rt.LogText();
        EXPECT_FALSE(rt.HasLog("MathsTemplateMasterClass already exists!")) << rt.LogText();
        EXPECT_FALSE(rt.HasLog("CollectRewardThroughBallonCLicked")) << "the reward waits for the answer";
        // The second set goes on in the bank: its first question is the four-button grid, its second option right.
        ASSERT_NO_FATAL_FAILURE(AnswerRight(set == 1 ? "ButtonTap(Clone)/LowerPanel/BottomPanel/Option0"
                                                     : "4_Button_Grid(Clone)/LowerPanel/BottomPanel/Option1"));
        EXPECT_TRUE(RunUntil([&] { return rt.HasLog("CollectRewardThroughBallonCLicked BallonClicked"); })) << rt.LogText();
        ASSERT_TRUE(RunUntil([] { return HomeShown() && !Active("Platform/Overlay/WorkingScreen"); })) << rt.LogText();
        RunUntil([] { return false; }, 30);
    }
}

// Refused after the login: the recommendations (the login's overlay) and the video page (the list's). Either
// way the overlay goes and the Retry opens the screen.
TEST_F(StartChain, RefusedHomeContentGivesTheScreenBackWithARetry) {
    const std::string menu = "Platform/MenuPanels/MainMenuPanelsLandscape(Clone)";
    server->ForceStatus(kRecommendations, 400);
    Load();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(RunUntil([] { return Active("Platform/PopUp/Root"); })) << rt.LogText();
    RunUntil([] { return false; }, 30);
    EXPECT_FALSE(Active("Platform/Overlay/WorkingScreen"));
    server->ClearKnobs();
    Press("Platform/PopUp/Root/Panel/Buttons/One");
    ASSERT_TRUE(RunUntil([] { return HomeShown() && !Active("Platform/Overlay/WorkingScreen") && !Active("Platform/PopUp/Root"); }))
        << rt.LogText();

    ASSERT_TRUE(RunUntil([&] { return Obj(menu + "/Home/Content/VideosHolder/VideoIcon"); }));
    server->ForceStatus(kVideoPage, 400);
    rt.ClearLogs();
    Press(menu + "/Home/Content/VideosHolder/VideoIcon");
    ASSERT_TRUE(RunUntil([&] { return rt.HasLog("A step failed: video page"); })) << rt.LogText();
    ASSERT_TRUE(RunUntil([] { return Active("Platform/PopUp/Root"); })) << rt.LogText();
    RunUntil([] { return false; }, 30);
    EXPECT_FALSE(Active("Platform/Overlay/WorkingScreen"));
    server->ClearKnobs();
    Press("Platform/PopUp/Root/Panel/Buttons/One");
    EXPECT_TRUE(RunUntil([&] { return Active(menu + "/VideosList") && !Active("Platform/Overlay/WorkingScreen"); }))
        << rt.LogText();
}

}  // namespace

TEST_F(StartChain, ADeepLinkAtFirstStartIsReportedByTheOnboardingAndAPushForVideosOpensThem) {
    engine::device::DeepLinks::SetLaunchURL("https://hospital.example/open?from=store");
    engine::device::SdkRecorder::Clear();
    Load();
    ASSERT_TRUE(RunUntil(SignInOffered)) << rt.LogText();
    int inApp = 0;
    for (const auto& call : engine::device::SdkRecorder::Calls())
        inApp += std::count(call.args.begin(), call.args.end(), std::string("OnBoardingApple_InApp"));
    EXPECT_GT(inApp, 0) << "the onboarding reports the store's in-app event";
    EXPECT_FALSE(TovanaAppleInAppEvents::deepLinkActivated) << "the onboarding takes the flag";
    engine::device::DeepLinks::SetLaunchURL("");

    ASSERT_NO_FATAL_FAILURE(SignIn());
    HomeGameScreen* lists = HomeGameScreen::instance.Get();
    ASSERT_NE(lists, nullptr);
    ASSERT_FALSE(lists->IsVideoContentEnable());
    engine::device::MarketingSdk::DeliverPushClick(
        R"({"userData":{"customData":[{"key":"Screen","value":"VideoScreen"}]}})");
    EXPECT_TRUE(RunUntil([&] { return lists->IsVideoContentEnable(); })) << rt.LogText();
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    ASSERT_NE(setup, nullptr);
    EXPECT_FALSE(setup->isPushDataExist) << "the home screen took the push";
}

TEST_F(StartChain, AnOnboardingPictureShownTwiceIsDownloadedOnceAndAgainForANewVersion) {
    const std::string picture = "/media/interest_music.png";
    auto count = [&](const std::string& path) {
        int n = 0;
        for (const auto& r : server->RequestLog()) n += r.path == path;
        return n;
    };
    Load();
    ASSERT_TRUE(RunUntil(SignInOffered)) << rt.LogText();
    ASSERT_TRUE(RunUntil([&] { return count(picture) == 1; })) << rt.LogText();
    // The onboarding made anew asks for its interests again and shows their pictures from the cache.
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    ASSERT_NE(setup, nullptr);
    const int interestLists = count(kInterest);
    setup->BackToOnboardingScreen();
    ASSERT_TRUE(RunUntil([&] { return count(kInterest) > interestLists; })) << rt.LogText();
    RunUntil([] { return false; }, 240);
    EXPECT_EQ(count(picture), 1) << "the second showing comes from the cache";
    // A new version of the same picture is downloaded again.
    TovanaDownloadHandler* handler = TovanaDownloadHandler::instance.Get();
    ASSERT_NE(handler, nullptr);
    bool answered = false;
    std::shared_ptr<engine::Texture2D> got;
    handler->LoadImage(server->Origin() + picture, 2, [&](std::shared_ptr<engine::Texture2D> t) {
        answered = true;
        got = std::move(t);
    });
    ASSERT_TRUE(RunUntil([&] { return answered; })) << rt.LogText();
    EXPECT_NE(got, nullptr);
    EXPECT_EQ(count(picture), 2);
}
