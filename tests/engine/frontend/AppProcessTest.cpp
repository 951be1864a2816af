// The app as a process on its data folder: one at a time on a folder, and a console that keeps to the platform's
// warnings and errors while the folder's log file has every line.
#include "RunApp.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace {

// A file that cannot be opened reads as an empty string, so a caller may poll for one that does
// not exist yet.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Output(const std::string& name) { return std::string(HOSPITAL_TEST_OUTPUT) + "/" + name; }

TEST(AppProcess, ASecondAppOnTheSameDataFolderSaysSoAndLeavesTheFirstRunning) {
    const std::string data = Output("one-folder-data");
    // Clears what an earlier run left, its lock file included.
    std::filesystem::remove_all(data);
    const pid_t first = Spawn({HOSPITAL_EXE, "--headless", "--data", data}, {}, Output("one-folder-first.log"));
    ASSERT_GT(first, 0);
    const std::string mine = std::to_string(first) + "\n";
    // Waits up to 600 times 50 ms, 30 seconds, for the lock to hold the first app's process number
    // and line end; a half-written number does not match.
    for (int i = 0; i < 600 && ReadFile(data + "/hospital.lock") != mine; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(ReadFile(data + "/hospital.lock"), mine) << ReadFile(Output("one-folder-first.log"));

    // The frame limit ends the second app by itself should it start after all, so Wait would
    // return and the exit code would show it.
    const pid_t second = Spawn({HOSPITAL_EXE, "--headless", "--frames", "5", "--data", data}, {}, Output("one-folder-second.log"));
    EXPECT_EQ(Wait(second), 1);
    const std::string said = ReadFile(Output("one-folder-second.log"));
    // Compares the whole output, so the second app may print this one line and nothing else.
    EXPECT_EQ(said, "hospital: data folder " + data + ": in use by another hospital (process " + std::to_string(first) + ")\n");

    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs and its process number once it
    // has ended.
    EXPECT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first app runs on";
    kill(first, SIGTERM);
    // Collects the ended child, so that no zombie process remains.
    waitpid(first, &status, 0);
}

TEST(AppProcess, TheConsoleKeepsToWarningsAndErrorsAndTheFileHasEveryLine) {
    ASSERT_EQ(RunHospital("quiet", {"--headless", "--frames", "120"}), 0);
    const std::string console = ReadFile(Output("quiet.log")), file = ReadFile(Output("quiet-data") + "/hospital.log");
    EXPECT_EQ(console.find("Loaded scene Start"), std::string::npos) << console;
    // Android lines stay off the console even at error level; the file check below looks for just
    // such a line, which proves that one was logged.
    EXPECT_EQ(console.find("] Android"), std::string::npos) << console;
    EXPECT_EQ(console.find("local-backend |"), std::string::npos) << console;
    EXPECT_NE(file.find("Loaded scene Start"), std::string::npos);
    EXPECT_NE(file.find("[error] Android"), std::string::npos);
    EXPECT_NE(file.find("local-backend | listening on"), std::string::npos);

    // With --verbose the scene line, absent above, must reach the console.
    ASSERT_EQ(RunHospital("verbose", {"--headless", "--frames", "120", "--verbose"}), 0);
    EXPECT_NE(ReadFile(Output("verbose.log")).find("Loaded scene Start"), std::string::npos);
}

}  // namespace
