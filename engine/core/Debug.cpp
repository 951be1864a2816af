#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex& LogMutex() {
    static auto* m = new std::mutex();  // usable during static destruction
    return *m;
}
std::vector<LogEntry>& Sink() {
    static auto* entries = new std::vector<LogEntry>();
    return *entries;
}
std::vector<DebugLine>& Lines() {
    static auto* lines = new std::vector<DebugLine>();
    return *lines;
}
constexpr size_t kMaxLines = 10000;  // nothing takes them in a headless run
bool muted = false;
constexpr size_t kMaxEntries = 100000;  // the sink keeps the newest entries of a long run
}  // namespace

void Debug::Write(LogSeverity severity, const std::string& message) {
    std::lock_guard lock(LogMutex());
    auto& sink = Sink();
    if (sink.size() >= kMaxEntries) sink.erase(sink.begin(), sink.begin() + kMaxEntries / 10);
    sink.push_back({severity, message});
    if (!muted) {
        const char* prefix = severity == LogSeverity::Error ? "[error] " : severity == LogSeverity::Warning ? "[warning] " : "";
        std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
    }
}

void Debug::Log(const std::string& message) { Write(LogSeverity::Log, message); }
void Debug::LogWarning(const std::string& message) { Write(LogSeverity::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogSeverity::Error, message); }
void Debug::LogException(const std::exception& e) { Write(LogSeverity::Error, e.what()); }

std::vector<LogEntry> Debug::Entries() {
    std::lock_guard lock(LogMutex());
    return Sink();
}

void Debug::ClearEntries() {
    std::lock_guard lock(LogMutex());
    Sink().clear();
}

void Debug::SetStderrMuted(bool m) {
    std::lock_guard lock(LogMutex());
    muted = m;
}

void Debug::DrawLine(Vector3 start, Vector3 end, Color color) {
    std::lock_guard lock(LogMutex());
    auto& lines = Lines();
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 10);
    lines.push_back({start, end, color});
}

std::vector<DebugLine> Debug::TakeLines() {
    std::lock_guard lock(LogMutex());
    std::vector<DebugLine> out;
    out.swap(Lines());
    return out;
}

bool Debug::IsStderrMuted() {
    std::lock_guard lock(LogMutex());
    return muted;
}

}  // namespace engine
