#pragma once
#include <string>
#include <vector>

// The page's main-screen data: title, language, mascot, preschool subjects and the balloon flag.
struct TracingMainScreenWebData {
    std::string Title;
    std::string LangCode;
    std::string MascotName = "Duck";
    std::vector<std::string> Subjects;
    bool balloonClicked = false;
};

// The texts of the page's locked-content pop-up.
struct LockedTracingData {
    std::string header;
    std::string body;
    std::string footer;
};

// The message the app sends to the tracing page: one JSON object whose keys are, in this order,
// "LockedData" {"header", "body", "footer"}, "Title", "LangCode", "MascotName", "Subjects",
// "balloonClicked" and "GameData", written compactly, inside "TracingMainScreen(" ... ");" (start-up
// form) or "UnityReceiverRuntime(" ... ");" (runtime form). "GameData" is the progression answer read as
// JSON and written again, or null when it is empty or not JSON, so the message is never anything but data.
class TracingDataTransmission {
public:
    std::string tracingAPIData;  // set by callers; the builder does not read it

    // The message from the current account state and remote texts.
    std::string GenerateDataToPass(const std::string& jsonData, bool atRuntime);
    // The message from given records.
    static std::string Build(const TracingMainScreenWebData& main, const LockedTracingData& locked,
                             const std::string& jsonData, bool atRuntime);
    // The records as the account state, the mascots and the remote texts give them now.
    static TracingMainScreenWebData CurrentMainScreenData();
    static LockedTracingData CurrentLockedData();
};
