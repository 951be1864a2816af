// The shipped start scene over the local backend: after the login the voice-over package of the player's
// language is downloaded and loaded, the audio manager holds one child per clip, and the pop-up's
// voice-over button plays the grown-up prompt of that language.
#include "app/GameComponents.h"
#include "app/standins/LocalAccountStandIn.h"
#include "backend/Server.h"
#include "platform_client/RegisterPlatformClientComponents.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/SetupManager.h"
#include "services/RegisterServicesComponents.h"
#include "services/overlays/TovanaPopUp.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/net/NetService.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Follows the voice-over from login to playback with a backend server in the same process. Setup
// starts the server before its origin is handed to the client, and registers the types before the
// build list is loaded. The test logs in through the welcome pop-up, steps frames and HTTP work
// until the clip's object appears below the audio manager, and then presses the pop-up's
// voice-over button. Clip objects are found by path, so their names are part of what is checked.
class VoiceOverAfterLogin : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatformClientStatics();
        ResetServicesStatics();
        ResetAppStatics();
        backend::ServerOptions o;
        o.dataDir = rt.DataPath() + "/local-backend";
        o.passwordIterations = 1000;
        // The sink drops each line it is handed, which keeps the server's log out of the test
        // output.
        o.logSink = [](const std::string&) {};
        if (auto account = LocalAccountStandIn::LoadFrom(std::string(HOSPITAL_SOURCE_DIR) + "/assets/resources"))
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
        ResetPlatformClientStatics();
        ResetServicesStatics();
        ResetAppStatics();
    }
    // Ends quietly after 3000 rounds if the condition never holds, which is why the test asserts
    // the awaited object again after each wait that it builds on.
    void RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(2);
        }
    }
    static engine::GameObject* Obj(const std::string& path) {
        engine::GameObject* root = engine::GameObject::Find(path.substr(0, path.find('/')));
        engine::Transform* t = root ? root->GetTransform()->Find(path.substr(path.find('/') + 1)) : nullptr;
        return t ? t->GetGameObject() : nullptr;
    }
    static bool Active(const char* path) {
        engine::GameObject* go = Obj(path);
        return go && go->IsActiveInHierarchy();
    }

    engine::testing::TestRuntime rt;
    std::optional<backend::Server> server;
};

TEST_F(VoiceOverAfterLogin, ThePopUpsButtonPlaysTheGrownUpPromptOfThePackage) {
    engine::SceneManager::LoadScene(0);
    rt.Frame();
    RunUntil([] { return Active("Platform/PopUp/Root"); });
    ASSERT_TRUE(Active("Platform/PopUp/Root")) << rt.LogText();
    Obj("Platform/PopUp/Root/Panel/Buttons/One")->GetComponent<engine::Button>()->GetOnClick().Invoke();
    const char* clip = "Platform/Audio/VoiceOver/get_a_grownup_en_us";
    // The object does not exist until the package has been downloaded and loaded, so its mere
    // presence is the signal to go on.
    RunUntil([clip] { return Obj(clip) != nullptr; });
    ASSERT_NE(Obj(clip), nullptr) << rt.LogText();
    // The other clips are only looked for once the first has appeared, and with no further
    // waiting: they have to be there by then.
    for (const char* other : {"well_done_en_us", "try_again_en_us", "lets_play_en_us"})
        EXPECT_NE(Obj(std::string("Platform/Audio/VoiceOver/") + other), nullptr) << other;
    engine::AudioSource* source = Obj(clip)->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->GetClip(), nullptr);
    EXPECT_EQ(source->GetClip()->name, "get_a_grownup_en_us");
    // Silent before the press; without this the final check could pass on a clip that started by
    // itself.
    EXPECT_FALSE(source->IsPlaying());

    // A dialog that asks for its voice-over button: pressing it plays the prompt.
    TovanaPopUp* popUp = Obj("Platform/PopUp")->GetComponent<TovanaPopUp>();
    ASSERT_NE(popUp, nullptr);
    // The test opens the dialog itself and then asks for the button, instead of waiting for a part
    // of the game that would do so.
    popUp->HandlePopUp(true);
    popUp->HandleVoiceOverBtn(true);
    rt.Frame();
    // Asserted because the next line uses the button's object without a null check.
    ASSERT_TRUE(Active("Platform/PopUp/Root/Panel/VoiceOver"));
    Obj("Platform/PopUp/Root/Panel/VoiceOver")->GetComponent<engine::Button>()->GetOnClick().Invoke();
    rt.Frame();
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
