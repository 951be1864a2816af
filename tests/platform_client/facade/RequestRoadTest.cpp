#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/transport/JsonRecord.h"
#include "platform_client/transport/TovanaBackend.h"
#include "tests/platform_client/LoopbackServer.h"

#include "engine/core/Debug.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using client_test::Answer;
using client_test::LoopbackServer;

class Root : public engine::MonoBehaviour {};

// What a caller of the road sees.
struct Outcome {
    std::vector<std::string> calls;  // "router:<kind>", "success", "failure" in order
    std::string text;
    int status = -1;
    bool Done() const {
        for (auto& c : calls)
            if (c == "success" || c == "failure") return true;
        return false;
    }
};

class RequestRoad : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrMuted(true);
        engine::Debug::ClearEntries();
        TovanaDLLManager::ResetStatics();
        TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Root"));
        facade = TovanaDLLManager::GetInstance();
        ASSERT_NE(facade, nullptr);
    }

    // Starts a request and steps frames until a callback ran (plus a few frames to catch a second one).
    Outcome Run(std::shared_ptr<engine::net::Request> request, SdkEntities kind, bool cacheHeaders = false,
                std::function<void(const std::string&)> router = {}) {
        Outcome out;
        facade->routerOverride = [&out, router](const std::string& text, SdkEntities k) {
            out.calls.push_back(std::string("router:") + SdkEntitiesName(k));
            if (router) router(text);
        };
        facade->StartRequest(
            std::move(request), kind, cacheHeaders,
            [&out](const std::string& text) { out.calls.push_back("success"), out.text = text; },
            [&out](const std::string& text, int status) {
                out.calls.push_back("failure"), out.text = text, out.status = status;
            });
        for (int i = 0; i < 2000 && !out.Done(); ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(2);
        }
        rt.Frames(3);
        facade->routerOverride = {};
        return out;
    }

    bool Logged(const std::string& prefix) {
        for (auto& e : engine::Debug::Entries())
            if (e.text.rfind(prefix, 0) == 0) return true;
        return false;
    }

    engine::testing::TestRuntime rt;
    TovanaDLLManager* facade = nullptr;
    LoopbackServer server;
};

struct StatusCase {
    const char* name;
    int status;
    std::string body;
    bool refused;                      // nothing listens on the port
    bool routerRejects;                // the router throws on the body
    std::vector<std::string> calls;    // what the caller sees, in order
    int failureStatus;
    bool badRequestLine;
};

class StatusSorting : public RequestRoad, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusSorting, OneCallbackOnceAfterTheRouter) {
    const StatusCase& c = GetParam();
    server.Set("/apis/thing", Answer{c.status, c.body, {}});
    std::string base = c.refused ? client_test::ClosedBase() : server.Base();
    Outcome out = Run(TovanaBackend::QueryGet(base + "/apis/thing", false), SdkEntities::ALL_PLAYERS, false,
                      [&](const std::string&) {
                          if (c.routerRejects) throw JsonReadError("players: expected an array, got string");
                      });
    EXPECT_EQ(out.calls, c.calls);
    EXPECT_EQ(out.text, c.refused ? "" : c.body);
    if (c.failureStatus >= 0) {
        EXPECT_EQ(out.status, c.failureStatus);
    }
    EXPECT_EQ(Logged("BAD REQUEST  "), c.badRequestLine);
    if (c.badRequestLine) {
        EXPECT_TRUE(Logged("BAD REQUEST  " + c.body));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Road, StatusSorting,
    ::testing::Values(
        StatusCase{"OkRoutesThenSucceeds", 200, R"({"players":[]})", false, false,
                   {"router:ALL_PLAYERS", "success"}, -1, false},
        StatusCase{"NoContentSucceedsWithEmptyText", 204, "", false, false, {"router:ALL_PLAYERS", "success"}, -1,
                   false},
        StatusCase{"BadRequestFailsAndLogs", 400, R"({"Message":"grade missing"})", false, false, {"failure"}, 400,
                   true},
        StatusCase{"UnauthorizedFailsWithoutRouter", 401, R"({"Message":"expired"})", false, false, {"failure"},
                   401, false},
        StatusCase{"ServerErrorFails", 500, "oops", false, false, {"failure"}, 500, false},
        StatusCase{"ConnectionRefusedFailsWithEmptyText", 0, "", true, false, {"failure"}, 0, false},
        StatusCase{"RejectedBodyFailsWithBodyAndStatus", 200, R"({"players":"x"})", false, true,
                   {"router:ALL_PLAYERS", "failure"}, 200, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestRoad, HeadersKeptOnlyWhenAskedAndOnlyOnSuccess) {
    server.Set("/apis/login", Answer{200, "{}", {{"Auth_Token", "a1"}, {"REFRESH_TOKEN", "r1"}, {"passkey", "p1"}}});
    server.Set("/apis/denied", Answer{401, "{}", {{"auth_token", "a2"}}});

    Run(TovanaBackend::QueryGet(server.Base() + "/apis/login", false), SdkEntities::ALL_PLAYERS, false);
    EXPECT_FALSE(facade->headerResponse.has_value());

    Run(TovanaBackend::QueryGet(server.Base() + "/apis/denied", false), SdkEntities::USER, true);
    EXPECT_FALSE(facade->headerResponse.has_value());

    Run(TovanaBackend::QueryGet(server.Base() + "/apis/login", false), SdkEntities::USER, true);
    ASSERT_TRUE(facade->headerResponse.has_value());
    EXPECT_EQ(facade->headerResponse->HeaderAuthVal, "a1");
    EXPECT_EQ(facade->headerResponse->HeaderRefreshVal, "r1");
    EXPECT_EQ(facade->headerResponse->HeaderPassVal, "p1");
}

TEST_F(RequestRoad, CredentialsNeverReachTheLog) {
    const std::string body = R"({"Id":4,"EmailAccessCode":"code-secret"})";
    server.Set("/apis/login", Answer{200, body, {{"auth_token", "token-secret"}, {"passkey", "pass-secret"}}});
    server.Set("/apis/bad", Answer{400, R"({"Message":"no","refresh":"refresh-secret"})", {}});
    auto login = TovanaBackend::QueryPost(server.Base() + "/apis/login", R"({"password":"pw-secret"})", true,
                                          {{"Authorization", "auth-secret"}});
    EXPECT_EQ(Run(login, SdkEntities::USER, true).calls.back(), "success");
    EXPECT_EQ(Run(TovanaBackend::QueryGet(server.Base() + "/apis/bad", false, {{"refresh_token", "rt-secret"}}),
                  SdkEntities::TOKENS, true)
                  .calls.back(),
              "failure");
    EXPECT_TRUE(Logged("RESPONSE DATA:: "));
    for (const auto& e : engine::Debug::Entries()) EXPECT_EQ(e.text.find("secret"), std::string::npos) << e.text;
}

TEST_F(RequestRoad, OverlappingRequestsEachAnswerTheirOwnCaller) {
    server.Set("/apis/a", Answer{200, "A", {}});
    server.Set("/apis/b", Answer{500, "B", {}});
    Outcome a, b;
    facade->routerOverride = [](const std::string&, SdkEntities) {};
    facade->StartRequest(TovanaBackend::QueryGet(server.Base() + "/apis/a", false), SdkEntities::GLOBAL_CONFIG,
                         false, [&](const std::string& t) { a.calls.push_back("success"), a.text = t; },
                         [&](const std::string& t, int s) { a.calls.push_back("failure"), a.text = t, a.status = s; });
    facade->StartRequest(TovanaBackend::QueryGet(server.Base() + "/apis/b", false), SdkEntities::GLOBAL_CONFIG,
                         false, [&](const std::string& t) { b.calls.push_back("success"), b.text = t; },
                         [&](const std::string& t, int s) { b.calls.push_back("failure"), b.text = t, b.status = s; });
    for (int i = 0; i < 2000 && !(a.Done() && b.Done()); ++i) {
        rt.Frames(1);
        TovanaDLLManager::Http().Wait(2);
    }
    EXPECT_EQ(a.calls, std::vector<std::string>{"success"});
    EXPECT_EQ(a.text, "A");
    EXPECT_EQ(b.calls, std::vector<std::string>{"failure"});
    EXPECT_EQ(b.status, 500);
}

TEST_F(RequestRoad, HealthAnswersTrueOrFalseNeverThrows) {
    server.Set("/productservice/health", Answer{200, "ok", {}});
    struct Row { std::string base; int status; bool healthy; };
    for (Row row : {Row{server.Base(), 200, true}, Row{server.Base(), 503, false}, Row{client_test::ClosedBase(), 0, false}}) {
        server.Set("/productservice/health", Answer{row.status ? row.status : 200, "ok", {}});
        std::optional<bool> result;
        facade->StartHealthRequest(TovanaBackend::QueryGet(row.base + "/productservice/health", false),
                                   [&](bool h) { result = h; });
        for (int i = 0; i < 2000 && !result; ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(2);
        }
        ASSERT_TRUE(result.has_value()) << row.base;
        EXPECT_EQ(*result, row.healthy) << row.status;
    }
}

}  // namespace
