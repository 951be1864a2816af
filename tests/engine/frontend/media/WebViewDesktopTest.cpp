// Web views on the desktop's WebKitGTK, on a virtual display of the test's own: the local backend's tracing page
// through the bridge's steps, the scheme messages a page sends, and pages that fail.
#include "tests/engine/frontend/media/TraceStrokes.h"
#include "MediaFixture.h"

#include "backend/Server.h"
#include "backend/TracingPage.h"
#include "engine/core/GameObject.h"
#include "engine/device/WebView.h"
#include "engine/frontend/DesktopWebView.h"
#include "engine/frontend/GtkLoop.h"

#include <gtk/gtk.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using namespace engine::device;

namespace {

// What a page did, as the bridge sees it.
struct PageEvents {
    // Entries stay in order of arrival, and tests clear a vector just before the step they
    // measure. The tests never clear finished, so its size is the number of page loads completed
    // so far in that test.
    std::vector<WebViewMessage> messages;
    std::vector<int> finished;
    std::vector<std::string> errors;
    int started = 0, closes = 0;
    // The handlers keep this object's address, so it must not be copied or moved once it watches a
    // view. Watching has to begin before the first load, or that load's events would not be
    // recorded.
    void Watch(WebView* v) {
        v->OnMessageReceived.Add([this](const WebViewMessage& m) { messages.push_back(m); });
        v->OnPageStarted.Add([this](const std::string&) { ++started; });
        v->OnPageFinished.Add([this](int status, const std::string&) { finished.push_back(status); });
        v->OnPageError.Add([this](const std::string&, const std::string& why) { errors.push_back(why); });
        v->OnShouldClose.Add([this] { ++closes; });
    }
};

// Each test gets its own runtime, server and views, while the virtual display is shared through
// VirtualDisplay::Shared. An ASSERT that fails in SetUp keeps GoogleTest from running the test
// body, so the tests use rt_ and page_ without checking them.
class WebViewDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists("/usr/bin/Xvfb")) << "xvfb is not installed (see .ci/packages)";
        ASSERT_TRUE(media::VirtualDisplay::Shared().Ready()) << "Xvfb did not start";
        rt_ = std::make_unique<engine::testing::TestRuntime>();
        frontend::DesktopWebViewSettings s;
        // Bounds the load that a silent server never answers. That test allows 10 s of wall time
        // for the error, so this value has to stay well below it.
        s.loadTimeoutSeconds = 2.0f;
        setenv("NO_AT_BRIDGE", "1", 1);  // no accessibility bus on a test's display
        ASSERT_TRUE(frontend::GtkLoop::Start());
        // Comes before any view exists, because NewView expects a view to have its backend as soon
        // as it is added.
        frontend::DesktopWebView::Install(s);
        server_ = std::make_unique<backend::Server>();
        // Port 0 lets the system pick a free port, so parallel runs do not collide. The page
        // address is built only afterwards, from the origin of the running server.
        ASSERT_GT(server_->Start(0), 0);
        page_ = server_->Origin() + backend::TracingPage::kPath;
    }
    // GoogleTest calls this after a failed SetUp too, when the pointers may still be null; reset
    // accepts that.
    void TearDown() override {
        server_.reset();
        rt_.reset();  // the views go before the display
        frontend::GtkLoop::Pump();
    }

    // The returned pointer is borrowed: the view lives in the runtime's scene and goes with rt_.
    // Events are watched from here on, before any test calls Load.
    WebView* NewView(PageEvents& ev) {
        auto* v = rt_->Scene().Add<WebView>("WebView");
        EXPECT_TRUE(v->HasBackend());
        ev.Watch(v);
        return v;
    }
    // Null when the view has no backend or one of another type, so the caller checks it before
    // using box, opacity or mapping.
    frontend::DesktopWebView* Desktop(WebView* v) { return dynamic_cast<frontend::DesktopWebView*>(v->GetBackend()); }
    // Frames at real time's pace, until `done` (pages run beside the test clock).
    bool Until(const std::function<bool()>& done, double wall = 20.0) {
        // The last argument is the engine's frame time in microseconds: a frame of 0.25 s gives
        // 250000. The result is false when the wall seconds run out before the condition holds.
        return media::FramesUntil(*rt_, done, wall, int(rt_->GetFrameTime() * 1e6));
    }
    // Evaluates and waits for the answer.
    WebViewResult Run(WebView* v, const std::string& js) {
        // The optional tells an answer that is empty from no answer at all. On a timeout the code
        // is "timeout", which differs from the "0" of a script that worked.
        std::optional<WebViewResult> r;
        v->EvaluateJavaScript(js, [&](const WebViewResult& x) { r = x; });
        EXPECT_TRUE(Until([&] { return r.has_value(); })) << js;
        return r.value_or(WebViewResult{"timeout", ""});
    }
    // Needs empty finished and errors lists on entry: an old error would end the wait at once, and
    // an old load would break the comparison with exactly one 200. A failed ASSERT returns from
    // this helper only, not from the test that called it.
    void LoadPage(WebView* v, PageEvents& ev) {
        v->AddUrlScheme("tovanawebview");
        v->Load(page_);
        ASSERT_TRUE(Until([&] { return !ev.finished.empty() || !ev.errors.empty(); }));
        ASSERT_EQ(ev.finished, std::vector<int>{200}) << (ev.errors.empty() ? "" : ev.errors[0]);
    }

    std::unique_ptr<engine::testing::TestRuntime> rt_;
    std::unique_ptr<backend::Server> server_;
    std::string page_;
};

// The page message the home screen builds: LockedData, the texts, the sub-subjects, and the progression as is.
std::string PageMessage(const char* call, const std::string& progression) {
    // The call must bring its own opening parenthesis, and progression is inserted as raw JSON
    // without quoting. "TracingMainScreen(" with "[]" becomes
    // TracingMainScreen({...,"GameData":[]}); so the page receives one object as its argument.
    return std::string(call) +
           R"({"LockedData":{"header":"Ask a grown-up","body":"More letters soon","footer":"OK"},"Title":"Let's trace!",)"
           R"("LangCode":"en_us","MascotName":"Duck","Subjects":["ABC","123"],"balloonClicked":false,"GameData":)" +
           progression + "});";
}

// Distinct colours in a rectangle of the virtual display, whose picture is also written to the test's output.
size_t ScreenColours(const frontend::DesktopBox& b, const std::string& name) {
    // Reads the root window, so the picture holds what the display really shows at that place and
    // not what the view believes it drew. A failed capture counts as 0 colours, which lets a
    // caller simply try again.
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), b.x, b.y, b.width, b.height);
    if (!shot) return 0;
    gdk_pixbuf_save(shot, media::Output(name).c_str(), "png", nullptr, nullptr);
    std::set<uint32_t> colours;
    const int n = gdk_pixbuf_get_n_channels(shot), stride = gdk_pixbuf_get_rowstride(shot);
    const guchar* px = gdk_pixbuf_get_pixels(shot);
    // Every third pixel of every third row is enough to tell a drawn page from a blank one. The
    // limit of 64 is checked between rows only, so the result can be somewhat higher.
    for (int y = 0; y < gdk_pixbuf_get_height(shot) && colours.size() < 64; y += 3)
        for (int x = 0; x < gdk_pixbuf_get_width(shot); x += 3) {
            // Rows may be padded, so a row starts at y times the stride and not at y times width
            // times channels. Red, green and blue are packed into one number, 255,128,0 becoming
            // 0xFF8000; an alpha channel is ignored.
            const guchar* p = px + y * stride + x * n;
            colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    g_object_unref(shot);
    return colours.size();
}

// Follows one view through two openings. The first loads the page unseen, shows it when it reports
// landing, and hides it when a trace ends; the second reuses the loaded page. Later steps depend
// on the state left by earlier ones, so their order matters.
TEST_F(WebViewDesktop, TracingPageLoadsInvisiblyLandsShowsAndATraceExitsWithTheQuestionAttempted) {
    PageEvents ev;
    WebView* view = NewView(ev);
    frontend::DesktopWebView* desktop = Desktop(view);
    ASSERT_NE(desktop, nullptr);
    const RuntimeSettings& screen = rt_->GetRuntime().Settings();

    // The bridge's first opening: a transparent view, the scheme, its settings, the whole screen, then the load.
    view->SetAlpha(0.0f);
    // Registered before Load, since the page announces its landing through this scheme.
    view->AddUrlScheme("tovanawebview");
    WebViewSettings& s = view->Settings();
    s.debugging = s.mediaAutoplay = s.keyboardAvoidance = s.ignoreBackButton = s.immersive = s.javaScript = true;
    s.backForwardGestures = s.horizontalScrollBar = s.verticalScrollBar = s.zoom = false;
    s.universalAccessFromFiles = s.fileAccessFromFiles = s.fileAccess = true;
    view->SetFrame(Rect{0, 0, float(screen.screenWidth), float(screen.screenHeight)});
    view->CleanCache();
    bool cached = false, landed = false, rewarded = false;
    // The start-up message is sent only once the page has finished loading, when its functions
    // exist. The flag is set only by result code "0", so a script error leaves the wait below to
    // fail.
    view->OnPageFinished.Add([&](int, const std::string&) {
        view->EvaluateJavaScript(PageMessage("TracingMainScreen(", R"([{"Subject":"preschool","SubSubject":"ABC","LastSubmitted":"","Played":{}}])"),
                                 [&](const WebViewResult& r) { cached = r.resultCode == "0"; });
    });
    // Plays the game's part: landing makes the view opaque and shows it, and an exit with the
    // question attempted hides it. An exit message without that argument makes at() throw instead
    // of passing unnoticed.
    view->OnMessageReceived.Add([&](const WebViewMessage& m) {
        if (m.path == "TovanaTracingPageLanded") {  // ShowWebView
            landed = true;
            view->SetAlpha(1.0f);
            view->Show(true, 0.4f);
            view->EvaluateJavaScript("ShowMascotAnim();");
        } else if (m.path == "ExitFromWebView" && m.args.at("question_attempted") == "true") {
            rewarded = true;  // the reward system pays "compulsory" here; then HideWebView
            view->SetAlpha(0.0f);
            view->Hide(true, 0.4f);
        }
    });
    view->Load(page_);
    view->Show(true, 0.4f);
    // The desktop window is half the engine's screen in each direction, so a full-screen frame of
    // 1000 by 600 would give a box of 500 by 300.
    EXPECT_EQ(desktop->GetBox(), (frontend::DesktopBox{0, 0, screen.screenWidth / 2, screen.screenHeight / 2}));

    bool seenEarly = false;  // a loading page is never seen before it has landed
    // Called inside the wait conditions, so it samples every frame the waits check. The flag is
    // never reset, which keeps even a single early frame on screen from being missed.
    auto watch = [&] { seenEarly |= !landed && desktop->IsMapped(); };
    // An error ends the wait as well, so a failed load is reported with its reason on the next
    // line instead of after 20 s.
    ASSERT_TRUE(Until([&] { return watch(), cached || !ev.errors.empty(); })) << "the start-up message was not taken";
    ASSERT_TRUE(ev.errors.empty()) << ev.errors[0];
    EXPECT_EQ(ev.finished, std::vector<int>{200});
    ASSERT_TRUE(Until([&] { return watch(), landed; })) << "the page did not land";
    EXPECT_FALSE(seenEarly) << "the page was on screen before it landed";
    // Mapping alone is not enough, as the 0.4 s fade may still be running; full opacity marks its
    // end.
    ASSERT_TRUE(Until([&] { return desktop->IsMapped() && desktop->GetOpacity() == 1.0f; }, 5.0));
    EXPECT_EQ(Run(view, "document.getElementById('title').textContent").data, "Let's trace!");
    // Painting can lag behind mapping, so the capture is repeated each frame. Each try overwrites
    // the picture, and the file left behind shows the last one.
    EXPECT_TRUE(Until([&] { return ScreenColours(desktop->GetBox(), "tracing-page.png") > 4; }, 5.0))
        << "the page is drawn on the display (see tracing-page.png)";
    EXPECT_EQ(Run(view, "document.getElementById('duck').className").data, "wave") << "ShowMascotAnim ran";

    // A trace of the letter over the pointer: analytics, the solution, then the exit with the question attempted.
    ev.messages.clear();
    // The trace script's value is the character it traced. The messages were cleared just before,
    // so the landing message does not count among the three expected below.
    EXPECT_EQ(Run(view, kTrace).data, "A");
    ASSERT_TRUE(Until([&] { return rewarded; }));
    ASSERT_EQ(ev.messages.size(), 3u);
    EXPECT_EQ(ev.messages[0].path, "SendAnalytics");
    EXPECT_EQ(ev.messages[0].args,
              (std::map<std::string, std::string>{{"EventName", "Tracing_Started"}, {"sub_subject", "ABC"}, {"character", "A"}}));
    EXPECT_EQ(ev.messages[1].path, "CallTovanaAPI");
    EXPECT_EQ(ev.messages[1].args,
              (std::map<std::string, std::string>{{"subject", "preschool"}, {"sub_subject", "ABC"}, {"character", "A"}}));
    EXPECT_EQ(ev.messages[2].path, "ExitFromWebView");
    EXPECT_EQ(ev.messages[2].args,
              (std::map<std::string, std::string>{{"EventName", "Tracing_Completed"}, {"question_attempted", "true"}}));
    ASSERT_TRUE(Until([&] { return !desktop->IsMapped(); }, 5.0)) << "the hidden page leaves the screen after its fade";

    // The next opening: the page is kept, the runtime message refreshes it and shows it on result "0".
    WebViewResult r = Run(view, PageMessage("UnityReceiverRuntime(", R"([{"Subject":"preschool","SubSubject":"ABC","LastSubmitted":"A","Played":{"A":{"count":1}}}])"));
    EXPECT_EQ(r.resultCode, "0");
    EXPECT_EQ(Run(view, "TracingPage.character()").data, "B") << "the next letter after the one submitted";
    view->SetAlpha(1.0f);
    view->Show(true, 0.4f);
    ASSERT_TRUE(Until([&] { return desktop->IsMapped() && desktop->GetOpacity() == 1.0f; }, 5.0));
    EXPECT_EQ(ev.finished.size(), 1u) << "no second load";

    // The view covers its reference rectangle when it has one.
    view->SetReferenceRect(Rect{100, 50, 1000, 500});
    // Coordinates are halved and y is turned from a bottom origin to a top one. The rectangle's
    // upper edge lies at 50 + 500 = 550 from the bottom, so on a screen 1080 high the box starts
    // at (1080 - 550) / 2 = 265.
    EXPECT_EQ(desktop->GetBox(), (frontend::DesktopBox{50, (screen.screenHeight - 550) / 2, 500, 250}));
}

// Uses one loaded page throughout: it tries addresses of the page's own scheme, then addresses it
// may not go to, and last a page from another origin. The finished count must stay at 1 for the
// first two groups, proving that no navigation replaced the page.
TEST_F(WebViewDesktop, SchemeNavigationsBecomeMessagesAndOtherNavigationsAreRefused) {
    PageEvents ev;
    WebView* view = NewView(ev);
    LoadPage(view, ev);
    struct Row {
        const char* name;
        std::string url;
        const char* path;
        // Expected arguments after decoding. Percent escapes are decoded only after the query is
        // split, so x=a%26b%3Dc is one argument with the value a&b=c.
        std::map<std::string, std::string> args;
    } rows[] = {
        {"EscapesDecoded", "tovanawebview://ExitFromWebView?EventName=Done&question_attempted=%20TRUE%20",
         "ExitFromWebView", {{"EventName", "Done"}, {"question_attempted", " TRUE "}}},
        {"PathCaseKept", "tovanawebview://exitfromwebview", "exitfromwebview", {}},
        {"PlusKept", "tovanawebview://SendAnalytics?EventName=&a+b=c+d", "SendAnalytics", {{"EventName", ""}, {"a+b", "c+d"}}},
        {"MissingValueAndUtf8", "tovanawebview://CallTovanaAPI?subject=ABC&character=%E2%82%AC&sub_subject",
         "CallTovanaAPI", {{"subject", "ABC"}, {"character", "\xE2\x82\xAC"}, {"sub_subject", ""}}},
        {"EscapedSeparators", "tovanawebview://TovanaTracingPageLanded?x=a%26b%3Dc", "TovanaTracingPageLanded",
         {{"x", "a&b=c"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ev.messages.clear();
        // dump() turns the address into a quoted, escaped string literal for the script. The final
        // 0 gives the script a plain value to answer with.
        Run(view, "location.href = " + nlohmann::json(row.url).dump() + "; 0");
        ASSERT_TRUE(Until([&] { return !ev.messages.empty(); }, 5.0));
        EXPECT_EQ(ev.messages[0].path, row.path);
        EXPECT_EQ(ev.messages[0].args, row.args);
    }
    EXPECT_EQ(ev.finished.size(), 1u) << "no message was loaded as a page";
    ev.messages.clear();

    // Refused: by the view (logged), or already by the page's own rules (a remote page never reaches a file).
    struct Refused {
        const char* url;
        bool logged;
    } refused[] = {{"http://example.com/page.html", true}, {"data:text/html,hello", true}, {"file:///etc/hostname", false}};
    for (const Refused& row : refused) {
        SCOPED_TRACE(row.url);
        // Without this, a line logged for an earlier row could be taken for this one's.
        rt_->ClearLogs();
        Run(view, "location.href = " + nlohmann::json(row.url).dump() + "; 0");
        int frames = 0;
        // A row that logs nothing has no event to wait for, so the wait also ends after 26 frames
        // without the line. Its result is ignored; the next line decides.
        Until([&] { return rt_->HasLog(std::string("refused navigation to ") + row.url) || ++frames > 25; }, 5.0);
        EXPECT_EQ(rt_->HasLog(std::string("refused navigation to ") + row.url), row.logged);
        EXPECT_EQ(Run(view, "location.pathname").data, backend::TracingPage::kPath) << "the page stays";
    }
    EXPECT_EQ(ev.finished.size(), 1u);
    EXPECT_TRUE(ev.messages.empty());

    // A page of another origin, reached from the loaded one, cannot speak for it.
    httplib::Server other;
    // The page navigates to the scheme as soon as it runs, so reaching it is enough to send the
    // message. It shares the host with the loaded page, but its port differs, which makes it
    // another origin.
    other.Get("/elsewhere.html", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<script>location.href='tovanawebview://ExitFromWebView?EventName=x&question_attempted=true'</script>",
                        "text/html");
    });
    // Binding happens before the thread starts, so the port is known when the address is built.
    int port = other.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { other.listen_after_bind(); });
    ev.messages.clear();
    rt_->ClearLogs();
    std::string elsewhere = "http://127.0.0.1:" + std::to_string(port) + "/elsewhere.html";
    Run(view, "location.href = " + nlohmann::json(elsewhere).dump() + "; 0");
    // These are EXPECTs on purpose of control flow: an ASSERT would return before stop and join,
    // and destroying a thread that is still joinable ends the whole program.
    EXPECT_TRUE(Until([&] { return rt_->HasLog("not from the page loaded, is ignored"); }, 10.0));
    EXPECT_TRUE(ev.messages.empty());
    other.stop();
    serving.join();
}

// Runs through a refused connection, a silent server and a forbidden address, then loads a real
// page in the same view to show that earlier failures leave it usable.
TEST_F(WebViewDesktop, PagesThatFailReportErrorsAndTheGameGoesOn) {
    PageEvents ev;
    WebView* view = NewView(ev);

    // Nobody listens: the load fails at once.
    int closed = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // Port 0 in the zeroed address makes the system choose, and getsockname reads the choice back.
    // Keeping the socket bound reserves the port, so no other program can answer on it.
    ASSERT_EQ(bind(closed, reinterpret_cast<sockaddr*>(&a), len), 0);
    getsockname(closed, reinterpret_cast<sockaddr*>(&a), &len);
    std::string nobody = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/index.html";
    view->Load(nobody);
    ASSERT_TRUE(Until([&] { return !ev.errors.empty(); }));
    EXPECT_TRUE(ev.finished.empty());

    // Listening but never answering: the load times out (2 s of the engine's real time here).
    ASSERT_EQ(listen(closed, 4), 0);
    ev.errors.clear();
    // The system completes connections to a listening socket even though nothing here calls
    // accept. The connection therefore succeeds, and only the load timeout ends the wait.
    view->Load(nobody);
    ASSERT_TRUE(Until([&] { return !ev.errors.empty(); }, 10.0));
    EXPECT_NE(ev.errors[0].find("did not answer"), std::string::npos) << ev.errors[0];
    close(closed);

    // Not an address a view loads.
    ev.errors.clear();
    view->Load("file:///etc/hostname");
    ASSERT_TRUE(Until([&] { return !ev.errors.empty(); }, 5.0));
    EXPECT_NE(ev.errors[0].find("refused"), std::string::npos) << ev.errors[0];
    EXPECT_TRUE(ev.finished.empty());

    // A script that fails answers with its error; the page closing itself asks the game. Asked for file access,
    // the page still gets none; cookies go when cleared.
    ev.errors.clear();
    // Set before the load so that the page starts with the request already made; the check below
    // shows that it changes nothing for a page from http.
    view->Settings().fileAccess = view->Settings().fileAccessFromFiles = view->Settings().universalAccessFromFiles = true;
    LoadPage(view, ev);
    // The request is synchronous, so the script's value is already the outcome: 'read' with a
    // length if the file was reached, 'blocked' if an exception was thrown.
    EXPECT_EQ(Run(view, "var x = new XMLHttpRequest(); try { x.open('GET', 'file:///etc/hostname', false); x.send(); "
                        "'read ' + x.responseText.length } catch (e) { 'blocked' }")
                  .data,
              "blocked");
    EXPECT_EQ(Run(view, "document.cookie = 'seen=1; path=/'; document.cookie").data, "seen=1");
    view->ClearCookies();
    // Clearing may take effect later, so the cookie is read repeatedly. Each check is itself a
    // Run, which advances frames inside this wait.
    EXPECT_TRUE(Until([&] { return Run(view, "document.cookie").data.empty(); }, 5.0));
    WebViewResult r = Run(view, "NoSuchFunction();");
    EXPECT_NE(r.resultCode, "0");
    EXPECT_NE(r.data.find("NoSuchFunction"), std::string::npos) << r.data;
    EXPECT_EQ(Run(view, "1 + 1").data, "2") << "the page goes on after a failed script";
    Run(view, "window.close(); 0");
    EXPECT_TRUE(Until([&] { return ev.closes == 1; }, 5.0));
}

TEST(WebViewDesktopOrigins, OnlyHttpsAndThisComputersHttpAreLoaded) {
    struct Row {
        const char* url;
        bool allowed;
    } rows[] = {
        {"https://pages.example.org/tracing_letters_numbers/landscape/index.html", true},
        {"http://127.0.0.1:8080/tracing_letters_numbers/landscape/index.html", true},
        {"http://localhost/x", true},
        {"http://[::1]:9/x", true},
        {"HTTPS://Example.ORG/", true},
        {"http://example.org/", false},
        {"http://127.0.0.1.example.org/", false},
        {"file:///etc/passwd", false},
        {"data:text/html,hi", false},
        {"javascript:alert(1)", false},
        {"tovanawebview://ExitFromWebView", false},
        {"not an address", false},
    };
    for (const Row& row : rows) EXPECT_EQ(frontend::DesktopWebView::IsAllowedAddress(row.url), row.allowed) << row.url;
}

}  // namespace
