/*
 * Takes each SDK call along one path: match it against the armed failures, append it to the log
 * file if one is set, add it to the in-memory list. The throw comes last, so a failed call is
 * still logged and listed.
 */
#include "engine/device/SdkRecorder.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace engine::device {

namespace {
SdkRecorder& Current() { return Runtime::Current().Service<SdkRecorder>(); }

nlohmann::ordered_json ToJson(const SdkValue& v) {
    return std::visit(
        [](const auto& x) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(x)>;
            // A date becomes an object, which keeps it apart from a plain number: 5 ms gives
            // {"date": 5}.
            if constexpr (std::is_same_v<T, DateTime>)
                return nlohmann::ordered_json{{"date", x.unixMillis}};
            else
                return x;
        },
        v);
}
}  // namespace

std::string SdkRecorder::ToJsonLine(const SdkCall& call) {
    nlohmann::ordered_json j;
    j["sdk"] = call.sdk;
    j["method"] = call.method;
    j["args"] = call.args;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [k, v] : call.values) values[k] = ToJson(v);
    j["values"] = values;
    if (call.failed) j["failed"] = true;
    // Invalid UTF-8 is replaced, where the default handler would throw; indent -1 keeps the text
    // on one line.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void SdkRecorder::Record(SdkCall call) {
    SdkRecorder& self = Current();
    std::string failure;
    const std::string key = call.sdk + "." + call.method;
    // Each call uses up at most one armed failure, the oldest that matches, so arming a method
    // twice makes its next two calls throw.
    for (auto it = self.failNext_.begin(); it != self.failNext_.end(); ++it) {
        if (it->first == key) {
            failure = it->second;
            call.failed = true;
            self.failNext_.erase(it);
            break;
        }
    }
    if (!self.logFile_.empty()) {
        std::ofstream out(self.logFile_, std::ios::app);
        if (out) out << ToJsonLine(call) << '\n';
    }
    // At 2000 calls the oldest 1000 go in one step, leaving 1001 after the push, so the costly
    // erase at the front is rare.
    if (self.calls_.size() >= 2 * kKeptCalls) self.calls_.erase(self.calls_.begin(), self.calls_.begin() + kKeptCalls);
    self.calls_.push_back(std::move(call));
    if (!failure.empty()) throw std::runtime_error(failure);
}

const std::vector<SdkCall>& SdkRecorder::Calls() { return Current().calls_; }

std::vector<SdkCall> SdkRecorder::CallsOf(const std::string& sdk) {
    std::vector<SdkCall> out;
    for (const SdkCall& c : Current().calls_)
        if (c.sdk == sdk) out.push_back(c);
    return out;
}

// Armed failures and the log file setting stay as they are.
void SdkRecorder::Clear() { Current().calls_.clear(); }

void SdkRecorder::FailNext(const std::string& sdk, const std::string& method, const std::string& message) {
    // Record takes an empty message to mean that nothing was armed, so a default text replaces it.
    Current().failNext_.emplace_back(sdk + "." + method, message.empty() ? "sdk call failed" : message);
}

void SdkRecorder::SetLogFile(const std::string& path) { Current().logFile_ = path; }

}  // namespace engine::device
