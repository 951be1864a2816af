/*
 * Runs an httplib server on a thread of its own, on a loopback port the system picks. For each
 * request the handler stores a Received and looks up the Answer for its path, both under one
 * mutex, then lets go of the mutex before it waits and replies. Tests configure answers with Set
 * and read back copies with ReceivedRequests while the server runs. ClosedBase supplies the
 * opposite case, an address that refuses the connection.
 */
#pragma once
// A loopback HTTP peer for client tests: answers each path with a configured status, body and headers,
// and records what arrived.
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace client_test {

// The defaults matter: a path nobody configured is answered with 200, no extra headers and no
// body.
struct Answer {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int delayMs = 0;  // the answer waits this long (real time) before it goes out
};

// Headers are kept as a list of pairs, so a name that was sent twice shows up twice.
struct Received {
    std::string method;
    std::string path;   // without the query
    std::string query;  // raw text after "?" as the server saw it
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    bool HasHeader(const std::string& name) const {
        for (auto& h : headers)
            if (EqualsNoCase(h.first, name)) return true;
        return false;
    }
    // Returns the first match. A missing header and one with an empty value both give "", and
    // HasHeader tells the two apart.
    std::string Header(const std::string& name) const {
        for (auto& h : headers)
            if (EqualsNoCase(h.first, name)) return h.second;
        return {};
    }
    // Header names compare without regard to case in HTTP. The cast to unsigned char is needed
    // because std::tolower is undefined for negative values other than EOF.
    static bool EqualsNoCase(const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
};

class LoopbackServer {
public:
    LoopbackServer() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            Answer answer;
            {
                // Held for the record and the lookup alone. If it lasted through the delay below,
                // a slow answer would block every other request as well as Set and
                // ReceivedRequests.
                std::lock_guard<std::mutex> lock(mutex_);
                Received r{req.method, req.path, {}, {}, req.body};
                // req.path comes without the query, so it is cut from the raw target: "/a?x=1"
                // gives the path "/a" and the query "x=1".
                auto q = req.target.find('?');
                if (q != std::string::npos) r.query = req.target.substr(q + 1);
                for (auto& h : req.headers) r.headers.emplace_back(h.first, h.second);
                received_.push_back(std::move(r));
                auto it = answers_.find(req.path);
                if (it != answers_.end()) answer = it->second;
            }
            if (answer.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
            res.status = answer.status;
            for (auto& h : answer.headers) res.set_header(h.first, h.second);
            if (!answer.body.empty()) res.set_content(answer.body, "application/json");
        };
        // A method with no handler here, such as DELETE, is neither answered from the table nor
        // recorded.
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        server_.Put(".*", handler);
        // One request per connection, so stopping never waits out an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        server_.set_keep_alive_timeout(1);
        // Binding happens before the thread starts, so Base() has its port by the time the
        // constructor returns. The polling after it makes sure a test can connect straight away.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // The order is fixed: listen_after_bind returns once the server is stopped, so joining
        // first would wait forever, and destroying an unjoined thread would end the process.
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Set(const std::string& path, Answer answer) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Replaces an earlier answer for the same path. The key has no query, because the lookup
        // uses req.path.
        answers_[path] = std::move(answer);
    }
    std::vector<Received> ReceivedRequests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<Received> received_;
};

// An address on which nothing listens: a port that was just free.
inline std::string ClosedBase() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back into the same
    // struct, in network byte order.
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);  // never listened: a connect is refused
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
}

}  // namespace client_test
