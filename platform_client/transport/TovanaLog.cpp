/*
 * Filters log lines by a shared level, puts a prefix with level and local time before the text,
 * and passes them to the engine log. SetLogLevel changes the level that later write calls compare
 * against; exceptions bypass both the filter and the prefix.
 */
#include "platform_client/transport/TovanaLog.h"

#include "engine/core/Debug.h"

#include <cctype>
#include <ctime>

namespace {
std::string LocalDateTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct, unlike localtime, whose shared buffer another thread
    // could overwrite.
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%m/%d/%Y %H:%M:%S", &local);
    return buf;
}
}  // namespace

void TovanaLog::SetLogLevel(std::string_view loglevel) {
    if (loglevel.empty()) {
        CurrentLogLevel = TovanaLogType::Debug;
        return;
    }
    std::string lower(loglevel);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "error") CurrentLogLevel = TovanaLogType::Error;
    else if (lower == "warning") CurrentLogLevel = TovanaLogType::Warning;
    else if (lower == "debug") CurrentLogLevel = TovanaLogType::Debug;
    else if (lower == "verbose") CurrentLogLevel = TovanaLogType::Verbose;
}

const char* TovanaLog::LevelName(TovanaLogType level) {
    switch (level) {
        case TovanaLogType::Error: return "Error";
        case TovanaLogType::Warning: return "Warning";
        case TovanaLogType::Debug: return "Debug";
        case TovanaLogType::Verbose: return "Verbose";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "Verbose";
}

void TovanaLog::write(const std::string& log, TovanaLogType level) {
    // At level Warning (1), Error (0) and Warning (1) pass, while Debug (2) stops here because 1 <
    // 2. Error has the lowest number, so none of the named levels silences it.
    if (static_cast<int>(CurrentLogLevel) < static_cast<int>(level)) return;
    std::string line = std::string("Tovana SDK | ") + LevelName(level) + " | " + LocalDateTime() + " | " + log + " \n";
    switch (level) {
        case TovanaLogType::Error: engine::Debug::LogError(line); break;
        case TovanaLogType::Warning: engine::Debug::LogWarning(line); break;
        default: engine::Debug::Log(line); break;
    }
}

void TovanaLog::write(const std::exception& ex) { engine::Debug::LogException(ex); }
