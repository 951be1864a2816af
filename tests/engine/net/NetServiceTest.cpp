/*
 * Checks networking as engine code meets it: requests are sent without naming a client and finish
 * while a TestRuntime steps frames. FramesUntil drives the first two tests by alternating a frame
 * with a wait on the current client, so completions and coroutines keep moving. Fetcher notes the
 * frame of its callback and the frame of its resumed sequence so the two can be compared. The last
 * test needs neither server nor frames and only converts between PNG bytes and engine textures.
 */
#include "Fixtures.h"

#include "engine/core/Application.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/net/NetService.h"
#include "engine/net/Request.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <chrono>

using engine::net::NetService;
using engine::net::Request;
using engine::net::RequestResult;

namespace {

// Sends one GET from a sequence and waits for it the way platform code does.
class Fetcher : public engine::MonoBehaviour {
public:
    std::string url;
    // -1 means the sequence has not resumed yet; a failed connection reports 0, so the two cannot
    // be confused.
    long status = -1;
    int resumedFrame = -1;
    int callbackFrame = -1;

    engine::Sequence Fetch() {
        auto request = Request::Get(url);
        // The callback holds a bare `this`, so the component must outlive the request.
        request->SetOnComplete([this](Request&) { callbackFrame = engine::Time::GetFrameCount(); });
        request->Send();
        co_await engine::net::WaitForRequest(request);
        // Nothing suspends between this line and the next, so a test that sees status change can
        // read resumedFrame at once.
        status = request->GetResponseCode();
        resumedFrame = engine::Time::GetFrameCount();
    }

protected:
    void Start() override { StartCoroutine(Fetch()); }
};

// Frames until `done`, letting the client wait on its sockets between frames; false after ~20 s.
template <class Pred>
bool FramesUntil(engine::testing::TestRuntime& rt, Pred done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        rt.Frame();
        NetService::CurrentClient().Wait(10);
    }
    // Asks once more, so a result that came in on the last pass before the deadline still counts.
    return done();
}

}  // namespace

TEST(NetService, SequenceResumesInTheFrameTheRequestCompletes) {
    nettest::LocalServer<> web;
    web.server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    web.Start();
    engine::testing::TestRuntime rt;
    // Start launches Fetch, which reads url, so the address is set in the setup lambda and not
    // after Add returns.
    auto* fetcher = rt.Scene().Add<Fetcher>("fetcher", [&](Fetcher& f) { f.url = web.Url("/ok"); });
    ASSERT_TRUE(FramesUntil(rt, [&] { return fetcher->status != -1; }));
    EXPECT_EQ(fetcher->status, 200);
    EXPECT_EQ(fetcher->resumedFrame, fetcher->callbackFrame);
}

TEST(NetService, ApplicationReachabilityFollowsTheRuntimeClient) {
    engine::testing::TestRuntime rt;
    NetService::InstallReachabilityProvider();
    NetService::CurrentClient().SetReachabilitySetting(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(engine::Application::GetInternetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    auto refused = Request::Get("http://127.0.0.1:1/");  // port 1: nothing listens there
    refused->Send();
    ASSERT_TRUE(FramesUntil(rt, [&] { return refused->IsDone(); }));
    EXPECT_EQ(refused->GetResult(), RequestResult::ConnectionError);
    // One refused connection overrides the setting made above.
    EXPECT_EQ(engine::Application::GetInternetReachability(), engine::NetworkReachability::NotReachable);
}

TEST(NetService, TextureAndClipConvertToEngineAssets) {
    const auto image = nettest::Checkerboard(5, 3);
    const auto png = engine::net::ImageCodec::EncodePng(image);
    std::string error;
    auto texture = engine::net::ImageCodec::DecodeTexture(png, error);
    ASSERT_NE(texture, nullptr) << error;
    ASSERT_EQ(texture->width, 5);
    ASSERT_EQ(texture->height, 3);
    // Engine textures start at the bottom row: the image's top-left pixel is the texture's (0, 2).
    for (int k = 0; k < 4; ++k) EXPECT_EQ(texture->rgba[(2 * 5) * 4 + k], image.rgba[k]);
    EXPECT_EQ(engine::net::ImageCodec::EncodePng(*texture), png);
    EXPECT_EQ(engine::net::ImageCodec::DecodeTexture({1, 2, 3}, error), nullptr);
    EXPECT_FALSE(error.empty());
}
