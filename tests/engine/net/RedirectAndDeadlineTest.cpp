// Redirects that would carry credentials elsewhere or downgrade the scheme, and peers that never answer.
#include "Fixtures.h"
#include "SilentPeer.h"

#include "engine/net/HttpClient.h"
#include "engine/net/Request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

using engine::net::HttpClient;
using engine::net::Request;
using engine::net::RequestResult;
using nettest::LocalServer;
using nettest::RunUntilDone;

namespace {

// Headers and method of the last request one server saw.
struct Landing {
    // Record runs on a server thread while the test thread reads, so both sides go through this
    // lock.
    std::mutex mutex;
    httplib::Headers headers;
    std::string method, body;
    int hits = 0;
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex);
        headers = req.headers;
        method = req.method;
        body = req.body;
        ++hits;
    }
    bool Has(const std::string& name) {
        std::lock_guard lock(mutex);
        return headers.count(name) > 0;
    }
};

// One standard credential header and four custom names: the client has to withhold names it cannot
// know, not just Authorization. Content-Type, added in WithCredentials, is the counterpart that
// may travel to another origin.
const char* const kCredentials[] = {"Authorization", "refresh_token", "auth_token", "passkey", "X-Custom"};

class Redirects : public ::testing::Test {
protected:
    void SetUp() override {
        // `home` redirects; `away` is another origin (another port) and only records what reached it.
        home.server.Get("/elsewhere", [this](const httplib::Request&, httplib::Response& res) {
            // Url reads the port when a request arrives, so this handler can be registered before
            // `away` has been started and given one.
            res.set_redirect(away.Url("/land"), 302);
        });
        // The target is a bare path, so the client has to resolve it against the address it just
        // asked.
        home.server.Get("/here", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/land", 302); });
        home.server.Get("/land", [this](const httplib::Request& req, httplib::Response& res) {
            homeLanding.Record(req);
            res.set_content("home", "text/plain");
        });
        // Registered for POST as well as GET, so that a redirect which keeps the method lands in a
        // recording handler and not on a 404.
        home.server.Post("/land", [this](const httplib::Request& req, httplib::Response& res) {
            homeLanding.Record(req);
            res.set_content("home", "text/plain");
        });
        home.server.Post(R"(/post/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // The digits in the path choose the redirect status: a POST to /post/307 is answered
            // with 307 and a pointer to /land.
            res.set_redirect("/land", std::stoi(req.matches[1]));
        });
        home.server.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop", 302); });
        away.server.Get("/land", [this](const httplib::Request& req, httplib::Response& res) {
            awayLanding.Record(req);
            res.set_content("away", "text/plain");
        });
        away.Start();
        home.Start();
    }
    std::shared_ptr<Request> WithCredentials(const std::string& url) {
        auto r = Request::Get(url);
        // Each value carries its header's name, so the values differ from one another.
        for (const char* name : kCredentials) r->SetRequestHeader(name, std::string("secret-") + name);
        r->SetRequestHeader("Content-Type", "application/json");
        return r;
    }

    LocalServer<> home, away;
    Landing homeLanding, awayLanding;
    // Declared last and therefore destroyed first, while both servers still exist.
    HttpClient client;
};

TEST_F(Redirects, CredentialsStayWithTheOriginTheyWereSetFor) {
    auto cross = WithCredentials(home.Url("/elsewhere"));
    cross->Send(client);
    ASSERT_TRUE(RunUntilDone(client, {cross}));
    ASSERT_EQ(cross->GetResult(), RequestResult::Success) << cross->GetError();
    EXPECT_EQ(cross->GetText(), "away");
    for (const char* name : kCredentials) EXPECT_FALSE(awayLanding.Has(name)) << name << " followed the redirect";
    EXPECT_TRUE(awayLanding.Has("Content-Type"));

    // The control case: a client that dropped these headers on every redirect would pass the
    // checks above but fail here.
    auto same = WithCredentials(home.Url("/here"));
    same->Send(client);
    ASSERT_TRUE(RunUntilDone(client, {same}));
    EXPECT_EQ(same->GetText(), "home");
    for (const char* name : kCredentials) EXPECT_TRUE(homeLanding.Has(name)) << name << " lost on its own origin";
}

TEST_F(Redirects, MethodAfterRedirectFollowsTheStatus) {
    // `method` and `body` are what /land must receive. A POST of {"a":1} to /post/303 arrives
    // there as a GET with an empty body; sent to /post/307 it arrives as a POST with the same
    // seven bytes.
    struct Case { const char* name; int status; const char* method; const char* body; };
    const Case cases[] = {
        {"Found302TurnsPostIntoGet", 302, "GET", ""},
        {"SeeOther303TurnsPostIntoGet", 303, "GET", ""},
        {"Temporary307KeepsPostAndBody", 307, "POST", R"({"a":1})"},
        {"Permanent308KeepsPostAndBody", 308, "POST", R"({"a":1})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = Request::Post(home.Url("/post/" + std::to_string(c.status)), std::string(R"({"a":1})"));
        r->SetRequestHeader("Content-Type", "application/json");
        r->Send(client);
        ASSERT_TRUE(RunUntilDone(client, {r}));
        ASSERT_EQ(r->GetResult(), RequestResult::Success) << r->GetError();
        // Held to the end of this pass and released before the next request, whose handler needs
        // the same lock to record.
        std::lock_guard lock(homeLanding.mutex);
        EXPECT_EQ(homeLanding.method, c.method);
        EXPECT_EQ(homeLanding.body, c.body);
    }
}

TEST_F(Redirects, EndlessRedirectsFailAsAConnectionError) {
    auto r = Request::Get(home.Url("/loop"));
    r->Send(client);
    ASSERT_TRUE(RunUntilDone(client, {r}));
    EXPECT_EQ(r->GetResult(), RequestResult::ConnectionError);
    EXPECT_EQ(r->GetError(), "too many redirects");
    // The server did answer, with a 302 each time, but a chain that is given up reports no status
    // at all.
    EXPECT_EQ(r->GetResponseCode(), 0);
}

TEST(RedirectRule, SchemeDowngradesAndOddTargetsAreRefused) {
    // `hops` is the number of redirects passed to the rule, and an empty `refusal` means the
    // redirect may be followed. The rule is called directly, so no host in the table is contacted.
    // The TooMany row pins the boundary: a count equal to kMaxRedirects is already refused, even
    // though its address is otherwise acceptable.
    struct Case { const char* name; const char* from; const char* to; int hops; const char* refusal; };
    const Case cases[] = {
        {"HttpsToHttp", "https://platform.example/a", "http://platform.example/b", 0, "redirect from https to http refused"},
        {"HttpsToHttpElsewhere", "https://platform.example/a", "http://other.example/b", 0, "redirect from https to http refused"},
        {"HttpToHttps", "http://platform.example/a", "https://platform.example/b", 0, ""},
        {"HttpsToHttps", "https://platform.example/a", "https://cdn.example/b", 0, ""},
        {"OtherScheme", "https://platform.example/a", "ftp://platform.example/b", 0, "redirect to an unsupported address refused"},
        {"TooMany", "http://a.example/", "http://a.example/", HttpClient::kMaxRedirects, "too many redirects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HttpClient::RedirectRefusal(c.from, c.to, c.hops), c.refusal);
    }
    // Host names compare without regard to case, and 443 is the default port of https, so leaving
    // it out or writing it gives the same origin.
    EXPECT_TRUE(HttpClient::SameOrigin("https://Platform.example/a", "https://platform.example:443/b"));
    EXPECT_FALSE(HttpClient::SameOrigin("http://127.0.0.1:80/", "http://127.0.0.1:81/"));
    // The host is the same, but the scheme is part of the origin, and here the default ports
    // differ too.
    EXPECT_FALSE(HttpClient::SameOrigin("http://platform.example/", "https://platform.example/"));
}

// A peer that accepts and never answers, or answers the status line and then stalls.
TEST(Deadline, SilentPeersEndInATimeoutWithNoStatus) {
    // `prefix` is what the peer sends before it falls silent. The second row promises 100 bytes
    // and delivers three, so the limit must also cover a body that has begun. `idle` selects which
    // of the two limits is set.
    struct Case { const char* name; std::string prefix; bool idle; const char* error; };
    const Case cases[] = {
        {"NeverAnswers", "", false, "Request timed out after 1 s"},
        {"StallsAfterTheHeaders", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc", false, "Request timed out after 1 s"},
        {"IdleLimitOnADownload", "", true, "Request timed out: nothing arrived for 1 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nettest::SilentPeer peer(c.prefix);
        HttpClient client;
        auto r = Request::Get(peer.Url("/"));
        // Just one limit is set per case, so the error text shows which of them ended the request.
        if (c.idle) r->SetIdleTimeout(1);
        else r->SetTimeout(1);
        int callbacks = 0;
        r->SetOnComplete([&](Request&) { ++callbacks; });
        const auto began = std::chrono::steady_clock::now();
        r->Send(client);
        ASSERT_TRUE(RunUntilDone(client, {r}));
        // Far looser than the one-second limit to allow for a slow machine, yet well below the
        // roughly 20 s after which RunUntilDone gives up.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(r->GetResult(), RequestResult::ConnectionError);
        // In the stalled case a 200 and the bytes "abc" had already arrived; a timeout discards
        // both, so callers never see half an answer.
        EXPECT_EQ(r->GetResponseCode(), 0);
        EXPECT_EQ(r->GetError(), c.error);
        EXPECT_TRUE(r->GetData().empty());
    }
}

TEST(Deadline, CountsFromSendAcrossRedirects) {
    // Declared before `web`, whose handler refers to it, so it is destroyed after that server has
    // stopped.
    nettest::SilentPeer peer;
    LocalServer<> web;
    web.server.Get("/go", [&](const httplib::Request&, httplib::Response& res) {
        // Uses up 900 ms of the 1 s limit, leaving about 100 ms for the silent peer, so the
        // request should end near 1000 ms. A limit restarted at each hop would end near 1900 ms,
        // beyond the 1700 ms bound below.
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
        res.set_redirect(peer.Url("/"), 302);
    });
    web.Start();
    HttpClient client;
    auto r = Request::Get(web.Url("/go"));
    r->SetTimeout(1);
    const auto began = std::chrono::steady_clock::now();
    r->Send(client);
    ASSERT_TRUE(RunUntilDone(client, {r}));
    EXPECT_EQ(r->GetError(), "Request timed out after 1 s");
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(1700))
        << "the second hop gets only what is left of the deadline";
}

}  // namespace
