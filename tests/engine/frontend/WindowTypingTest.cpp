// Typing into the app's window on a virtual display: a real click on the sign-in screen's e-mail field, then
// the keys of the family account's address, Tab, its password and Return, sent to the window as a keyboard
// would (the X test extension). The app's script takes it from there to the home screen.
#include "RunApp.h"
#include "VirtualDisplay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

// Last: Xlib's macros (None, True, Bool) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A window the walk below meets may be gone by the next request (the app's start-up makes and drops some):
// the walk treats it as having no name and no children instead of letting Xlib end the test.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The top-level window named `title`, or none.
std::optional<Window> FindWindow(Display* d, Window w, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        bool same = title == name;
        XFree(name);
        if (same) return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n)) return std::nullopt;
    std::optional<Window> found;
    for (unsigned i = 0; i < n && !found; ++i) found = FindWindow(d, children[i], title);
    if (children) XFree(children);
    return found;
}

// The sign-in screen's e-mail field centre, in pixels of the game's screen from its top left: the shipped
// panels stretch over the screen, so the field sits at its anchored position from the screen's centre.
std::optional<std::pair<float, float>> EmailFieldOnScreen() {
    auto panels = nlohmann::json::parse(ReadFile(std::string(HOSPITAL_SOURCE_DIR) +
                                                 "/assets/resources/Tovana/RegistrationPanels.json"));
    for (const auto& screen : panels.at("children")) {
        if (screen.value("name", "") != "SignInScreen") continue;
        for (const auto& field : screen.at("children"))
            if (field.value("name", "") == "EmailField") {
                auto p = field.value("position", std::vector<float>{0, 0, 0});
                return std::make_pair(1170.0f + p[0], 540.0f - p[1]);
            }
    }
    return std::nullopt;
}

class Keyboard {
public:
    explicit Keyboard(Display* d) : d_(d) {}
    void Key(KeySym sym) {
        KeyCode code = XKeysymToKeycode(d_, sym);
        if (!code) return;
        bool shift = XkbKeycodeToKeysymShim(code, 0) != sym;
        KeyCode shiftCode = XKeysymToKeycode(d_, XK_Shift_L);
        if (shift) XTestFakeKeyEvent(d_, shiftCode, True, 0);
        XTestFakeKeyEvent(d_, code, True, 0);
        XTestFakeKeyEvent(d_, code, False, 0);
        if (shift) XTestFakeKeyEvent(d_, shiftCode, False, 0);
        XFlush(d_);
    }
    void Text(const std::string& text) {
        for (char c : text) Key(c == '@' ? XK_at : c == '.' ? XK_period : c == '-' ? XK_minus : KeySym(c));
    }

private:
    KeySym XkbKeycodeToKeysymShim(KeyCode code, int index) {
        int per = 0;
        KeySym* syms = XGetKeyboardMapping(d_, code, 1, &per);
        KeySym s = syms && index < per ? syms[index] : NoSymbol;
        if (syms) XFree(syms);
        return s;
    }
    Display* d_;
};

TEST(WindowTyping, ClickTheEmailFieldTypeTabPasswordReturnSignsIn) {
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/Xvfb")) << "xvfb is not installed (see .ci/packages)";
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start; see " << HOSPITAL_TEST_OUTPUT << "/xvfb.log";
    auto field = EmailFieldOnScreen();
    ASSERT_TRUE(field) << "no e-mail field on the shipped sign-in screen";

    const std::string name = "window-typing";
    const std::string log = std::string(HOSPITAL_TEST_OUTPUT) + "/" + name + ".log";
    const std::string data = std::string(HOSPITAL_TEST_OUTPUT) + "/" + name + "-data";
    std::filesystem::remove_all(data);
    std::filesystem::remove(log);
    pid_t app = Spawn({HOSPITAL_EXE, "--window", "--frames", "1", "--script", Script("sign-in-typed"), "--data", data},
                      {display.Env(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"}, log);
    ASSERT_GT(app, 0);
    int status = -1;  // once the app has ended early
    auto waitFor = [&](const std::function<bool()>& done, int seconds) {
        for (int i = 0; i < seconds * 10; ++i) {
            if (done()) return true;
            int s = 0;
            if (waitpid(app, &s, WNOHANG) == app) {
                status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
                app = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    };
    struct Reap {
        pid_t& pid;
        ~Reap() {
            if (pid > 0) kill(pid, SIGTERM), Wait(pid);
        }
    } reap{app};
    // Every line of the app's log is in its data folder; the console has only its warnings and errors.
    const std::string fullLog = data + "/hospital.log";
    auto logged = [&](const char* text) { return ReadFile(fullLog).find(text) != std::string::npos; };

    Display* d = XOpenDisplay(display.Name().c_str());
    ASSERT_NE(d, nullptr);
    XSetErrorHandler(IgnoreXError);
    Window window = 0;
    ASSERT_TRUE(waitFor([&] {
        auto w = FindWindow(d, DefaultRootWindow(d), "Hospital");
        if (w) window = *w;
        return w.has_value();
    }, 120)) << ReadFile(log);
    // The script says when the sign-in screen is up and no longer busy.
    ASSERT_TRUE(waitFor([&] { return logged("script: sign-in screen shown"); }, 300)) << ReadFile(log);
    XWindowAttributes a{};
    XGetWindowAttributes(d, window, &a);
    int wx = 0, wy = 0;
    Window child = 0;
    XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &wx, &wy, &child);
    const float k = float(a.width) / 2340.0f;  // the window shows the whole screen (same shape)
    const int cx = wx + int(field->first * k), cy = wy + int(field->second * k);
    // Clicks until the field has the focus: the sign-in screen may still be busy for a moment.
    ASSERT_TRUE(waitFor([&] {
        XTestFakeMotionEvent(d, -1, cx, cy, 0);
        XTestFakeButtonEvent(d, 1, True, 0);
        XTestFakeButtonEvent(d, 1, False, 0);
        XFlush(d);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        return logged("Keyboard typing goes to Platform/RegistrationPanels(Clone)/SignInScreen/EmailField");
    }, 120)) << ReadFile(log);

    Keyboard keys(d);
    keys.Text("family@hospital.local");
    keys.Key(XK_Tab);
    keys.Text("local-family-password");
    keys.Key(XK_Return);
    XCloseDisplay(d);

    status = Wait(app);
    app = -1;
    EXPECT_EQ(status, 0) << "the script did not reach the home screen; see " << log;
    EXPECT_EQ(ReadFile(log).find("local-family-password"), std::string::npos) << "the password reached the console";
    EXPECT_EQ(ReadFile(fullLog).find("local-family-password"), std::string::npos) << "the password reached the log";
}

}  // namespace
