// Bad start-up input, run against the `hospital` executable: each row's exit status and message.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Starts the real executable as a child process with bad options, folders, stores, scripts or
// scenes, and compares its exit status and printed text. Each test gets its own temporary folder,
// which holds the input it prepares, usually the data folder, and the captured output. Most tests
// are tables of rows run one after the other through the same helper; a row passes when the status
// is equal and the message occurs somewhere in the output. The child is given the environment of
// the test process through the variable declared here.
extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Outcome {
    // Stays -1 if the process could not be spawned, a value that no row expects.
    int status = -1;
    std::string output;  // standard error and output together
};

// Blocks until the child has ended and only then reads the file, so the output is complete.
Outcome RunHospital(const std::vector<std::string>& args, const fs::path& outFile) {
    std::vector<std::string> all = {HOSPITAL_EXE};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of the vector above, which must not change or go away
    // before the spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The order matters: standard output is already the file when standard error is copied from
    // it, so both share one position and do not overwrite each other. The other way round, errors
    // would go to the test's own output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    Outcome o;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int st = 0;
        waitpid(pid, &st, 0);
        // A child killed by a signal gives 128 plus the signal number, as shells do: an abort,
        // signal 6, gives 134. A crash can therefore not pass for the expected 1 or 2.
        o.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(outFile);
    std::stringstream text;
    text << in.rdbuf();
    o.output = text.str();
    return o;
}

// Read in binary so that the comparison with the bytes written is exact.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class StartupInput : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests running in parallel processes apart. A
        // leftover folder of the same name is removed first.
        dir_ = fs::temp_directory_path() / ("hospital-startup-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // Permissions come back before the removal, since a folder stripped of them cannot be
        // listed or emptied. The error codes keep a failed cleanup from throwing.
        for (auto& e : fs::recursive_directory_iterator(dir_, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    // Each run truncates the same output file, so an outcome holds the text of its own run only.
    Outcome Run(std::vector<std::string> args) { return RunHospital(args, dir_ / "out.txt"); }
    // Only names the path; the fixture does not create the folder.
    std::string Data() const { return (dir_ / "data").string(); }

    fs::path dir_;
};

// The message is a part of the expected output, not the whole of it, so rows may give just the
// piece that matters.
struct Row {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* message;
};

}  // namespace

TEST_F(StartupInput, BadOptionValuesAreNamed) {
    std::string data = Data();
    // Status 1 stands for an option whose value is refused, status 2 for a command line that
    // cannot be read: an unknown argument or a missing value. The twenty nines are all digits but
    // exceed the largest 64-bit number, 18446744073709551615, and get the same message as text
    // that is not a number.
    const Row rows[] = {
        {"FramesBeyondRange", {"--headless", "--frames", "99999999999999999999", "--data", data}, 1,
         "--frames \"99999999999999999999\": expected plain decimal digits"},
        {"FramesLeadingSpace", {"--frames", " 5", "--data", data}, 1, "--frames \" 5\": expected plain decimal digits"},
        {"FramesPlusSign", {"--frames", "+5", "--data", data}, 1, "--frames \"+5\""},
        {"FramesEmpty", {"--frames", "", "--data", data}, 1, "--frames \"\""},
        {"FramesNegative", {"--frames", "-1", "--data", data}, 1, "--frames \"-1\""},
        {"FramesTrailingText", {"--frames", "5x", "--data", data}, 1, "--frames \"5x\""},
        {"SeedNotANumber", {"--seed", "abc", "--frames", "1", "--data", data}, 1, "--seed \"abc\""},
        {"FramesWithoutValue", {"--frames"}, 2, "--frames needs a value"},
        {"UnknownArgument", {"--fast"}, 2, "unknown argument \"--fast\""},
        {"EmptyData", {"--frames", "1", "--data", ""}, 1, "--data \"\": an empty path"},
        {"EmptyScript", {"--frames", "1", "--script", "", "--data", data}, 1, "--script \"\": an empty path"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Outcome o = Run(row.args);
        EXPECT_EQ(o.status, row.status) << o.output;
        EXPECT_NE(o.output.find(row.message), std::string::npos) << o.output;
    }
}

TEST_F(StartupInput, DataFolderThatCannotServe) {
    fs::path file = dir_ / "plain-file";
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the child starts.
    std::ofstream(file) << "not a folder";
    const Row rows[] = {
        {"DataIsAFile", {"--frames", "1", "--data", file.string()}, 1, "not a folder"},
        {"DataUnderAFile", {"--frames", "1", "--data", (file / "sub").string()}, 1, "cannot be made"},
        // A folder that takes no file, whoever runs the test.
        {"DataTakesNoFile", {"--frames", "1", "--data", "/proc/self"}, 1, "data folder /proc/self: cannot be written"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Outcome o = Run(row.args);
        EXPECT_EQ(o.status, row.status) << o.output;
        EXPECT_NE(o.output.find(row.message), std::string::npos) << o.output;
        // The C++ runtime prints these words when an exception is not caught; the refusal has to
        // be a handled one.
        EXPECT_EQ(o.output.find("terminate called"), std::string::npos) << o.output;
    }
    // The refused path must be left as it was, neither replaced by a folder nor emptied.
    EXPECT_EQ(ReadAll(file), "not a folder");
}

TEST_F(StartupInput, DataFolderWithoutPermissions) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not bind root";
    fs::path unreadable = dir_ / "unreadable", readOnly = dir_ / "read-only";
    fs::create_directories(unreadable);
    fs::create_directories(readOnly);
    fs::permissions(unreadable, fs::perms::none);
    // Listing and entering stay allowed, so this folder gets past the read check and fails at the
    // write check, while the one above already fails at reading.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    Outcome o = Run({"--frames", "1", "--data", unreadable.string()});
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_NE(o.output.find("data folder " + unreadable.string() + ": cannot be read"), std::string::npos) << o.output;
    o = Run({"--frames", "1", "--data", readOnly.string()});
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_NE(o.output.find("data folder " + readOnly.string() + ": cannot be written"), std::string::npos) << o.output;
}

TEST_F(StartupInput, CorruptBackendStoreIsReportedAndKept) {
    fs::path store = fs::path(Data()) / "local-backend" / "backend.sqlite";
    fs::create_directories(store.parent_path());
    std::string garbage(4096, '\0');
    // Fixed garbage, the same on every run: the first bytes are 7, 138 and 13, so the file does
    // not begin with the "SQLite format 3" header of a real database.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 131 + 7) & 0xff);
    std::ofstream(store, std::ios::binary) << garbage;
    Outcome o = Run({"--headless", "--frames", "1", "--data", Data()});
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_NE(o.output.find("backend store in " + store.parent_path().string() + " cannot be opened"),
              std::string::npos)
        << o.output;
    EXPECT_EQ(ReadAll(store), garbage);  // never overwritten
}

TEST_F(StartupInput, ScriptThatCannotRun) {
    fs::path folder = dir_ / "scripts";
    fs::create_directories(folder);
    fs::path bad = dir_ / "bad.script", failing = dir_ / "failing.script";
    // The second line holds a real control byte, number 7, which the message must show as the
    // readable escape \x07. The escape in this literal ends before the "o", as that is no hex
    // digit.
    std::ofstream(bad) << "wait 1\ntap 0 1 2 3 \x07oops\n";
    // This script parses, but its check fails when it runs, as no screen is shown by then. It
    // tests the report of a failed check, while the other rows fail before any check is made.
    std::ofstream(failing) << "wait 2\ncheck screen world\n";
    const Row rows[] = {
        {"ScriptIsAFolder", {"--frames", "1", "--script", folder.string(), "--data", Data()}, 1, "is a folder"},
        {"ScriptMissing", {"--frames", "1", "--script", (dir_ / "none.script").string(), "--data", Data()}, 1,
         "no such file"},
        {"BadLineQuotedEscaped", {"--frames", "1", "--script", bad.string(), "--data", Data()}, 1,
         "bad.script:2: unexpected \"\\x07oops\": \"tap 0 1 2 3 \\x07oops\""},
        {"FailedCheckNamesLineExpectedFound", {"--headless", "--frames", "1", "--script", failing.string(), "--data", Data()}, 1,
         "failing.script:2: check failed: expected screen world shown, found no screen: \"check screen world\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Outcome o = Run(row.args);
        EXPECT_EQ(o.status, row.status) << o.output;
        EXPECT_NE(o.output.find(row.message), std::string::npos) << o.output;
    }
}

TEST_F(StartupInput, PlaySceneThatFailsToLoadEndsAHeadlessRun) {
    fs::path assets = dir_ / "assets";
    // The whole asset folder is copied so that one scene can be spoiled without touching the
    // shipped files.
    fs::copy(HOSPITAL_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
    // Well-formed JSON with a number where the object's name belongs, so it gets past the parser
    // and fails while the scene is being built.
    std::ofstream(assets / "scenes" / "Play.json") << "{ \"scene\": \"Play\", \"objects\": [ { \"name\": 5 } ] }";
    // The play scene loads from the home screen's Play, after the login.
    fs::path play = dir_ / "play.script";
    // The source folder is a string literal joined at compile time, so the script includes the
    // shared login steps by their full path and then taps Play, which triggers the load.
    std::ofstream(play) << "include " HOSPITAL_SOURCE_DIR "/tests/playthrough/lib/login-to-home.script\n"
                           "tap 0 @Platform/MenuPanels/MainMenuPanelsLandscape(Clone)/Home/Play\nwait 30\n";
    Outcome o = Run({"--headless", "--frames", "30", "--assets", assets.string(), "--data", Data(), "--script", play.string()});
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_NE(o.output.find("hospital: scene load failed: "), std::string::npos) << o.output;
    // The message must also name the scene file, so that the cause can be found from the output
    // alone.
    EXPECT_NE(o.output.find("Play.json"), std::string::npos) << o.output;
}
