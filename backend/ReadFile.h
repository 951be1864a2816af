#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace backend {

// A whole file, read through a descriptor closed on exec: the backend runs inside the app, whose other threads
// may start processes (the web view's helpers) at any moment, and none of them may inherit it. Nullopt when it
// cannot be opened or read.
inline std::optional<std::string> ReadWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string out;
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, size_t(n));
    ::close(fd);
    if (n < 0) return std::nullopt;
    return out;
}

}  // namespace backend
