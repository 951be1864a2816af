// The voice-over package's road against the local backend: the stored version is loaded without a download,
// a new version replaces the old one only once it opened, and a failed download keeps what was there.
#include "tests/platform_client/services/BackendFixture.h"

#include "backend/BundleMaker.h"
#include "platform_client/facade/VoiceOverPackageRoad.h"
#include "platform_client/transport/TovanaFileSystem.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace client2_test;
namespace fs = std::filesystem;

// Road() asks for "en_us", version 1, "math", and this is the path the backend serves that package
// from. The tests both count requests to it and force faults on it.
const char* kPackagePath = "/media/voiceover_en_us_math_sounds_1.bundle";

class VoiceOverRoad : public BackendTest {
protected:
    // Loaded clips and the file system instance are static, so a clip left by one test would
    // satisfy the next one's lookups. Both are emptied before the new instance is created on this
    // test's root.
    void SetUp() override {
        BackendTest::SetUp();
        engine::Assets::Clear();
        TovanaFileSystem::ResetStatics();
        TovanaFileSystem::CreateInstance(root);
    }
    void TearDown() override {
        TovanaFileSystem::ResetStatics();
        engine::Assets::Clear();
        BackendTest::TearDown();
    }

    struct Result {
        int loads = 0;
        int errors = 0;
        std::string error;
        std::shared_ptr<engine::AssetBundleRequest> request;
    };
    // Starts the road and pumps until one callback has fired. The lambdas write into the local r
    // by reference, so the wait has to come before the return. If neither callback comes, both
    // counts stay 0, and every test here fails on that.
    Result Road() {
        Result r;
        VoiceOverPackageRoad::Run(
            *facade, VoiceOverPackageRoad::Body("en_us", 1, "math"),
            [&r](std::shared_ptr<engine::AssetBundleRequest> request) { ++r.loads, r.request = request; },
            [&r](const std::string& e) { ++r.errors, r.error = e; });
        RunUntil([&] { return r.loads + r.errors > 0; });
        return r;
    }
    static std::string Folder() { return TovanaMediaDownload::NewVoiceOverAssetsBundlePath(); }
    // Counts over the server's whole log, so the number is cumulative within a test: a second run
    // that fetches nothing leaves it at 1.
    int MediaRequests() const {
        int n = 0;
        for (const auto& r : server.RequestLog())
            if (r.path == kPackagePath) ++n;
        return n;
    }
    // An older stored package with its own clip, loaded as the game would have at its last start.
    void LoadOldPackage() {
        // The stored name is language, "sounds" and version, so "en_ussounds0" is one version
        // behind what Road() asks for.
        fs::create_directories(Folder());
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the load below opens the file.
        std::ofstream(Folder() + "/en_ussounds0", std::ios::binary)
            << backend::BundleMaker::VoiceOver({"old_sound"}, "en_us");
        bool done = false;
        facade->LoadBundleLocally(Folder() + "/en_ussounds0", TovanaAssetBundleType::AUDIO_CLIP,
                                  [&done](std::shared_ptr<engine::AssetBundleRequest>) { done = true; });
        RunUntil([&] { return done; });
        // The package maker adds the language to each clip name: "old_sound" becomes
        // "old_sound_en_us".
        ASSERT_NE(engine::Assets::Get<engine::AudioClip>("old_sound_en_us"), nullptr);
    }
};

TEST_F(VoiceOverRoad, ANewVersionIsDownloadedStoredAndReplacesTheOldOne) {
    LoadOldPackage();
    Result r = Road();
    ASSERT_EQ(r.loads, 1) << r.error;
    EXPECT_EQ(r.errors, 0);
    std::vector<std::string> names;
    for (const auto& clip : r.request->GetClips()) names.push_back(clip->name);
    // Comparing whole vectors checks the order of the clips as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"get_a_grownup_en_us", "well_done_en_us", "try_again_en_us",
                                                "lets_play_en_us"}));
    EXPECT_TRUE(fs::exists(Folder() + "/en_ussounds1"));
    EXPECT_FALSE(fs::exists(Folder() + "/en_ussounds0"));
    EXPECT_TRUE(AnyLogContains("Downloading from url"));
    // The package GET carries none of the client's headers.
    for (const auto& req : server.RequestLog())
        if (req.path == kPackagePath) {
            EXPECT_FALSE(req.HasHeader("Authorization"));
            EXPECT_FALSE(req.HasHeader("Account"));
            EXPECT_FALSE(req.HasHeader("Content-Type"));
        }
}

TEST_F(VoiceOverRoad, TheStoredVersionIsLoadedWithoutADownload) {
    ASSERT_EQ(Road().loads, 1);
    ASSERT_EQ(MediaRequests(), 1);
    // With the clips of the first run gone, the lookup at the end can only be met by the second
    // run.
    engine::Assets::Clear();
    // The first run logged its download; without clearing, the check that nothing was downloaded
    // would find that old entry.
    engine::Debug::ClearEntries();
    Result again = Road();
    ASSERT_EQ(again.loads, 1) << again.error;
    EXPECT_EQ(MediaRequests(), 1);
    EXPECT_TRUE(AnyLogContains("No Need to download extracting from locallay"));
    EXPECT_FALSE(AnyLogContains("Downloading from url"));
    EXPECT_NE(engine::Assets::Get<engine::AudioClip>("get_a_grownup_en_us"), nullptr);
}

TEST_F(VoiceOverRoad, AFailedDownloadKeepsTheOldPackage) {
    struct Case {
        const char* name;
        std::function<void(backend::Server&)> knob;
    };
    // The three cases fail at different stages: an error status, a connection closed on the
    // request, and a 200 whose body does not open as a package.
    const Case cases[] = {
        {"Status500", [](backend::Server& s) { s.ForceStatus(kPackagePath, 500); }},
        {"CutOff", [](backend::Server& s) { s.CloseConnection(kPackagePath); }},
        {"NotAPackage", [](backend::Server& s) { s.ForceStatus(kPackagePath, 200, "{\"not\": \"a package\"}"); }},
    };
    // Loaded once for all cases, so each later case also relies on the earlier ones having left
    // the old package in place.
    LoadOldPackage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A forced answer stays on the server until cleared, and would otherwise mix with the next
        // case's knob.
        server.ClearKnobs();
        c.knob(server);
        Result r = Road();
        EXPECT_EQ(r.loads, 0);
        EXPECT_EQ(r.errors, 1);
        EXPECT_TRUE(fs::exists(Folder() + "/en_ussounds0"));
        EXPECT_FALSE(fs::exists(Folder() + "/en_ussounds1"));
        EXPECT_FALSE(fs::exists(Folder() + "/en_ussounds1.part"));
        // The old clip must survive in memory too, not just on disk: the road may not unload it
        // before the new package has opened.
        EXPECT_NE(engine::Assets::Get<engine::AudioClip>("old_sound_en_us"), nullptr);
        EXPECT_EQ(engine::Assets::Get<engine::AudioClip>("get_a_grownup_en_us"), nullptr);
    }
}

// The road first asks for a description and only then fetches the package. A 500 on the first step
// has to end it there, with the status in the error text and no request for the media path.
TEST_F(VoiceOverRoad, AFailedDescriptionIsReportedAndFetchesNothing) {
    server.ForceStatus("/apis/productservice/v1/asset/bundle", 500);
    Result r = Road();
    EXPECT_EQ(r.errors, 1);
    EXPECT_NE(r.error.find("500"), std::string::npos) << r.error;
    EXPECT_EQ(MediaRequests(), 0);
}

}  // namespace
