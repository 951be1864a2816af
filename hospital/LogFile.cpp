/*
 * Appends the engine's log entries to a size-capped file and keeps a number of older files beside
 * it. Open registers a listener that passes entries to Write, which starts a new file through
 * Rotate when a line would not fit. mutex_ guards fd_ and size_; Reopen and Rotate do not lock it
 * themselves and count on their caller holding it. ForConsole uses none of this state and judges
 * an entry by its severity and source path.
 */
#include "hospital/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

LogFile::LogFile(std::string path, std::size_t maxBytes, int keep)
    : path_(std::move(path)), maxBytes_(maxBytes), keep_(keep < 1 ? 1 : keep) {}

LogFile::~LogFile() {
    // Done before mutex_ is taken, since Write, which the listener calls, locks it too.
    if (listener_) engine::Debug::RemoveLogListener(listener_);
    std::lock_guard lock(mutex_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool LogFile::Open(std::string& error) {
    {
        std::lock_guard lock(mutex_);
        // A second call ends here, so the listener is added only once.
        if (fd_ >= 0) return true;
        if (!Reopen()) {
            error = std::strerror(errno);
            return false;
        }
    }
    listener_ = engine::Debug::AddLogListener([this](const engine::LogEntry& e) { Write(e); });
    return true;
}

bool LogFile::Reopen() {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd_ < 0) return false;
    struct stat st {};
    // An existing file is appended to, so its present size counts towards the cap.
    size_ = ::fstat(fd_, &st) == 0 ? std::size_t(st.st_size) : 0;
    return true;
}

void LogFile::Rotate() {
    ::close(fd_);
    fd_ = -1;
    // Oldest first, so no file is overwritten before it has moved on. With keep_ at 3, .2 becomes
    // .3 (replacing the old one), .1 becomes .2, and then the current file becomes .1.
    for (int i = keep_; i > 1; --i) {
        const std::string from = path_ + "." + std::to_string(i - 1), to = path_ + "." + std::to_string(i);
        std::rename(from.c_str(), to.c_str());
    }
    std::rename(path_.c_str(), (path_ + ".1").c_str());
    Reopen();
}

void LogFile::Write(const engine::LogEntry& entry) {
    using clock = std::chrono::system_clock;
    const auto now = clock::now();
    const std::time_t t = clock::to_time_t(now);
    const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
    const char* level = entry.severity == engine::LogSeverity::Error     ? "[error] "
                        : entry.severity == engine::LogSeverity::Warning ? "[warning] "
                                                                          : "";
    std::string line = std::string(stamp) + level + entry.text + "\n";
    std::lock_guard lock(mutex_);
    if (fd_ < 0) return;
    // With a cap of 1000 and 990 bytes written, a 10-byte line still fits and an 11-byte one
    // rotates. An empty file is never rotated, however long the line.
    if (size_ > 0 && size_ + line.size() > maxBytes_) {
        Rotate();
        if (fd_ < 0) return;
    }
    // A line longer than a whole file is cut, so that no file grows past the cap.
    if (line.size() > maxBytes_) line.resize(maxBytes_);
    const char* p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, left);
        // write may take only part of the line, so the loop goes on from where it stopped. An
        // interrupted call is repeated; any other failure drops the rest of the line.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        left -= std::size_t(n);
        size_ += std::size_t(n);
    }
}

bool LogFile::ForConsole(const engine::LogEntry& entry) {
    if (entry.severity == engine::LogSeverity::Log || !entry.file) return false;
    // The folders of the path from the file outwards; the first that is a folder of the source tree decides.
    const std::string_view path(entry.file);
    size_t end = path.rfind('/');
    std::string_view inner;  // the folder just inside that one
    while (end != std::string_view::npos && end > 0) {
        const size_t begin = path.rfind('/', end - 1);
        const std::string_view folder = path.substr(begin == std::string_view::npos ? 0 : begin + 1,
                                                    end - (begin == std::string_view::npos ? 0 : begin + 1));
        if (folder == "engine" || folder == "backend" || folder == "hospital") return true;
        // For "src/app/Main.cpp" inner is still empty, so the entry is shown; for
        // "src/app/menu/Main.cpp" it is "menu", so it is not.
        if (folder == "app") return inner.empty();  // app's own files; its sub-folders are the game's
        for (const char* game : {"world", "props", "platform_client", "services", "questions", "templates", "accounts",
                                 "dashboard"})
            if (folder == game) return false;
        inner = folder;
        end = begin;
    }
    return false;
}
