// Clients that send slowly, hold connections, pipeline or send oversized heads: they must not starve
// the others, and each gets a clear end.
#include "BackendFixture.h"
#include "Outsider.h"
#include "RawClient.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

const char* const kHealth = "GET /apis/productservice/health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

class Connections : public BackendTest {
protected:
    void SetUp() override {
        tweak_ = [](backend::ServerOptions& o) {
            o.connectionLimits.requestSeconds = 0.6;
            o.connectionLimits.idleSeconds = 0.6;
            o.connectionLimits.maxConnectionsPerClient = 24;
            o.connectionLimits.maxRequestsPerConnection = 2;
            o.connectionLimits.workers = 2;
            o.connectionLimits.maxOwnConnections = 0;  // this process's raw clients stand for outside ones here
        };
        Boot();
    }
};

TEST_F(Connections, SlowClientsHoldNoWorkerAndEndIn408) {
    // Each sends a header line now and then, never finishing its request.
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 16; ++i) {
        slow.push_back(std::make_unique<RawClient>(port_));
        ASSERT_TRUE(slow.back()->Connected());
        slow.back()->Send("GET /apis/productservice/health HTTP/1.1\r\n");
    }
    for (int round = 0; round < 3; ++round) {
        for (auto& c : slow) c->Send("X-Slow: " + std::to_string(round) + "\r\n");
        auto r = Get("/apis/productservice/health");
        ASSERT_TRUE(r) << "the health route answers while the slow clients hold their connections";
        EXPECT_EQ(r->status, 200);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (auto& c : slow) {
        const std::string got = c->Read(3000);
        EXPECT_EQ(got.rfind("HTTP/1.1 408", 0), 0u) << got;
        EXPECT_NE(got.find(R"({"Message":"Request timed out"})"), std::string::npos);
        EXPECT_TRUE(c->Closed());
    }
}

TEST_F(Connections, OneClientHasAConnectionCap) {
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 24; ++i) {
        held.push_back(std::make_unique<RawClient>(port_));
        held.back()->Send(kHealth);  // answered, so the server holds it, kept alive
        ASSERT_NE(held.back()->Read(3000, "healthy").find("healthy"), std::string::npos);
    }
    RawClient extra(port_);
    const std::string refused = extra.Read(2000);
    EXPECT_EQ(refused.rfind("HTTP/1.1 503", 0), 0u) << "[" << refused << "] closed=" << extra.Closed();
    EXPECT_TRUE(extra.Closed());
    held.clear();  // idle ones are closed by the server too, but a client may let go first
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Get("/apis/productservice/health")->status, 200);
}

TEST_F(Connections, KeepAliveEndsAfterItsLimitAndWhenIdle) {
    RawClient pipelined(port_);
    pipelined.Send(std::string(kHealth) + kHealth + kHealth);
    const std::string got = pipelined.Read(3000);
    size_t answers = 0;
    for (size_t at = got.find("HTTP/1.1 200"); at != std::string::npos; at = got.find("HTTP/1.1 200", at + 1)) ++answers;
    EXPECT_EQ(answers, 2u) << got;
    EXPECT_NE(got.find("Connection: close"), std::string::npos);
    EXPECT_TRUE(pipelined.Closed());

    RawClient idle(port_);
    idle.Send(kHealth);
    idle.Read(3000, "healthy");
    const auto before = std::chrono::steady_clock::now();
    idle.Read(3000);
    EXPECT_TRUE(idle.Closed()) << "an idle kept-alive connection is closed";
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3));
}

TEST_F(Connections, HeadsAndBodiesOutsideTheRulesGetAClearStatus) {
    struct Case { const char* name; std::string bytes; const char* status; };
    const Case cases[] = {
        {"HeadTooLarge", "GET / HTTP/1.1\r\nX-Big: " + std::string(20000, 'a') + "\r\n\r\n", "HTTP/1.1 431"},
        {"TransferEncoding", "POST /apis/productservice/health HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         "HTTP/1.1 400"},
        {"TwoLengths", "POST /apis/productservice/health HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab",
         "HTTP/1.1 400"},
        {"BodyTooLargeAfterContinue",
         "POST /apis/userservice/v1/login HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 9999999\r\n\r\n",
         "HTTP/1.1 413"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(port_);
        client.Send(c.bytes);
        const std::string got = client.Read(3000);
        EXPECT_EQ(got.rfind(c.status, 0), 0u) << got.substr(0, 200);
        EXPECT_TRUE(client.Closed());
    }
    // A body announced with "Expect: 100-continue" gets the go-ahead, then its answer.
    RawClient client(port_);
    const std::string body = R"({"email":"nobody@example.com","password":"x"})";
    client.Send("POST /apis/userservice/v1/login HTTP/1.1\r\nContent-Type: application/json\r\nExpect: 100-continue\r\n"
                "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n");
    EXPECT_EQ(client.Read(2000, "\r\n\r\n").rfind("HTTP/1.1 100 Continue\r\n\r\n", 0), 0u);
    client.Send(body);
    const std::string got = client.Read(3000, "}");
    EXPECT_NE(got.find("HTTP/1.1 400"), std::string::npos) << got;
    EXPECT_NE(got.find("Wrong e-mail address or password"), std::string::npos);
}

// Every local process shares 127.0.0.1 with the app. Another one holding 576 half-sent requests over
// 127.0.0.1 to .9, and reopening each as the server ends it, fills the per-address and the global budget; the
// app's own client (this process) still has every request of its compulsory sets answered, health checks too.
TEST_F(BackendTest, AnotherLocalProcessCannotStarveTheAppsOwnClient) {
    tweak_ = [](backend::ServerOptions& o) { o.connectionLimits.requestSeconds = 1; };
    Boot();
    Account a = Register("starved@example.com");
    const int64_t pid = CreatePlayer(a, "Ada");
    Outsider outside(port_, 576);
    ASSERT_TRUE(outside.Started());

    int answered = 0, asked = 0, sets = 0;
    auto ask = [&](const httplib::Result& r) {
        ++asked;
        if (r && r->status == 200) ++answered;
        return r && r->status == 200;
    };
    // Sets go on until the outside has both been refused and had its requests ended and reopened (a failure
    // guard of a minute, never reached while the server works).
    const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
        const Outsider::Seen seen = outside.Now();
        if ((sets >= 3 && seen.refused503 > 0 && seen.timedOut408 > 0) || std::chrono::steady_clock::now() > guard) break;
        ++sets;
        ask(Get("/apis/productservice/health"));
        auto set = Send("POST", "/apis/productservice/v2/question",
                        json{{"subject", "math"}, {"grade", 1}, {"language", "en_us"}, {"player_id", pid}}, Auth(a));
        if (!ask(set)) continue;
        const json batch = Json(set);
        for (const auto& q : batch["Question"]) {
            const std::string sound = q.value("QuestionSound", "");
            if (!sound.empty()) ask(Get(sound.substr(sound.find("/media/"))));
            ask(Send("POST", "/apis/productservice/v2/solution",
                     json{{"player_id", pid}, {"question_id", q.value("QuestionID", "")},
                          {"subtopic_id", batch.value("SubTopicID", "")}, {"answer", 1}},
                     Auth(a)));
        }
    }
    const Outsider::Seen seen = outside.Now();
    EXPECT_GT(seen.refused503, 0) << "the shared budgets were full";
    EXPECT_GT(seen.timedOut408, 0) << "and the outside's requests were ended and reopened";
    EXPECT_EQ(answered, asked) << "of " << sets << " sets";
}

}  // namespace
