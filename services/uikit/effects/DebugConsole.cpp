/*
 * Turns log entries into colour-tagged text, shows it in consoleText and exports it to the
 * clipboard or a mail. Enabling registers a listener that passes main-thread entries to HandleLog,
 * which grows the static logStr and rewrites the widget from it; disabling removes the listener.
 * HandleLog and the static text helpers reach the screen only while instance is set, and OnEnable
 * clears it. The exports read the widget rather than logStr, so they also contain text added by
 * Log.
 */
#include "services/uikit/effects/DebugConsole.h"

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/Url.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <thread>

using namespace engine;

namespace {
const char* SeverityName(LogSeverity s) {
    switch (s) {
        case LogSeverity::Error: return "Error";
        case LogSeverity::Warning: return "Warning";
        case LogSeverity::Log: return "Log";
    }
    // Reached by a severity outside the three cases, which is then labelled as a plain log entry.
    return "Log";
}

const char* Colour(LogSeverity s) {
    switch (s) {
        case LogSeverity::Error: return "red";
        case LogSeverity::Warning: return "yellow";
        default: return "white";
    }
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would match at every position and
// the loop would not end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

void DebugConsole::Reflect(Reflector<DebugConsole>& r) {
    r.Base<MonoBehaviour>();
    r.Field("consoleText", &DebugConsole::consoleText);
    r.Field("versionText", &DebugConsole::versionText);
    r.Field("staticInfoText", &DebugConsole::staticInfoText);
    r.Field("console", &DebugConsole::console);
    r.Field("showConsoleButton", &DebugConsole::showConsoleButton);
    r.Field("hideConsoleButton", &DebugConsole::hideConsoleButton);
    r.Method("DisplayConsole", &DebugConsole::DisplayConsole);
    r.Method("ClearConsole", &DebugConsole::ClearConsole);
    r.Method("CopyText", &DebugConsole::CopyText);
    r.Method("MailText", &DebugConsole::MailText);
    r.Method("ClearPrefs", &DebugConsole::ClearPrefs);
}

void DebugConsole::Awake() { DontDestroyOnLoad(GetGameObject()); }

void DebugConsole::OnEnable() {
    Destroy(GetGameObject());
    instance = nullptr;
    // The listener captures a Ref instead of the bare pointer and tests it for each entry, so an
    // entry that arrives after the component is gone is skipped.
    Ref<DebugConsole> self(this);
    // Objects may only be touched on the main thread; lines logged elsewhere are not shown.
    const std::thread::id mainThread = std::this_thread::get_id();
    listener_ = Debug::AddLogListener([self, mainThread](const LogEntry& e) {
        // This test comes before the Ref is resolved, so other threads never reach the component.
        if (std::this_thread::get_id() != mainThread) return;
        if (DebugConsole* c = self.Get()) c->HandleLog(e.text, "", e.severity);
    });
}

void DebugConsole::OnDisable() {
    Debug::RemoveLogListener(listener_);
    listener_ = 0;
}

void DebugConsole::HandleLog(const std::string& message, const std::string& stackTrace, LogSeverity severity) {
    if (!instance.IsValid()) return;
    // The listener passes an empty trace, so an error "disk" becomes disk, a line break, (Error)
    // and a blank line, all inside the red tag.
    logStr += std::string("<color=") + Colour(severity) + ">" + message + "\n" + stackTrace + "(" +
              SeverityName(severity) + ")" + "\n\n" + "</color>";
    // The size includes the tags and is tested after the append, so the entry that crosses the
    // limit is dropped with the rest and the widget goes blank.
    if (logStr.size() > kMaxLog) logStr.clear();
    if (Text* t = consoleText.Get()) t->SetText(logStr);
}

void DebugConsole::Clear() {
    // The collected text is emptied even without an instance; only the widget needs one.
    logStr.clear();
    if (DebugConsole* c = instance.Get())
        if (Text* t = c->consoleText.Get()) t->SetText("");
}

// The message goes into the widget but not into logStr, so the next HandleLog, which rewrites the
// widget from logStr, removes it.
void DebugConsole::Log(const std::string& message) {
    if (DebugConsole* c = instance.Get())
        if (Text* t = c->consoleText.Get()) t->SetText(t->GetText() + message);
}

void DebugConsole::StaticInfo(const std::string& message) {
    if (DebugConsole* c = instance.Get())
        if (Text* t = c->staticInfoText.Get()) t->SetText(message);
}

void DebugConsole::DisplayConsole(bool show) {
    if (GameObject* panel = console.Get()) panel->SetActive(show);
    if (!show) Clear();
}

std::string DebugConsole::WithoutColourTags(std::string text) {
    // The opening tags must match the names Colour returns; a colour added there needs its tag
    // here, or it stays in the exported text.
    for (const char* tag : {"</color>", "<color=white>", "<color=yellow>", "<color=red>"}) ReplaceAll(text, tag, " ");
    return text;
}

void DebugConsole::CopyText() {
    Text* t = consoleText.Get();
    device::Clipboard::SetText(WithoutColourTags(t ? t->GetText() : ""));
}

void DebugConsole::MailText() {
    Text* t = consoleText.Get();
    // Tags are removed before escaping, because escaped angle brackets would no longer match them.
    // Escaping keeps an ampersand or line break in the log from ending the body field.
    const std::string body = net::Url::Escape(WithoutColourTags(t ? t->GetText() : ""));
    device::UrlOpener::OpenURL(std::string("mailto:") + "?subject" + "=" + net::Url::Escape("Log") + "&body=" + body);
}

void DebugConsole::ClearPrefs() {
    PlayerPrefs::DeleteAll();
    Application::Quit();
}
