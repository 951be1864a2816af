/*
 * Stored values, files and resources are tested here through what reaches the disk. The preference
 * tests run two runtimes one after the other on the same folder, so the second can know a value
 * only by reading what the first one left. The damage tests change the store between those two
 * runs, when no runtime has it open. The file and resource tests need a single runtime and work
 * inside its data folder, where a refused path or a missing file comes back as false or as an
 * empty optional.
 */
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

// Must be declared before the runtimes that use it: locals are destroyed in reverse order, so the
// folder is removed after the last runtime has ended.
struct SharedFolder {
    std::string path;
    SharedFolder() {
        // The suffix makes the path a neighbour of the probe's own folder, so it does not depend
        // on what happens to that folder when the probe ends with this constructor.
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
        // Single quotes would end a string literal early if the value were pasted into SQL text.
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
    // The mask drops the file type bits of st_mode and leaves the permissions: read and write for
    // the owner, nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
}

// A damaged store is moved aside (kept, named with the time) and a fresh one starts, so what is stored from
// then on survives a restart; one line says so. Rows: a file that is no database at all, and a store whose
// table pages were overwritten.
struct Damage {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    // A plain function pointer, so a lambda used here cannot capture anything.
    void (*apply)(const std::string& file);
};

class DamagedPrefs : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPrefs, AreKeptAsideAndAFreshStoreKeepsLaterValues) {
    SharedFolder folder;
    const std::string file = folder.path + "/prefs.sqlite";
    {
        TestRuntime rt(folder.Settings());
        // 200 values of 64 characters are 12,800 bytes before keys, which pushes the store well
        // past 4096 bytes. The second damage row subtracts 4096 from the file size and would wrap
        // around on a smaller file.
        for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("Old" + std::to_string(i), std::string(64, 'o'));
    }
    GetParam().apply(file);
    // Measured after the damage, so the copy set aside can be compared with exactly what the
    // second runtime found.
    const auto damaged = std::filesystem::file_size(file);
    {
        TestRuntime rt(folder.Settings());
        EXPECT_EQ(PlayerPrefs::GetInt("Missing", 3), 3);
        EXPECT_EQ(rt.CountLogs("PlayerPrefs"), 1) << rt.LogText();
        EXPECT_TRUE(rt.HasLog("is damaged", engine::LogSeverity::Warning)) << rt.LogText();
        PlayerPrefs::SetString("AccessToken", "signed-in");
    }
    TestRuntime rt(folder.Settings());
    EXPECT_EQ(PlayerPrefs::GetString("AccessToken"), "signed-in") << "the fresh store survives a restart";
    EXPECT_EQ(rt.CountLogs("PlayerPrefs"), 0) << rt.LogText();
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        const std::string name = entry.path().filename().string();
        // rfind with start 0 can match at the beginning only, which makes it a prefix test; the
        // fresh prefs.sqlite is skipped.
        if (name.rfind("prefs.sqlite.corrupt-", 0) != 0) continue;
        ++kept;
        EXPECT_EQ(entry.file_size(), damaged) << name << " is the damaged file, untouched";
    }
    EXPECT_EQ(kept, 1);
}

// The file must exist. Opening with both in and out keeps its contents, while out alone would
// empty it first.
void Overwrite(const std::string& file, std::streamoff from, size_t bytes) {
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(from);
    f << std::string(bytes, '\x5a');
}

// The first row destroys the start of the file; the second leaves the first 4096 bytes alone and
// overwrites the rest. A file of 20,480 bytes would get 16,384 bytes from offset 4096, so its size
// stays the same.
INSTANTIATE_TEST_SUITE_P(
    PlayerPrefs, DamagedPrefs,
    ::testing::Values(Damage{"NotADatabase", [](const std::string& file) { Overwrite(file, 0, 4096); }},
                      Damage{"TablePagesOverwritten",
                             [](const std::string& file) { Overwrite(file, 4096, size_t(std::filesystem::file_size(file)) - 4096); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerPrefs, UnwritableFolderIsReportedAndNothingThrows) {
    auto settings = TestRuntime::Defaults();
    settings.persistentDataPath = "/dev/null/prefs";  // below a file: nothing can be created
    TestRuntime rt(settings);
    PlayerPrefs::SetString("Token", "tok-123");
    // The value can be read back in the same run although no folder could take it.
    EXPECT_EQ(PlayerPrefs::GetString("Token"), "tok-123");
    EXPECT_TRUE(rt.HasLog("PlayerPrefs", engine::LogSeverity::Error));
    EXPECT_FALSE(rt.HasLog("tok-123")) << "values never reach the log";
}

TEST(Files, SafeJoinRefusesNamesThatLeaveTheFolder) {
    // "..x" would stay inside the folder but is refused as well, so the rule is wider than the
    // exact name "..".
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "..x", "a\nb", "\x01"})
        EXPECT_FALSE(engine::Files::SafeJoin("/data", bad).has_value()) << bad;
    EXPECT_EQ(engine::Files::SafeJoin("/data", "video_1.mp4"), "/data/video_1.mp4");
}

TEST(Files, WriteReadUnderTheDataFolder) {
    TestRuntime rt;
    EXPECT_TRUE(engine::Files::WriteText("cache/content.json", "{}"));
    EXPECT_EQ(engine::Files::ReadText("cache/content.json"), "{}");
    EXPECT_TRUE(std::filesystem::exists(rt.DataPath() + "/cache/content.json"));
    // The first ".." returns to the data folder and the second one leaves it.
    EXPECT_FALSE(engine::Files::WriteText("cache/../../escape", "x"));
    EXPECT_FALSE(engine::Files::ReadText("missing").has_value());
}

TEST(Resources, TextResourcesByPathAndRefusedEscapes) {
    TestRuntime rt;
    // Both classes now look at the same folder, so a file written through Files can be found by
    // Resources.
    engine::Resources::SetRoot(rt.DataPath());
    ASSERT_TRUE(engine::Files::WriteText("Tovana/TovanaSettings.json", R"({"a":1})"));
    // The path is given without ".json"; the lookup supplies the extension.
    EXPECT_EQ(engine::Resources::LoadText("Tovana/TovanaSettings"), R"({"a":1})");
    EXPECT_FALSE(engine::Resources::LoadText("Tovana/Missing").has_value());
    EXPECT_FALSE(engine::Resources::LoadText("../etc/passwd").has_value());
    EXPECT_FALSE(engine::Resources::LoadText("Tovana").has_value()) << "a folder is not a text";
}

}  // namespace
