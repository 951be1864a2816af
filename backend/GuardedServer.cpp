#include "backend/GuardedServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

std::string PeerAddress(int fd) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return "";
    char text[INET6_ADDRSTRLEN] = {0};
    if (addr.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&addr)->sin_addr, text, sizeof text);
    else if (addr.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&addr)->sin6_addr, text, sizeof text);
    return text;
}

void Address(int fd, bool peer, std::string& ip, int& port) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    ip.clear();
    port = 0;
    auto* a = reinterpret_cast<sockaddr*>(&addr);
    if ((peer ? ::getpeername(fd, a, &len) : ::getsockname(fd, a, &len)) != 0) return;
    char text[INET6_ADDRSTRLEN] = {0};
    if (addr.ss_family == AF_INET) {
        auto* in = reinterpret_cast<sockaddr_in*>(&addr);
        ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
        port = ntohs(in->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        auto* in = reinterpret_cast<sockaddr_in6*>(&addr);
        ::inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
        port = ntohs(in->sin6_port);
    }
    ip = text;
}

// Sends what fits now and gives up on the rest: for the short refusals the reader writes itself.
void SendNow(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

std::string Refusal(int status, const char* reason, const char* message) {
    const std::string body = std::string("{\"Message\":\"") + message + "\"}";
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// One complete request for httplib to read, and the socket its answer goes to.
class RequestStream : public httplib::Stream {
public:
    // The write limit runs from the answer's first write: a handler that takes long to make its answer (a
    // generated video) is not cut off before it sends a byte.
    RequestStream(int fd, std::string request, Clock::duration writeLimit)
        : fd_(fd), data_(std::move(request)), writeLimit_(writeLimit) {}
    bool is_readable() const override { return pos_ < data_.size(); }
    bool is_writable() const override { return Clock::now() < Deadline(); }
    ssize_t read(char* ptr, size_t size) override {
        const size_t n = std::min(size, data_.size() - pos_);
        std::memcpy(ptr, data_.data() + pos_, n);
        pos_ += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        size_t sent = 0;
        while (sent < size) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline() - Clock::now()).count();
            if (left <= 0) return -1;
            pollfd p{fd_, POLLOUT, 0};
            if (::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000))) < 0 && errno != EINTR) return -1;
            if (!(p.revents & POLLOUT)) {
                if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) return -1;
                continue;
            }
            ssize_t n = ::send(fd_, ptr + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
            if (n <= 0) return -1;
            sent += static_cast<size_t>(n);
        }
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(fd_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(fd_, false, ip, port); }
    socket_t socket() const override { return fd_; }

private:
    int fd_;
    std::string data_;
    size_t pos_ = 0;
    Clock::duration writeLimit_;
    mutable std::optional<Clock::time_point> deadline_;

    Clock::time_point Deadline() const {
        if (!deadline_) deadline_ = Clock::now() + writeLimit_;
        return *deadline_;
    }
};

// The task queue of httplib's accept loop: each accepted socket is only handed on, so it runs inline.
class HandOver : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

}  // namespace

struct GuardedServer::Impl {
    struct Conn {
        int fd = -1;
        std::string peer;
        std::string in;  // bytes received and not handed on yet
        size_t served = 0;
        bool started = false;    // a byte of the current request has arrived
        bool continued = false;  // "100 Continue" went out for the current request
        uint64_t discard = 0;    // body bytes still to read off before answering 413
        bool discarding = false;
        Clock::time_point deadline;
    };
    struct Job {
        std::unique_ptr<Conn> conn;
        std::string request;
        bool closeAfter = false;
    };

    GuardedServer& owner;
    ConnectionLimits limits;
    int wakeFd = -1;
    std::atomic<bool> stopping{false};
    bool begun = false;
    std::thread reader;
    std::vector<std::thread> workers;

    std::mutex mutex;  // guards everything below
    std::condition_variable jobReady;
    std::vector<std::unique_ptr<Conn>> arriving;  // new connections and those back from a worker
    std::deque<Job> jobs;
    std::unordered_map<std::string, size_t> perClient;
    size_t total = 0;

    Impl(GuardedServer& o, ConnectionLimits l) : owner(o), limits(l) { wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK); }
    ~Impl() {
        if (wakeFd >= 0) ::close(wakeFd);
    }

    void Wake() {
        uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(wakeFd, &one, sizeof one);
    }

    void Close(std::unique_ptr<Conn> conn) {
        if (!conn) return;
        ::close(conn->fd);
        std::lock_guard lock(mutex);
        if (auto it = perClient.find(conn->peer); it != perClient.end() && --it->second == 0) perClient.erase(it);
        --total;
    }

    void Refuse(std::unique_ptr<Conn> conn, int status, const char* reason, const char* message) {
        SendNow(conn->fd, Refusal(status, reason, message));
        ::shutdown(conn->fd, SHUT_WR);
        Close(std::move(conn));
    }

    // On the accept thread: counts the connection against its client and hands it to the reader.
    void Adopt(int fd) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);  // as soon as it is accepted: no process the app starts may hold it
        auto conn = std::make_unique<Conn>();
        conn->fd = fd;
        conn->peer = PeerAddress(fd);
        conn->deadline = After(limits.idleSeconds);
        int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);  // an answer goes out in two writes
        bool full;
        {
            std::lock_guard lock(mutex);
            size_t& mine = perClient[conn->peer];
            full = stopping || total >= limits.maxConnections || mine >= limits.maxConnectionsPerClient;
            ++mine;
            ++total;
            if (!full) arriving.push_back(std::move(conn));
        }
        if (full) {
            Refuse(std::move(conn), 503, "Service Unavailable", "Too many connections");
            return;
        }
        Wake();
    }

    // True when the connection is still the reader's to wait on; false once it was handed on or closed.
    bool Frame(std::unique_ptr<Conn>& conn) {
        Conn& c = *conn;
        if (c.discarding) {
            if (c.discard > 0) return true;
            Refuse(std::move(conn), 413, "Payload Too Large", "Body too large");
            return false;
        }
        while (c.in.size() >= 2 && c.in[0] == '\r' && c.in[1] == '\n') c.in.erase(0, 2);  // stray empty lines
        const size_t end = c.in.find("\r\n\r\n");
        if (end == std::string::npos || end + 4 > limits.maxHeaderBytes) {
            if (c.in.size() <= limits.maxHeaderBytes) return true;
            Refuse(std::move(conn), 431, "Request Header Fields Too Large", "Headers too large");
            return false;
        }
        uint64_t length = 0;
        bool haveLength = false, expect = false, bad = false;
        size_t expectBegin = 0, expectEnd = 0;
        for (size_t line = c.in.find("\r\n") + 2; line < end + 2;) {
            const size_t next = c.in.find("\r\n", line);
            const std::string text = c.in.substr(line, next - line);
            const size_t colon = text.find(':');
            if (colon != std::string::npos) {
                const std::string name = Lower(Trim(text.substr(0, colon)));
                const std::string value = Trim(text.substr(colon + 1));
                if (name == "content-length") {
                    uint64_t n = 0;
                    const bool digits = !value.empty() && value.size() <= 18 &&
                                        std::all_of(value.begin(), value.end(), [](unsigned char ch) { return std::isdigit(ch); });
                    if (digits) n = std::stoull(value);
                    if (!digits || (haveLength && n != length)) bad = true;
                    length = n;
                    haveLength = true;
                } else if (name == "transfer-encoding") {
                    bad = true;  // one framing only, so the reader and the parser never disagree on where a request ends
                } else if (name == "expect" && Lower(value) == "100-continue") {
                    expect = true;
                    expectBegin = line;
                    expectEnd = next + 2;
                }
            }
            line = next + 2;
        }
        if (bad) {
            Refuse(std::move(conn), 400, "Bad Request", "Bad request");
            return false;
        }
        const size_t head = end + 4;
        if (length > limits.maxBodyBytes) {
            if (expect) {  // the client waits for a go-ahead: tell it no at once
                Refuse(std::move(conn), 413, "Payload Too Large", "Body too large");
                return false;
            }
            const uint64_t have = c.in.size() - head;
            c.discard = length > have ? length - have : 0;
            c.discarding = true;
            c.in.clear();
            return Frame(conn);
        }
        if (c.in.size() < head + length) {
            if (expect && !c.continued) {
                SendNow(c.fd, "HTTP/1.1 100 Continue\r\n\r\n");
                c.continued = true;
            }
            return true;
        }
        std::string request = c.in.substr(0, head + static_cast<size_t>(length));
        c.in.erase(0, head + static_cast<size_t>(length));
        if (expect) request.erase(expectBegin, expectEnd - expectBegin);  // answered here already
        Job job;
        job.closeAfter = c.served + 1 >= limits.maxRequestsPerConnection;
        job.request = std::move(request);
        job.conn = std::move(conn);
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        jobReady.notify_one();
        return false;
    }

    void ReadLoop() {
        std::vector<std::unique_ptr<Conn>> waiting;
        std::vector<pollfd> fds;
        while (!stopping) {
            std::vector<std::unique_ptr<Conn>> fresh;
            {
                std::lock_guard lock(mutex);
                fresh.swap(arriving);
            }
            for (auto& conn : fresh)
                if (conn->in.empty() || Frame(conn)) waiting.push_back(std::move(conn));

            auto now = Clock::now();
            auto soonest = now + std::chrono::seconds(1);
            for (const auto& conn : waiting) soonest = std::min(soonest, conn->deadline);
            const int timeout =
                static_cast<int>(std::max<long long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(soonest - now).count() + 1));
            fds.assign(1, pollfd{wakeFd, POLLIN, 0});
            for (const auto& conn : waiting) fds.push_back(pollfd{conn->fd, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) break;
            if (fds[0].revents & POLLIN) {
                uint64_t count = 0;
                [[maybe_unused]] auto n = ::read(wakeFd, &count, sizeof count);
            }

            now = Clock::now();
            std::vector<std::unique_ptr<Conn>> still;
            for (size_t i = 0; i < waiting.size(); ++i) {
                auto& conn = waiting[i];
                Conn& c = *conn;
                if (fds[i + 1].revents & (POLLIN | POLLERR | POLLHUP)) {
                    char buffer[64 * 1024];
                    ssize_t n = ::recv(c.fd, buffer, sizeof buffer, MSG_DONTWAIT);
                    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                        Close(std::move(conn));
                        continue;
                    }
                    if (n > 0) {
                        if (!c.started) {
                            c.started = true;
                            c.deadline = After(limits.requestSeconds);
                        }
                        if (c.discarding) c.discard -= std::min<uint64_t>(c.discard, static_cast<uint64_t>(n));
                        else c.in.append(buffer, static_cast<size_t>(n));
                        if (!Frame(conn)) continue;
                    }
                }
                if (c.deadline <= now) {
                    if (c.started) Refuse(std::move(conn), 408, "Request Timeout", "Request timed out");
                    else Close(std::move(conn));
                    continue;
                }
                still.push_back(std::move(conn));
            }
            waiting.swap(still);
        }
        for (auto& conn : waiting) Close(std::move(conn));
    }

    void WorkLoop() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                jobReady.wait(lock, [&] { return stopping || !jobs.empty(); });
                if (jobs.empty()) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            Conn& c = *job.conn;
            RequestStream stream(c.fd, std::move(job.request), std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits.writeSeconds)));
            bool closed = false;
            bool ok = false;
            try {
                ok = owner.Handle(stream, job.closeAfter, closed);
            } catch (...) {
                ok = false;
            }
            ++c.served;
            if (!ok || closed || job.closeAfter || stopping) {
                Close(std::move(job.conn));
                continue;
            }
            c.continued = false;
            c.started = !c.in.empty();
            c.deadline = After(c.started ? limits.requestSeconds : limits.idleSeconds);
            {
                std::lock_guard lock(mutex);
                arriving.push_back(std::move(job.conn));
            }
            Wake();
        }
    }
};

GuardedServer::GuardedServer(ConnectionLimits limits) : impl_(std::make_unique<Impl>(*this, limits)) {
    new_task_queue = [] { return new HandOver; };
    set_payload_max_length(limits.maxBodyBytes);
    // The port is this server's alone (no port sharing: a second server's bind fails), and the listening
    // socket is closed on exec.
    set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        ::fcntl(sock, F_SETFD, FD_CLOEXEC);
    });
}

GuardedServer::~GuardedServer() { End(); }

void GuardedServer::Begin() {
    if (impl_->begun) return;
    impl_->begun = true;
    impl_->stopping = false;  // a server stopped before serves again
    impl_->reader = std::thread([this] { impl_->ReadLoop(); });
    for (int i = 0; i < std::max(1, impl_->limits.workers); ++i)
        impl_->workers.emplace_back([this] { impl_->WorkLoop(); });
}

void GuardedServer::End() {
    if (!impl_->begun) return;
    impl_->begun = false;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->Wake();
    impl_->jobReady.notify_all();
    if (impl_->reader.joinable()) impl_->reader.join();
    for (auto& w : impl_->workers) w.join();
    impl_->workers.clear();
    std::vector<std::unique_ptr<Impl::Conn>> left;
    {
        std::lock_guard lock(impl_->mutex);
        left.swap(impl_->arriving);
        for (auto& job : impl_->jobs) left.push_back(std::move(job.conn));
        impl_->jobs.clear();
    }
    for (auto& conn : left) impl_->Close(std::move(conn));
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
    impl_->Adopt(sock);
    return true;
}

bool GuardedServer::Handle(httplib::Stream& strm, bool closeConnection, bool& connectionClosed) {
    return process_request(strm, closeConnection, connectionClosed, nullptr);
}

}  // namespace backend
