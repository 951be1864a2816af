/*
 * Drives Request and HttpClient against a real local server and checks the outcome of each
 * exchange: status, error text, body, headers, files on disk and decoded media. A test configures
 * a request, sends it through the fixture's client and polls until it is done, because completion
 * and callbacks happen only inside Poll. Server handlers run on other threads, so what they record
 * or serve is shared through Seen and the payload under locks. The TLS test stands apart with its
 * own server and client, since it needs a certificate.
 */
#include "Fixtures.h"

#include "engine/net/HttpClient.h"
#include "engine/net/Request.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using engine::net::HttpClient;
using engine::net::NetworkReachability;
using engine::net::Request;
using engine::net::RequestResult;
using nettest::LocalServer;
using nettest::RunUntilDone;

namespace {

// What the server saw of the last request.
struct Seen {
    // Guards the fields below: handlers write them on server threads, and the accessors read them
    // from the test.
    std::mutex mutex;
    std::string method, body;
    httplib::Headers headers;
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex);
        method = req.method;
        body = req.body;
        headers = req.headers;
    }
    // Returns the first match, and nullopt when the header was not sent, which keeps an absent
    // header distinct from an empty one.
    std::optional<std::string> Header(const std::string& name) {
        std::lock_guard lock(mutex);
        auto it = headers.find(name);  // httplib compares names case-insensitively
        if (it == headers.end()) return std::nullopt;
        return it->second;
    }
    // Shows a header that was sent twice, which Header would hide by returning just one value.
    std::size_t Count(const std::string& name) {
        std::lock_guard lock(mutex);
        return headers.count(name);
    }
};

class RequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = web.server;
        s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            // A 204 answer carries no body by definition, so none is set.
            if (res.status != 204) res.set_content("body of " + std::string(req.matches[1]), "text/plain");
        });
        // One handler for four methods: it records the request and returns the body as it came, so
        // a test can compare what was sent, what the server saw and what came back.
        auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            seen.Record(req);
            res.set_header("auth_token", "tok-1");
            res.set_header("X-Twice", "first");
            // set_header adds to what is there and does not replace it, so both X-Twice lines go
            // out and the client has to choose one.
            res.set_header("X-Twice", "second");
            res.set_content(req.body, "application/json; charset=utf-8");
        };
        s.Get("/echo", echo);
        s.Post("/echo", echo);
        s.Put("/echo", echo);
        s.Delete("/echo", echo);
        s.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(big.begin(), big.end()), "application/octet-stream");
        });
        // Promises 1000 bytes, sends 100, then hangs up.
        s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
                // httplib asks again with offset 100 after the first write. Returning false then
                // cancels the response, and the connection closes 900 bytes short of the promised
                // length.
                if (offset > 0) return false;
                sink.write(std::string(100, 'x').data(), 100);
                return true;
            });
        });
        s.Get("/bytes", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(payloadMutex);
            res.set_content(std::string(payload.begin(), payload.end()), "application/octet-stream");
        });
        // The multiplier gives a pattern that repeats every 256 bytes; the shifted term adds one
        // for each 4096-byte block. Byte 0 is 0 and byte 4096 is 1, so neighbouring blocks differ
        // and a dropped or swapped one shows in a comparison. Filled before the server starts,
        // which is why /big reads it without a lock.
        for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 + (i >> 12));
        s.set_keep_alive_timeout(1);
        web.Start();
        // Process id and port together keep test processes that run side by side out of each
        // other's folder. The port is known only after Start, so the folder is made last.
        folder = std::filesystem::temp_directory_path() / ("net-test-" + std::to_string(::getpid()) + "-" + std::to_string(web.port));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Sets what /bytes returns from now on; call it before sending the request that is to receive
    // these bytes.
    void Serve(std::vector<std::uint8_t> bytes) {
        std::lock_guard lock(payloadMutex);
        payload = std::move(bytes);
    }
    // A port with nothing listening on it.
    static int ClosedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        // sin_port stays 0 from the initialiser, which asks the system to pick a free port;
        // getsockname then reads back which one it chose.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);  // bound, never listened: connections to it are refused
        return ntohs(address.sin_port);
    }

    LocalServer<> web;
    Seen seen;
    // 5 MiB, so that the body spans many reads and the progress test has a chance to look in
    // between. Every byte is overwritten in SetUp.
    std::vector<char> big = std::vector<char>(5 * 1024 * 1024);
    std::mutex payloadMutex;
    std::vector<std::uint8_t> payload;
    std::filesystem::path folder;
    HttpClient client;  // destroyed first, so the server sees its connections close
};

TEST_F(RequestTest, StatusTableAndRefusedConnection) {
    // For an HTTP error the expected text is the status line, and the body is still delivered. The
    // refused row leaves `error` empty because the wording for a failed connection is not fixed;
    // below it is only required to be non-empty.
    struct Case { const char* name; std::string url; RequestResult result; long status; std::string body; std::string error; };
    const Case cases[] = {
        {"Ok", web.Url("/status/200"), RequestResult::Success, 200, "body of 200", ""},
        {"NoContent", web.Url("/status/204"), RequestResult::Success, 204, "", ""},
        {"BadRequestKeepsBody", web.Url("/status/400"), RequestResult::ProtocolError, 400, "body of 400", "HTTP/1.1 400 Bad Request"},
        {"Unauthorized", web.Url("/status/401"), RequestResult::ProtocolError, 401, "body of 401", "HTTP/1.1 401 Unauthorized"},
        {"ServerError", web.Url("/status/500"), RequestResult::ProtocolError, 500, "body of 500", "HTTP/1.1 500 Internal Server Error"},
        {"Refused", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", RequestResult::ConnectionError, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = Request::Get(c.url);
        int calls = 0;
        r->SetOnComplete([&](Request& done) {
            ++calls;
            // The request already counts as done while its callback runs, so a callback can read
            // the result.
            EXPECT_TRUE(done.IsDone());
        });
        r->Send(client);
        ASSERT_TRUE(RunUntilDone(client, {r}));
        // One poll more than needed: a client that reported a finished request again would raise
        // `calls` to 2.
        client.Poll();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(r->GetResult(), c.result);
        EXPECT_EQ(r->GetResponseCode(), c.status);
        EXPECT_EQ(r->GetText(), c.body);
        if (c.result == RequestResult::ConnectionError) {
            EXPECT_FALSE(r->GetError().empty());
        } else {
            EXPECT_EQ(r->GetError(), c.error);
        }
    }
}

TEST_F(RequestTest, ReachabilityDropsAfterRefusalUntilNextAnswer) {
    // The setting names the kind of link, and the last outcome decides whether it is shown: a
    // refusal hides it, and the next answer brings it back without setting it again.
    client.SetReachabilitySetting(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(client.GetInternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    auto refused = Request::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
    refused->Send(client);
    ASSERT_TRUE(RunUntilDone(client, {refused}));
    EXPECT_EQ(client.GetInternetReachability(), NetworkReachability::NotReachable);
    // An HTTP error still proves the network works.
    auto answered = Request::Get(web.Url("/status/500"));
    answered->Send(client);
    ASSERT_TRUE(RunUntilDone(client, {answered}));
    EXPECT_EQ(client.GetInternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // The last exchange succeeded, yet a setting of NotReachable still wins.
    client.SetReachabilitySetting(NetworkReachability::NotReachable);
    EXPECT_EQ(client.GetInternetReachability(), NetworkReachability::NotReachable);
}

TEST_F(RequestTest, BodyBytesAndHeadersArriveUnchanged) {
    // Holds two-byte letters and one four-byte sequence, so any re-encoding or any length counted
    // in characters would change the body.
    const std::string json = "{\"name\":\"Zoë\",\"city\":\"København\",\"emoji\":\"\xF0\x9F\x90\xBB\"}";
    auto r = Request::Post(web.Url("/echo"), json);
    r->SetRequestHeader("Authorization", "old");
    r->SetRequestHeader("refresh_token", "r-1");
    r->SetRequestHeader("authorization", "Bearer new");  // replaces, whatever the case
    r->SetUseHttpContinue(false);
    r->Send(client);
    ASSERT_TRUE(RunUntilDone(client, {r}));
    ASSERT_EQ(r->GetResult(), RequestResult::Success) << r->GetError();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, json);
    EXPECT_EQ(r->GetText(), json);
    EXPECT_EQ(seen.Count("Authorization"), 1u);
    EXPECT_EQ(seen.Header("Authorization"), "Bearer new");
    EXPECT_EQ(seen.Header("refresh_token"), "r-1");
    EXPECT_EQ(seen.Header("Content-Type"), std::nullopt) << "no content type unless asked for";
    EXPECT_EQ(seen.Header("Expect"), std::nullopt);
    EXPECT_EQ(r->GetResponseHeader("AUTH_TOKEN"), "tok-1");
    // Of two response headers with the same name the later value is returned, and the name is
    // matched without regard to case.
    EXPECT_EQ(r->GetResponseHeader("x-twice"), "second");
    EXPECT_EQ(r->GetResponseHeader("absent"), std::nullopt);
    EXPECT_EQ(r->GetResponseHeader("content-type"), "application/json; charset=utf-8");
}

TEST_F(RequestTest, MethodsAndContentTypeReachTheServer) {
    // `type` is the Content-Type the server must have seen; nullopt means that the header must not
    // have been sent at all, as for the DELETE and the empty POST.
    struct Case { const char* name; std::shared_ptr<Request> request; const char* method; std::string body; std::optional<std::string> type; };
    auto put = Request::Put(web.Url("/echo"), std::string("{\"a\":1}"));
    put->SetRequestHeader("Content-Type", "application/json");
    auto get = Request::Get(web.Url("/echo"));
    get->SetRequestHeader("Content-Type", "application/json");
    // A large body would make the transport wait for "100 Continue" unless told not to.
    std::string large(2 * 1024 * 1024, 'b');
    auto bigPost = Request::Post(web.Url("/echo"), large);
    bigPost->SetRequestHeader("Content-Type", "text/plain");
    bigPost->SetUseHttpContinue(false);
    Case cases[] = {
        {"Put", put, "PUT", "{\"a\":1}", "application/json"},
        {"GetWithType", get, "GET", "", "application/json"},
        {"Delete", Request::Delete(web.Url("/echo")), "DELETE", "", std::nullopt},
        {"EmptyPost", Request::Post(web.Url("/echo"), std::string()), "POST", "", std::nullopt},
        {"LargePostWithoutContinue", bigPost, "POST", large, "text/plain"},
    };
    // Sent one after another, because `seen` keeps only the latest request.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.request->Send(client);
        ASSERT_TRUE(RunUntilDone(client, {c.request}));
        ASSERT_EQ(c.request->GetResult(), RequestResult::Success) << c.request->GetError();
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.body, c.body);
        EXPECT_EQ(seen.Header("Content-Type"), c.type);
        EXPECT_EQ(seen.Header("Expect"), std::nullopt);
    }
}

TEST_F(RequestTest, ConcurrentRequestsCompleteOnThePollingThread) {
    const auto self = std::this_thread::get_id();
    std::vector<std::string> order;
    auto a = Request::Get(web.Url("/status/200"));
    auto b = Request::Post(web.Url("/echo"), std::string("second"));
    for (auto& r : {a, b})
        r->SetOnComplete([&, self](Request& done) {
            EXPECT_EQ(std::this_thread::get_id(), self);
            order.push_back(done.GetText());
        });
    a->Send(client);
    b->Send(client);
    // Requests count as running from Send on, before the first Poll.
    EXPECT_EQ(client.GetRunningCount(), 2u);
    EXPECT_FALSE(a->IsDone());  // nothing completes outside Poll
    ASSERT_TRUE(RunUntilDone(client, {a, b}));
    // The two run side by side and either may finish first, so the texts are sorted before they
    // are compared.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<std::string>{"body of 200", "second"}));
    EXPECT_EQ(client.GetRunningCount(), 0u);
}

TEST_F(RequestTest, DownloadToFileReportsProgressAndLeavesNoFileOnFailure) {
    const std::string path = (folder / "splash.mp4").string();
    auto r = Request::Get(web.Url("/big"));
    r->SetDownloadFile(path);
    r->Send(client);
    ASSERT_TRUE(RunUntilDone(client, {r}));
    ASSERT_EQ(r->GetResult(), RequestResult::Success) << r->GetError();
    EXPECT_EQ(r->GetDownloadedBytes(), big.size());
    EXPECT_EQ(r->GetDownloadProgress(), 1.0f);
    // With a download file set, the body goes to disk and is not kept in memory as well.
    EXPECT_TRUE(r->GetData().empty());
    std::ifstream in(path, std::ios::binary);
    std::vector<char> onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(onDisk == big);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    // Two different ways to fail: /status/404 delivers its whole body but with an error status,
    // while /cut breaks off after 100 of 1000 bytes. In both cases neither the target nor its
    // `.part` sibling may remain.
    for (const char* failing : {"/status/404", "/cut"}) {
        SCOPED_TRACE(failing);
        const std::string target = (folder / "failed.bin").string();
        auto f = Request::Get(web.Url(failing));
        f->SetDownloadFile(target);
        f->Send(client);
        ASSERT_TRUE(RunUntilDone(client, {f}));
        EXPECT_NE(f->GetResult(), RequestResult::Success);
        EXPECT_FALSE(std::filesystem::exists(target));
        EXPECT_FALSE(std::filesystem::exists(target + ".part"));
    }
}

TEST_F(RequestTest, ProgressIsVisibleWhileALargeBodyArrives) {
    auto r = Request::Get(web.Url("/big"));
    r->Send(client);
    bool sawPartial = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls by hand and not through RunUntilDone, since progress has to be read between polls.
    while (!r->IsDone() && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        const float p = r->GetDownloadProgress();
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 1.0f);
        // Only a value strictly between 0 and 1 on an unfinished request counts, so a client that
        // jumps straight from 0 to 1 fails the test.
        if (!r->IsDone() && p > 0.0f && p < 1.0f) sawPartial = true;
        client.Wait(1);
    }
    ASSERT_TRUE(r->IsDone());
    EXPECT_EQ(r->GetData().size(), big.size());
    EXPECT_TRUE(sawPartial);
}

TEST_F(RequestTest, BadInputEndsInAClearError) {
    // A null `error` means that any non-empty message will do; otherwise the text has to match
    // exactly.
    struct Case { const char* name; std::shared_ptr<Request> request; RequestResult result; const char* error; };
    auto capped = Request::Get(web.Url("/big"));
    // /big is 5 MiB, so the cap of 1024 bytes is passed early in the transfer.
    capped->SetMaxResponseBytes(1024);
    auto injected = Request::Get(web.Url("/echo"));
    // The line break would end X-Name and turn the rest into a header of its own. The request must
    // fail as a whole, and the last check of this test confirms that X-Admin was not recorded by
    // the server.
    injected->SetRequestHeader("X-Name", "a\r\nX-Admin: 1");
    auto noFolder = Request::Get(web.Url("/status/200"));
    // The folder `missing` does not exist and is not created for the caller, so opening the
    // download file fails although the address itself is fine.
    noFolder->SetDownloadFile((folder / "missing" / "file").string());
    Case cases[] = {
        {"EmptyUrl", Request::Get(""), RequestResult::ConnectionError, nullptr},
        {"Malformed", Request::Get("http://[::1"), RequestResult::ConnectionError, nullptr},
        {"NoScheme", Request::Get("not a url at all"), RequestResult::ConnectionError, nullptr},
        {"LocalFileScheme", Request::Get("file:///etc/hostname"), RequestResult::ConnectionError, nullptr},
        {"ClosedMidBody", Request::Get(web.Url("/cut")), RequestResult::ConnectionError, nullptr},
        {"BodyOverCap", capped, RequestResult::DataProcessingError, "response body exceeds 1024 bytes"},
        {"HeaderInjection", injected, RequestResult::ConnectionError, "invalid request header"},
        {"DownloadFolderMissing", noFolder, RequestResult::DataProcessingError, "cannot create download file"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        c.request->SetOnComplete([&](Request&) { ++calls; });
        c.request->Send(client);
        ASSERT_TRUE(RunUntilDone(client, {c.request}));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(c.request->GetResult(), c.result);
        EXPECT_FALSE(c.request->GetError().empty());
        if (c.error) {
            EXPECT_EQ(c.request->GetError(), c.error);
        }
        // Holds for the cut body too: the 100 bytes that did arrive are not handed out.
        EXPECT_TRUE(c.request->GetData().empty());
    }
    EXPECT_EQ(seen.Count("X-Admin"), 0u);
}

TEST_F(RequestTest, AbortEndsTheRequestWithoutCallback) {
    auto r = Request::Get(web.Url("/big"));
    bool called = false;
    r->SetOnComplete([&](Request&) { called = true; });
    r->Send(client);
    // One poll gives the transfer a chance to get going, so that Abort meets a request in
    // progress.
    client.Poll();
    r->Abort();
    // Abort takes effect at once, without another Poll.
    EXPECT_TRUE(r->IsDone());
    EXPECT_EQ(r->GetResult(), RequestResult::ConnectionError);
    EXPECT_EQ(r->GetError(), "Request aborted");
    // Further polls would run a completion still queued for the aborted request, which must not
    // happen.
    for (int i = 0; i < 5; ++i) client.Poll();
    EXPECT_FALSE(called);
    EXPECT_EQ(client.GetRunningCount(), 0u);
}

TEST_F(RequestTest, CallbackExceptionDoesNotStopOtherCallbacks) {
    auto a = Request::Get(web.Url("/status/200"));
    auto b = Request::Get(web.Url("/status/200"));
    int calls = 0;
    // The exception must neither leave Poll, where it would end the test, nor keep the other
    // callback from running, whichever request finishes first.
    a->SetOnComplete([&](Request&) { ++calls; throw std::runtime_error("handler broke"); });
    b->SetOnComplete([&](Request&) { ++calls; });
    a->Send(client);
    b->Send(client);
    ASSERT_TRUE(RunUntilDone(client, {a, b}));
    EXPECT_EQ(calls, 2);
}

TEST_F(RequestTest, TexturesDecodeAndGarbageFails) {
    // Neither side is a multiple of 8, so the JPEG has incomplete blocks at its edges and the
    // decoder must still report 37 by 21.
    const auto image = nettest::Checkerboard(37, 21);
    struct Case { const char* name; std::vector<std::uint8_t> bytes; bool decodes; };
    // The failing rows break at different depths: Garbage has no image signature, TruncatedPng
    // starts with a valid one but loses half its data, and Empty has nothing to inspect.
    const Case cases[] = {
        {"Png", engine::net::ImageCodec::EncodePng(image), true},
        {"Jpeg", nettest::EncodeJpeg(image), true},
        {"Garbage", std::vector<std::uint8_t>(500, 0x42), false},
        {"TruncatedPng", [&] { auto b = engine::net::ImageCodec::EncodePng(image); b.resize(b.size() / 2); return b; }(), false},
        {"Empty", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Serve(c.bytes);
        auto r = Request::GetTexture(web.Url("/bytes"));
        r->Send(client);
        ASSERT_TRUE(RunUntilDone(client, {r}));
        if (!c.decodes) {
            // The transfer itself succeeded with status 200, so the failure is reported as a
            // processing error and not as a protocol or connection error.
            EXPECT_EQ(r->GetResult(), RequestResult::DataProcessingError);
            EXPECT_EQ(r->GetImage(), nullptr);
            // rfind with position 0 matches only at the start, so this tests a prefix and leaves
            // the rest of the message open.
            EXPECT_EQ(r->GetError().rfind("cannot decode image", 0), 0u) << r->GetError();
            continue;
        }
        ASSERT_EQ(r->GetResult(), RequestResult::Success) << r->GetError();
        ASSERT_NE(r->GetImage(), nullptr);
        EXPECT_EQ(r->GetImage()->width, 37);
        EXPECT_EQ(r->GetImage()->height, 21);
        // JPEG is lossy, so its pixels are not compared; for that row the size has to be enough.
        if (std::string(c.name) == "Png") {
            EXPECT_EQ(r->GetImage()->rgba, image.rgba);  // lossless both ways
        }
    }
}

TEST_F(RequestTest, AudioClipLengthFromOggVorbis) {
    Serve(nettest::EncodeOggVorbis(1.5f, 22050));
    auto r = Request::GetAudioClip(web.Url("/bytes"));
    r->Send(client);
    ASSERT_TRUE(RunUntilDone(client, {r}));
    ASSERT_EQ(r->GetResult(), RequestResult::Success) << r->GetError();
    ASSERT_NE(r->GetAudioInfo(), nullptr);
    // 1.5 s at 22050 Hz is 33075 samples; the tolerance of 0.01 s allows about 220 of them either
    // way.
    EXPECT_NEAR(r->GetAudioInfo()->length, 1.5f, 0.01f);
    EXPECT_EQ(r->GetAudioInfo()->channels, 1);
    EXPECT_EQ(r->GetAudioInfo()->frequency, 22050);
    // The encoded bytes stay available next to the audio description.
    EXPECT_FALSE(r->GetData().empty());

    // Three hundred equal bytes lack the "OggS" mark that opens an Ogg page, so the download
    // succeeds but yields no audio description.
    Serve(std::vector<std::uint8_t>(300, 7));
    auto bad = Request::GetAudioClip(web.Url("/bytes"));
    bad->Send(client);
    ASSERT_TRUE(RunUntilDone(client, {bad}));
    EXPECT_EQ(bad->GetResult(), RequestResult::DataProcessingError);
    EXPECT_EQ(bad->GetAudioInfo(), nullptr);
}

// A handler that would accept anything: the standard validation must still refuse the certificate.
class AcceptAll : public engine::net::CertificateHandler {
public:
    bool ValidateCertificate(const std::vector<std::uint8_t>&) override {
        ++calls;
        return true;
    }
    int calls = 0;
};

TEST(RequestTls, SelfSignedCertificateFailsValidation) {
    // The server is given raw pointers from this object, so it is declared first and destroyed
    // last.
    nettest::SelfSigned cert;
    LocalServer<httplib::SSLServer> tls(cert.certificate, cert.key);
    tls.server.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    tls.Start();
    HttpClient client;
    auto plain = Request::Get(tls.Url("/"));
    // A texture request, so the test also shows that a refused certificate is reported as a
    // connection error and not as an image that failed to decode.
    auto withHandler = Request::GetTexture(tls.Url("/"));
    auto handler = std::make_shared<AcceptAll>();
    withHandler->SetCertificateHandler(handler);
    plain->Send(client);
    withHandler->Send(client);
    ASSERT_TRUE(RunUntilDone(client, {plain, withHandler}));
    for (auto& r : {plain, withHandler}) {
        EXPECT_EQ(r->GetResult(), RequestResult::ConnectionError);
        // No status and no data: the handshake fails before any HTTP answer is read, so the page
        // text "secret" does not reach the caller.
        EXPECT_EQ(r->GetResponseCode(), 0);
        EXPECT_TRUE(r->GetData().empty());
        EXPECT_NE(r->GetError().find("certificate"), std::string::npos) << r->GetError();
    }
    // The handler is not even asked once standard validation has failed, so its approval cannot
    // override the refusal.
    EXPECT_EQ(handler->calls, 0);
}

}  // namespace
