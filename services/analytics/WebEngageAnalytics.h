#pragma once
#include "services/analytics/IAnalytics.h"

#include "engine/core/MonoBehaviour.h"

#include <string>

// The provider that forwards events and user attributes to the marketing-automation SDK.
class WebEngageAnalytics : public engine::MonoBehaviour, public IAnalytics {
public:
    static inline const std::string FirstAppOpenKey = "first_app_open";

    static void Reflect(engine::Reflector<WebEngageAnalytics>& r) { r.Base<engine::MonoBehaviour>(); }

    // Starts the SDK; the first time on this installation also sends first_app_open through the hub.
    void Init() override;
    void LogTovanaEvent(const std::string& eventName, AnalyticsValueMap* eventMetaData) override;
    void LogOnBoardingTovanaEvent(const std::string& eventName, AnalyticsValueMap* eventMetaData) override;
    void TovanaLogInEvent(AnalyticsTextMap& eventMetaData) override;  // nothing
    void TovanaLogInEvent(AnalyticsValueMap& eventMetaData) override;  // one user attribute per entry
    void LogWebEngageEvent(const std::string& eventName, const AnalyticsValueMap* list);
};
