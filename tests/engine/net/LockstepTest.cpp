// Lockstep frames and the HTTP client: a held exchange holds the frames, whatever its wall time, and comes in
// on the frame after its request; answers of one frame complete in the order sent; other hosts keep real time;
// an answer that never comes fails the frame naming the request after the limit.
#include "Fixtures.h"

#include "engine/core/Time.h"
#include "engine/core/TimeLockstep.h"
#include "engine/net/NetService.h"
#include "engine/net/Request.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

using engine::net::Request;

namespace {

// A handler that holds its answer until the test lets it go (or the server stops).
class Gate {
public:
    void Wait() {
        std::unique_lock lock(mutex_);
        open_.wait(lock, [this] { return opened_; });
    }
    void Open() {
        {
            std::lock_guard lock(mutex_);
            opened_ = true;
        }
        open_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable open_;
    bool opened_ = false;
};

struct Web {
    nettest::LocalServer<> local;
    Gate gate;
    std::mutex mutex;
    std::vector<std::string> events;  // "in N" and "out N" of the /after/N answers, as the server saw them
    Web() {
        local.server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        local.server.Get(R"(/after/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string ms = req.matches[1];
            Note("in " + ms);
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(ms)));
            Note("out " + ms);
            res.set_content(ms, "text/plain");
        });
        local.server.Get("/gated", [this](const httplib::Request&, httplib::Response& res) {
            gate.Wait();
            res.set_content("late", "text/plain");
        });
        local.Start();
    }
    ~Web() {
        gate.Open();
        local.Stop();
    }
    std::string Origin() const { return local.Url(""); }
    void Note(std::string event) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(event));
    }
};

// Sends `url` now; the frame its callback ran in, -1 until then.
std::shared_ptr<int> SendNow(const std::string& url, std::vector<std::string>* order = nullptr) {
    auto frame = std::make_shared<int>(-1);
    auto request = Request::Get(url);
    request->SetOnComplete([frame, order, url](Request& r) {
        *frame = engine::Time::GetFrameCount();
        if (order) order->push_back(url.substr(url.rfind('/') + 1) + "=" + std::to_string(r.GetResponseCode()));
    });
    request->Send();
    return frame;
}

}  // namespace

TEST(Lockstep, HeldAnswerComesOnTheFrameAfterItsRequestWhateverItTakes) {
    Web web;
    for (const char* path : {"/ok", "/after/150"}) {
        SCOPED_TRACE(path);
        engine::testing::TestRuntime rt;
        rt.Lockstep({web.Origin()});
        rt.Frame();
        const int sentIn = engine::Time::GetFrameCount();
        auto doneIn = SendNow(web.local.Url(path));
        rt.Frame();
        EXPECT_EQ(*doneIn, sentIn + 1);
    }
}

// The server takes held exchanges one at a time in the order sent (a second one could otherwise overtake the
// first), and their answers complete in that order.
TEST(Lockstep, HeldExchangesRunOneAtATimeInTheOrderSent) {
    Web web;
    engine::testing::TestRuntime rt;
    rt.Lockstep({web.Origin()});
    std::vector<std::string> order;
    SendNow(web.local.Url("/after/200"), &order);
    SendNow(web.local.Url("/after/0"), &order);
    rt.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"200=200", "0=200"}));
    EXPECT_EQ(web.events, (std::vector<std::string>{"in 200", "out 200", "in 0", "out 0"}));
}

TEST(Lockstep, HeldExchangeHasNoTimeoutOfItsOwn) {
    Web web;
    engine::testing::TestRuntime rt;
    rt.Lockstep({web.Origin()});
    auto request = Request::Get(web.local.Url("/after/1300"));
    request->SetTimeout(1);
    request->Send();
    rt.Frame();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetResponseCode(), 200) << request->GetError();
}

TEST(Lockstep, OtherOriginsKeepRealTime) {
    Web web;
    engine::testing::TestRuntime rt;
    rt.Lockstep({"http://127.0.0.1:1"});
    auto doneIn = SendNow(web.local.Url("/gated"));
    rt.Frames(3);  // returns although the answer is held back
    EXPECT_EQ(*doneIn, -1);
    web.gate.Open();
    for (int i = 0; i < 2000 && *doneIn < 0; ++i) {
        rt.Frame();
        engine::net::NetService::CurrentClient().Wait(10);
    }
    EXPECT_GT(*doneIn, 3);
}

TEST(Lockstep, AnswerThatNeverComesFailsNamingTheRequestAfterTheLimit) {
    Web web;
    engine::testing::TestRuntime rt;
    rt.Lockstep({web.Origin()}, 0.2);
    auto doneIn = SendNow(web.local.Url("/gated?token=secret"));
    try {
        rt.Frame();
        FAIL() << "the frame went on without the answer";
    } catch (const engine::LockstepTimeout& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("GET " + web.local.Url("/gated") + " after 0.2 s"), std::string::npos) << what;
        EXPECT_EQ(what.find("secret"), std::string::npos) << "the query stays out of the message";
    }
    EXPECT_EQ(*doneIn, -1);
}

TEST(Lockstep, HeldWorkHoldsTheFramesUntilItIsDone) {
    engine::testing::TestRuntime rt;
    rt.Lockstep({});
    std::atomic<bool> done = false;
    std::thread worker([&done] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        done = true;
    });
    engine::TimeLockstep::Hold("the worker", [&done] { return done.load(); });
    rt.Frame();
    EXPECT_TRUE(done);
    worker.join();

    engine::TimeLockstep::Hold("the stuck worker", [] { return false; });
    engine::TimeLockstep::Start({}, 0.05);
    EXPECT_THROW(
        try { rt.Frame(); } catch (const engine::LockstepTimeout& e) {
            EXPECT_NE(std::string(e.what()).find("still waiting for the stuck worker after 0.05 s"), std::string::npos);
            throw;
        },
        engine::LockstepTimeout);
}

TEST(Lockstep, OffNothingIsHeld) {
    Web web;
    engine::testing::TestRuntime rt;
    engine::TimeLockstep::Hold("ignored", [] { return false; });
    auto doneIn = SendNow(web.local.Url("/gated"));
    rt.Frames(2);
    EXPECT_EQ(*doneIn, -1);
}
