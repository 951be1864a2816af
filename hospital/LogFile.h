#pragma once

#include "engine/core/Debug.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

// Every line of the engine log, with its time and severity, appended to a file of the data folder. The file is
// kept under `maxBytes`: when a line would take it past that, it becomes `<path>.1` (the older ones move up to
// `<path>.<keep>`, the oldest is dropped) and a new file starts. Thread-safe; the file is closed on exec.
class LogFile {
public:
    static constexpr std::size_t kMaxBytes = 2 * 1024 * 1024;
    static constexpr int kKeep = 3;

    LogFile(std::string path, std::size_t maxBytes = kMaxBytes, int keep = kKeep);
    ~LogFile();  // stops listening and closes the file
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Opens (appending) and listens to the engine log; false, with the reason in `error`, when the file cannot
    // be opened. A second call does nothing.
    bool Open(std::string& error);
    const std::string& GetPath() const { return path_; }
    // One entry as a line; also what the engine log's listener calls.
    void Write(const engine::LogEntry& entry);

    // Whether an entry is for the console as well: a warning or an error of the platform layer or of the app
    // around the game (written in engine/, backend/, hospital/ or app/'s own files), not one of the game's own
    // lines (app/<subsystem>/, world/, platform_client/, ...), which only the file keeps.
    static bool ForConsole(const engine::LogEntry& entry);

private:
    bool Reopen();
    void Rotate();

    std::string path_;
    std::size_t maxBytes_;
    int keep_;
    std::mutex mutex_;
    int fd_ = -1;
    std::size_t size_ = 0;
    uint64_t listener_ = 0;
};
