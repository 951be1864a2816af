/*
 * Runs a real HTTP server inside the test process and points the client's static address and query
 * values at it. Requests advance only while frames are stepped: a test binds callbacks to an
 * Outcome, starts a request, and RunUntil alternates frames with short waits on the HTTP service
 * until a callback has fired. The static values outlive a test, so SetUp resets them before
 * setting its own, and TearDown resets the address and query values again.
 */
#pragma once
// A facade on a test runtime talking to the local backend on 127.0.0.1, with fixed query values.
#include "backend/Server.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/transport/Constants.h"
#include "platform_client/transport/TovanaBackend.h"

#include "engine/core/Debug.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace client2_test {

class Root : public engine::MonoBehaviour {};

// What the caller of one request saw.
struct Outcome {
    int successes = 0;
    int failures = 0;
    std::string text;
    // Stays -1 after a success, since only the failure callback receives a status.
    int status = -1;
    bool Done() const { return successes + failures > 0; }
};

// The standard suffix and product query of the fixed values below.
inline const std::string kSuffix = "&platform=Android&sessionID=sess-1&appsgroup=False&did=dev-1";
// Q("lang") gives "lang=en_us&gameid=hospital&version=6.0" followed by the suffix above. The text
// has to change together with the values assigned in SetUp.
inline std::string Q(const std::string& firstKey) { return firstKey + "=en_us&gameid=hospital&version=6.0" + kSuffix; }
// The same query cut off after the session id, without the two keys that end the suffix.
inline std::string QToSession(const std::string& firstKey) {
    return firstKey + "=en_us&gameid=hospital&version=6.0&platform=Android&sessionID=sess-1";
}

class BackendTest : public ::testing::Test {
protected:
    static backend::ServerOptions Options() {
        backend::ServerOptions o;
        o.testKnobs = true;
        // Swallows the server's output; the lines can still be read through ServerLog().
        o.logSink = [](const std::string&) {};
        return o;
    }

    void SetUp() override {
        engine::Debug::SetStderrMuted(true);
        engine::Debug::ClearEntries();
        TovanaDLLManager::ResetStatics();
        Constants::ResetStatics();
        TovanaBackend::ResetStatics();
        // Port 0 lets the system pick a free one, so the address can be formed only after the
        // start.
        port = server.Start(0);
        ASSERT_GT(port, 0);
        TovanaBackend::TovanaBackendAddress = server.Origin() + "/apis";
        Constants::platformName = "Android";
        Constants::sessionID = "sess-1";
        Constants::dummyID = "dev-1";
        Constants::ConvertedLang = "en_us";
        Constants::CurrentGameID = "hospital";
        Constants::CurrentSDKVersion = "6.0";
        root = rt.Scene().Add<Root>("Root");
        TovanaDLLManager::CreateInstance(root);
        facade = TovanaDLLManager::GetInstance();
        ASSERT_NE(facade, nullptr);
    }

    void TearDown() override {
        server.Stop();
        Constants::ResetStatics();
        TovanaBackend::ResetStatics();
    }

    // Callbacks that record into `out`.
    static TovanaDLLManager::SuccessCallback OnOk(Outcome& out) {
        // The Outcome is captured by reference and must stay alive until the request has ended.
        return [&out](const std::string& text) { ++out.successes, out.text = text; };
    }
    static TovanaDLLManager::FailureCallback OnFail(Outcome& out) {
        return [&out](const std::string& text, int status) { ++out.failures, out.text = text, out.status = status; };
    }

    // Steps frames until `done` holds (or a generous bound), then two frames more to catch a second call.
    void RunUntil(const std::function<bool()>& done) {
        // Running into the bound is no failure by itself; the caller notices it through the counts
        // in its Outcome.
        for (int i = 0; i < 3000 && !done(); ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(2);
        }
        rt.Frames(2);
    }

    Outcome Send(std::shared_ptr<engine::net::Request> request, SdkEntities kind, bool cacheHeaders = false) {
        Outcome out;
        // Takes over the request and sends it by the facade's general entry point, for tests that
        // build a request themselves.
        facade->StartRequest(std::move(request), kind, cacheHeaders, OnOk(out), OnFail(out));
        RunUntil([&] { return out.Done(); });
        return out;
    }

    bool AnyLogContains(const std::string& text) const {
        for (const auto& e : engine::Debug::Entries())
            if (e.text.find(text) != std::string::npos) return true;
        return false;
    }

    // Declared before the runtime, so it is destroyed after it.
    backend::Server server{Options()};
    int port = 0;
    engine::testing::TestRuntime rt;
    Root* root = nullptr;
    TovanaDLLManager* facade = nullptr;
};

}  // namespace client2_test
