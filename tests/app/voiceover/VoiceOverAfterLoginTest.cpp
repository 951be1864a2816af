// The shipped start scene over the local backend: after the login the home screen downloads and loads the
// voice-over package of the player's language, the audio manager holds one child per clip and the pop-up's
// voice-over button plays the grown-up prompt. A later description with a newer version replaces the
// stored package only once the new one opened; a failed update keeps the old one playing.
#include "tests/app/LoadedObjects.h"
#include "hospital/GameComponents.h"
#include "app/home/TovanaHomeGameScreen.h"
#include "hospital/LocalAccount.h"

#include "backend/Server.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/SetupManager.h"
#include "platform_client/transport/TovanaMediaDownload.h"
#include "services/overlays/TovanaPopUp.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetService.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

namespace {

namespace fs = std::filesystem;

const std::string kResources = std::string(HOSPITAL_SOURCE_DIR) + "/assets/resources";
const std::string kDescription = "/apis/productservice/v1/asset/bundle";
const std::string kOldMedia = "/media/voiceover_en_us_math_sounds_1.bundle";
const std::string kNewMedia = "/media/voiceover_en_us_math_sounds_2.bundle";
const char* kPrompt = "Platform/Audio/VoiceOver/get_a_grownup_en_us";

void ResetStatics() {
    ResetPlatformClientStatics();
    ResetServicesStatics();
    ResetAppStatics();
}

// The record of version 2 of the English maths package, as the description answers it.
nlohmann::json NewVersionRecord(const std::string& origin) {
    return {{"Id", 99},         {"FileURL", origin + kNewMedia}, {"Orientation", "landscape"},
            {"EventType", "sounds"}, {"OSType", "android"},     {"Version", 2},
            {"Language", "en_us"}, {"Grade", 0},                {"Subject", "math"}};
}

class VoiceOverAfterLogin : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        // The seed also knows version 2's file, so the backend serves it once a description names it; the
        // description itself answers version 1 (the first record that fits) until a test forces the newer.
        const std::string seed = rt.DataPath() + "/seed";
        fs::copy(backend::ServerOptions{}.seedDir, seed, fs::copy_options::recursive);
        nlohmann::json assets = nlohmann::json::parse(std::ifstream(seed + "/assets.json"));
        nlohmann::json newer = NewVersionRecord("{origin}");
        assets.push_back(newer);
        std::ofstream(seed + "/assets.json", std::ios::trunc) << assets.dump(1);

        backend::ServerOptions o;
        o.testKnobs = true;
        o.seedDir = seed;
        o.dataDir = rt.DataPath() + "/local-backend";
        o.passwordIterations = 1000;
        o.logSink = [](const std::string&) {};
        if (auto account = LocalAccount::LoadFrom(kResources))
            o.localAccountEmail = account->email, o.localAccountPassword = account->password;
        server.emplace(o);
        server->Start(0);
        SetupManager::Roots.localRoot = SetupManager::Roots.testRoot = server->Origin();
        RegisterGameComponents(rt.GetRuntime().Types());
        engine::net::NetService::InstallReachabilityProvider();
        ASSERT_TRUE(engine::SceneManager::LoadBuildList(rt.AssetRoot() + "/scenes/build.json"));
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
    // Frames until no request has been running for a while, so every package load the home screen asked
    // for has ended.
    void Settle() {
        int quiet = 0;
        RunUntil([&quiet] {
            quiet = TovanaDLLManager::Http().GetRunningCount() == 0 ? quiet + 1 : 0;
            return quiet >= 30;
        });
    }
    static engine::GameObject* Obj(const std::string& path) { return loaded::Obj(path); }
    static bool Active(const std::string& path) { return loaded::Active(path); }
    static void Press(const std::string& path) { Obj(path)->GetComponent<engine::Button>()->GetOnClick().Invoke(); }
    // The family account signed in as a grown-up does: the onboarding's login link, the sign-in screen's
    // e-mail and password, and the picker's first child.
    void SignIn() {
        auto account = LocalAccount::LoadFrom(kResources);
        ASSERT_TRUE(account.has_value());
        loaded::SignIn(account->email, account->password, [&](const std::function<bool()>& done) { return RunUntil(done); },
                       [&] { return rt.LogText(); });
    }
    static engine::AudioSource* Prompt() {
        engine::GameObject* go = Obj(kPrompt);
        return go ? go->GetComponent<engine::AudioSource>() : nullptr;
    }
    int Requests(const std::string& path) const {
        int n = 0;
        for (const auto& r : server->RequestLog())
            if (r.path == path) ++n;
        return n;
    }
    static std::string Stored(const std::string& name) {
        return TovanaMediaDownload::NewVoiceOverAssetsBundlePath() + "/" + name;
    }
    // A fresh install's login through the sign-in screen up to the home screen with the package loaded.
    void LogInAndLoad() {
        engine::SceneManager::LoadScene(0);
        rt.Frame();
        ASSERT_NO_FATAL_FAILURE(SignIn());
        ASSERT_TRUE(RunUntil([] { return Prompt() && Prompt()->GetClip(); })) << rt.LogText();
        Settle();
    }
    // The home screen asks for the package again (as it does when play resumes) and every load ends.
    void FetchAgain() {
        TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get();
        ASSERT_NE(home, nullptr);
        engine::Debug::ClearEntries();
        home->FetchAssetBundle();
        Settle();
    }
    // The pop-up's voice-over button, shown on a dialog that asks for it.
    void PressPopUpVoiceOver() {
        TovanaPopUp* popUp = Obj("Platform/PopUp")->GetComponent<TovanaPopUp>();
        ASSERT_NE(popUp, nullptr);
        popUp->HandlePopUp(true);
        popUp->HandleVoiceOverBtn(true);
        rt.Frame();
        ASSERT_TRUE(Active("Platform/PopUp/Root/Panel/VoiceOver"));
        Press("Platform/PopUp/Root/Panel/VoiceOver");
        rt.Frame();
    }
    void ForceNewVersion() { server->ForceStatus(kDescription, 200, NewVersionRecord(server->Origin()).dump()); }

    engine::testing::TestRuntime rt;
    std::optional<backend::Server> server;
};

TEST_F(VoiceOverAfterLogin, ThePopUpsButtonPlaysTheGrownUpPromptOfTheDownloadedPackage) {
    LogInAndLoad();
    EXPECT_TRUE(rt.LogText().find("Downloading from url") != std::string::npos);
    EXPECT_TRUE(fs::exists(Stored("en_ussounds1")));
    for (const char* other : {"well_done_en_us", "try_again_en_us", "lets_play_en_us"})
        EXPECT_NE(Obj(std::string("Platform/Audio/VoiceOver/") + other), nullptr) << other;
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_EQ(Prompt()->GetClip()->name, "get_a_grownup_en_us");
    EXPECT_FALSE(Prompt()->IsPlaying());
    PressPopUpVoiceOver();
    EXPECT_TRUE(Prompt()->IsPlaying());
}

TEST_F(VoiceOverAfterLogin, TheStoredVersionIsLoadedWithoutAnotherDownload) {
    LogInAndLoad();
    const int downloads = Requests(kOldMedia);
    FetchAgain();
    EXPECT_TRUE(rt.LogText().find("No Need to download extracting from locallay") != std::string::npos);
    EXPECT_EQ(Requests(kOldMedia), downloads);
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_NE(Prompt()->GetClip(), nullptr);
}

TEST_F(VoiceOverAfterLogin, ANewerVersionReplacesTheStoredPackageOnceItOpened) {
    LogInAndLoad();
    ForceNewVersion();
    FetchAgain();
    EXPECT_EQ(Requests(kNewMedia), 1);
    EXPECT_TRUE(fs::exists(Stored("en_ussounds2")));
    EXPECT_FALSE(fs::exists(Stored("en_ussounds1")));
    EXPECT_FALSE(fs::exists(Stored("en_ussounds2.part")));
    ASSERT_NE(Prompt(), nullptr);
    ASSERT_NE(Prompt()->GetClip(), nullptr);
    PressPopUpVoiceOver();
    EXPECT_TRUE(Prompt()->IsPlaying());
}

TEST_F(VoiceOverAfterLogin, AFailedUpdateKeepsTheOldPackagePlaying) {
    struct Case {
        const char* name;
        std::function<void(backend::Server&)> knob;
    };
    const Case cases[] = {
        {"Status500", [](backend::Server& s) { s.ForceStatus(kNewMedia, 500); }},
        {"CutOff", [](backend::Server& s) { s.CloseConnection(kNewMedia); }},
        {"NotAPackage", [](backend::Server& s) { s.ForceStatus(kNewMedia, 200, "{\"not\": \"a package\"}"); }},
    };
    LogInAndLoad();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->ClearKnobs();
        ForceNewVersion();
        c.knob(*server);
        FetchAgain();
        EXPECT_NE(rt.LogText().find("OnFailurDownloadBundle"), std::string::npos) << rt.LogText();
        EXPECT_TRUE(fs::exists(Stored("en_ussounds1")));
        EXPECT_FALSE(fs::exists(Stored("en_ussounds2")));
        EXPECT_FALSE(fs::exists(Stored("en_ussounds2.part")));
        ASSERT_NE(Prompt(), nullptr);
        ASSERT_NE(Prompt()->GetClip(), nullptr);
        Prompt()->Stop();
        PressPopUpVoiceOver();
        EXPECT_TRUE(Prompt()->IsPlaying());
    }
}

}  // namespace

TEST_F(VoiceOverAfterLogin, APackageInTheOlderPlaceIsMovedIntoTheVoiceOverFolderThenLoaded) {
    LogInAndLoad();
    const int downloads = Requests(kOldMedia);
    // An older install kept the package straight in the data folder.
    const std::string older = engine::Application::GetPersistentDataPath() + "/en_ussounds1";
    fs::rename(Stored("en_ussounds1"), older);
    ASSERT_TRUE(fs::exists(older));
    FetchAgain();
    EXPECT_FALSE(fs::exists(older)) << "moved, not copied";
    EXPECT_TRUE(fs::exists(Stored("en_ussounds1")));
    EXPECT_EQ(Requests(kOldMedia), downloads) << "the moved package needs no download";
    ASSERT_NE(Prompt(), nullptr);
    ASSERT_NE(Prompt()->GetClip(), nullptr);
    PressPopUpVoiceOver();
    EXPECT_TRUE(Prompt()->IsPlaying());
}
