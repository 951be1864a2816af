#pragma once
#include "services/monitoring/MarkerNameList.h"

#include "platform_client/account/ITovanaObservabilityHandler.h"

#include <string>

#define TOVANA_MARKER_VALUE_(name, number) name = number,
enum class BreadCrumbs { TOVANA_BREADCRUMB_NAMES(TOVANA_MARKER_VALUE_) };
enum class Moments { TOVANA_MOMENT_NAMES(TOVANA_MARKER_VALUE_) };
enum class Views { TOVANA_VIEW_NAMES(TOVANA_MARKER_VALUE_) };
#undef TOVANA_MARKER_VALUE_

// The value's name, as the monitoring SDK receives it; "" for a number outside the list.
std::string MarkerName(BreadCrumbs value);
std::string MarkerName(Moments value);
std::string MarkerName(Views value);

// Thin wrappers of the crash and performance monitoring SDK. Each catches any failure of the SDK and
// logs its message, so monitoring never changes what a screen does.
class TovanaObservabilityHandler {
public:
    static void InitializeEmbrace();
    static void TovanaEndStartUp();
    static void TovanaBreadCrumb(const std::string& breadCrumbName);
    static void TovanaStartMoment(const std::string& startMoment);  // no identifier, screenshots, no properties
    static void TovanaEndMoment(const std::string& endMoment);
    static void TovanaStartView(const std::string& startView);
    static void TovanaEndView(const std::string& endView);
    static void TovanaSetUserEmail(const std::string& userEmail);
    static void TovanaSetUserID(const std::string& userID);
    static void TovanaLogMessage();  // "User Connected" at information severity

    // These wrappers as the account state's monitoring seam (static lifetime).
    static ITovanaObservabilityHandler& Seam();
};
