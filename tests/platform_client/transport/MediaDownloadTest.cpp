/*
 * Runs the media download coroutine against a loopback server and checks what it leaves on disk,
 * in the loaded clips and in its callbacks. Plain files go to a path the test gives, while sound
 * packages get their path from the bundle's language, event type and version. The fixture's Run
 * pumps frames until a callback sets done, then the tests inspect errors, loaded and the folder.
 * The file system component is static and must exist before a download, which one test shows by
 * removing it.
 */
#include "platform_client/transport/TovanaMediaDownload.h"
#include "tests/platform_client/LoopbackServer.h"

#include "backend/BundleMaker.h"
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
namespace fs = std::filesystem;

class Host : public engine::MonoBehaviour {};

// The same bytes are served and later compared with the stored file, so a package altered on its
// way to disk would be noticed.
const std::string kPackage = backend::BundleMaker::VoiceOver({"get_a_grownup", "well_done"}, "en_us");

class MediaDownload : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrMuted(true);
        engine::Assets::Clear();
        TovanaFileSystem::ResetStatics();
        host = rt.Scene().Add<Host>("Root");
        TovanaFileSystem::CreateInstance(host);
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end. Together with the 0xff it shows that bytes are written unchanged.
        server.Set("/media/splash.mp4", Answer{200, std::string("\x00\x01mp4\xff", 6), {}});
        server.Set("/media/missing.mp4", Answer{404, "gone", {}});
        server.Set("/media/voice.bundle", Answer{200, kPackage, {}});
        // With the default subject "math" these values give the stored name "en_ussounds2", so
        // "en_ussounds1" in the tests is the older version.
        bundle.Language = "en_us";
        bundle.EventType = "sounds";
        bundle.Version = 2;
    }
    void TearDown() override {
        TovanaFileSystem::ResetStatics();
        engine::Assets::Clear();
    }
    // Only a sound run is given a finished callback. A plain file that downloads well therefore
    // never sets done, and the loop goes through all its rounds; a failure ends it early. The
    // errors list is not cleared between runs.
    void Run(const std::string& path, const std::string& file, bool sound, const std::string& subject = "math") {
        done = false;
        loaded.reset();
        TovanaMediaDownload::FinishedCallback finished;
        if (sound)
            finished = [this](std::shared_ptr<engine::AssetBundleRequest> r) { loaded = r, done = true; };
        host->StartCoroutine(TovanaMediaDownload::Run(
            server.Base() + path, file, finished, [this](const std::string& e) { errors.push_back(e), done = true; },
            bundle, subject));
        for (int i = 0; i < 2000 && !done; ++i) {
            rt.Frames(1);
            engine::net::NetService::CurrentClient().Wait(2);
        }
        rt.Frames(2);
    }
    // A missing file reads as an empty string, so comparing with non-empty bytes also proves that
    // the file exists.
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Creates the parent folders first, as an output stream does not. The file is closed when the
    // statement ends.
    static void Put(const std::string& path, const std::string& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string Folder() const { return TovanaMediaDownload::NewVoiceOverAssetsBundlePath(); }

    engine::testing::TestRuntime rt;
    LoopbackServer server;
    Host* host = nullptr;
    bool done = false;
    std::vector<std::string> errors;
    std::shared_ptr<engine::AssetBundleRequest> loaded;
    AssetBundleDTO bundle;
};

TEST_F(MediaDownload, SplashFileWrittenIntoANewFolder) {
    // Nothing has created the Splash folder at this point; the download has to make it.
    std::string file = engine::Application::GetPersistentDataPath() + "/Splash/en3.mp4";
    Run("/media/splash.mp4", file, false);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Slurp(file), std::string("\x00\x01mp4\xff", 6));
}

TEST_F(MediaDownload, FailedDownloadLeavesNoFileAndReportsTheError) {
    std::string file = engine::Application::GetPersistentDataPath() + "/Splash/en4.mp4";
    Run("/media/missing.mp4", file, false);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(errors[0].empty());
    // The body "gone" of the 404 must not end up on disk as if it were the video.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(MediaDownload, AFileThatCannotBeWrittenIsReported) {
    // The folder's place is taken by a file.
    const std::string data = engine::Application::GetPersistentDataPath();
    // A regular file named Splash makes it impossible to create a folder of that name, so the
    // download succeeds and the write fails.
    Put(data + "/Splash", "in the way");
    Run("/media/splash.mp4", data + "/Splash/en3.mp4", false);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(rt.HasLog("Failed To Save Data to: ", engine::LogSeverity::Warning));
}

TEST_F(MediaDownload, SoundPackageNames) {
    AssetBundleDTO b;
    b.Language = "da";
    b.Subject = "preschool";
    b.EventType = "sounds";
    b.Version = 7;
    // The Subject in the bundle is the same in both calls; the second argument decides. "math" is
    // left out of the name, while "preschool" goes between language and event type.
    EXPECT_EQ(TovanaMediaDownload::SoundPackagePath(b, "math"), Folder() + "/dasounds7");
    EXPECT_EQ(TovanaMediaDownload::SoundPackagePath(b, "preschool"), Folder() + "/dapreschoolsounds7");
    b.Language = "../../x";
    // A language that would climb out of the folder yields no path at all, not a cleaned-up one.
    EXPECT_FALSE(TovanaMediaDownload::SoundPackagePath(b, "math").has_value());
}

// The order behind the result: the answer is stored as version 2, opened, and then version 1 goes.
// No ".part" file may remain.
TEST_F(MediaDownload, SoundPackageStoredOpenedAndTheOlderOnesDeleted) {
    Put(Folder() + "/en_ussounds1", "the package before");
    Run("/media/voice.bundle", "", true);
    ASSERT_TRUE(errors.empty()) << errors[0];
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetClips().size(), 2u);
    EXPECT_NE(engine::Assets::Get<engine::AudioClip>("get_a_grownup_en_us"), nullptr);
    // The stored file must match the served package byte for byte.
    EXPECT_EQ(Slurp(Folder() + "/en_ussounds2"), kPackage);
    EXPECT_FALSE(fs::exists(Folder() + "/en_ussounds1"));
    EXPECT_FALSE(fs::exists(Folder() + "/en_ussounds2.part"));
}

// The status is 200, so only opening the file reveals that it is no package. The version before
// must then be untouched and the new name unused.
TEST_F(MediaDownload, AnAnswerThatIsNoPackageKeepsTheStoredOne) {
    Put(Folder() + "/en_ussounds1", "the package before");
    server.Set("/media/voice.bundle", Answer{200, "<html>not a package</html>", {}});
    Run("/media/voice.bundle", "", true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("does not open"), std::string::npos) << errors[0];
    EXPECT_FALSE(loaded);
    EXPECT_EQ(Slurp(Folder() + "/en_ussounds1"), "the package before");
    EXPECT_FALSE(fs::exists(Folder() + "/en_ussounds2"));
}

TEST_F(MediaDownload, AServerNameThatLeavesTheFolderStoresNothing) {
    // The slash would turn the file name into a path with a subfolder, so the run ends in a single
    // error and no load.
    bundle.Language = "a/b";
    Run("/media/voice.bundle", "", true);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(MediaDownload, WithoutAFileSystemComponentNothingIsWritten) {
    // Takes away the instance that SetUp created, so the coroutine finds none.
    TovanaFileSystem::ResetStatics();
    Run("/media/voice.bundle", "", true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(fs::exists(Folder()));
}

}  // namespace

namespace {

// A stored package that is missing or not a package still calls back once, with a failed and empty load.
TEST_F(MediaDownload, LoadBundleOfAFileThatDoesNotOpenCallsBackWithTheReason) {
    Put(Folder() + "/garbage", "not a package at all, only text....................................");
    // One file exists with unusable content, the other does not exist; both must end in the same
    // kind of result.
    for (const std::string& file : {Folder() + "/garbage", Folder() + "/missing"}) {
        SCOPED_TRACE(file);
        int calls = 0;
        std::shared_ptr<engine::AssetBundleRequest> got;
        TovanaFileSystem::GetInstance()->LoadBundle(file, TovanaAssetBundleType::AUDIO_CLIP,
                                                 [&](std::shared_ptr<engine::AssetBundleRequest> r) { ++calls, got = r; });
        // Five frames leave room for a repeated callback, which the count below would catch.
        rt.Frames(5);
        ASSERT_EQ(calls, 1);
        // The caller still gets a request object, finished and with its error set, so it can ask
        // for the reason without a null check.
        ASSERT_TRUE(got);
        EXPECT_TRUE(got->IsDone());
        EXPECT_FALSE(got->GetError().empty());
        EXPECT_TRUE(got->GetClips().empty());
    }
    EXPECT_EQ(engine::Assets::Get<engine::AudioClip>("get_a_grownup_en_us"), nullptr);
}

}  // namespace
