/*
 * Turns SDK-style calls into SdkCall records and hands them to SdkRecorder, where most of them
 * end. Click callbacks are stored in the runtime's service, while token callbacks travel with
 * their request; both kinds run from Later's queue, which looks up the service state at that
 * moment. The Deliver and Script methods drive those answers and are not recorded themselves.
 */
#include "engine/device/OutsideSdks.h"

#include "engine/device/Later.h"

namespace engine::device {

namespace {
// An exception from an armed failure passes through here to the SDK method's caller, so whatever
// follows Call in that method is skipped.
void Call(const char* sdk, const char* method, std::vector<std::string> args = {}, SdkMap values = {}) {
    SdkRecorder::Record(SdkCall{sdk, method, std::move(args), std::move(values), false});
}
MarketingSdk& Marketing() { return Runtime::Current().Service<MarketingSdk>(); }
AttributionToken& Attribution() { return Runtime::Current().Service<AttributionToken>(); }
}  // namespace

void MarketingSdk::Engage() { Call("marketing", "engage"); }
void MarketingSdk::TrackEvent(const std::string& name, const SdkMap& values) {
    Call("marketing", "trackEvent", {name}, values);
}
void MarketingSdk::SetUserAttribute(const std::string& key, const SdkValue& value) {
    // The key is recorded twice, as the text argument and as the map's only entry: "level" with 5
    // gives args ["level"] and values {"level": 5}.
    Call("marketing", "setUserAttribute", {key}, {{key, value}});
}
void MarketingSdk::Login(const std::string& userId) { Call("marketing", "login", {userId}); }
void MarketingSdk::Logout() { Call("marketing", "logout"); }
void MarketingSdk::SetEmail(const std::string& email) { Call("marketing", "setEmail", {email}); }

void MarketingSdk::SetPushClickCallback(std::function<void(const std::string&)> callback) {
    // Recording precedes the assignment, so when this call is made to throw, the earlier callback
    // stays registered.
    Call("marketing", "setPushClickCallback");
    Marketing().push_ = std::move(callback);
}
void MarketingSdk::SetInAppClickCallback(std::function<void(const std::string&)> callback) {
    Call("marketing", "setInAppClickCallback");
    Marketing().inApp_ = std::move(callback);
}
void MarketingSdk::DeliverPushClick(const std::string& json) {
    Later::Post([json] {
        // The callback is looked up when the work runs, so one registered or replaced after the
        // tap was posted still gets it.
        if (auto& cb = Marketing().push_) cb(json);
    });
}
void MarketingSdk::DeliverInAppClick(const std::string& json) {
    Later::Post([json] {
        if (auto& cb = Marketing().inApp_) cb(json);
    });
}

void MonitoringSdk::Start(const std::string& settings) { Call("monitoring", "start", {settings}); }
void MonitoringSdk::EndAppStartup() { Call("monitoring", "endAppStartup"); }
void MonitoringSdk::AddBreadcrumb(const std::string& text) { Call("monitoring", "addBreadcrumb", {text}); }
void MonitoringSdk::StartMoment(const std::string& name, const std::string& identifier, bool allowScreenshot,
                                const SdkMap& properties) {
    // Arguments are text, so the flag is written as a word: "load" with the defaults records
    // ["load", "", "true"].
    Call("monitoring", "startMoment", {name, identifier, allowScreenshot ? "true" : "false"}, properties);
}
void MonitoringSdk::EndMoment(const std::string& name, const std::string& identifier, const SdkMap& properties) {
    Call("monitoring", "endMoment", {name, identifier}, properties);
}
void MonitoringSdk::StartView(const std::string& name) { Call("monitoring", "startView", {name}); }
void MonitoringSdk::EndView(const std::string& name) { Call("monitoring", "endView", {name}); }
void MonitoringSdk::SetUserEmail(const std::string& email) { Call("monitoring", "setUserEmail", {email}); }
void MonitoringSdk::SetUserIdentifier(const std::string& id) { Call("monitoring", "setUserIdentifier", {id}); }
void MonitoringSdk::LogMessage(const std::string& message, const std::string& level, const SdkMap& properties) {
    Call("monitoring", "logMessage", {message, level}, properties);
}

void AnalyticsSdk::LogEvent(const std::string& provider, const std::string& name, const SdkMap& parameters) {
    // The provider becomes part of the sdk name, so CallsOf finds these calls only by the full
    // name, such as "analytics:abc".
    SdkRecorder::Record(SdkCall{"analytics:" + provider, "logEvent", {name}, parameters, false});
}

void AttributionToken::Request(std::function<void(const std::string&)> onSuccess,
                               std::function<void(const std::string&)> onFailure) {
    Call("attribution", "requestToken");
    // Both callbacks move into the queued work, since the parameters end with this call.
    Later::Post([onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        AttributionToken& self = Attribution();
        // A scripted failure wins over a token. Both are optionals, so even an empty token is
        // answered.
        if (self.failure_) {
            if (onFailure) onFailure(*self.failure_);
        } else if (self.token_) {
            if (onSuccess) onSuccess(*self.token_);
        }
    });
}
void AttributionToken::ScriptToken(const std::string& token) {
    Attribution().token_ = token;
    // Request tests the failure first, so an old one must be cleared for the token to be given
    // out. ScriptFailure can leave the token in place for the same reason.
    Attribution().failure_.reset();
}
void AttributionToken::ScriptFailure(const std::string& error) { Attribution().failure_ = error; }

}  // namespace engine::device
