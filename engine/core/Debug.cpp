/*
 * Keeps the log entries, the queue of debug lines and the list of log listeners in process-wide
 * state guarded by one mutex. The logging calls all end in Write, which stores the entry, prints
 * it if allowed, and then calls the listeners with the mutex released. Entries are numbered over
 * the whole run, so a count taken earlier still works as a mark after old entries are dropped or
 * cleared.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex& LogMutex() {
    // Allocated once and never deleted, as are the containers below, so destructors that run at
    // exit can still log.
    static auto* m = new std::mutex();  // usable during static destruction
    return *m;
}
std::vector<LogEntry>& Sink() {
    static auto* entries = new std::vector<LogEntry>();
    return *entries;
}
// Must grow by the number of entries removed from the front, or marks already handed out would
// point at the wrong entries.
uint64_t firstKept = 0;  // the number of the sink's first entry (EntryCount counts from 0)
// A window of the newest entries: scripted checks look back a few thousand lines at most, and a long session
// must not keep every line.
constexpr size_t kKeptEntries = 20000;
std::vector<DebugLine>& Lines() {
    static auto* lines = new std::vector<DebugLine>();
    return *lines;
}
constexpr size_t kMaxLines = 10000;  // nothing takes them in a headless run
bool muted = false;
std::function<bool(const LogEntry&)>& StderrFilter() {
    static auto* filter = new std::function<bool(const LogEntry&)>();
    return *filter;
}
struct Listener {
    uint64_t token;
    std::function<void(const LogEntry&)> fn;
};
std::vector<Listener>& Listeners() {
    static auto* listeners = new std::vector<Listener>();
    return *listeners;
}
// Starts at 1 because AddLogListener returns 0 for an empty callable.
uint64_t nextToken = 1;
// Per thread, so a listener running on one thread does not stop entries written by another from
// reaching the listeners.
thread_local bool inListener = false;
}  // namespace

void Debug::Write(LogSeverity severity, const std::string& message, const char* file) {
    std::vector<Listener> listeners;
    const LogEntry entry{severity, message, file};
    {
        std::lock_guard lock(LogMutex());
        auto& sink = Sink();
        // Trimming waits until the sink is a quarter over: at 25000 entries the oldest 5000 go at
        // once, so the cost of shifting the rest is not paid on every write.
        if (sink.size() >= kKeptEntries + kKeptEntries / 4) {
            const size_t drop = sink.size() - kKeptEntries;
            sink.erase(sink.begin(), sink.begin() + long(drop));
            firstKept += drop;
        }
        sink.push_back(entry);
        // The filter runs with the mutex held, and the mutex is not recursive: a filter that calls
        // back into Debug would deadlock.
        if (!muted && (!StderrFilter() || StderrFilter()(entry))) {
            const char* prefix = severity == LogSeverity::Error ? "[error] " : severity == LogSeverity::Warning ? "[warning] " : "";
            std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
        }
        // Copied so the calls below run without the lock, which lets a listener log, add or remove
        // listeners. One removed after this copy may still get this entry.
        if (!inListener) listeners = Listeners();
    }
    if (listeners.empty()) return;
    inListener = true;
    for (const Listener& l : listeners) {
        try {
            l.fn(entry);
        } catch (...) {
            // a broken listener must not take the log down with it
        }
    }
    inListener = false;
}

uint64_t Debug::AddLogListener(std::function<void(const LogEntry&)> listener) {
    std::lock_guard lock(LogMutex());
    if (!listener) return 0;
    uint64_t token = nextToken++;
    Listeners().push_back({token, std::move(listener)});
    return token;
}

void Debug::RemoveLogListener(uint64_t token) {
    std::lock_guard lock(LogMutex());
    std::erase_if(Listeners(), [token](const Listener& l) { return l.token == token; });
}

void Debug::Log(const std::string& message, const char* file) { Write(LogSeverity::Log, message, file); }
void Debug::LogWarning(const std::string& message, const char* file) {
    Write(LogSeverity::Warning, message, file);
}
void Debug::LogError(const std::string& message, const char* file) { Write(LogSeverity::Error, message, file); }
void Debug::LogException(const std::exception& e, const char* file) {
    Write(LogSeverity::Error, e.what(), file);
}

std::vector<LogEntry> Debug::Entries() {
    std::lock_guard lock(LogMutex());
    return Sink();
}

size_t Debug::KeptEntries() { return kKeptEntries; }

uint64_t Debug::EntryCount() {
    std::lock_guard lock(LogMutex());
    return firstKept + Sink().size();
}

std::vector<LogEntry> Debug::EntriesSince(uint64_t mark) {
    std::lock_guard lock(LogMutex());
    const auto& sink = Sink();
    // With firstKept at 5000, mark 5003 skips 3 entries. A mark older than the window returns all
    // that is kept; one past the end returns nothing.
    const uint64_t skip = mark > firstKept ? std::min<uint64_t>(mark - firstKept, sink.size()) : 0;
    return std::vector<LogEntry>(sink.begin() + long(skip), sink.end());
}

void Debug::ClearEntries() {
    std::lock_guard lock(LogMutex());
    // Counts the cleared entries as dropped, so EntryCount stays the same across the call.
    firstKept += Sink().size();
    Sink().clear();
}

void Debug::SetStderrMuted(bool m) {
    std::lock_guard lock(LogMutex());
    muted = m;
}

void Debug::DrawLine(Vector3 start, Vector3 end, Color color) {
    std::lock_guard lock(LogMutex());
    auto& lines = Lines();
    // Drops the oldest 1000 in one go when full, rather than shifting the queue for each new line.
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 10);
    lines.push_back({start, end, color});
}

std::vector<DebugLine> Debug::TakeLines() {
    std::lock_guard lock(LogMutex());
    std::vector<DebugLine> out;
    out.swap(Lines());
    return out;
}

void Debug::SetStderrFilter(std::function<bool(const LogEntry&)> filter) {
    std::lock_guard lock(LogMutex());
    StderrFilter() = std::move(filter);
}

bool Debug::IsStderrMuted() {
    std::lock_guard lock(LogMutex());
    return muted;
}

}  // namespace engine
