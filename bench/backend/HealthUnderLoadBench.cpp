// The local backend under its own clients, on loopback only: the health route's answer time while 32 slow
// clients hold connections open and 8 clients post solutions in a loop, beside the same route with no
// load; and the cost of a login for a known and for an unknown address. Every load is bounded in count
// and in time.
#include "backend/Server.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

struct Backend {
    Backend() {
        dir = std::filesystem::temp_directory_path() / ("bench-backend-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        backend::ServerOptions o;
        o.dataDir = dir.string();
        o.logSink = [](const std::string&) {};
        o.attemptLimits.perAccount = o.attemptLimits.globalPerMinute = 1 << 30;  // the login case guesses on purpose
        server = std::make_unique<backend::Server>(o);
        port = server->Start(0);
    }
    ~Backend() {
        server.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<backend::Server> server;
    int port = 0;
};

int RawConnect(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Thirty-two clients that send a header line every 100 ms and never finish; a closed one reconnects.
class SlowClients {
public:
    SlowClients(int port, int count) : port_(port) {
        for (int i = 0; i < count; ++i) fds_.push_back(-1);
        thread_ = std::thread([this] {
            while (!stop_) {
                for (int& fd : fds_) {
                    if (fd < 0) {
                        fd = RawConnect(port_);
                        if (fd >= 0) ::send(fd, "POST /apis/productservice/v2/solution HTTP/1.1\r\n", 48, MSG_NOSIGNAL);
                    } else if (::send(fd, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL) < 0) {
                        ::close(fd);
                        fd = -1;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~SlowClients() {
        stop_ = true;
        thread_.join();
        for (int fd : fds_)
            if (fd >= 0) ::close(fd);
    }

private:
    int port_;
    std::vector<int> fds_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Eight clients of one account posting solutions with large bodies until told to stop (or 2,000 posts each).
class Posters {
public:
    Posters(int port, int count) {
        httplib::Client c("127.0.0.1", port);
        auto reg = c.Post("/apis/userservice/v1/register", json{{"email", "load@example.com"}}.dump(), "application/json");
        const std::string access = reg->get_header_value("auth_token");
        auto player = c.Post("/apis/userservice/v1/player", {{"Authorization", access}},
                             json{{"nickname", "Load"}, {"grade", 1}}.dump(), "application/json");
        const int64_t pid = json::parse(player->body).at("Id").get<int64_t>();
        const std::string body = json{{"player_id", std::to_string(pid)}, {"question_id", "q"}, {"subtopic_id", "st-add-10"},
                                      {"subject", "math"}, {"answer", 1}, {"padding", std::string(256 * 1024, 'p')}}
                                     .dump();
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([this, port, access, body] {
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                for (int n = 0; n < 2000 && !stop_; ++n) {
                    client.Post("/apis/productservice/v2/solution", {{"Authorization", access}}, body, "application/json");
                    ++posts;
                }
            });
    }
    ~Posters() {
        stop_ = true;
        for (auto& t : threads_) t.join();
    }
    std::atomic<int> posts{0};

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

void Health(benchmark::State& state, bool loaded) {
    Backend b;
    std::unique_ptr<SlowClients> slow;
    std::unique_ptr<Posters> posters;
    if (loaded) {
        slow = std::make_unique<SlowClients>(b.port, 32);
        posters = std::make_unique<Posters>(b.port, 8);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the load is under way
    }
    std::vector<double> ms;
    int failures = 0;
    for (auto _ : state) {
        httplib::Client c("127.0.0.1", b.port);
        c.set_read_timeout(5, 0);
        const auto began = Clock::now();
        auto r = c.Get("/apis/productservice/health");
        const double took = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        if (!r || r->status != 200) ++failures;
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["p95_ms"] = ms.empty() ? 0 : ms[ms.size() * 95 / 100];
    state.counters["failures"] = failures;
    if (posters) state.counters["solutions_posted"] = posters->posts.load();
}

// Another account reads its players while the posters load the store.
void BM_OtherAccountReadUnderLoad(benchmark::State& state) {
    Backend b;
    httplib::Client c("127.0.0.1", b.port);
    auto reg = c.Post("/apis/userservice/v1/register", json{{"email", "reader@example.com"}}.dump(), "application/json");
    const httplib::Headers auth = {{"Authorization", reg->get_header_value("auth_token")}};
    c.Post("/apis/userservice/v1/player", auth, json{{"nickname", "Reader"}, {"grade", 1}}.dump(), "application/json");
    Posters posters(b.port, 8);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<double> ms;
    for (auto _ : state) {
        const auto began = Clock::now();
        auto r = c.Get("/apis/userservice/v1/player", auth);
        const double took = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        if (!r || r->status != 200) state.SkipWithError("the read failed");
        ms.push_back(took);
        state.SetIterationTime(took / 1000.0);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["solutions_posted"] = posters.posts.load();
}
BENCHMARK(BM_OtherAccountReadUnderLoad)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HealthIdle(benchmark::State& state) { Health(state, false); }
void BM_HealthUnderLoad(benchmark::State& state) { Health(state, true); }
BENCHMARK(BM_HealthIdle)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HealthUnderLoad)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// A login for an address with an account and for one without: the same work either way.
void BM_Login(benchmark::State& state) {
    Backend b;
    httplib::Client c("127.0.0.1", b.port);
    auto reg = c.Post("/apis/userservice/v1/register", json{{"email", "known@example.com"}}.dump(), "application/json");
    const std::string passkey = reg->get_header_value("passkey");
    const bool known = state.range(0) == 1;
    const std::string body =
        json{{"email", known ? "known@example.com" : "unknown@example.com"}, {"password", "wrong password"}}.dump();
    for (auto _ : state) benchmark::DoNotOptimize(c.Post("/apis/userservice/v1/login", body, "application/json"));
}
BENCHMARK(BM_Login)->Arg(1)->Arg(0)->ArgName("known")->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
