/*
 * Lets one process at a time use a data folder by holding an flock on a file inside it. Take keeps
 * the locked descriptor in fd_, and the destructor closes it, which releases the lock but leaves
 * the file on disk.
 */
#include "hospital/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::Take(const std::string& folder, std::string& error) {
    const std::string path = folder + "/" + kFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "its lock file cannot be made: " + std::string(std::strerror(errno));
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because pread and close may overwrite errno.
        const int err = errno;
        char text[32] = {};
        const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
        ::close(fd);
        if (err != EWOULDBLOCK) {
            error = "it cannot be locked: " + std::string(std::strerror(err));
            return false;
        }
        std::string holder(text, n > 0 ? size_t(n) : 0);
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
        if (holder.find_first_not_of("0123456789") != std::string::npos) holder.clear();  // only a process id is told
        error = "in use by another hospital" + (holder.empty() ? std::string() : " (process " + holder + ")");
        return false;
    }
    // The old note is cut before the new one is written: "812\n" over "40517\n" would otherwise
    // leave "812\n7\n".
    const std::string pid = std::to_string(::getpid()) + "\n";
    // The lock holds even where the note of its holder cannot be written.
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    fd_ = fd;
    return true;
}
