// The app in a window on a virtual display (Xvfb, started and stopped by its process id): a click on play
// changes the screen, and the window's picture is not blank.
#include "Pictures.h"
#include "RunApp.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>


namespace {

std::string ReadLog(const std::string& name) {
    std::ifstream in(std::string(HOSPITAL_TEST_OUTPUT) + "/" + name + ".log");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(WindowSmoke, ClickOnPlayChangesTheScreen) {
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/Xvfb")) << "xvfb is not installed (see .ci/packages)";
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start; see " << HOSPITAL_TEST_OUTPUT << "/xvfb.log";
    std::string title = pictures::OutputPath("window-title.png"), played = pictures::OutputPath("window-played.png");
    // Under the leak checker: the display's system libraries that SDL loads and unloads (D-Bus, GL drivers) keep
    // allocations with no frame of ours to suppress them by; the offscreen runs keep the check on our code.
    std::vector<std::string> env{display.Env(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
    ASSERT_EQ(RunHospital("window-title", {"--window", "--frames", "90", "--shot", title}, env), 0)
        << ReadLog("window-title");
    ASSERT_EQ(RunHospital("window-played", {"--window", "--frames", "90", "--script", Script("play"), "--shot", played}, env), 0)
        << ReadLog("window-played");
    EXPECT_EQ(ReadLog("window-title").find("headless"), std::string::npos) << ReadLog("window-title");

    engine::net::RgbaImage a, b;
    ASSERT_TRUE(pictures::ReadPng(title, a));
    ASSERT_TRUE(pictures::ReadPng(played, b));
    EXPECT_GT(pictures::Colours(a), 3u) << "the window's picture is blank";
    ASSERT_EQ(a.width, b.width);
    size_t differing = pictures::Differing(a, b, nullptr);
    EXPECT_GT(differing, size_t(a.width) * size_t(a.height) / 100) << "play did not change the screen";
}

TEST(WindowSmoke, WithoutADisplayTheAppSaysSoAndRunsHeadless) {
    ASSERT_EQ(RunHospital("no-display", {"--frames", "5"}, {"DISPLAY=", "WAYLAND_DISPLAY="}), 0);
    std::string log = ReadLog("no-display");
    EXPECT_NE(log.find("No display: running headless"), std::string::npos) << log;
}

}  // namespace
