#pragma once
#include "platform_client/account/InsertOnlyMap.h"

#include "engine/core/Ref.h"

#include <string>

// What the account state reports through the analytics hub; the services layer's hub fills it. No call
// fails towards the caller; a map handed in is emptied by the event forms.
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;
    // The general form; `eventMetaData` may be null.
    virtual void LogTovanaEvent(const std::string& eventName, AnalyticsValueMap* eventMetaData) = 0;
    // The onboarding form; `eventMetaData` may be null.
    virtual void LogOnBoardingTovanaEvent(const std::string& eventName, AnalyticsValueMap* eventMetaData) = 0;
    // The login form: the login set is added to the map.
    virtual void TovanaLogInEvent(AnalyticsTextMap& eventMetaData) = 0;
    // The user-attribute form.
    virtual void TovanaLogInEvent(bool isAlreadyCreated) = 0;

    static IAnalyticsHandler* Current() { return current_.Get(); }
    static void SetCurrent(IAnalyticsHandler* hub) { current_ = engine::Ref<IAnalyticsHandler>(hub); }

private:
    static inline engine::Ref<IAnalyticsHandler> current_;
};
