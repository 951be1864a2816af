/*
 * Fills a provider slot in the hub's rounds without any effect: the overrides return at once,
 * leave the map as it was and cannot throw, so the providers after this one still get the event.
 */
#pragma once
#include "services/analytics/IAnalytics.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

// The second provider: takes every call and sends nothing.
class FirebaseAnalytics : public engine::MonoBehaviour, public IAnalytics {
public:
    // No method here writes these fields; they keep their initial values unless they are set from
    // outside, for instance through Reflect.
    bool isInitialised = false;
    bool isGenerated = false;
    engine::Ref<engine::GameObject> firebasePN;

    static void Reflect(engine::Reflector<FirebaseAnalytics>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("isInitialised", &FirebaseAnalytics::isInitialised);
        r.Field("isGenerated", &FirebaseAnalytics::isGenerated);
        r.Field("firebasePN", &FirebaseAnalytics::firebasePN);
    }

    void Init() override {}
    void LogTovanaEvent(const std::string&, AnalyticsValueMap*) override {}
    void LogOnBoardingTovanaEvent(const std::string&, AnalyticsValueMap*) override {}
    void TovanaLogInEvent(AnalyticsTextMap&) override {}
    void TovanaLogInEvent(AnalyticsValueMap&) override {}
    // This call and the two below are not part of IAnalytics, so the hub's rounds do not reach
    // them.
    void LogFirebaseEvent(const std::string&, const AnalyticsValueMap*) {}
    void LogTovanaEvent(const std::string&) {}
    void GeneratePNObject() {}
};
