/*
 * Tests the web view and the video player against scripted content, with no network or real media.
 * Pages are registered with WebPages and video lengths with VideoLibrary before a view or player
 * asks for them. Loading, script results and video preparation are answered on later frames, while
 * a message sent by a page arrives at once. Much of the checking is about what happens in between,
 * when a view is destroyed or a video is replaced with an answer still due.
 */
#include "engine/device/VideoPlayer.h"
#include "engine/device/WebView.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::device;

namespace {

TEST(WebView, SchemeMessagesParseThePathRawAndDecodeArguments) {
    // The scheme comes out in lower case and the path keeps its case. Arguments are
    // percent-decoded, so %20TRUE%20 keeps its outer spaces, but '+' stays a plus sign. An empty
    // value is kept as an empty string.
    struct Row {
        const char* url;
        const char* path;
        std::map<std::string, std::string> args;
    } rows[] = {
        {"tovanawebview://ExitFromWebView?EventName=Done&question_attempted=%20TRUE%20", "ExitFromWebView",
         {{"EventName", "Done"}, {"question_attempted", " TRUE "}}},
        {"tovanawebview://TovanaTracingPageLanded", "TovanaTracingPageLanded", {}},
        {"tovanawebview://SendAnalytics?EventName=&a+b=c+d", "SendAnalytics", {{"EventName", ""}, {"a+b", "c+d"}}},
        {"TOVANAWEBVIEW://CallTovanaAPI?subject=ABC&character=%E2%82%AC", "CallTovanaAPI",
         {{"subject", "ABC"}, {"character", "\xE2\x82\xAC"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        WebViewMessage m;
        ASSERT_TRUE(WebView::ParseMessage(row.url, m));
        EXPECT_EQ(m.scheme, "tovanawebview");
        EXPECT_EQ(m.path, row.path);
        EXPECT_EQ(m.args, row.args);
    }
    WebViewMessage m;
    EXPECT_FALSE(WebView::ParseMessage("not a url", m));
}

TEST(WebView, ScriptedPageLoadsEvaluatesAndSendsMessages) {
    engine::testing::TestRuntime rt;
    auto* view = rt.Scene().Add<WebView>("Web");
    const std::string page = "https://127.0.0.1/tracing/index.html";
    // The page answers "0" to a script that begins with "TracingMainScreen(" and "1" to others;
    // rfind from position 0 looks at the start alone. The page is finished with status 200.
    WebPages::Script(page, ScriptedPage{[](const std::string& js) {
                                            return WebViewResult{js.rfind("TracingMainScreen(", 0) == 0 ? "0" : "1", ""};
                                        },
                                        200});
    std::vector<std::string> events;
    view->OnPageStarted.Add([&](const std::string& u) { events.push_back("started " + u); });
    view->OnPageFinished.Add([&](int status, const std::string&) { events.push_back("finished " + std::to_string(status)); });
    view->OnMessageReceived.Add([&](const WebViewMessage& msg) { events.push_back("message " + msg.path); });
    // Registers the scheme, so that an address using it comes back as a message.
    view->AddUrlScheme("tovanawebview");
    view->Load(page);
    rt.Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"started " + page, "finished 200"}));

    std::vector<std::string> results;
    view->EvaluateJavaScript("TracingMainScreen({});", [&](const WebViewResult& r) { results.push_back(r.resultCode); });
    // Passes no callback: it adds nothing to the results but still counts among the three
    // evaluated scripts.
    view->EvaluateJavaScript("ShowMascotAnim();");
    view->EvaluateJavaScript("UnityReceiverRuntime({});", [&](const WebViewResult& r) { results.push_back(r.resultCode); });
    EXPECT_TRUE(results.empty());
    rt.Frame();
    // The results arrive in the order of the calls.
    EXPECT_EQ(results, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(view->EvaluatedScripts().size(), 3u);

    events.clear();
    // The message comes during this call, with no frame stepped.
    view->NavigateFromPage("tovanawebview://TovanaTracingPageLanded");
    EXPECT_EQ(events, std::vector<std::string>{"message TovanaTracingPageLanded"});
    EXPECT_EQ(view->GetUrl(), page) << "a scheme message is not loaded";
}

TEST(WebView, PageEventsOfADestroyedViewNeverRun) {
    engine::testing::TestRuntime rt;
    auto* view = rt.Scene().Add<WebView>("Web");
    bool finished = false;
    view->OnPageFinished.Add([&](int, const std::string&) { finished = true; });
    view->Load("https://127.0.0.1/page.html");
    // The load is still pending here; the frames after it would deliver the page event if the
    // view's end did not cancel it.
    Destroy(view->GetGameObject());
    rt.Frames(3);
    EXPECT_FALSE(finished);
}

TEST(VideoPlayer, PreparesPlaysToTheEndAndReportsUnknownVideos) {
    engine::testing::TestRuntime rt;
    // Lengths are filed under the bare file name, and the player finds this one from the full
    // address below.
    VideoLibrary::SetLength("clip_0.mp4", 1.0);
    // The function sets the player up as it is added, so it does not start on its own before the
    // address is set.
    auto* player = rt.Scene().Add<VideoPlayer>("VP1", [](VideoPlayer& p) { p.playOnAwake = false; });
    player->url = "https://127.0.0.1:9/media/clip_0.mp4";
    int prepared = 0, ended = 0;
    std::string error;
    player->prepareCompleted.Add([&](VideoPlayer*) { ++prepared; });
    player->loopPointReached.Add([&](VideoPlayer*) { ++ended; });
    player->errorReceived.Add([&](VideoPlayer*, const std::string& e) { error = e; });
    player->Prepare();
    EXPECT_FALSE(player->IsPrepared());
    // Preparing is answered on the next frame, and the length is read after that.
    rt.Frame();
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_EQ(prepared, 1);
    EXPECT_DOUBLE_EQ(player->GetLength(), 1.0);
    player->Play();
    rt.Step(0.5f);
    EXPECT_NEAR(player->GetTime(), 0.5, 0.03);
    player->Pause();
    rt.Step(0.5f);
    EXPECT_NEAR(player->GetTime(), 0.5, 0.03) << "pause keeps the position";
    player->Play();
    // Playback resumes from about 0.5, so 0.6 more passes the 1.0 second end. The end is reported
    // once and the player stops.
    rt.Step(0.6f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player->IsPlaying());

    // No length was registered for this name. Play must notice that the address has changed since
    // the last preparation, and the failure arrives as an error naming the file.
    player->url = "https://127.0.0.1:9/media/missing.mp4";
    player->Play();
    rt.Frame();
    EXPECT_NE(error.find("missing.mp4"), std::string::npos);
    EXPECT_FALSE(player->IsPlaying());
}

TEST(VideoPlayer, StopThenPlayAnotherVideoInTheSameFramePlaysTheNewOne) {
    engine::testing::TestRuntime rt;
    VideoLibrary::SetLength("a.mp4", 1.0);
    VideoLibrary::SetLength("b.mp4", 2.0);
    auto* player = rt.Scene().Add<VideoPlayer>("VP", [](VideoPlayer& p) { p.playOnAwake = false; });
    std::vector<std::string> errors;
    int prepared = 0;
    player->prepareCompleted.Add([&](VideoPlayer*) { ++prepared; });
    player->errorReceived.Add([&](VideoPlayer*, const std::string& e) { errors.push_back(e); });
    player->url = "a.mp4";
    player->Play();
    // Stop has to cancel the request for a.mp4, which is still unanswered. Otherwise its answer
    // would arrive along with that for b.mp4 and `prepared` would reach 2.
    player->Stop();
    player->url = "b.mp4";
    player->Play();
    rt.Frames(2);
    EXPECT_EQ(errors, std::vector<std::string>{}) << "the stopped request answers nothing";
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(player->IsPlaying());
    // The length tells the videos apart: 2.0 belongs to b.mp4, 1.0 to a.mp4.
    EXPECT_DOUBLE_EQ(player->GetLength(), 2.0);
}

}  // namespace
