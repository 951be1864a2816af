// The app's log file and console: every line in the file, kept under its cap by rotation; the console only
// for the platform layer's and the app's own warnings and errors.
#include "hospital/LogFile.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A file that cannot be opened reads as an empty string, so a rotated file that was never made
// fails the emptiness check below.
std::string Read(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(LogFile, KeepsEveryLineUnderItsCapInRotatedFiles) {
    const std::string folder = (std::filesystem::temp_directory_path() / ("logfile-" + std::to_string(getpid()))).string();
    // Process ids come round again, so a folder left by an earlier run is cleared first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/hospital.log";
    {
        // The hundred lines take at least 2,890 bytes, more than two files of 1,000 can hold, so
        // all three files must end up with text.
        LogFile log(path, 1000, 2);
        std::string why;
        ASSERT_TRUE(log.Open(why)) << why;
        for (int i = 0; i < 100; ++i) engine::Debug::LogWarning("line " + std::to_string(i) + " of the run");
    }
    // The block's end has destroyed the log, so this line must not reach the file.
    engine::Debug::Log("after the file closed");
    const std::string now = Read(path), older = Read(path + ".1"), oldest = Read(path + ".2");
    for (const std::string* f : {&now, &older, &oldest}) {
        EXPECT_LE(f->size(), 1000u);
        EXPECT_FALSE(f->empty());
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".3")) << "two older files are kept";
    EXPECT_NE(now.find("[warning] line 99 of the run\n"), std::string::npos);
    EXPECT_EQ(now.find("after the file closed"), std::string::npos);
    EXPECT_EQ((std::filesystem::status(path).permissions() & std::filesystem::perms::others_read),
              std::filesystem::perms::none);
    // The newest lines are in the file, the ones before them in .1, in order.
    const size_t last = older.rfind("line "), first = now.find("line ");
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(std::stoi(older.substr(last + 5)) + 1, std::stoi(now.substr(first + 5)));
    std::filesystem::remove_all(folder);
}

TEST(LogFile, TheConsoleHasThePlatformsWarningsAndErrorsOnly) {
    using engine::LogSeverity;
    // The same folder names decide differently by position: "engine" or "app" further up an
    // absolute path, as in /home/app/hospital/world, must not let a line through. An accepted
    // file's plain Log stays out too, as does an error with no file.
    struct Row {
        LogSeverity severity;
        const char* file;
        bool console;
    } rows[] = {
        {LogSeverity::Warning, "../../engine/frontend/Frontend.cpp", true},
        {LogSeverity::Error, "/src/hospital/backend/Server.cpp", true},
        {LogSeverity::Error, "../../hospital/main.cpp", true},
        {LogSeverity::Warning, "/work/app/RegisterAppComponents.cpp", true},
        {LogSeverity::Log, "../../engine/frontend/Frontend.cpp", false},
        {LogSeverity::Error, "../../app/startup/TovanaSetupController.cpp", false},
        {LogSeverity::Error, "/home/engine/hospital/services/overlays/TovanaWorkingScreen.cpp", false},
        {LogSeverity::Warning, "../../../platform_client/account/SdkGameManager.cpp", false},
        {LogSeverity::Error, "/home/app/hospital/world/core/App.cpp", false},
        {LogSeverity::Error, "", false},
    };
    for (const Row& r : rows) EXPECT_EQ(LogFile::ForConsole({r.severity, "x", r.file}), r.console) << r.file;
}

}  // namespace
