#pragma once

#include <exception>
#include <string>
#include <vector>

namespace engine {

enum class LogSeverity { Log, Warning, Error };

struct LogEntry {
    LogSeverity severity = LogSeverity::Log;
    std::string text;
};

// The engine log: stderr (unless muted) and an in-memory sink tests read. Thread-safe.
class Debug {
public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    // An error entry with the exception's message.
    static void LogException(const std::exception& e);
    static void Write(LogSeverity severity, const std::string& message);

    static std::vector<LogEntry> Entries();
    static void ClearEntries();
    static void SetStderrMuted(bool muted);
    static bool IsStderrMuted();
};

}  // namespace engine
