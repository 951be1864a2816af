/*
 * Listens on a loopback port from construction on, while one background thread accepts clients,
 * sends each the prefix once and drains what they send. The descriptor list belongs to that thread
 * until the destructor has joined it; meanwhile the test thread reads only the port, fixed before
 * the thread starts, and an atomic count.
 */
#pragma once
// A loopback peer that accepts connections and then says nothing more than `prefix` (nothing by
// default), reading and dropping whatever arrives, until it is destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

class SilentPeer {
public:
    explicit SilentPeer(std::string prefix = "") : prefix_(std::move(prefix)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, so the kernel picks a free one, and getsockname reads it back.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(listener_, 16);
        thread_ = std::thread([this] { Run(); });
    }
    ~SilentPeer() {
        stop_ = true;
        // The join must come before the closes: Run uses accepted_ without a lock.
        thread_.join();
        for (int fd : accepted_) ::close(fd);
        ::close(listener_);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Port() const { return port_; }
    // Counts connections ever accepted; a hang-up does not lower it.
    int Accepted() const { return count_; }

private:
    void Run() {
        while (!stop_) {
            std::vector<pollfd> fds{{listener_, POLLIN, 0}};
            for (int fd : accepted_) fds.push_back({fd, POLLIN, 0});
            // The 20 ms timeout bounds how long the loop takes to notice stop_ when nothing
            // arrives.
            if (::poll(fds.data(), fds.size(), 20) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                const int fd = ::accept(listener_, nullptr, nullptr);
                if (fd >= 0) {
                    if (!prefix_.empty()) ::send(fd, prefix_.data(), prefix_.size(), MSG_NOSIGNAL);
                    // The new descriptor is not in fds yet, so it is first read on the next round.
                    accepted_.push_back(fd);
                    ++count_;
                }
            }
            char sink[4096];
            for (std::size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
                if (::recv(fds[i].fd, sink, sizeof sink, MSG_DONTWAIT) == 0) {  // the client hung up
                    ::close(fds[i].fd);
                    std::erase(accepted_, fds[i].fd);
                }
            }
        }
    }

    std::string prefix_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> count_{0};
    std::vector<int> accepted_;
    std::thread thread_;
};

}  // namespace nettest
