#include "platform_client/transport/TovanaMediaDownload.h"
#include "tests/platform_client/LoopbackServer.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/net/NetService.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using client_test::Answer;
using client_test::LoopbackServer;

class Host : public engine::MonoBehaviour {};

class MediaDownload : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrMuted(true);
        host = rt.Scene().Add<Host>("Root");
        server.Set("/media/splash.mp4", Answer{200, std::string("\x00\x01mp4\xff", 6), {}});
        server.Set("/media/missing.mp4", Answer{404, "gone", {}});
    }
    void Run(const std::string& path, const std::string& file, TovanaMediaDownload::FinishedCallback finished,
             std::optional<AssetBundleDTO> bundle = {}, const std::string& subject = "math") {
        done = false;
        host->StartCoroutine(TovanaMediaDownload::Run(
            server.Base() + path, file,
            finished ? TovanaMediaDownload::FinishedCallback([this, finished](const std::string& p) {
                finished(p);
                done = true;
            })
                     : TovanaMediaDownload::FinishedCallback(),
            [this](const std::string& e) { errors.push_back(e), done = true; }, std::move(bundle), subject));
        for (int i = 0; i < 2000 && !done; ++i) {
            rt.Frames(1);
            engine::net::NetService::CurrentClient().Wait(2);
        }
        rt.Frames(2);
    }
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    engine::testing::TestRuntime rt;
    LoopbackServer server;
    Host* host = nullptr;
    bool done = false;
    std::vector<std::string> errors;
};

TEST_F(MediaDownload, SplashFileWrittenIntoANewFolder) {
    std::string file = engine::Application::GetPersistentDataPath() + "/Splash/en3.mp4";
    Run("/media/splash.mp4", file, {});
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Slurp(file), std::string("\x00\x01mp4\xff", 6));
}

TEST_F(MediaDownload, FailedDownloadLeavesNoFileAndReportsTheError) {
    std::string file = engine::Application::GetPersistentDataPath() + "/Splash/en4.mp4";
    Run("/media/missing.mp4", file, {});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(errors[0].empty());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(MediaDownload, SoundPackageNames) {
    AssetBundleDTO b;
    b.Language = "da";
    b.Subject = "preschool";
    b.EventType = "sounds";
    b.Version = 7;
    const std::string folder = TovanaMediaDownload::NewVoiceOverAssetsBundlePath();
    EXPECT_EQ(TovanaMediaDownload::SoundPackagePath(b, "math"), folder + "/dasounds7");
    EXPECT_EQ(TovanaMediaDownload::SoundPackagePath(b, "preschool"), folder + "/dapreschoolsounds7");
    b.Language = "../../x";
    EXPECT_FALSE(TovanaMediaDownload::SoundPackagePath(b, "math").has_value());
}

TEST_F(MediaDownload, SoundPackageStoredThenHandedOn) {
    AssetBundleDTO b;
    b.Language = "en";
    b.EventType = "sounds";
    b.Version = 2;
    std::string got;
    Run("/media/splash.mp4", "", [&](const std::string& p) { got = p; }, b);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(got, TovanaMediaDownload::NewVoiceOverAssetsBundlePath() + "/ensounds2");
    EXPECT_EQ(Slurp(got).size(), 6u);

    b.Language = "a/b";
    got.clear();
    Run("/media/splash.mp4", "", [&](const std::string& p) { got = p; }, b);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
