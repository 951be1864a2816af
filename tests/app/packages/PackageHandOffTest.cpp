// The shipped start scene over the local backend: a grown-up's sign-in brings the sprite-sheet package, whose
// sheet the question texts' picture tags then draw from, and the cross-promotion package, whose advert is
// copied under the main menu and shown by the display rules with the backend's picture and text.
#include "tests/app/LoadedObjects.h"
#include "hospital/GameComponents.h"
#include "hospital/LocalAccount.h"

#include "app/home/GameIcon.h"
#include "app/home/TovanaCrossPromotion.h"
#include "app/home/TovanaHomeGameScreen.h"
#include "app/startup/TovanaSetupController.h"

#include "backend/Server.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/SetupManager.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetService.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <optional>

namespace {

const std::string kResources = std::string(HOSPITAL_SOURCE_DIR) + "/assets/resources";
const std::string kMenu = "Platform/MenuPanels/MainMenuPanelsLandscape(Clone)";
const std::string kAdvert = kMenu + "/CrossPromoAdvertisement(Clone)";

void ResetStatics() {
    ResetPlatformClientStatics();
    ResetServicesStatics();
    ResetAppStatics();
    ResetQuestionsStatics();
}

class PackageHandOff : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        engine::Assets::Clear();
        backend::ServerOptions o;
        o.testKnobs = true;  // keeps the request log
        o.dataDir = rt.DataPath() + "/local-backend";
        o.passwordIterations = 1000;
        o.logSink = [](const std::string&) {};
        if (auto account = LocalAccount::LoadFrom(kResources))
            o.localAccountEmail = account->email, o.localAccountPassword = account->password;
        // The older action road's account headers are the app's settings record, as the app's own backend takes.
        const nlohmann::json settings =
            nlohmann::json::parse(std::ifstream(kResources + "/Tovana/TovanaSettings.json"));
        o.legacyAccount = settings.at("TovanaAccountName").get<std::string>();
        o.legacyPassword = settings.at("TovanaAccountPassword").get<std::string>();
        server.emplace(o);
        server->Start(0);
        SetupManager::Roots.localRoot = SetupManager::Roots.testRoot = server->Origin();
        RegisterGameComponents(rt.GetRuntime().Types());
        engine::net::NetService::InstallReachabilityProvider();
        rt.Lockstep({server->Origin()});
        ASSERT_TRUE(engine::SceneManager::LoadBuildList(rt.AssetRoot() + "/scenes/build.json"));
    }
    void TearDown() override {
        server->Stop();
        ResetStatics();
        engine::Assets::Clear();
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames && !done(); ++i) rt.Frames(1);
        return done();
    }
    static engine::GameObject* Obj(const std::string& path) { return loaded::Obj(path); }
    static bool Active(const std::string& path) { return loaded::Active(path); }
    static void Press(const std::string& path) { Obj(path)->GetComponent<engine::Button>()->GetOnClick().Invoke(); }
    int Requests(const std::string& path) const {
        int n = 0;
        for (const auto& r : server->RequestLog())
            if (r.path == path) ++n;
        return n;
    }
    // The family account signed in on the sign-in screen, up to the first child's home screen.
    void SignIn() {
        engine::SceneManager::LoadScene(0);
        rt.Frame();
        auto account = LocalAccount::LoadFrom(kResources);
        ASSERT_TRUE(account.has_value());
        loaded::SignIn(account->email, account->password, [&](const std::function<bool()>& done) { return RunUntil(done); },
                       [&] { return rt.LogText(); });
    }

    engine::testing::TestRuntime rt;
    std::optional<backend::Server> server;
};

TEST_F(PackageHandOff, TheSignInBringsTheSheetThatPictureTagsDrawFrom) {
    EXPECT_FALSE(engine::Assets::FindTextSprite("dots3"));
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(RunUntil([] { return bool(engine::Assets::FindTextSprite("dots3")); })) << rt.LogText();
    const engine::TextSpriteHit hit = engine::Assets::FindTextSprite("dots3");
    const engine::Texture2D& sheet = *hit.asset->spriteSheet;
    EXPECT_EQ(hit.asset->name, "DotCards");
    EXPECT_EQ(sheet.width, 8 * 128);
    EXPECT_EQ(sheet.height, 128);
    EXPECT_EQ(hit.glyph->x, 2 * 128);
    EXPECT_EQ(hit.glyph->width, 128);
    // The one dot of the first card sits in its middle, the card's corner is clear.
    EXPECT_EQ(sheet.GetPixel(64, 64).a, 1.0f);
    EXPECT_EQ(sheet.GetPixel(2, 2).a, 0.0f);
    EXPECT_TRUE(rt.HasLog("Sprite image downloaded: DotCards")) << rt.LogText();

    // Asked once per run: a later recommendation fetch does not download the packages again.
    rt.Frames(30);
    const int asked = Requests("/v1.8/test/settings/getAssetsBundle");
    EXPECT_GE(asked, 2);
    if (auto* setup = TovanaSetupController::Instance.Get()) setup->FetchGameRecommendation();
    rt.Frames(30);
    EXPECT_EQ(Requests("/v1.8/test/settings/getAssetsBundle"), asked);
}

TEST_F(PackageHandOff, TheAdvertComesUnderTheMainMenuAndShowsWhenTheRulesAllow) {
    // Three hand-overs have passed without an advert: this one shows it.
    engine::PlayerPrefs::SetInt("sessionsWithoutCrossPromotion", 4);
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(RunUntil([] { return Active(kAdvert); })) << rt.LogText();
    EXPECT_TRUE(rt.HasLog("FINISHED DOWNLOADING TOVANA CROSSPROMOTION ASSETBUNDLE")) << rt.LogText();
    EXPECT_TRUE(rt.HasLog("SENDING CROSS PROMO OBJECTS"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sessionsWithoutCrossPromotion"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("crossPromotionShown"), 1);
    EXPECT_EQ(Obj(kAdvert + "/Panel/DownloadText")->GetComponent<engine::Text>()->GetText(), "More games to play");
    EXPECT_EQ(Obj(kAdvert + "/Panel/DownloadButton/Text")->GetComponent<engine::Text>()->GetText(), "Download");
    auto picture = Obj(kAdvert + "/Panel/CrossPromoImage")->GetComponent<engine::Image>()->GetSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->size.x, 0.0f);
    // The advert's own close button closes it.
    Press(kAdvert + "/Panel/CloseButton");
    rt.Frame();
    EXPECT_FALSE(Active(kAdvert));
    EXPECT_NE(Obj(kAdvert), nullptr);
}

TEST_F(PackageHandOff, AFirstHandOverCountsAndKeepsTheAdvertHidden) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(RunUntil([] { return Obj(kAdvert) != nullptr; })) << rt.LogText();
    rt.Frames(30);
    EXPECT_FALSE(Active(kAdvert));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sessionsWithoutCrossPromotion"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("crossPromotionShown"), 0);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("crossPromotionCurrentDate"));
}

// The same sign-in fetches the recommendations: the home screen's games grid gets one cell per other game of
// the backend's list, each with its store link, id, name and description, in the backend's order.
TEST_F(PackageHandOff, TheRecommendationsFillTheGamesGrid) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    const std::string grid = kMenu + "/GamesList/Scroll View/Viewport/Grid";
    ASSERT_TRUE(RunUntil([&] {
        TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get();
        return home && home->allImagesLoaded;
    })) << rt.LogText();
    engine::Transform* cells = Obj(grid)->GetTransform();
    std::vector<std::string> ids, links, names;
    for (int i = 0; i < cells->GetChildCount(); ++i) {
        GameIcon* cell = cells->GetChild(i)->GetGameObject()->GetComponent<GameIcon>();
        ASSERT_NE(cell, nullptr);
        ids.push_back(cell->gameName);
        links.push_back(cell->gameUrl);
        names.push_back(cell->nameText ? cell->nameText->GetText() : "");
    }
    const std::string store = server->Origin() + "/store/";
    EXPECT_EQ(ids, (std::vector<std::string>{"zoo", "school", "farm"}));
    EXPECT_EQ(links, (std::vector<std::string>{store + "zoo", store + "school", store + "farm"}));
    EXPECT_EQ(names, (std::vector<std::string>{"Zoo", "School", "Farm"}));
}

}  // namespace
