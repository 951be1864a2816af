/*
 * Gives each test a fresh server, a client pointed at it and fakes that record what the client
 * asked of the app. SetUp starts the server before it sets the client's address, because the
 * origin is known only then. Requests advance while frames and network polls alternate, which
 * RunUntil and Settle do. The client lives in statics, so these are reset both before and after a
 * test. Tokens and pass keys are gathered in secrets as a test goes on, and ExpectNoSecretLeft
 * searches every recorder and file for them at its end.
 */
#pragma once
// A scene with the client, the account state and recording stand-ins of the overlay, the pop-up, the root
// controller and the analytics hub, against the local backend on loopback.
#include "tests/platform_client/account/AccountFakes.h"

#include "accounts/RegisterAccountsComponents.h"
#include "app/seams/IPickPlayer.h"
#include "app/seams/IPlayerCreator.h"
#include "backend/Server.h"
#include "platform_client/RegisterPlatformClientComponents.h"
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/account/TovanaAndroidAppsGroup.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaBackend.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/device/SdkRecorder.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace accounts_test {

using account_test::FakeController;
using account_test::FakeMonitoring;
using account_test::FakeOverlay;
using account_test::FakePopUp;

// The analytics hub, with each event's parameters as "key=value" texts.
class RecordingHub : public engine::MonoBehaviour, public IAnalyticsHandler {
public:
    // One recorded event; kind tells which logging call it came through, "general" or
    // "onboarding".
    struct Logged {
        std::string kind, name;
        std::vector<std::string> params;
    };
    std::vector<Logged> events;
    // Kept as ordered pairs, so a test can check the position of an entry as well as its value.
    std::vector<std::vector<std::pair<std::string, std::string>>> logins;

    // A float is written with six decimals, so 1.5 becomes "1.500000"; a test that compares
    // parameters must use that form. An alternative other than the four named ones gives the fixed
    // text "date".
    static std::string Text(const engine::device::SdkValue& v) {
        if (auto s = std::get_if<std::string>(&v)) return *s;
        if (auto i = std::get_if<int>(&v)) return std::to_string(*i);
        if (auto b = std::get_if<bool>(&v)) return *b ? "true" : "false";
        if (auto f = std::get_if<float>(&v)) return std::to_string(*f);
        return "date";
    }
    // Copies the parameters and then empties the caller's map, so a map that is used again starts
    // without old entries. A null map records the event with no parameters.
    void Record(const std::string& kind, const std::string& n, AnalyticsValueMap* m) {
        Logged l{kind, n, {}};
        if (m) {
            for (const auto& [k, v] : m->Items()) l.params.push_back(k + "=" + Text(v));
            m->Clear();
        }
        events.push_back(std::move(l));
    }
    void LogTovanaEvent(const std::string& n, AnalyticsValueMap* m) override { Record("general", n, m); }
    void LogOnBoardingTovanaEvent(const std::string& n, AnalyticsValueMap* m) override { Record("onboarding", n, m); }
    void TovanaLogInEvent(AnalyticsTextMap& m) override { logins.push_back(m.Items()); }
    void TovanaLogInEvent(bool) override {}
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name;
        return n;
    }
    // The newest event of that name, or null. The pointer leads into events, so it must not be
    // kept across a further Record, which may move the elements.
    const Logged* Last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // Looks at the newest event of the name only, and the whole "key=value" text must be equal. An
    // earlier event that had the parameter does not count.
    bool HasParam(const std::string& name, const std::string& param) const {
        const Logged* l = Last(name);
        if (!l) return false;
        for (const auto& p : l->params)
            if (p == param) return true;
        return false;
    }

protected:
    void Awake() override { IAnalyticsHandler::SetCurrent(this); }
};

// Has no behaviour of its own; SetUp passes it to the CreateInstance calls as the component they
// are given.
class Root : public engine::MonoBehaviour {};

// The root controller as the account screens see it: its calls recorded, and the profile picker and creator
// opened through their interfaces as the app's controller opens them.
class Controller : public FakeController {
public:
    // Both overrides record the same text, so a test that needs to know which panel opened must
    // look at the panel itself. When no picker is registered the call is recorded and neither
    // callback runs.
    void LoadMainMenuShowPickPlayer(bool cameFromZarorur, Action done, Action downloaded) override {
        calls.push_back("LoadMainMenuPanels");
        if (IPickPlayer* picker = IPickPlayer::Current())
            StartCoroutine(picker->ShowPickPlayerPanel(cameFromZarorur, std::move(done), std::move(downloaded)));
    }
    void LoadMainMenuShowCreatePlayer(Action done, Action downloaded) override {
        calls.push_back("LoadMainMenuPanels");
        if (IPlayerCreator* creator = IPlayerCreator::Current())
            StartCoroutine(creator->ShowCreatePlayerScreen(std::move(done), std::move(downloaded)));
    }
};

class AccountsTest : public ::testing::Test {
protected:
    // Before the server: its log sink and clock point here.
    std::mutex logMutex_;
    // Guarded by logMutex_, which the sink and CodeFor both take.
    std::vector<std::string> serverLog_;
    // The server's time stands still unless a test adds to it, so a code or a lockout runs out at
    // a chosen point without waiting.
    std::atomic<long long> now_{1'800'000'000};

    // Runs while the fixture is being constructed, as the initializer of server. The lambdas keep
    // this, so they may touch only members declared above server.
    backend::ServerOptions Options() {
        backend::ServerOptions o;
        o.testKnobs = true;
        o.passwordIterations = 1000;
        o.localAccountEmail = kFamilyEmail;
        o.localAccountPassword = kFamilyPassword;
        o.logSink = [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex_);
            serverLog_.push_back(line);
        };
        o.clock = [this] { return int64_t(now_.load()); };
        return o;
    }

    static inline const std::string kFamilyEmail = "family@example.com";
    static inline const std::string kFamilyPassword = "family-secret-1";

    void SetUp() override {
        ResetPlatformClientStatics();
        ResetAccountsStatics();
        // Port 0 lets the system choose a free port, so the address can be read from Origin() only
        // after the start has succeeded.
        ASSERT_GT(server.Start(0), 0);
        TovanaBackend::TovanaBackendAddress = server.Origin() + "/apis";
        Constants::platformName = "Android";
        Constants::sessionID = "sess-1";
        Constants::ConvertedLang = "en_us";
        Constants::CurrentGameID = "Hospital";
        Constants::CurrentSDKVersion = "6.0";
        auto s = rt.Scene();
        controller = s.Add<Controller>("Platform/Controller");
        controller->settings->TovanaGameName = "Hospital";
        overlay = s.Add<FakeOverlay>("Platform/Overlay");
        popUp = s.Add<FakePopUp>("Platform/PopUp");
        hub = s.Add<RecordingHub>("Platform/Hub");
        // The monitoring fake is a plain member and not a scene component, so it is registered by
        // hand here and must be taken out again in TearDown before the fixture is destroyed.
        ITovanaObservabilityHandler::SetCurrent(&monitoring);
        Root* client = s.Add<Root>("Platform/Client");
        TovanaDLLManager::CreateInstance(client);
        TovanaAndroidAppsGroup::CreateInstance(client);
        facade = TovanaDLLManager::GetInstance();
        facade->currLang = CurrentLanguage{"en_us"};
        manager = s.Add<SdkGameManager>("Platform/Client");
        engine::device::SdkRecorder::Clear();
        TovanaDLLManager::Http();  // the network service answers the internet check from here on
        rt.Frame();
    }

    void TearDown() override {
        ITovanaObservabilityHandler::SetCurrent(nullptr);
        server.Stop();
        ResetAccountsStatics();
        ResetPlatformClientStatics();
    }

    // Frames with the network polled until `done` holds (or a generous bound), then a few more.
    void RunUntil(const std::function<bool()>& done, int after = 3) {
        // Gives up after 3000 rounds without reporting anything, so a test must still assert the
        // condition it waited for. A condition that already holds ends the loop at once, which is
        // why leftovers of an earlier step have to be cleared first.
        for (int i = 0; i < 3000 && !done(); ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(2);
        }
        for (int i = 0; i < after; ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(1);
        }
    }
    // Enough frames for loopback answers and the screens' follow-ups.
    void Settle(int frames = 100) {
        // No condition ends this early, which suits a test that expects nothing to happen, such as
        // a request that must not be sent.
        for (int i = 0; i < frames; ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(2);
        }
    }
    // Method and path must match exactly, and the count covers requests since the log was last
    // cleared.
    int Count(const std::string& method, const std::string& path) const {
        int n = 0;
        for (const auto& r : server.RequestLog()) n += r.method == method && r.path == path;
        return n;
    }
    // Returns copies, so the result stays usable after the request log is cleared.
    std::vector<backend::LoggedRequest> Requests(const std::string& method, const std::string& path) const {
        std::vector<backend::LoggedRequest> out;
        for (const auto& r : server.RequestLog())
            if (r.method == method && r.path == path) out.push_back(r);
        return out;
    }
    // The code the server wrote for an address (the last one).
    std::string CodeFor(const std::string& email) {
        std::lock_guard<std::mutex> lock(logMutex_);
        const std::string prefix = "one-time code for " + email + ": ";
        std::string code;
        // The loop does not stop at the first match, so a later code replaces an earlier one. The
        // text must stand at the start of the line, and an address without a code gives an empty
        // string.
        for (const auto& line : serverLog_)
            if (line.rfind(prefix, 0) == 0) code = line.substr(prefix.size());
        return code;
    }
    // A registered account (no password: it logs in with its pass key), with `players` profiles, and the
    // client forgetting it again, as on a new device.
    std::string RegisterAccount(const std::string& email, int players) {
        TovanaUserAPIBodyDTO body;
        body.email = email;
        body.language = "en_us";
        bool done = false;
        // The failure callback sets done as well, so a refused request is reported at once instead
        // of using up the whole bound of RunUntil.
        facade->CreateUser(body, [&](const std::string&) { done = true; }, [&](const std::string& t, int) {
            ADD_FAILURE() << t;
            done = true;
        });
        RunUntil([&] { return done; }, 0);
        const std::string passKey = engine::PlayerPrefs::GetString(Constants::Passkey);
        for (int i = 0; i < players; ++i) {
            TovanaPlayerCreateBody p;
            // Two players become Kid1 with avatar 0 and Kid2 with avatar 1.
            p.nickname = "Kid" + std::to_string(i + 1);
            p.subject = "math";
            p.grade = 2;
            p.avatar_index = i;
            bool made = false;
            facade->CreatePlayer(p, [&](const std::string&) { made = true; }, [&](const std::string& t, int) {
                ADD_FAILURE() << t;
                made = true;
            });
            RunUntil([&] { return made; }, 0);
        }
        // Must come before ForgetSession, which deletes the stored tokens; after that they could
        // no longer be added to the texts that ExpectNoSecretLeft looks for.
        Remember();
        secrets.insert(passKey);
        ForgetSession();
        return passKey;
    }
    // Drops the session in memory and in the preferences, since either one alone could keep the
    // client logged in. The request log and the pop-up are emptied too, so later counts and waits
    // begin from nothing.
    void ForgetSession() {
        facade->SetUserServiceToNull();
        for (const std::string& key : {Constants::Auth_token, Constants::Refresh_token, Constants::Passkey})
            engine::PlayerPrefs::DeleteKey(key);
        server.ClearRequestLog();
        popUp->shown.clear();
        popUp->open = false;
    }
    bool TokenStored() const { return !engine::PlayerPrefs::GetString(Constants::Auth_token).empty(); }
    std::string LastPopUpText() const { return popUp->shown.empty() ? std::string() : popUp->shown.back().content; }
    // The onboarding's inline error panel (the root controller's ShowErrorPopUp).
    bool ErrorShown() const { return !controller->errorPopUps.empty(); }
    std::string LastErrorText() const {
        return controller->errorPopUps.empty() ? std::string() : controller->errorPopUps.back();
    }

    // Tokens and pass keys seen so far.
    void Remember() {
        for (const std::string& key : {Constants::Auth_token, Constants::Refresh_token, Constants::Passkey}) {
            const std::string v = engine::PlayerPrefs::GetString(key);
            if (!v.empty()) secrets.insert(v);
        }
    }
    // No secret in the log, the SDK recorder, the analytics parameters or any data-folder file but the
    // preference store; the preference store holds no typed password or code.
    void ExpectNoSecretLeft(const std::set<std::string>& typed) {
        // Picks up tokens that were issued since the last call. A test that has them replaced
        // midway must call Remember itself before that, as only the current values are still
        // stored.
        Remember();
        std::set<std::string> all = secrets;
        all.insert(typed.begin(), typed.end());
        for (const std::string& secret : all) {
            // An empty text is found in every string, so it would fail each check below.
            if (secret.empty()) continue;
            for (const auto& e : engine::Debug::Entries())
                EXPECT_EQ(e.text.find(secret), std::string::npos) << "log: " << e.text;
            for (const auto& c : engine::device::SdkRecorder::Calls())
                EXPECT_EQ(engine::device::SdkRecorder::ToJsonLine(c).find(secret), std::string::npos);
            for (const auto& ev : hub->events)
                for (const auto& p : ev.params) EXPECT_EQ(p.find(secret), std::string::npos) << ev.name << " " << p;
            for (const auto& login : hub->logins)
                for (const auto& [k, v] : login) EXPECT_EQ(v.find(secret), std::string::npos) << k;
        }
        namespace fs = std::filesystem;
        for (const auto& entry : fs::recursive_directory_iterator(rt.DataPath())) {
            if (!entry.is_regular_file()) continue;
            // Read as raw bytes, so a secret inside a database file is found as well as one in a
            // text file.
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string content((std::istreambuf_iterator<char>(in)), {});
            // A match on the start of the name also takes in the files SQLite keeps beside a
            // database, such as one ending in "-wal".
            const bool prefs = entry.path().filename().string().rfind("prefs.sqlite", 0) == 0;
            for (const std::string& secret : prefs ? typed : all) {
                if (!secret.empty()) {
                    EXPECT_EQ(content.find(secret), std::string::npos) << entry.path();
                }
            }
        }
    }

    // Members are destroyed in reverse order, so the runtime and its scene go first, then the
    // server, and last the log and clock that its callbacks use.
    backend::Server server{Options()};
    engine::testing::TestRuntime rt;
    // Set in SetUp to components of the scene; the fixture does not delete them.
    Controller* controller = nullptr;
    FakeOverlay* overlay = nullptr;
    FakePopUp* popUp = nullptr;
    RecordingHub* hub = nullptr;
    FakeMonitoring monitoring;
    TovanaDLLManager* facade = nullptr;
    SdkGameManager* manager = nullptr;
    std::set<std::string> secrets;
};

}  // namespace accounts_test
