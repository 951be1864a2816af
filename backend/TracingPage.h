#pragma once

#include <string>

namespace backend {

// The platform's preschool tracing page for local play, served at kPath. The app starts it with
// TracingMainScreen(message) and refreshes it with UnityReceiverRuntime(message) (one JSON object each: LockedData,
// Title, LangCode, MascotName, Subjects, balloonClicked, GameData = the tracing progression answer), and waves its
// mascot with ShowMascotAnim(). The child traces the next letter or number of a sub-subject with the pointer; the
// page talks back by navigating to "tovanawebview://<path>?<arguments>", one message at a time:
//   TovanaTracingPageLanded                     once the start-up data is shown
//   SendAnalytics?EventName=Tracing_Started&…   when a trace begins
//   PlayUnitySound?EventName=…                  the grown-up button (with the locked-content note)
//   CallTovanaAPI?subject&sub_subject&character a finished trace
//   ExitFromWebView?EventName&question_attempted  after a finished trace ("true") or the close button ("false")
// window.TracingPage offers the strokes of the current character in page coordinates, for scripted traces.
class TracingPage {
public:
    static constexpr const char* kPath = "/tracing_letters_numbers/landscape/index.html";
    static const std::string& Html();
};

}  // namespace backend
