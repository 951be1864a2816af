#pragma once
#include "app/web/ITovanaUnityJS.h"

// "TovanaTracingPageLanded": the page is ready to be seen; the bridge shows it.
class TovanaTracingPageLanded : public ITovanaUnityJS {
public:
    void DoBridgeAction(const std::map<std::string, std::string>& keyValues) override;
};
