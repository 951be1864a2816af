#pragma once
#include <exception>
#include <string>
#include <string_view>

// The client's log level; a higher number writes more.
enum class TovanaLogType { Error = 0, Warning = 1, Debug = 2, Verbose = 3 };

// The client's levelled log. Lines go to the engine log as
// "Tovana SDK | <level> | <local date and time> | <text> <line break>".
// Callers never pass a token, password, pass key or one-time code: they write the label alone.
class TovanaLog {
public:
    static inline TovanaLogType CurrentLogLevel = TovanaLogType::Error;

    // "error", "warning", "debug", "verbose" in any case set that level; "" sets Debug; any other text
    // leaves the level as it was.
    static void SetLogLevel(std::string_view loglevel);
    // Writes one line when `level` is at or below CurrentLogLevel: Error at error severity, Warning at
    // warning severity, Debug and Verbose as plain lines.
    static void write(const std::string& log, TovanaLogType level);
    // Hands the exception to the engine log's exception output, whatever the level.
    static void write(const std::exception& ex);
    // The level's name: "Error", "Warning", "Debug", "Verbose".
    static const char* LevelName(TovanaLogType level);
    // Back to Error (tests).
    static void ResetStatics() { CurrentLogLevel = TovanaLogType::Error; }
};
