/*
 * Turns the hub's calls into calls on the marketing SDK. Events become TrackEvent with the map
 * copied into the SDK's own list, and value-map logins become user attributes. Init has to come
 * first, as it starts the SDK.
 */
#include "services/analytics/WebEngageAnalytics.h"

#include "services/analytics/AnalyticsHandler.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/device/OutsideSdks.h"

namespace {
// A null map gives an empty list, so an event without parameters is still sent.
engine::device::SdkMap ToSdk(const AnalyticsValueMap* map) {
    engine::device::SdkMap out;
    if (map)
        for (const auto& [key, value] : map->Items()) out.emplace_back(key, value);
    return out;
}
}  // namespace

void WebEngageAnalytics::Init() {
    // Must precede the event below, which comes back through the hub to this provider's
    // LogTovanaEvent and needs the SDK running.
    engine::device::MarketingSdk::Engage();
    if (!engine::PlayerPrefs::HasKey(FirstAppOpenKey)) {
        if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get())
            hub->LogTovanaEvent(AnalyticsHandler::EventName::first_app_open);
        // Stored in the preferences, so later starts find the key and skip the event.
        engine::PlayerPrefs::SetInt(FirstAppOpenKey, 1);
    }
}

void WebEngageAnalytics::LogTovanaEvent(const std::string& eventName, AnalyticsValueMap* eventMetaData) {
    LogWebEngageEvent(eventName, eventMetaData);
}

void WebEngageAnalytics::LogWebEngageEvent(const std::string& eventName, const AnalyticsValueMap* list) {
    engine::device::MarketingSdk::TrackEvent(eventName, ToSdk(list));
}

void WebEngageAnalytics::LogOnBoardingTovanaEvent(const std::string& eventName, AnalyticsValueMap* eventMetaData) {
    engine::device::MarketingSdk::TrackEvent(eventName, ToSdk(eventMetaData));
}

void WebEngageAnalytics::TovanaLogInEvent(AnalyticsTextMap&) {}

void WebEngageAnalytics::TovanaLogInEvent(AnalyticsValueMap& eventMetaData) {
    for (const auto& [key, value] : eventMetaData.Items()) engine::device::MarketingSdk::SetUserAttribute(key, value);
}
