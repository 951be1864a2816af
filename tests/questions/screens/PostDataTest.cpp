// The debugging post: one request of the scene's JSON to the test backend's question address on the first
// frame, its answer or its network error logged, and nothing else done with it.
#include "questions/RegisterQuestionsComponents.h"
#include "questions/screens/POSTData.h"

#include "backend/Server.h"
#include "platform_client/requests/SetupManager.h"

#include "engine/core/Debug.h"
#include "engine/net/NetService.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// Runs the posting component against a local backend server and reads the outcome from the debug
// log. A test starts the server, points SetupManager's test root at its origin and only then adds
// the component, because the request goes out on the first frame. RunUntilLogged alternates frames
// with polling the network, so that the answer can arrive. The root is static and outlives a test,
// which is why TearDown resets it.
class PostData : public ::testing::Test {
protected:
    static backend::ServerOptions Options() {
        backend::ServerOptions o;
        o.testKnobs = true;
        o.logSink = [](const std::string&) {};
        return o;
    }
    void TearDown() override { SetupManager::ResetStatics(); }
    // Frames with the network polled until a line starting with `prefix` is logged.
    std::string RunUntilLogged(const std::string& prefix) {
        // Gives up after 600 rounds and returns an empty text, which the callers treat as failure.
        // The log is searched before each frame, so a line that is already there is returned at
        // once.
        for (int i = 0; i < 600; ++i) {
            for (const auto& e : engine::Debug::Entries())
                if (e.text.rfind(prefix, 0) == 0) return e.text;
            rt.Frames(1);
            engine::net::NetService::CurrentClient().Wait(1);
        }
        return {};
    }
    engine::testing::TestRuntime rt;
};

TEST_F(PostData, PostsTheSceneJsonOnceAndLogsTheAnswer) {
    backend::Server server{Options()};
    // Port 0 asks for any free port, so runs side by side do not collide.
    ASSERT_GT(server.Start(0), 0);
    SetupManager::Roots.testRoot = server.Origin();
    rt.Scene().Add<POSTData>("Debug", [](POSTData& p) { p.JSON = R"({"grade":1})"; });
    const std::string line = RunUntilLogged("Received: ");
    ASSERT_FALSE(line.empty()) << rt.LogText();
    EXPECT_NE(line.find("Message"), std::string::npos) << "the backend's refusal is an answer: " << line;
    // The extra frames give a repeated request time to show up before the server's log is counted.
    rt.Frames(30);
    const auto log = server.RequestLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, "/apis/productservice/v2/question");
    EXPECT_EQ(log[0].query, "language=en_us&version=6.0");
    EXPECT_EQ(log[0].body, R"({"grade":1})");
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_FALSE(log[0].HasHeader("Authorization"));
}

TEST_F(PostData, RefusedConnectionIsLoggedAsASendingError) {
    std::string origin;
    {
        // Starting and stopping a server yields a well-formed origin at which nothing listens any
        // more. The origin is read before the stop.
        backend::Server gone{Options()};
        ASSERT_GT(gone.Start(0), 0);
        origin = gone.Origin();
        gone.Stop();
    }
    SetupManager::Roots.testRoot = origin;
    rt.Scene().Add<POSTData>("Debug", [](POSTData& p) { p.JSON = "{}"; });
    EXPECT_FALSE(RunUntilLogged("Error While Sending: ").empty()) << rt.LogText();
    for (const auto& e : engine::Debug::Entries()) EXPECT_NE(e.text.rfind("Received: ", 0), 0u) << e.text;
}

}  // namespace
