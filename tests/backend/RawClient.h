#pragma once
// A client that writes raw bytes to the server and reads what comes back, as curl or a hostile peer would.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

class RawClient {
public:
    // From 127.0.0.1, or from another loopback address (`from` "127.0.0.5"): every one of them is this machine.
    explicit RawClient(int port, const char* from = nullptr) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (from) {
            sockaddr_in source{};
            source.sin_family = AF_INET;
            ::inet_pton(AF_INET, from, &source.sin_addr);
            ::bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof source);
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(fd_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return connected_; }
    bool Send(const std::string& bytes) {
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // What arrives within `ms` of real time, until the server closes or `until` shows up.
    std::string Read(int ms, const std::string& until = "") {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            if (!until.empty() && got_.find(until) != std::string::npos) break;
            pollfd p{fd_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (::poll(&p, 1, static_cast<int>(std::max<long long>(1, left.count()))) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) {
                closed_ = true;
                break;
            }
            got_.append(buffer, static_cast<size_t>(n));
        }
        return got_;
    }
    // True once the server has closed its side.
    bool Closed() const { return closed_; }

    // One whole request with a JSON body on a connection of its own; the answer's status and body.
    static std::pair<int, std::string> Exchange(int port, const char* from, const std::string& method,
                                                const std::string& path, const std::string& body) {
        RawClient c(port, from);
        c.Send(method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
               "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
        const std::string got = c.Read(30000);
        const size_t split = got.find("\r\n\r\n");
        if (got.rfind("HTTP/1.1 ", 0) != 0 || split == std::string::npos) return {0, got};
        return {std::atoi(got.c_str() + 9), got.substr(split + 4)};
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    bool closed_ = false;
    std::string got_;
};
