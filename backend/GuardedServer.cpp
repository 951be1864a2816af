#include "backend/GuardedServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <dirent.h>
#include <poll.h>
#include <sys/epoll.h>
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
#include <unordered_set>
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

bool SameAddress(const sockaddr_storage& a, const sockaddr_storage& b) {
    if (a.ss_family != b.ss_family) return false;
    if (a.ss_family == AF_INET) {
        const auto& x = reinterpret_cast<const sockaddr_in&>(a);
        const auto& y = reinterpret_cast<const sockaddr_in&>(b);
        return x.sin_port == y.sin_port && x.sin_addr.s_addr == y.sin_addr.s_addr;
    }
    if (a.ss_family == AF_INET6) {
        const auto& x = reinterpret_cast<const sockaddr_in6&>(a);
        const auto& y = reinterpret_cast<const sockaddr_in6&>(b);
        return x.sin6_port == y.sin6_port && std::memcmp(&x.sin6_addr, &y.sin6_addr, sizeof x.sin6_addr) == 0;
    }
    return false;
}

// True when the other end of `fd` is a socket of this very process: one of our descriptors is bound to the
// connection's peer address and connected to its local one. Every local process shares 127.0.0.1, so this is
// what tells the in-process client from the others. It walks the process's descriptors (but `skip`, the
// server's own ends of its connections), so it is asked only of connections the shared budgets would refuse.
bool OwnPeer(int fd, const std::unordered_set<int>& skip) {
    sockaddr_storage local{}, peer{};
    socklen_t length = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) return false;
    length = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return false;
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return false;
    bool own = false;
    while (const dirent* entry = ::readdir(dir)) {
        char* end = nullptr;
        const long n = std::strtol(entry->d_name, &end, 10);
        if (*end || end == entry->d_name || n == fd || n == ::dirfd(dir) || skip.count(static_cast<int>(n))) continue;
        sockaddr_storage mine{}, theirs{};
        length = sizeof mine;
        if (::getsockname(static_cast<int>(n), reinterpret_cast<sockaddr*>(&mine), &length) != 0 || !SameAddress(mine, peer))
            continue;
        length = sizeof theirs;
        if (::getpeername(static_cast<int>(n), reinterpret_cast<sockaddr*>(&theirs), &length) == 0 &&
            SameAddress(theirs, local)) {
            own = true;
            break;
        }
    }
    ::closedir(dir);
    return own;
}

bool IsTokenChar(unsigned char c) {
    return std::isalnum(c) || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

bool IsToken(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return c && IsTokenChar(c); });
}

// httplib decodes %xx in header values; an escaped "%" decodes back to itself, so it sees the bytes as sent.
std::string KeepPercent(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (c == '%') out += "%25";
        else out.push_back(c);
    }
    return out;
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
    enum class Budget { None, Shared, Own };
    struct Conn {
        int fd = -1;
        std::string peer;
        Budget budget = Budget::None;
        std::string in;          // bytes received and not handed on yet
        std::size_t scanned = 0;  // of `in`, the bytes of the current head already checked
        std::size_t head = 0;     // the current head's length once it is whole
        std::string rebuilt;      // ... and that head as httplib gets it
        uint64_t length = 0;      // ... its body's length
        bool expect = false;      // ... and whether it asked for "100 Continue"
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
    int pollFd = -1;  // the reader's epoll set; touched by the reader thread only
    int listenFd = -1;  // the listening socket, once bound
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
    size_t own = 0;
    std::unordered_set<int> serverEnds;  // descriptors of every adopted connection

    Impl(GuardedServer& o, ConnectionLimits l) : owner(o), limits(l) {
        wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        pollFd = ::epoll_create1(EPOLL_CLOEXEC);
    }
    ~Impl() {
        if (wakeFd >= 0) ::close(wakeFd);
        if (pollFd >= 0) ::close(pollFd);
    }

    void Wake() {
        uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(wakeFd, &one, sizeof one);
    }

    void Watch(int fd) {
        epoll_event e{};
        e.events = EPOLLIN;
        e.data.fd = fd;
        ::epoll_ctl(pollFd, EPOLL_CTL_ADD, fd, &e);
    }
    // Leaves the reader's set; harmless for a connection that is not in it (one on a worker's way back).
    void Unwatch(int fd) { ::epoll_ctl(pollFd, EPOLL_CTL_DEL, fd, nullptr); }

    void Close(std::unique_ptr<Conn> conn) {
        if (!conn) return;
        Unwatch(conn->fd);
        std::lock_guard lock(mutex);
        serverEnds.erase(conn->fd);
        ::close(conn->fd);
        if (conn->budget == Budget::Own) {
            --own;
        } else if (conn->budget == Budget::Shared) {
            if (auto it = perClient.find(conn->peer); it != perClient.end() && --it->second == 0) perClient.erase(it);
            --total;
        }
    }

    void Refuse(std::unique_ptr<Conn> conn, int status, const char* reason, const char* message) {
        SendNow(conn->fd, Refusal(status, reason, message));
        ::shutdown(conn->fd, SHUT_WR);
        Close(std::move(conn));
    }

    // On the accept thread: counts the connection against its client and hands it to the reader. One that the
    // shared budgets would refuse is taken on the process's own budget when it comes from this process.
    void Adopt(int fd) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);  // as soon as it is accepted: no process the app starts may hold it
        auto conn = std::make_unique<Conn>();
        conn->fd = fd;
        conn->peer = PeerAddress(fd);
        conn->deadline = After(limits.idleSeconds);
        int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);  // an answer goes out in two writes
        std::unordered_set<int> skip;
        {
            std::lock_guard lock(mutex);
            if (stopping) return Refuse503Locked(std::move(conn));
            serverEnds.insert(fd);
            size_t& mine = perClient[conn->peer];
            if (total < limits.maxConnections && mine < limits.maxConnectionsPerClient) {
                ++mine;
                ++total;
                conn->budget = Budget::Shared;
                arriving.push_back(std::move(conn));
            } else {
                if (mine == 0) perClient.erase(conn->peer);
                skip = serverEnds;
            }
        }
        if (conn && OwnPeer(fd, skip)) {
            std::lock_guard lock(mutex);
            if (own < limits.maxOwnConnections) {
                ++own;
                conn->budget = Budget::Own;
                arriving.push_back(std::move(conn));
            }
        }
        if (conn) {
            Refuse(std::move(conn), 503, "Service Unavailable", "Too many connections");
            return;
        }
        Wake();
    }
    // With the mutex held: the connection counts against nothing, so it is refused without Close's accounting.
    void Refuse503Locked(std::unique_ptr<Conn> conn) {
        SendNow(conn->fd, Refusal(503, "Service Unavailable", "Too many connections"));
        ::shutdown(conn->fd, SHUT_WR);
        ::close(conn->fd);
    }

    // Checks the head bytes that arrived since the last look. Only what every HTTP parser reads the same way
    // passes: lines end in CRLF, and no NUL, bare CR, bare LF or other control byte but a tab appears, so the
    // end of a request seen here is the one httplib sees. Returns the head's length once it is whole, 0 while
    // it is not, or -1 for a head that breaks those rules.
    long ScanHead(Conn& c) {
        if (c.head) return static_cast<long>(c.head);
        for (std::size_t i = c.scanned; i < c.in.size(); ++i) {
            const unsigned char ch = static_cast<unsigned char>(c.in[i]);
            const bool afterCr = i > 0 && c.in[i - 1] == '\r';
            if (ch == '\n') {
                if (!afterCr) return -1;
                if (i >= 3 && c.in[i - 2] == '\n' && c.in[i - 3] == '\r') {
                    c.scanned = c.head = i + 1;
                    return static_cast<long>(c.head);
                }
            } else if (afterCr || ch == 0 || ch == 0x7F || (ch < 0x20 && ch != '\t' && ch != '\r')) {
                return -1;
            }
        }
        c.scanned = c.in.size();
        return 0;
    }

    // The whole head of `c` (its first c.head bytes) read as httplib will read it: false for a malformed
    // request line or field (a folded line or a name with space before its colon means two things to two
    // parsers), two lengths, or a transfer encoding. Keeps the head rebuilt with every field value as sent.
    bool ParseHead(Conn& c) {
        c.length = 0;
        c.expect = false;
        bool haveLength = false;
        const size_t lineEnd = c.in.find("\r\n");
        const std::string requestLine = c.in.substr(0, lineEnd);
        const size_t a = requestLine.find(' '), b = requestLine.rfind(' ');
        const std::string version = b == std::string::npos ? "" : requestLine.substr(b + 1);
        if (a == std::string::npos || b <= a + 1 || !IsToken(requestLine.substr(0, a)) ||
            requestLine.find(' ', a + 1) != b || (version != "HTTP/1.1" && version != "HTTP/1.0"))
            return false;
        c.rebuilt = requestLine + "\r\n";
        for (size_t line = lineEnd + 2; line < c.head - 2;) {
            const size_t next = c.in.find("\r\n", line);
            const std::string text = c.in.substr(line, next - line);
            line = next + 2;
            const size_t colon = text.find(':');
            if (colon == std::string::npos || !IsToken(text.substr(0, colon))) return false;
            const std::string name = Lower(text.substr(0, colon));
            const std::string value = Trim(text.substr(colon + 1));
            if (name == "content-length") {
                uint64_t n = 0;
                const bool digits = !value.empty() && value.size() <= 18 &&
                                    std::all_of(value.begin(), value.end(), [](unsigned char ch) { return std::isdigit(ch); });
                if (digits) n = std::stoull(value);
                if (!digits || (haveLength && n != c.length)) return false;
                c.length = n;
                haveLength = true;
            } else if (name == "transfer-encoding") {
                return false;  // one framing only, so the reader and the parser never disagree on where a request ends
            } else if (name == "expect" && Lower(value) == "100-continue") {
                c.expect = true;
                continue;  // answered here
            }
            c.rebuilt += text.substr(0, colon) + ": " + KeepPercent(value) + "\r\n";
        }
        c.rebuilt += "\r\n";
        return true;
    }

    // True when the connection is still the reader's to wait on; false once it was handed on or closed.
    // Each byte of a head is looked at once and a whole head read once, however slowly it comes.
    bool Frame(std::unique_ptr<Conn>& conn) {
        Conn& c = *conn;
        if (c.discarding) {
            if (c.discard > 0) return true;
            Refuse(std::move(conn), 413, "Payload Too Large", "Body too large");
            return false;
        }
        if (!c.head) {
            if (c.scanned == 0)
                while (c.in.size() >= 2 && c.in[0] == '\r' && c.in[1] == '\n') c.in.erase(0, 2);  // stray empty lines
            const long scanned = ScanHead(c);
            if (scanned < 0) {
                Refuse(std::move(conn), 400, "Bad Request", "Bad request");
                return false;
            }
            if (scanned == 0 && c.in.size() <= limits.maxHeaderBytes) return true;
            if (scanned == 0 || c.head > limits.maxHeaderBytes) {
                Refuse(std::move(conn), 431, "Request Header Fields Too Large", "Headers too large");
                return false;
            }
            if (!ParseHead(c)) {
                Refuse(std::move(conn), 400, "Bad Request", "Bad request");
                return false;
            }
            if (c.length > limits.maxBodyBytes) {
                if (c.expect) {  // the client waits for a go-ahead: tell it no at once
                    Refuse(std::move(conn), 413, "Payload Too Large", "Body too large");
                    return false;
                }
                const uint64_t have = c.in.size() - c.head;
                c.discard = c.length > have ? c.length - have : 0;
                c.discarding = true;
                std::string().swap(c.in);
                std::string().swap(c.rebuilt);
                c.scanned = c.head = 0;
                return Frame(conn);
            }
        }
        if (c.in.size() < c.head + c.length) {
            if (c.expect && !c.continued) {
                SendNow(c.fd, "HTTP/1.1 100 Continue\r\n\r\n");
                c.continued = true;
            }
            return true;
        }
        Job job;
        job.request = std::move(c.rebuilt);
        job.request.append(c.in, c.head, static_cast<size_t>(c.length));
        c.in.erase(0, c.head + static_cast<size_t>(c.length));
        if (c.in.empty()) std::string().swap(c.in);  // a connection waiting for its next request holds no buffer
        c.rebuilt.clear();
        c.scanned = c.head = 0;
        job.closeAfter = c.served + 1 >= limits.maxRequestsPerConnection;
        Unwatch(c.fd);
        job.conn = std::move(conn);
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        jobReady.notify_one();
        return false;
    }

    // The reader: one epoll set over every connection waiting for bytes, so a connection costs a socket and
    // the bytes it sent, and its wake-ups cost nothing for the others. Deadlines are swept when the soonest
    // is due, at most every few milliseconds.
    void ReadLoop() {
        std::unordered_map<int, std::unique_ptr<Conn>> waiting;
        std::vector<char> buffer(64 * 1024);
        epoll_event events[256];
        {
            epoll_event e{};
            e.events = EPOLLIN;
            e.data.fd = wakeFd;
            ::epoll_ctl(pollFd, EPOLL_CTL_ADD, wakeFd, &e);
        }
        auto nextSweep = Clock::now() + std::chrono::seconds(1);
        while (!stopping) {
            std::vector<std::unique_ptr<Conn>> fresh;
            {
                std::lock_guard lock(mutex);
                fresh.swap(arriving);
            }
            for (auto& conn : fresh) {
                if (!conn->in.empty() && !Frame(conn)) continue;
                nextSweep = std::min(nextSweep, conn->deadline);
                const int fd = conn->fd;
                waiting[fd] = std::move(conn);
                Watch(fd);
            }

            auto now = Clock::now();
            const int timeout = static_cast<int>(std::clamp<long long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(nextSweep - now).count() + 1, 0, 1000));
            const int n = ::epoll_wait(pollFd, events, 256, timeout);
            if (n < 0 && errno != EINTR) break;
            for (int i = 0; i < n; ++i) {
                const int fd = events[i].data.fd;
                if (fd == wakeFd) {
                    uint64_t count = 0;
                    [[maybe_unused]] auto got = ::read(wakeFd, &count, sizeof count);
                    continue;
                }
                auto it = waiting.find(fd);
                if (it == waiting.end() || !it->second) continue;
                auto& conn = it->second;
                Conn& c = *conn;
                const ssize_t got = ::recv(c.fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
                if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                    Close(std::move(conn));
                    waiting.erase(it);
                    continue;
                }
                if (got < 0) continue;
                if (!c.started) {
                    c.started = true;
                    c.deadline = After(limits.requestSeconds);
                    nextSweep = std::min(nextSweep, c.deadline);
                }
                if (c.discarding) c.discard -= std::min<uint64_t>(c.discard, static_cast<uint64_t>(got));
                else c.in.append(buffer.data(), static_cast<size_t>(got));
                if (!Frame(conn)) waiting.erase(it);
            }

            now = Clock::now();
            if (now < nextSweep) continue;
            auto soonest = now + std::chrono::seconds(1);
            for (auto it = waiting.begin(); it != waiting.end();) {
                auto& conn = it->second;
                if (conn->deadline > now) {
                    soonest = std::min(soonest, conn->deadline);
                    ++it;
                    continue;
                }
                if (conn->started) Refuse(std::move(conn), 408, "Request Timeout", "Request timed out");
                else Close(std::move(conn));
                it = waiting.erase(it);
            }
            nextSweep = std::max(soonest, now + std::chrono::milliseconds(5));
        }
        for (auto& [fd, conn] : waiting) Close(std::move(conn));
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
    // The port may be taken again while old connections linger, but never shared with another socket (another
    // local process could take half the app's connections on a shared port). Closed on exec: no process the app
    // starts may hold it.
    set_socket_options([this](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        ::fcntl(sock, F_SETFD, FD_CLOEXEC);
        impl_->listenFd = sock;
    });
    set_payload_max_length(limits.maxBodyBytes);
}

GuardedServer::~GuardedServer() { End(); }

void GuardedServer::Begin() {
    if (impl_->begun) return;
    impl_->begun = true;
    impl_->stopping = false;  // a server stopped before serves again
    // httplib listens with a queue of 5: a burst of connections (the app's among them) would be dropped and
    // retried a second later. The kernel's own maximum waits for the accept loop instead.
    if (impl_->listenFd >= 0) ::listen(impl_->listenFd, SOMAXCONN);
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
