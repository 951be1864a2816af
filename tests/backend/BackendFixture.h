/*
 * Gives each backend test a freshly booted server and small helpers that talk to it over HTTP.
 * SetUp() boots with an empty dataDir_; UseDisk() names a directory and boots again, and a further
 * Boot() reopens the same directory, which is how a test plays a restart. The helpers look up
 * port_ at each call, so they reach whichever server runs now. The server reads its time from
 * now_, which tests change directly.
 */
#pragma once

#include "backend/Server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

// A server on an ephemeral loopback port with the test knobs on, and a client for it.
class BackendTest : public ::testing::Test {
protected:
    using json = nlohmann::json;

    void SetUp() override { Boot(); }
    void TearDown() override {
        // The server goes before its directory is deleted. It also has to go before the members
        // do: its clock reads now_, which is declared after server_ and so destroyed first.
        server_.reset();
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_);
    }

    // Starts (or restarts) the server; a test that needs a store on disk calls UseDisk() first.
    void Boot() {
        // The old server must let go of the store before a new one opens the same directory.
        server_.reset();
        backend::ServerOptions o;
        o.dataDir = dataDir_;
        o.testKnobs = true;
        o.passwordIterations = 1000;  // the format and check are the same; only the cost differs
        o.clock = [this] { return now_.load(); };
        o.logSink = [](const std::string&) {};
        // Runs after the defaults, so a test can override any of them.
        if (tweak_) tweak_(o);
        server_ = std::make_unique<backend::Server>(o);
        // Port 0 lets the system pick a free one, so test processes running side by side do not
        // clash.
        port_ = server_->Start(0);
        ASSERT_GT(port_, 0);
    }
    void UseDisk() {
        // The process id and the test's name keep the directory apart from those of other tests
        // and parallel runs.
        dataDir_ = (std::filesystem::temp_directory_path() /
                    ("backend-test-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                       .string();
        std::filesystem::remove_all(dataDir_);
        // Replaces the server that SetUp() started, so accounts registered before this call are
        // not carried over.
        Boot();
    }

    httplib::Client Client() {
        httplib::Client c("127.0.0.1", port_);
        // generated media can take many seconds on a loaded, sanitized build
        c.set_read_timeout(60, 0);
        return c;
    }

    // Each call opens its own client. The result is empty when no answer arrived, so check it
    // before reading the status.
    httplib::Result Get(const std::string& path, const httplib::Headers& h = {}) {
        auto c = Client();
        return c.Get(path.c_str(), h);
    }
    httplib::Result Send(const std::string& method, const std::string& path, const std::string& body,
                         const httplib::Headers& h = {}) {
        auto c = Client();
        // Any method other than PUT is sent as POST.
        if (method == "PUT") return c.Put(path.c_str(), h, body, "application/json");
        return c.Post(path.c_str(), h, body, "application/json");
    }
    httplib::Result Send(const std::string& method, const std::string& path, const json& body,
                         const httplib::Headers& h = {}) {
        return Send(method, path, body.dump(), h);
    }
    // Needs a result that holds an answer, and throws when the body is not JSON.
    static json Json(const httplib::Result& r) { return json::parse(r->body); }

    struct Account {
        std::string email, access, refresh, passkey;
        int64_t id = 0;
    };
    // Registers a fresh account and returns what the headers handed out.
    Account Register(const std::string& email) {
        auto r = Send("POST", "/apis/userservice/v1/register?language=en_us&gameid=hospital&version=6.0",
                      json{{"email", email}, {"language", "en_us"}, {"locale", "en-US"}, {"game", "hospital"},
                           {"sdk_version", "6.0"}, {"terms_confirmed", 1}, {"onboarding_collection_id", "c1"}});
        // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
        // value; the early return below takes over that part.
        EXPECT_TRUE(r && r->status == 200) << (r ? r->body : "no answer");
        Account a;
        a.email = email;
        if (!r || r->status != 200) return a;
        a.access = r->get_header_value("auth_token");
        a.refresh = r->get_header_value("refresh_token");
        a.passkey = r->get_header_value("passkey");
        a.id = Json(r).at("Id").get<int64_t>();
        return a;
    }
    int64_t CreatePlayer(const Account& a, const std::string& name, const std::string& subject = "math") {
        auto r = Send("POST", "/apis/userservice/v1/player?language=en_us", json{{"nickname", name}, {"gender", "female"},
                      {"grade", 1}, {"subject", subject}, {"avatar_name", "Cat"}, {"avatar_index", 2}, {"level", 1},
                      {"os_version", "android"}, {"language", "en_us"}, {"game", "hospital"}, {"device_id", ""},
                      {"device_model", "test"}, {"time_zone", "+1"}, {"sdk_version", "6.0"}},
                      {{"Authorization", a.access}});
        EXPECT_TRUE(r && r->status == 200) << (r ? r->body : "no answer");
        // 0 stands for a player that could not be created.
        return r && r->status == 200 ? Json(r).at("Id").get<int64_t>() : 0;
    }
    // Carries the access token only; routes that also want the refresh token get their headers
    // written out in the test.
    static httplib::Headers Auth(const Account& a) { return {{"Authorization", a.access}}; }

    // Options a test changes before Boot().
    std::function<void(backend::ServerOptions&)> tweak_;
    std::unique_ptr<backend::Server> server_;
    int port_ = 0;
    // Empty until UseDisk() sets it, and then the directory that TearDown() deletes.
    std::string dataDir_;
    std::atomic<int64_t> now_{1700000000};  // 2023-11-14, a Tuesday
};
