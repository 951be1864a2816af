/*
 * Checks which headers and body bytes TovanaBackend's request builders put on the wire, and what
 * they write to the log. The wire tests build a request against a LoopbackServer's base address,
 * drive it to its end through an HttpClient polled by hand, and compare what the server recorded.
 * The header rules form a parameter table, so a new rule is one more row. The log test builds a
 * request without sending it and reads the entries kept by engine::Debug.
 */
#include "platform_client/transport/TovanaBackend.h"
#include "tests/platform_client/LoopbackServer.h"

#include "engine/core/Debug.h"
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using client_test::LoopbackServer;
using client_test::Received;

// The wait is bounded at 2000 rounds, so a request that never completes fails the test instead of
// hanging it. The checks are EXPECT because ASSERT cannot be used in a function that returns a
// value. If nothing arrived, an empty Received is returned, as back() on an empty list is
// undefined.
Received SendAndCapture(LoopbackServer& server, const std::shared_ptr<engine::net::Request>& request) {
    engine::net::HttpClient client;
    request->Send(client);
    for (int i = 0; i < 2000 && !request->IsDone(); ++i) {
        client.Wait(5);
        client.Poll();
    }
    EXPECT_TRUE(request->IsDone());
    auto got = server.ReceivedRequests();
    EXPECT_EQ(got.size(), 1u);
    return got.empty() ? Received{} : got.back();
}

struct HeaderCase {
    const char* name;
    // A function rather than a finished request: the base address is known only once the test body
    // has its server, after the table is built.
    std::function<std::shared_ptr<engine::net::Request>(const std::string& base)> build;
    const char* method;
    std::optional<std::string> contentType;  // nullopt: no content type at all
    std::string extraHeader, extraValue;     // a map header that must arrive unchanged
};

class TransportHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(TransportHeaders, ArriveAsTheRulesSay) {
    LoopbackServer server;
    const HeaderCase& c = GetParam();
    Received r = SendAndCapture(server, c.build(server.Base()));
    EXPECT_EQ(r.method, c.method);
    EXPECT_EQ(r.path, "/apis/x");
    if (c.contentType) {
        EXPECT_EQ(r.Header("Content-Type"), *c.contentType);
    } else {
        EXPECT_FALSE(r.HasHeader("Content-Type")) << r.Header("Content-Type");
    }
    if (!c.extraHeader.empty()) {
        EXPECT_EQ(r.Header(c.extraHeader), c.extraValue);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Transport, TransportHeaders,
    ::testing::Values(
        HeaderCase{"GetForcesJsonOverMapValue",
                   [](const std::string& b) {
                       // The builder's JSON type wins over the map's text/plain, while
                       // Authorization passes through untouched.
                       return TovanaBackend::QueryGet(b + "/apis/x", false,
                                                      {{"Content-Type", "text/plain"}, {"Authorization", "tok"}});
                   },
                   "GET", "application/json", "Authorization", "tok"},
        HeaderCase{"GetWithoutMapStillJson",
                   [](const std::string& b) { return TovanaBackend::QueryGet(b + "/apis/x", false); }, "GET",
                   "application/json", "", ""},
        HeaderCase{"PostWithoutFlagHasNoContentType",
                   [](const std::string& b) {
                       return TovanaBackend::QueryPost(b + "/apis/x", "{}", false, {{"Authorization", "tok"}});
                   },
                   "POST", std::nullopt, "Authorization", "tok"},
        HeaderCase{"PostFlagSetsJson",
                   [](const std::string& b) { return TovanaBackend::QueryPost(b + "/apis/x", "{}", true); }, "POST",
                   "application/json", "", ""},
        HeaderCase{"PostMapContentTypeReplacesFlag",
                   [](const std::string& b) {
                       // The lower-case key must still replace the type set by the flag, so the
                       // match cannot depend on case.
                       return TovanaBackend::QueryPost(b + "/apis/x", "{}", true, {{"content-type", "text/plain"}});
                   },
                   "POST", "text/plain", "", ""},
        HeaderCase{"PutMapContentTypeWithoutFlag",
                   [](const std::string& b) {
                       return TovanaBackend::QueryPut(b + "/apis/x", "{}", false,
                                                      {{"Content-Type", "text/plain"}, {"refresh_token", "r1"}});
                   },
                   "PUT", "text/plain", "refresh_token", "r1"},
        HeaderCase{"UrlTrimmedOfSpaceAndLineBreak",
                   [](const std::string& b) { return TovanaBackend::QueryGet("  " + b + "/apis/x \r\n", false); },
                   "GET", "application/json", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Transport, BodyGoesOutAsUtf8BytesWithoutWaitingForContinue) {
    LoopbackServer server;
    // In UTF-8 the ø takes two bytes and the emoji four, so these 22 characters are 26 bytes; a
    // length counted in characters would lose the last four.
    const std::string body = R"({"nickname":"Søren 😀"})";
    auto request = TovanaBackend::QueryPost(server.Base() + "/apis/x", body, true);
    // Has to be set before the send. With an Expect header a client may hold the body back until
    // the server answers.
    request->SetUseHttpContinue(false);
    Received r = SendAndCapture(server, request);
    EXPECT_EQ(r.body, body);
    EXPECT_FALSE(r.HasHeader("Expect"));
}

TEST(Transport, BuildersLogHeaderNamesButNeverSecretValues) {
    engine::Debug::SetStderrMuted(true);
    engine::Debug::ClearEntries();
    // Both token values contain "secret", so one search covers them, and REFRESH_TOKEN in capitals
    // must be hidden too. Account is expected with its value.
    TovanaBackend::QueryPut("http://127.0.0.1:1/apis/x", R"({"password":"hunter2"})", true,
                            {{"Authorization", "access-secret"}, {"REFRESH_TOKEN", "refresh-secret"}, {"Account", "a"}});
    bool sawName = false, sawAccount = false;
    for (const auto& e : engine::Debug::Entries()) {
        EXPECT_EQ(e.text.find("secret"), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("hunter2"), std::string::npos) << e.text;
        if (e.text == "Key = Authorization") sawName = true;
        if (e.text == "Key = Account, Value = a") sawAccount = true;
    }
    EXPECT_TRUE(sawName);
    EXPECT_TRUE(sawAccount);
}

}  // namespace
