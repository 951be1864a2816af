#pragma once

#include "engine/core/Runtime.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::device {

// A point in time handed to an outside SDK, as milliseconds since 1970-01-01 UTC.
struct DateTime {
    int64_t unixMillis = 0;
    bool operator==(const DateTime&) const = default;
};

// The value kinds the outside SDKs take in their maps.
using SdkValue = std::variant<std::string, int, float, bool, DateTime>;
// Keys in the order they were given.
using SdkMap = std::vector<std::pair<std::string, SdkValue>>;

struct SdkCall {
    std::string sdk;                 // "marketing", "monitoring", "analytics:<provider>", "attribution", ...
    std::string method;
    std::vector<std::string> args;   // positional text arguments
    SdkMap values;                   // the map argument, when the call takes one
    bool failed = false;             // the stand-in threw on this call (FailNext)
};

// The calls made to the outside-SDK stand-ins, in order: the newest kKeptCalls to kKeptCalls * 2 of them, so a
// long session does not keep every call for ever. Tests read Calls(); the app also appends each call as one
// JSON line to a file in the data folder (SetLogFile), which keeps them all.
class SdkRecorder : public RuntimeService {
public:
    static constexpr size_t kKeptCalls = 1000;

    // Records the call; throws std::runtime_error (after recording it as failed) when FailNext armed it.
    static void Record(SdkCall call);
    static const std::vector<SdkCall>& Calls();
    static std::vector<SdkCall> CallsOf(const std::string& sdk);
    static void Clear();
    // The next call of sdk.method throws with `message`, as a real SDK might.
    static void FailNext(const std::string& sdk, const std::string& method, const std::string& message);
    // "" stops writing the file.
    static void SetLogFile(const std::string& path);
    // The JSON line of one call (typed values as JSON numbers, booleans, text; dates as {"date": ms}).
    static std::string ToJsonLine(const SdkCall& call);

private:
    std::vector<SdkCall> calls_;
    std::vector<std::pair<std::string, std::string>> failNext_;  // (sdk.method, message)
    std::string logFile_;
};

}  // namespace engine::device
