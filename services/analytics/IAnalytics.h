#pragma once
#include "platform_client/account/InsertOnlyMap.h"

#include <string>

// An analytics provider; the hub hands every event to each one in turn.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Init() = 0;
    // `eventMetaData` may be null.
    virtual void LogTovanaEvent(const std::string& eventName, AnalyticsValueMap* eventMetaData) = 0;
    virtual void LogOnBoardingTovanaEvent(const std::string& eventName, AnalyticsValueMap* eventMetaData) = 0;
    virtual void TovanaLogInEvent(AnalyticsTextMap& eventMetaData) = 0;
    virtual void TovanaLogInEvent(AnalyticsValueMap& eventMetaData) = 0;
};
