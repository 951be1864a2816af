#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

using engine::PlayerPrefs;
using engine::testing::TestRuntime;

namespace {

struct SharedFolder {
    std::string path;
    SharedFolder() {
        TestRuntime probe;  // borrow a fresh temporary name
        path = probe.DataPath() + "-prefs";
        std::filesystem::create_directories(path);
    }
    ~SharedFolder() { std::filesystem::remove_all(path); }
    engine::RuntimeSettings Settings() const {
        auto s = TestRuntime::Defaults();
        s.persistentDataPath = path;
        return s;
    }
};

TEST(PlayerPrefs, ValuesSurviveAReopenWithTheirTypes) {
    SharedFolder folder;
    {
        TestRuntime rt(folder.Settings());
        PlayerPrefs::SetInt("CurrentPlayerID", 42);
        PlayerPrefs::SetFloat("Volume", 0.25f);
        PlayerPrefs::SetString("Name", "Ada 'quoted'");
        PlayerPrefs::SetString("Gone", "x");
        PlayerPrefs::DeleteKey("Gone");
    }
    TestRuntime rt(folder.Settings());
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentPlayerID"), 42);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ada 'quoted'");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("Name", 7), 7) << "a getter of the wrong type gives the default";
    struct stat st {};
    ASSERT_EQ(::stat((folder.path + "/prefs.sqlite").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
}

TEST(PlayerPrefs, CorruptStoreIsReportedAndValuesStillWorkInMemory) {
    SharedFolder folder;
    {
        std::ofstream bad(folder.path + "/prefs.sqlite", std::ios::binary);
        bad << std::string(4096, '\x5a');
    }
    TestRuntime rt(folder.Settings());
    EXPECT_EQ(PlayerPrefs::GetInt("Missing", 3), 3);
    EXPECT_TRUE(rt.HasLog("PlayerPrefs", engine::LogSeverity::Error)) << rt.LogText();
    PlayerPrefs::SetInt("Coins", 9);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 9);
    EXPECT_EQ(rt.CountLogs("PlayerPrefs"), 1) << "reported once";
}

TEST(PlayerPrefs, UnwritableFolderIsReportedAndNothingThrows) {
    auto settings = TestRuntime::Defaults();
    settings.persistentDataPath = "/dev/null/prefs";  // below a file: nothing can be created
    TestRuntime rt(settings);
    PlayerPrefs::SetString("Token", "tok-123");
    EXPECT_EQ(PlayerPrefs::GetString("Token"), "tok-123");
    EXPECT_TRUE(rt.HasLog("PlayerPrefs", engine::LogSeverity::Error));
    EXPECT_FALSE(rt.HasLog("tok-123")) << "values never reach the log";
}

TEST(Files, SafeJoinRefusesNamesThatLeaveTheFolder) {
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "..x", "a\nb", "\x01"})
        EXPECT_FALSE(engine::Files::SafeJoin("/data", bad).has_value()) << bad;
    EXPECT_EQ(engine::Files::SafeJoin("/data", "video_1.mp4"), "/data/video_1.mp4");
}

TEST(Files, WriteReadUnderTheDataFolder) {
    TestRuntime rt;
    EXPECT_TRUE(engine::Files::WriteText("cache/content.json", "{}"));
    EXPECT_EQ(engine::Files::ReadText("cache/content.json"), "{}");
    EXPECT_TRUE(std::filesystem::exists(rt.DataPath() + "/cache/content.json"));
    EXPECT_FALSE(engine::Files::WriteText("cache/../../escape", "x"));
    EXPECT_FALSE(engine::Files::ReadText("missing").has_value());
}

TEST(Resources, TextResourcesByPathAndRefusedEscapes) {
    TestRuntime rt;
    engine::Resources::SetRoot(rt.DataPath());
    ASSERT_TRUE(engine::Files::WriteText("Tovana/TovanaSettings.json", R"({"a":1})"));
    EXPECT_EQ(engine::Resources::LoadText("Tovana/TovanaSettings"), R"({"a":1})");
    EXPECT_FALSE(engine::Resources::LoadText("Tovana/Missing").has_value());
    EXPECT_FALSE(engine::Resources::LoadText("../etc/passwd").has_value());
    EXPECT_FALSE(engine::Resources::LoadText("Tovana").has_value()) << "a folder is not a text";
}

}  // namespace
