/*
 * Forwards monitoring calls to the SDK through one guard that logs exceptions, and turns marker
 * enum values into their names. Callers can use the static functions directly or reach three of
 * them through the interface object that Seam returns, which leads back to the same static
 * functions and so to the same guard.
 */
#include "services/monitoring/TovanaObservabilityHandler.h"

#include "engine/core/Debug.h"
#include "engine/device/OutsideSdks.h"

using engine::device::MonitoringSdk;

// Turns each name and number pair of a list into one switch case: a pair (Example, 3) would become
// case 3 returning "Example". Two names with the same number in one list would not compile.
#define TOVANA_MARKER_CASE_(name, number) case number: return #name;
std::string MarkerName(BreadCrumbs value) {
    // There is no default case, so an unlisted number leaves the switch and reaches the empty
    // string below.
    switch (static_cast<int>(value)) { TOVANA_BREADCRUMB_NAMES(TOVANA_MARKER_CASE_) }
    return {};
}
std::string MarkerName(Moments value) {
    switch (static_cast<int>(value)) { TOVANA_MOMENT_NAMES(TOVANA_MARKER_CASE_) }
    return {};
}
std::string MarkerName(Views value) {
    switch (static_cast<int>(value)) { TOVANA_VIEW_NAMES(TOVANA_MARKER_CASE_) }
    return {};
}
#undef TOVANA_MARKER_CASE_

namespace {
// Runs the callable before returning, which is why the lambdas below can safely capture their
// arguments by reference.
template <class F>
void Guarded(F call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Debug::Log(e.what());
    }
}

// Adapts the static functions to the virtual interface. The class qualifier in each body is
// needed: without it the name would find the override itself and recurse without end.
class Wrappers : public ITovanaObservabilityHandler {
public:
    void TovanaSetUserEmail(const std::string& userEmail) override { TovanaObservabilityHandler::TovanaSetUserEmail(userEmail); }
    void TovanaSetUserID(const std::string& userID) override { TovanaObservabilityHandler::TovanaSetUserID(userID); }
    void TovanaEndView(const std::string& endView) override { TovanaObservabilityHandler::TovanaEndView(endView); }
};
}  // namespace

void TovanaObservabilityHandler::InitializeEmbrace() { Guarded([] { MonitoringSdk::Start("default"); }); }
void TovanaObservabilityHandler::TovanaEndStartUp() { Guarded([] { MonitoringSdk::EndAppStartup(); }); }
void TovanaObservabilityHandler::TovanaBreadCrumb(const std::string& breadCrumbName) {
    Guarded([&] { MonitoringSdk::AddBreadcrumb(breadCrumbName); });
}
void TovanaObservabilityHandler::TovanaStartMoment(const std::string& startMoment) {
    Guarded([&] { MonitoringSdk::StartMoment(startMoment, "", true, {}); });
}
void TovanaObservabilityHandler::TovanaEndMoment(const std::string& endMoment) {
    // Passes the same empty identifier as TovanaStartMoment, so the name is all that links an end
    // to its start; both must use the same text.
    Guarded([&] { MonitoringSdk::EndMoment(endMoment, "", {}); });
}
void TovanaObservabilityHandler::TovanaStartView(const std::string& startView) {
    Guarded([&] { MonitoringSdk::StartView(startView); });
}
void TovanaObservabilityHandler::TovanaEndView(const std::string& endView) {
    Guarded([&] { MonitoringSdk::EndView(endView); });
}
void TovanaObservabilityHandler::TovanaSetUserEmail(const std::string& userEmail) {
    Guarded([&] { MonitoringSdk::SetUserEmail(userEmail); });
}
void TovanaObservabilityHandler::TovanaSetUserID(const std::string& userID) {
    Guarded([&] { MonitoringSdk::SetUserIdentifier(userID); });
}
void TovanaObservabilityHandler::TovanaLogMessage() {
    Guarded([] { MonitoringSdk::LogMessage("User Connected", "Info", {}); });
}

// The object is built on the first call and lives until the program ends, so callers may keep the
// reference but must not delete it.
ITovanaObservabilityHandler& TovanaObservabilityHandler::Seam() {
    static Wrappers wrappers;
    return wrappers;
}
