#pragma once
// Another local process on loopback: a child that holds half-sent requests open against the server from
// 127.0.0.1 to 127.0.0.9 and opens a new one whenever the server closes one. The child only makes system
// calls (no allocation, no locks), so it is safe to fork from a test with threads.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <ctime>
#include <new>

class Outsider {
public:
    static constexpr int kMax = 1024;

    // What the child was answered, counted as it goes.
    struct Seen {
        int refused503 = 0;
        int timedOut408 = 0;
        int reset = 0;
        int opened = 0;
    };

    // Forks the child; returns once each of its `count` connections has sent a half request.
    Outsider(int port, int count) {
        void* shared = ::mmap(nullptr, sizeof(Seen), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) return;
        seen_ = new (shared) Seen;
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // it never outlives the test
            ::close(ready[0]);
            const int null = ::open("/dev/null", O_RDWR);
            for (int fd = 0; fd <= 2; ++fd) ::dup2(null, fd);
            ::dup2(ready[1], 3);
            // Nothing of the parent's stays open here: a copy of a server socket would keep it from closing.
            if (::syscall(SYS_close_range, 4U, ~0U, 0U) != 0)
                for (int fd = 4; fd < 65536; ++fd) ::close(fd);
            Run(port, count < kMax ? count : kMax, 3, seen_);
        }
        ::close(ready[1]);
        char byte = 0;
        [[maybe_unused]] auto n = ::read(ready[0], &byte, 1);
        ::close(ready[0]);
    }
    ~Outsider() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (seen_) ::munmap(seen_, sizeof(Seen));
    }
    Outsider(const Outsider&) = delete;
    Outsider& operator=(const Outsider&) = delete;

    bool Started() const { return pid_ > 0; }
    Seen Now() const {
        if (!seen_) return {};
        return {__atomic_load_n(&seen_->refused503, __ATOMIC_RELAXED), __atomic_load_n(&seen_->timedOut408, __ATOMIC_RELAXED),
                __atomic_load_n(&seen_->reset, __ATOMIC_RELAXED), __atomic_load_n(&seen_->opened, __ATOMIC_RELAXED)};
    }

private:
    static int Open(int port, int index) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd < 0) return -1;
        sockaddr_in source{};
        source.sin_family = AF_INET;
        source.sin_addr.s_addr = htonl(INADDR_LOOPBACK + static_cast<uint32_t>(index % 9));  // 127.0.0.1 .. .9
        ::bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        return fd;
    }

    static long long Millis() {
        timespec t{};
        ::clock_gettime(CLOCK_MONOTONIC, &t);
        return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
    }

    // Each connection sends its half request a moment after it opens, so a refusal sent at once (503) is
    // read rather than lost to a reset.
    [[noreturn]] static void Run(int port, int count, int ready, Seen* seen) {
        static const char kHalf[] = "POST /apis/productservice/v2/solution HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-";
        std::array<pollfd, kMax> fds{};
        std::array<long long, kMax> sendAt{};  // 0 once sent
        // Ready once every connection has sent a half request at least once. Waiting for a moment when all
        // of them hold one at the same time could wait for ever: refused ones are reopened all the while.
        std::array<bool, kMax> sentOnce{};
        for (int i = 0; i < count; ++i) {
            fds[i] = pollfd{Open(port, i), POLLIN, 0};
            sendAt[i] = Millis() + 50;
        }
        bool told = false;
        char sink[4096];
        for (;;) {
            ::poll(fds.data(), static_cast<nfds_t>(count), 10);
            const long long now = Millis();
            bool allSent = true;
            for (int i = 0; i < count; ++i) {
                pollfd& p = fds[i];
                if (p.fd >= 0 && (p.revents & (POLLIN | POLLHUP | POLLERR))) {
                    // An answer (408, 503) or a close: read it off, then come back with a new half request.
                    const ssize_t got = ::recv(p.fd, sink, sizeof sink - 1, MSG_DONTWAIT);
                    if (got > 0) {
                        sink[got] = 0;
                        if (std::strncmp(sink, "HTTP/1.1 503", 12) == 0) __atomic_fetch_add(&seen->refused503, 1, __ATOMIC_RELAXED);
                        if (std::strncmp(sink, "HTTP/1.1 408", 12) == 0) __atomic_fetch_add(&seen->timedOut408, 1, __ATOMIC_RELAXED);
                        continue;
                    }
                    if (got < 0) __atomic_fetch_add(&seen->reset, 1, __ATOMIC_RELAXED);
                    ::close(p.fd);
                    p.fd = -1;
                }
                if (p.fd < 0) {
                    __atomic_fetch_add(&seen->opened, 1, __ATOMIC_RELAXED);
                    p.fd = Open(port, i);
                    sendAt[i] = now + 50;
                } else if (sendAt[i] && now >= sendAt[i]) {
                    ::send(p.fd, kHalf, sizeof kHalf - 1, MSG_NOSIGNAL);
                    sendAt[i] = 0;
                    sentOnce[i] = true;
                }
                if (!sentOnce[i]) allSent = false;
            }
            if (!told && allSent) {
                char byte = 1;
                [[maybe_unused]] auto n = ::write(ready, &byte, 1);
                ::close(ready);
                told = true;
            }
        }
    }

    pid_t pid_ = -1;
    Seen* seen_ = nullptr;
};
