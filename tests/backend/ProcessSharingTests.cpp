// What the server shares with other processes: its port with none (a second server's bind fails), and none of
// its sockets with a process started by the app it runs in (they are closed on exec).
#include "BackendFixture.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

class ProcessSharing : public BackendTest {};

// This process's sockets whose own address is the port: the server's listener and the connections it accepted.
std::vector<bool> ServerSocketsCloseOnExec(int port) {
    std::vector<bool> out;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return out;
    while (dirent* e = readdir(dir)) {
        const int fd = std::atoi(e->d_name);
        struct stat st {};
        if (e->d_name[0] == '.' || fd == dirfd(dir) || fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode)) continue;
        sockaddr_in own{};
        socklen_t len = sizeof own;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&own), &len) != 0 || own.sin_family != AF_INET) continue;
        if (ntohs(own.sin_port) == port) out.push_back((fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0);
    }
    closedir(dir);
    return out;
}

TEST_F(ProcessSharing, ASecondServerCannotTakeAPortInUse) {
    backend::ServerOptions o;
    o.logSink = [](const std::string&) {};
    backend::Server second(o);
    EXPECT_EQ(second.Start(port_), -1);
    // Once the first has let it go, the port is free again.
    server_->Stop();
    EXPECT_EQ(second.Start(port_), port_);
}

TEST_F(ProcessSharing, ItsSocketsAreClosedOnExec) {
    httplib::Client c = Client();
    c.set_keep_alive(true);
    ASSERT_TRUE(c.Get("/no-such-path"));  // the connection stays open, accepted
    const std::vector<bool> sockets = ServerSocketsCloseOnExec(port_);
    ASSERT_GE(sockets.size(), 2u) << "the listener and the accepted connection";
    for (bool closeOnExec : sockets) EXPECT_TRUE(closeOnExec);
}

}  // namespace
