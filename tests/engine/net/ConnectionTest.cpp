// The client's connections: closed on exec (so a process the app starts never holds one), and a pooled one whose
// peer has closed it is never used again.
#include "Fixtures.h"

#include "engine/net/HttpClient.h"
#include "engine/net/Request.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

using engine::net::HttpClient;
using engine::net::Request;

namespace {

// This process's sockets connected to `port` on this computer, with whether each is closed on exec.
std::vector<bool> SocketsTo(int port) {
    std::vector<bool> closeOnExec;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return closeOnExec;
    while (dirent* e = readdir(dir)) {
        const int fd = std::atoi(e->d_name);
        struct stat st {};
        if (e->d_name[0] == '.' || fd == dirfd(dir) || fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode)) continue;
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0 || peer.sin_family != AF_INET) continue;
        if (ntohs(peer.sin_port) == port) closeOnExec.push_back((fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0);
    }
    closedir(dir);
    return closeOnExec;
}

// Answers each request with "ok" and then closes the connection without saying so first (no
// "Connection: close"), as a server does whose idle time for a kept-alive connection ran out.
class ClosingPeer {
public:
    ClosingPeer() {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(listener_, 8);
        socklen_t len = sizeof a;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~ClosingPeer() {
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/ok"; }

    int port = 0;
    std::atomic<int> accepted{0}, closed{0};

private:
    void Serve() {
        for (;;) {
            const int c = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) return;
            ++accepted;
            std::string in;
            char buf[1024];
            while (in.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = read(c, buf, sizeof buf);
                if (n <= 0) break;
                in.append(buf, size_t(n));
            }
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
            (void)!write(c, answer.data(), answer.size());
            close(c);
            ++closed;
        }
    }
    int listener_ = -1;
    std::thread thread_;
};

// Every descriptor this process has open, with whether it is closed on exec.
std::map<int, bool> Descriptors() {
    std::map<int, bool> out;
    DIR* dir = opendir("/proc/self/fd");
    while (dirent* e = dir ? readdir(dir) : nullptr) {
        const int fd = std::atoi(e->d_name);
        if (e->d_name[0] != '.' && fd != dirfd(dir)) out[fd] = (fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0;
    }
    if (dir) closedir(dir);
    return out;
}

TEST(Connection, TheClientsOwnDescriptorsAreClosedOnExec) {
    const std::map<int, bool> before = Descriptors();
    HttpClient client;
    client.Wait(1);
    int made = 0;
    for (auto [fd, closeOnExec] : Descriptors())
        if (!before.count(fd)) {
            ++made;
            EXPECT_TRUE(closeOnExec) << "descriptor " << fd << " " << std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd));
        }
    EXPECT_GT(made, 0) << "the client waits on descriptors of its own";
}

TEST(Connection, APooledConnectionIsClosedOnExec) {
    nettest::LocalServer<> web;
    web.server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    web.Start();
    HttpClient client;
    auto r = Request::Get(web.Url("/ok"));
    r->Send(client);
    ASSERT_TRUE(nettest::RunUntilDone(client, {r}));
    ASSERT_EQ(r->GetResponseCode(), 200);
    const std::vector<bool> sockets = SocketsTo(web.port);  // the connection stays in the pool
    ASSERT_FALSE(sockets.empty());
    for (bool closeOnExec : sockets) EXPECT_TRUE(closeOnExec);
}

TEST(Connection, AConnectionThePeerClosedIsNotUsedAgain) {
    ClosingPeer peer;
    HttpClient client;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        auto r = Request::Get(peer.Url());
        r->Send(client);
        ASSERT_TRUE(nettest::RunUntilDone(client, {r}));
        EXPECT_EQ(r->GetResponseCode(), 200) << r->GetError();
        EXPECT_EQ(peer.accepted.load(), i) << "each request after the peer's close has a connection of its own";
        while (peer.closed.load() < i) std::this_thread::yield();
    }
}

}  // namespace
