#pragma once

#include "engine/device/SdkRecorder.h"

#include <functional>
#include <optional>
#include <string>

namespace engine::device {

// Stand-ins of the outside SDKs. Each call is recorded in SdkRecorder (sdk names below) and may be made to
// throw with SdkRecorder::FailNext, so callers' "catch and log" paths can be exercised.

// sdk "marketing": the marketing-automation SDK.
class MarketingSdk : public RuntimeService {
public:
    static void Engage();
    static void TrackEvent(const std::string& name, const SdkMap& values);
    static void SetUserAttribute(const std::string& key, const SdkValue& value);
    static void Login(const std::string& userId);
    static void Logout();
    static void SetEmail(const std::string& email);
    // Click callbacks get the message's JSON text; a later registration replaces the earlier one.
    static void SetPushClickCallback(std::function<void(const std::string& json)> callback);
    static void SetInAppClickCallback(std::function<void(const std::string& json)> callback);
    // A tap on a push or in-app message, delivered on the next frame (nothing when no callback is set then).
    static void DeliverPushClick(const std::string& json);
    static void DeliverInAppClick(const std::string& json);

private:
    std::function<void(const std::string&)> push_, inApp_;
};

// sdk "monitoring": the crash and performance monitoring SDK.
class MonitoringSdk {
public:
    static void Start(const std::string& settings);
    static void EndAppStartup();
    static void AddBreadcrumb(const std::string& text);
    static void StartMoment(const std::string& name, const std::string& identifier = "", bool allowScreenshot = true,
                            const SdkMap& properties = {});
    static void EndMoment(const std::string& name, const std::string& identifier = "", const SdkMap& properties = {});
    static void StartView(const std::string& name);
    static void EndView(const std::string& name);
    static void SetUserEmail(const std::string& email);
    static void SetUserIdentifier(const std::string& id);
    static void LogMessage(const std::string& message, const std::string& level, const SdkMap& properties = {});
};

// sdk "analytics:<provider>": an analytics provider.
class AnalyticsSdk {
public:
    static void LogEvent(const std::string& provider, const std::string& name, const SdkMap& parameters);
};

// sdk "attribution": the store's attribution token source. Answers on the next frame only when a token or
// a failure was scripted; otherwise the request stays unanswered, as on a device without the service.
class AttributionToken : public RuntimeService {
public:
    static void Request(std::function<void(const std::string& token)> onSuccess,
                        std::function<void(const std::string& error)> onFailure);
    static void ScriptToken(const std::string& token);
    static void ScriptFailure(const std::string& error);

private:
    std::optional<std::string> token_, failure_;
};

}  // namespace engine::device
