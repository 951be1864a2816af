/*
 * Forwards a page message to analytics, with its remaining arguments as parameters.
 */
#include "app/web/SendAnalytics.h"

#include "services/analytics/AnalyticsHandler.h"

void SendAnalytics::DoBridgeAction(const std::map<std::string, std::string>& keyValues) {
    const std::string eventName = Required(keyValues, "EventName");
    AnalyticsValueMap parameters;
    // With "EventName" alone the parameters stay empty, but are still passed, not null.
    if (keyValues.size() > 1)
        for (const auto& [key, value] : keyValues)
            if (key != "EventName") parameters.Add(key, value);
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent(eventName, &parameters);
}
