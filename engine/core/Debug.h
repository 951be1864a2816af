#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogSeverity { Log, Warning, Error };

// A guide line for the front end's debug overlay (collider outlines, diagnostic ropes), in world units.
struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
};

struct LogEntry {
    LogSeverity severity = LogSeverity::Log;
    std::string text;
    const char* file = "";  // the source file that wrote it, as the compiler named it
};

// The engine log: stderr (unless muted) and an in-memory window of the newest entries, which tests and
// scripted checks read. Thread-safe.
// Each call records the file that made it (the compiler fills `file`; clang 14 has no std::source_location).
class Debug {
public:
    static void Log(const std::string& message, const char* file = __builtin_FILE());
    static void LogWarning(const std::string& message, const char* file = __builtin_FILE());
    static void LogError(const std::string& message, const char* file = __builtin_FILE());
    // An error entry with the exception's message.
    static void LogException(const std::exception& e, const char* file = __builtin_FILE());
    static void Write(LogSeverity severity, const std::string& message,
                      const char* file = __builtin_FILE());

    // The entries kept, oldest first: the newest KeptEntries() or a quarter more (older ones go in chunks).
    static std::vector<LogEntry> Entries();
    static size_t KeptEntries();
    // How many entries were written so far (ClearEntries does not reset it): a mark for EntriesSince.
    static uint64_t EntryCount();
    // The kept entries written since EntryCount() answered `mark`.
    static std::vector<LogEntry> EntriesSince(uint64_t mark);
    static void ClearEntries();
    static void SetStderrMuted(bool muted);
    // Which entries reach stderr (unless muted): every one while no filter is set (the default); null removes
    // the filter. It runs under the log's lock, on the writing thread, and must not write to the log.
    static void SetStderrFilter(std::function<bool(const LogEntry&)> filter);
    // Queues a guide line; the queue keeps the newest 10000 until TakeLines empties it. Thread-safe.
    static void DrawLine(Vector3 start, Vector3 end, Color color);
    // The queued lines, oldest first; the queue is empty afterwards.
    static std::vector<DebugLine> TakeLines();
    static bool IsStderrMuted();

    // Calls `listener` with every entry written from now on, on the writing thread, after the entry is in
    // the sink. A listener that writes to the log is not called again for its own entries. Returns the
    // token that removes it; removing an unknown token does nothing.
    static uint64_t AddLogListener(std::function<void(const LogEntry&)> listener);
    static void RemoveLogListener(uint64_t token);
};

}  // namespace engine
