// The shipped home screen in a game window on the virtual display, with the desktop's real web view: the tracing
// page is a child window lying over its rectangle of the game's picture at every window size and wherever the
// window goes; Escape in the game window leaves the page open and the app running; letters traced one after
// another are each saved at once, however long the page stayed open; the page's helper processes hold no
// socket or file of the game.
#include "HomeDesktop.h"

#include "engine/frontend/Letterbox.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace desktoptest;

// The page's own background colour.
constexpr unsigned long kPageColour = 0xfdf3dc;

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << b.width << "x" << b.height << "+" << b.x << "+" << b.y;
}

bool Near(const Box& a, const Box& b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1 && std::abs(a.width - b.width) <= 1 &&
           std::abs(a.height - b.height) <= 1;
}

class GameWindow : public HomeDesktop {
protected:
    void SetUp() override {
        HomeDesktop::SetUp();
        if (HasFatalFailure()) return;
        x = XOpenDisplay(nullptr);
        ASSERT_NE(x, nullptr);
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
    }
    void TearDown() override {
        if (x) XCloseDisplay(x);
        HomeDesktop::TearDown();
    }

    // The preschool child's balloon opens the page and it lands.
    engine::frontend::DesktopWebView* OpenPage() {
        Press(kMenu + "/Home/Balloon");
        TovanaUnityJSBridge* bridge = nullptr;
        engine::frontend::DesktopWebView* page = nullptr;
        const bool shown = Until([&] {
            bridge = TovanaUnityJSBridge::instance.Get();
            page = Desktop(bridge);
            return page && page->IsMapped() && page->GetOpacity() == 1.0f && !bridge->exitFromWeb &&
                   !Active("Platform/Overlay/WorkingScreen");
        });
        EXPECT_TRUE(shown) << rt->LogText();
        return shown ? page : nullptr;
    }

    // Where the game's picture lies in a window of that size: the whole screen letterboxed.
    static Box Picture(int windowWidth, int windowHeight) {
        const engine::RuntimeSettings& s = engine::Runtime::Current().Settings();
        engine::frontend::Letterbox b = engine::frontend::Letterbox::Fit(
            float(s.screenWidth), float(s.screenHeight), float(windowWidth), float(windowHeight));
        const int left = int(std::lround(b.offsetX)), top = int(std::lround(b.offsetY));
        return {left, top, int(std::lround(b.offsetX + b.PictureWidth())) - left,
                int(std::lround(b.offsetY + b.PictureHeight())) - top};
    }

    // The page's X window: its parent and its place in it.
    bool PageWindow(engine::frontend::DesktopWebView* page, Window& parent, Box& box) const {
        Window root = 0, *children = nullptr;
        unsigned int count = 0;
        const Window own = Window(page->GetNativeWindow());
        if (!own || !XQueryTree(x, own, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        XWindowAttributes a{};
        if (!XGetWindowAttributes(x, own, &a)) return false;
        box = {a.x, a.y, a.width, a.height};
        return true;
    }

    // What the display shows over `box` of the game window: just inside each edge the page's background, and
    // just outside it, where that is still the game window, not the page (the game's bars).
    bool PageShownOver(const Box& box, int windowWidth, int windowHeight, std::string& why) const {
        const Window game = Window(frontend->GetNativeWindow());
        XImage* image = XGetImage(x, game, 0, 0, unsigned(windowWidth), unsigned(windowHeight), AllPlanes, ZPixmap);
        if (!image) {
            why = "no picture of the window";
            return false;
        }
        std::ostringstream bad;
        auto at = [&](int px, int py) { return XGetPixel(image, px, py) & 0xffffff; };
        for (int i = 1; i <= 3; ++i) {
            const int alongX = box.x + box.width * i / 4, alongY = box.y + box.height * i / 4;
            const std::pair<int, int> inside[] = {{alongX, box.y + 2}, {alongX, box.y + box.height - 3},
                                                  {box.x + 2, alongY}, {box.x + box.width - 3, alongY}};
            const std::pair<int, int> outside[] = {{alongX, box.y - 3}, {alongX, box.y + box.height + 2},
                                                   {box.x - 3, alongY}, {box.x + box.width + 2, alongY}};
            for (auto [px, py] : inside)
                if (at(px, py) != kPageColour) bad << " inside " << px << "," << py << "=" << std::hex << at(px, py) << std::dec;
            for (auto [px, py] : outside)
                if (px >= 0 && py >= 0 && px < windowWidth && py < windowHeight && at(px, py) == kPageColour)
                    bad << " outside " << px << "," << py;
        }
        XDestroyImage(image);
        why = bad.str();
        return why.empty();
    }

    Display* x = nullptr;
};

TEST_F(GameWindow, ThePageCoversItsRectangleOfTheGameAtEverySizeAndMovesWithTheWindow) {
    ASSERT_NO_FATAL_FAILURE(ToPreschoolHome());
    engine::frontend::DesktopWebView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    SDL_Window* window = frontend->GetWindow();
    struct Place {
        int width, height, x, y;
    };
    for (const Place& p : {Place{800, 600, 40, 30}, Place{2560, 1440, 0, 0}, Place{500, 1000, 700, 200},
                           Place{500, 1000, 1500, 420}}) {
        SCOPED_TRACE(std::to_string(p.width) + "x" + std::to_string(p.height) + "+" + std::to_string(p.x) + "+" +
                     std::to_string(p.y));
        SDL_SetWindowSize(window, p.width, p.height);
        SDL_SetWindowPosition(window, p.x, p.y);
        const Box want = Picture(p.width, p.height);
        Window parent = 0;
        Box got;
        std::string why;
        const bool covered = Until(
            [&] {
                int w = 0, h = 0;
                SDL_GetWindowSize(window, &w, &h);
                return w == p.width && h == p.height && PageWindow(page, parent, got) && Near(got, want) &&
                       PageShownOver(want, p.width, p.height, why);
            },
            20.0, 5);
        EXPECT_TRUE(covered) << "page at " << got << ", its rectangle " << want << ";" << why;
        EXPECT_EQ(parent, Window(frontend->GetNativeWindow())) << "the page is a child of the game window";
        // Where the game window is on the desktop, the page is: the child moves with it.
        int rootX = -1, rootY = -1;
        Window child = 0;
        XTranslateCoordinates(x, Window(page->GetNativeWindow()), DefaultRootWindow(x), 0, 0, &rootX, &rootY, &child);
        int wx = 0, wy = 0;
        SDL_GetWindowPosition(window, &wx, &wy);
        EXPECT_EQ(rootX, wx + want.x);
        EXPECT_EQ(rootY, wy + want.y);
    }

    // The page is a screen over the title: Escape in the game window does not quit from under it.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    key.key.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&key);
    key.type = SDL_KEYUP;
    SDL_PushEvent(&key);
    for (int i = 0; i < 10; ++i) Until([] { return true; });
    Until([] { return false; }, 0.3);
    EXPECT_FALSE(engine::Application::IsQuitting());
    EXPECT_TRUE(page->IsMapped());
    EXPECT_FALSE(TovanaUnityJSBridge::instance->exitFromWeb);
}

// The letters' saves go through the game's pooled connections to its backend. Each trace comes after the backend
// has closed the connections left idle, which a helper process holding them would keep from reaching the game.
TEST_F(GameWindow, LettersTracedOneAfterAnotherAreEachSavedAtOnce) {
    ASSERT_NO_FATAL_FAILURE(ToPreschoolHome());
    auto solutions = [this] {
        int n = 0;
        for (const backend::LoggedRequest& r : server->RequestLog()) n += r.path.find("/toddler/solution") != std::string::npos;
        return n;
    };
    std::set<std::string> letters;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("letter " + std::to_string(i));
        engine::frontend::DesktopWebView* page = OpenPage();
        ASSERT_NE(page, nullptr);
        TovanaUnityJSBridge* bridge = TovanaUnityJSBridge::instance.Get();
        Until([] { return false; }, 6.5);  // past the backend's idle time for a kept-alive connection
        std::optional<engine::device::WebViewResult> traced;
        bridge->webView->EvaluateJavaScript(kTrace, [&](const engine::device::WebViewResult& r) { traced = r; });
        ASSERT_TRUE(Until([&] { return traced.has_value() && bridge->exitFromWeb; })) << rt->LogText();
        letters.insert(traced->data);
        // Saved at once: well within the client's own time limit for an answer.
        EXPECT_TRUE(Until([&] { return solutions() == i && rt->HasLog("Solution saved"); }, 5.0)) << rt->LogText();
        EXPECT_FALSE(rt->HasLog("Please check your internet connection."));
        rt->ClearLogs();
        ASSERT_TRUE(Until([&] { return !page->IsMapped() && HomeShown() && !Active("Platform/Overlay/WorkingScreen"); }));
    }
    EXPECT_EQ(solutions(), 3);
    EXPECT_EQ(letters.size(), 3u) << "each trace was of the next letter";
}

// What a process holds open: the targets of its descriptors ("socket:[N]", paths).
std::vector<std::string> OpenTargets(int pid) {
    std::vector<std::string> out;
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    DIR* dir = opendir(fds.c_str());
    while (dirent* e = dir ? readdir(dir) : nullptr) {
        if (e->d_name[0] == '.') continue;
        char target[4096] = {};
        const ssize_t n = readlink((fds + "/" + e->d_name).c_str(), target, sizeof target - 1);
        if (n > 0) out.emplace_back(target, size_t(n));
    }
    if (dir) closedir(dir);
    return out;
}

// The processes this one started, and theirs (the web view's helpers).
std::vector<int> Descendants(int of) {
    std::vector<int> out;
    DIR* dir = opendir("/proc");
    while (dirent* e = dir ? readdir(dir) : nullptr) {
        const int pid = std::atoi(e->d_name);
        if (pid <= 0) continue;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const size_t close = text.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(text.substr(close + 2));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        if (parent != of) continue;
        out.push_back(pid);
        for (int grandchild : Descendants(pid)) out.push_back(grandchild);
    }
    if (dir) closedir(dir);
    return out;
}

TEST_F(GameWindow, ThePagesHelperProcessesHoldNoSocketOrFileOfTheGame) {
    ASSERT_NO_FATAL_FAILURE(ToPreschoolHome());
    ASSERT_NE(OpenPage(), nullptr);
    const std::vector<int> helpers = Descendants(getpid());
    ASSERT_FALSE(helpers.empty()) << "the page runs in helper processes";
    // The game's sockets (its connections, its backend's listener and connections) and files are the ones open
    // here; a helper that shares one inherited it. The page's own cookies and cache are the helpers' to keep.
    std::set<std::string> game;
    for (const std::string& t : OpenTargets(getpid()))
        if (t.rfind("socket:[", 0) == 0 || t.rfind(dataDir, 0) == 0) game.insert(t);
    ASSERT_FALSE(game.empty());
    const std::string webData = dataDir + "/webview/";
    for (int pid : helpers) {
        SCOPED_TRACE("helper " + std::to_string(pid));
        for (const std::string& t : OpenTargets(pid)) {
            EXPECT_FALSE(game.count(t) && t.rfind(webData, 0) != 0) << "holds " << t << " of the game";
            if (t.rfind(dataDir + "/", 0) == 0) EXPECT_EQ(t.rfind(webData, 0), 0u) << "holds " << t;
        }
    }
}

}  // namespace
