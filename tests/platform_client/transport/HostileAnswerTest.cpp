// Answers a hostile or broken peer could send: nested too deep, very wide, too large, redirected
// elsewhere, or never sent at all. Readers refuse them with a JsonReadError naming the field; the
// request road turns every such case into its failure callback.
#include "platform_client/entities/QuestionRecords.h"
#include "platform_client/entities/RemoteTextRecords.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/QuestionManager.h"
#include "platform_client/transport/JsonHelper.h"
#include "platform_client/transport/JsonRecord.h"
#include "platform_client/transport/TokenManager.h"
#include "platform_client/transport/TovanaBackend.h"
#include "tests/engine/net/SilentPeer.h"
#include "tests/platform_client/LoopbackServer.h"

#include "engine/core/Debug.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using client_test::Answer;
using client_test::LoopbackServer;

// Arrays(2) gives [[1]]; inner replaces the 1 at the centre.
std::string Arrays(std::size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// Objects(2) gives {"a":{"a":1}}, so the path of a nested field grows by ".a" per level.
std::string Objects(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += "{\"a\":";
    return text + "1" + std::string(depth, '}');
}

// WideObject(2) gives {"k0":"v0","k1":"v1"}: many keys at a single level, the counterpart to the
// deep texts above.
std::string WideObject(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"v" + std::to_string(i) + "\"";
    return text + "}";
}

// What a reader did with a text: the error message, or empty when it read the text.
std::string ErrorOf(const std::function<void()>& read) {
    // Only JsonReadError is turned into text. Any other exception type escapes and fails the test,
    // which keeps the readers to that one error type.
    try {
        read();
    } catch (const JsonReadError& e) {
        return e.what();
    }
    return "";
}

// Each case sends too much nesting through a different reader and expects the message to begin
// with the path of the field where the nesting sits. The last case goes a single level over the
// limit, and the check after the loop reads a text exactly at it, so the two together pin the
// boundary.
TEST(AnswerReader, NestingBeyondTheLimitIsRefusedNamingTheField) {
    const std::size_t deep = 70000;  // a few hundred kilobytes: the raw-value copy used to recurse per level
    struct Case { const char* name; std::function<void()> read; const char* field; };
    const Case cases[] = {
        {"RemoteTextRawValue",
         [&] {
             RecordJson::ReadMapped<std::vector<DynamicJsonRootObject>>(
                 R"([{"Type":"Generic","Data":[{"Key":"k","Value":)" + Arrays(deep) + "}]}]");
         },
         "[0].Data[0].Value[0]"},
        {"QuestionVarVals",
         [&] { RecordJson::ReadMapped<Question40>(R"({"qList":[{"id":1,"varVals":)" + Objects(deep) + "}]}"); },
         "qList[0].varVals.a.a"},
        {"QuestionBatch",
         [&] { QuestionManager::ReadQuestionBatch(R"({"Question":[{"OptionData":)" + Arrays(deep) + "}]}"); },
         "Question[0].OptionData[0]"},
        {"TopLevel", [&] { json_detail::ParseText(Arrays(deep)); }, "[0][0]"},
        {"OneLevelTooMany", [&] { json_detail::ParseText(Arrays(kMaxJsonDepth + 1)); }, "[0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = ErrorOf(c.read);
        EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << error;
        // rfind with position 0 matches only at the start, so this checks that the message begins
        // with the field path.
        EXPECT_EQ(error.rfind(c.field, 0), 0u) << error;
        // A path spelled out for all 70000 levels would run to hundreds of kilobytes, and this
        // message ends up in the log.
        EXPECT_LT(error.size(), 300u) << "the path is cut short";
    }
    EXPECT_EQ(ErrorOf([] { json_detail::ParseText(Arrays(kMaxJsonDepth)); }), "") << "the limit itself is fine";
    // The legacy decoder reports the same refusal as an empty optional instead of an exception.
    EXPECT_FALSE(LegacyJson::Decode(Arrays(deep)).has_value());
}

TEST(AnswerReader, WideObjectsKeepTheirOrderAndRepeatedKeysActAsTheLibrary) {
    const int keys = 80000;
    // The map must iterate in the order of the text. A map sorted by key would put "k10" before
    // "k2" and fail in the loop below.
    auto map = RecordJson::ReadMapped<TextMap<std::string>>(WideObject(keys));
    ASSERT_EQ(map.size(), static_cast<std::size_t>(keys));
    int i = 0;
    for (const auto& [key, value] : map) {
        // ASSERT stops at the first mismatch; EXPECT could print a failure for each of the 80000
        // keys.
        ASSERT_EQ(key, "k" + std::to_string(i));
        ASSERT_EQ(value, "v" + std::to_string(i));
        ++i;
    }
    // A repeated key keeps its first place and its last value, in small and in indexed objects alike.
    for (int size : {3, 40}) {
        // For size 3 the text is {"dup":0,"x0":0,"x1":1,"x2":2,"dup":{"last":true},"x1":"again"},
        // and it must read as {"dup":{"last":true},"x0":0,"x1":"again","x2":2}. The repeated "dup"
        // also changes from a number to an object.
        std::string text = "{\"dup\":0";
        for (int k = 0; k < size; ++k) text += ",\"x" + std::to_string(k) + "\":" + std::to_string(k);
        text += ",\"dup\":{\"last\":true},\"x1\":\"again\"}";
        SCOPED_TRACE(size);
        // Comparing the dumps makes key order count; the plain variant on the next line is
        // compared by value, since nlohmann::json keeps its keys sorted.
        EXPECT_EQ(json_detail::ParseText(text).dump(), OrderedJson::parse(text).dump());
        EXPECT_EQ(json_detail::ParsePlainText(text), nlohmann::json::parse(text));
    }
    EXPECT_EQ(ErrorOf([] { json_detail::ParseText("{\"a\":1} trailing"); }).rfind("not valid JSON at byte ", 0), 0u);
    // 1e400 follows the JSON grammar but does not fit a double, and is reported with the same
    // wording as broken syntax.
    EXPECT_EQ(ErrorOf([] { json_detail::ParseText("[1e400]"); }).rfind("not valid JSON", 0), 0u);
}

// An empty component, there because CreateInstance is given one from the scene.
class Root : public engine::MonoBehaviour {};

// The request road against loopback peers that misbehave.
class HostileRoad : public ::testing::Test {
protected:
    // The statics are reset before CreateInstance, so the facade fetched afterwards belongs to
    // this test's scene and carries no cached answers from an earlier test.
    void SetUp() override {
        engine::Debug::SetStderrMuted(true);
        engine::Debug::ClearEntries();
        TovanaDLLManager::ResetStatics();
        TovanaBackend::ResetStatics();
        TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Root"));
        facade = TovanaDLLManager::GetInstance();
        ASSERT_NE(facade, nullptr);
    }
    // Tests here change the static request timeout and backend address, which would otherwise
    // carry over into later tests.
    void TearDown() override { TovanaBackend::ResetStatics(); }

    struct Outcome {
        int successes = 0, failures = 0, status = -1;
        std::string text;
    };
    // Sends one request down the facade's road and turns the callbacks into counts. Status keeps
    // its -1 unless the failure callback ran, so a reported 0 can be told apart from no report.
    Outcome Run(std::shared_ptr<engine::net::Request> request, SdkEntities kind) {
        Outcome out;
        facade->StartRequest(
            std::move(request), kind, false, [&](const std::string& text) { ++out.successes, out.text = text; },
            [&](const std::string& text, int status) { ++out.failures, out.text = text, out.status = status; });
        // The number of rounds is bounded, so a request that never calls back ends with both
        // counts at 0 instead of hanging the test.
        for (int i = 0; i < 3000 && out.successes + out.failures == 0; ++i) {
            rt.Frames(1);
            TovanaDLLManager::Http().Wait(2);
        }
        // A few more frames give a wrong second callback the chance to show up; this is what lets
        // a count of 1 mean exactly once.
        rt.Frames(3);
        return out;
    }
    bool Logged(const std::string& part) {
        for (const auto& e : engine::Debug::Entries())
            if (e.text.find(part) != std::string::npos) return true;
        return false;
    }

    engine::testing::TestRuntime rt;
    TovanaDLLManager* facade = nullptr;
    LoopbackServer server;
};

TEST_F(HostileRoad, DeepAnswerGoesToTheFailureCallbackNamingTheField) {
    server.Set("/texts", Answer{200, R"([{"Type":"Generic","Data":[{"Key":"k","Value":)" + Arrays(70000) + "}]}]", {}});
    auto out = Run(TovanaBackend::QueryGet(server.Base() + "/texts", false), SdkEntities::DYNAMIC_LANG);
    EXPECT_EQ(out.successes, 0);
    EXPECT_EQ(out.failures, 1);
    // The transport itself succeeded, so the failure callback carries the real HTTP status
    // although the text was refused.
    EXPECT_EQ(out.status, 200);
    EXPECT_TRUE(Logged("[0].Data[0].Value[0]")) << "the log names the field";
    EXPECT_FALSE(facade->dynamicJsonLangData.has_value()) << "nothing half-read is cached";
}

// The depth limit must not hit answers that are merely wide: 80000 keys at one level arrive
// complete in the facade's cache.
TEST_F(HostileRoad, WideAnswerIsReadWhole) {
    server.Set("/map", Answer{200, WideObject(80000), {}});
    auto out = Run(TovanaBackend::QueryGet(server.Base() + "/map", false), SdkEntities::ZARORUR_DATA);
    ASSERT_EQ(out.successes, 1);
    ASSERT_TRUE(facade->zaroRurKeyValuePair.has_value());
    EXPECT_EQ(facade->zaroRurKeyValuePair->size(), 80000u);
}

TEST_F(HostileRoad, AnswerOverTheCapFailsBeforeItIsRead) {
    // The two quotes put the body two bytes over the cap. It is otherwise valid JSON, so its size
    // is the only reason to fail.
    server.Set("/huge", Answer{200, "\"" + std::string(TovanaBackend::kMaxAnswerBytes, 'x') + "\"", {}});
    auto out = Run(TovanaBackend::QueryGet(server.Base() + "/huge", false), SdkEntities::DEFAUTLT);
    EXPECT_EQ(out.successes, 0);
    EXPECT_EQ(out.failures, 1);
    // None of the oversized body is handed to the callback.
    EXPECT_TRUE(out.text.empty());
}

TEST_F(HostileRoad, SilentPeerFailsAtTheDeadlineWithStatusZero) {
    nettest::SilentPeer peer;
    // Set before the request is built and sent; the value shows up again in the expected error
    // text.
    TovanaBackend::RequestTimeoutSeconds = 1;
    auto request = TovanaBackend::QueryPost(peer.Url("/userservice/v1/login"), "{}", true);
    auto out = Run(request, SdkEntities::USER);
    EXPECT_EQ(out.failures, 1);
    EXPECT_EQ(out.successes, 0);
    // No HTTP answer ever came, so there is no status to pass on and 0 stands for that.
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(request->GetError(), "Request timed out after 1 s");
    // Shows that the connection was made, so the failure is the missing answer and not a refused
    // connection.
    EXPECT_GE(peer.Accepted(), 1);
}

TEST_F(HostileRoad, RedirectToAnotherHostLeavesTheTokensBehind) {
    // A second server with its own base address plays the other host and records which headers
    // reach it.
    LoopbackServer elsewhere;
    elsewhere.Set("/land", Answer{200, "{}", {}});
    server.Set("/refresh", Answer{302, "", {{"Location", elsewhere.Base() + "/land"}}});
    auto request = TovanaBackend::QueryGet(server.Base() + "/refresh", false,
                                           {{"Authorization", "access-secret"}, {"refresh_token", "refresh-secret"},
                                            {"passkey", "pass-secret"}, {"auth_token", "auth-secret"}});
    auto out = Run(request, SdkEntities::TOKENS);
    // The redirect is still followed and its answer counts as success; only the token headers are
    // dropped on the way.
    EXPECT_EQ(out.successes, 1);
    auto landed = elsewhere.ReceivedRequests();
    // ASSERT, because landed[0] is read next and must exist.
    ASSERT_EQ(landed.size(), 1u);
    for (const char* name : {"Authorization", "refresh_token", "passkey", "auth_token"})
        EXPECT_FALSE(landed[0].HasHeader(name)) << name;
}

TEST_F(HostileRoad, LogoutCarriesBothTokensAndReportsTheAnswer) {
    // SendLogout is given no address; it builds its URL from this static one.
    TovanaBackend::TovanaBackendAddress = server.Base();
    server.Set("/userservice/v1/logout", Answer{200, R"({"Message":"Signed out"})", {}});
    std::vector<bool> done;
    TokenManager::Instance().SendLogout("access-1", "refresh-1", [&](bool ok) { done.push_back(ok); });
    // SendLogout takes its own callback and does not go through Run, so the frames are pumped
    // here.
    for (int i = 0; i < 2000 && done.empty(); ++i) {
        rt.Frames(1);
        TovanaDLLManager::Http().Wait(2);
    }
    ASSERT_EQ(done, std::vector<bool>{true});
    auto got = server.ReceivedRequests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].Header("Authorization"), "access-1");
    EXPECT_EQ(got[0].Header("refresh_token"), "refresh-1");
    // Neither token value may appear in any log entry.
    EXPECT_FALSE(Logged("access-1")) << rt.LogText();
    EXPECT_FALSE(Logged("refresh-1"));

    done.clear();
    TokenManager::Instance().SendLogout("", "", [&](bool ok) { done.push_back(ok); });
    // No frame runs between the call and this check, so with empty tokens the callback has to fire
    // before SendLogout returns.
    EXPECT_EQ(done, std::vector<bool>{true}) << "nothing to revoke: nothing sent";
    EXPECT_EQ(server.ReceivedRequests().size(), 1u);
}

}  // namespace
