/*
 * Queues client errors and shows them one by one in a two-page panel. Start subscribes
 * OnTovanaError, which drops repeats and appends the rest to ErrorMessages; Update takes the next
 * one once the panel is hidden and hands it to ShowErrorMessage. Showing lowers the other canvases
 * by one and records them, and CloseErrorView raises the recorded ones again, so the two must stay
 * paired. The queued and current errors keep their raw text, so each place that shows, logs or
 * copies it calls MaskSecrets first.
 */
#include "services/errorview/TovanaErrorView.h"

#include "services/localisation/LocaliseText.h"
#include "services/localisation/TovanaLocalisation.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"

#include <algorithm>
#include <cctype>
#include <regex>

using engine::Debug;

namespace {

// Builds the key by which messages are compared: "  No Network " becomes "no network". The casts
// to unsigned char are needed because the ctype functions are undefined for negative char values,
// which UTF-8 bytes can be.
std::string TrimLower(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    std::string out = s.substr(b, e - b);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Counts the bytes that do not continue a UTF-8 character (continuation bytes look like 10xxxxxx),
// so "é" is two bytes but counts as 1.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Finds a child by path and wraps the object itself or its component of type T. A null start or an
// unknown path gives an empty reference, so lookups can be chained below a missing parent.
template <class T>
engine::Ref<T> Part(engine::Transform* from, const std::string& path) {
    engine::Transform* t = from ? from->Find(path) : nullptr;
    if (!t) return {};
    if constexpr (std::is_same_v<T, engine::GameObject>) return engine::Ref<T>(t->GetGameObject());
    else return engine::Ref<T>(t->GetGameObject()->GetComponent<T>());
}

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetText(LocaliseText* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void TovanaErrorView::Reflect(engine::Reflector<TovanaErrorView>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("errorCanvas", &TovanaErrorView::errorCanvas);
    r.RequireField("errorCanvas", &TovanaErrorView::errorCanvas);
    // These paths repeat the ones Awake looks up in pieces; a renamed child has to be changed in
    // both places.
    for (const char* path : {"Panel/InfoScreen/Layout/MoreInfoButton", "Panel/InfoScreen/Layout/ErrorCountText",
                             "Panel/InfoScreen/Layout/InfoMessageText",
                             "Panel/InfoScreen/Layout/Scroll View/Viewport/Content/ScrollText",
                             "Panel/ErrorDetailScreen/Scroll View/Viewport/Content/ErrorMessageText",
                             "Panel/ErrorDetailScreen/Scroll View/Viewport/Content/ErrorDetailsText",
                             "Panel/ErrorDetailScreen/Scroll View/Viewport/Content/ErrorStackTraceText"})
        r.RequireChild(path);
    r.Method("ShowErrorDetails", &TovanaErrorView::ShowErrorDetails);
    r.Method("CloseErrorView", &TovanaErrorView::CloseErrorView);
    r.Method("CopyToClipboard", &TovanaErrorView::CopyToClipboard);
}

void TovanaErrorView::Awake() {
    // A second copy removes itself and returns before looking up any part, leaving the first one
    // in charge.
    if (Instance && Instance.Get() != this) {
        Debug::LogWarning("TovanaErrorView already exists!");
        Destroy(this);
        return;
    }
    Instance = engine::Ref<TovanaErrorView>(this);
    engine::Transform* parent = GetTransform()->GetParent();
    // When there is a parent, it is the object kept across scene loads, and the view stays with it
    // as its child.
    engine::DontDestroyOnLoad(parent ? parent->GetGameObject() : GetGameObject());

    engine::Transform* self = GetTransform();
    _errorMessageScreen = Part<engine::GameObject>(self, "Panel");
    engine::Transform* panel = _errorMessageScreen ? _errorMessageScreen->GetTransform() : nullptr;
    _infoScreen = Part<engine::GameObject>(panel, "InfoScreen");
    _errorDetailScreen = Part<engine::GameObject>(panel, "ErrorDetailScreen");
    engine::Transform* layout = panel ? panel->Find("InfoScreen/Layout") : nullptr;
    _moreInfoButton = Part<engine::Button>(layout, "MoreInfoButton");
    _errorCountText = Part<LocaliseText>(layout, "ErrorCountText");
    _infoMessageText = Part<LocaliseText>(layout, "InfoMessageText");
    _scrollView = Part<engine::GameObject>(layout, "Scroll View");
    _scrollText = Part<LocaliseText>(layout, "Scroll View/Viewport/Content/ScrollText");
    engine::Transform* content = panel ? panel->Find("ErrorDetailScreen/Scroll View/Viewport/Content") : nullptr;
    _errorMessageText = Part<LocaliseText>(content, "ErrorMessageText");
    _errorDetailsText = Part<LocaliseText>(content, "ErrorDetailsText");
    _errorStackTraceText = Part<LocaliseText>(content, "ErrorStackTraceText");
}

void TovanaErrorView::Start() {
    // Keeps a surplus copy from subscribing should its Start still run, and the live one from
    // subscribing twice, which would deliver every error to it twice.
    if (Instance.Get() != this || subscribed_) return;
    TovanaError::TovanaErrorEvent.Add(engine::Ref<TovanaErrorView>(this), &TovanaErrorView::OnTovanaError);
    subscribed_ = true;
}

// The panel's active flag is the record of open or closed that Update relies on; a missing panel
// counts as closed.
bool TovanaErrorView::IsShown() const {
    engine::GameObject* panel = _errorMessageScreen.Get();
    return panel && panel->IsActiveSelf();
}

// Compares the message alone: an error with the same message but other details is still a repeat,
// and its details reach only the log. Once the view is closed there is no current error, so the
// same message can be queued again.
void TovanaErrorView::OnTovanaError(const TovanaError& error) {
    const std::string message = TrimLower(error.GetErrorMessage());
    bool duplicate = _currentError && TrimLower(_currentError->GetErrorMessage()) == message;
    for (const TovanaError& queued : ErrorMessages)
        duplicate = duplicate || TrimLower(queued.GetErrorMessage()) == message;
    if (!duplicate) {
        ErrorMessages.push_back(error);
        return;
    }
    Debug::Log(MaskSecrets("TovanaError not added (is duplicate): (isError=" + std::string(error.IsError ? "True" : "False") +
                           ") " + error.GetErrorMessage() + " " + error.GetErrorDetails() + " " +
                           error.GetErrorStackTrace()));
}

void TovanaErrorView::Update() {
    if (!ErrorMessages.empty() && !IsShown()) {
        // Copied before the pop, which destroys the queue's own element.
        TovanaError next = ErrorMessages.front();
        ErrorMessages.pop_front();
        ShowErrorMessage(next);
    }
    // Checked again because the step above may just have opened the panel. With three errors
    // queued, the first is shown and the counter reads "2"; with none waiting it is blank.
    if (IsShown()) SetText(_errorCountText.Get(), ErrorMessages.empty() ? "" : std::to_string(ErrorMessages.size()));
}

// Adds one list entry for each lowering. If two errors are shown before a close, a canvas at 5
// goes to 4 and then 3 and is listed twice, so NormalizeAllOfTheCanvas brings it back to 5.
void TovanaErrorView::HandleAllOtherCanvases() {
    for (engine::Scene scene : engine::SceneManager::GetLoadedScenes())
        for (engine::GameObject* root : scene.GetRootGameObjects())
            for (engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>(true)) {
                if (canvas == errorCanvas.Get()) continue;
                canvas->SetSortingOrder(canvas->GetSortingOrder() - 1);
                cachedCanvasList.emplace_back(canvas);
            }
}

// Steps each canvas up by one instead of restoring a saved number, so order changes made meanwhile
// by other code survive. Canvases that are gone are skipped, and clearing the list keeps a second
// call from raising them again.
void TovanaErrorView::NormalizeAllOfTheCanvas() {
    for (auto& ref : cachedCanvasList)
        if (engine::Canvas* canvas = ref.Get(); canvas && canvas != errorCanvas.Get())
            canvas->SetSortingOrder(canvas->GetSortingOrder() + 1);
    cachedCanvasList.clear();
}

// Fills the pages first and activates the panel last. An error with IsError set gets a general
// sentence on the first page and its own text on the second; any other shows its message directly.
void TovanaErrorView::ShowErrorMessage(const TovanaError& error) {
    HandleAllOtherCanvases();
    _currentError = error;
    const std::string message = MaskSecrets(error.GetErrorMessage());
    // Undoes the swap a long message may have left behind, where the scroll box stands in for the
    // plain label.
    Show(_infoMessageText ? _infoMessageText->GetGameObject() : nullptr, true);
    Show(_scrollView.Get(), false);
    Debug::LogError(message);
    if (error.IsError) {
        // The key is itself a readable English sentence, so it serves as the text when there is no
        // localisation object or no entry for it.
        std::string first = kUnexpectedErrorKey;
        if (TovanaLocalisation* loc = TovanaLocalisation::Instance.Get()) {
            auto it = loc->ErrorTexts.find(kUnexpectedErrorKey);
            if (it != loc->ErrorTexts.end()) first = it->second;
        }
        SetText(_infoMessageText.Get(), first);
        const std::string details = MaskSecrets(error.GetErrorDetails());
        const std::string trace = MaskSecrets(error.GetErrorStackTrace());
        // Masking has to come before the cut: a quoted secret that lost its closing quote would no
        // longer match the pattern in MaskSecrets.
        SetText(_errorMessageText.Get(), TruncateString(message, kMaxPartLength));
        SetText(_errorDetailsText.Get(), TruncateString(details, kMaxPartLength));
        SetText(_errorStackTraceText.Get(), TruncateString(trace, kMaxPartLength));
        Show(_moreInfoButton ? _moreInfoButton->GetGameObject() : nullptr, true);
        Debug::LogWarning(message + " " + details + " " + trace);
    } else {
        // A message of 299 characters goes to the plain label, one of 300 to the scroll box.
        if (CodePoints(message) >= kScrollFrom) {
            SetText(_scrollText.Get(), message);
            Show(_infoMessageText ? _infoMessageText->GetGameObject() : nullptr, false);
            Show(_scrollView.Get(), true);
        } else {
            SetText(_infoMessageText.Get(), message);
        }
        // The second page is not filled in this branch and may still hold an earlier error's text,
        // so the button is hidden.
        Show(_moreInfoButton ? _moreInfoButton->GetGameObject() : nullptr, false);
    }
    // Returns to the first page in case the previous error was closed on its details page.
    Show(_errorDetailScreen.Get(), false);
    Show(_infoScreen.Get(), true);
    Show(_errorMessageScreen.Get(), true);
}

void TovanaErrorView::ShowErrorDetails() {
    Show(_infoScreen.Get(), false);
    Show(_errorDetailScreen.Get(), true);
}

void TovanaErrorView::CloseErrorView() {
    NormalizeAllOfTheCanvas();
    _currentError.reset();
    Show(_errorMessageScreen.Get(), false);
}

// Copies the full parts, without the cut made for the second page; does nothing when no error is
// on screen.
void TovanaErrorView::CopyToClipboard() {
    if (!_currentError) return;
    engine::device::Clipboard::SetText(MaskSecrets("Message:\n" + _currentError->GetErrorMessage() + "\n\nDetails:\n" +
                                                   _currentError->GetErrorDetails() + "\n\nStack Trace:\n" +
                                                   _currentError->GetErrorStackTrace()));
}

// Stops at the first byte of the character after the limit, so no character is split: "aéb" with a
// limit of 2 gives "aé (truncated)". The suffix comes on top of maxLength.
std::string TovanaErrorView::TruncateString(const std::string& value, size_t maxLength) {
    if (CodePoints(value) <= maxLength) return value;
    size_t count = 0, i = 0;
    for (; i < value.size(); ++i) {
        if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80) {
            if (count == maxLength) break;
            ++count;
        }
    }
    return value.substr(0, i) + " (truncated)";
}

// Copies the text between matches unchanged and rewrites the matches: "token=abc, id=5" becomes
// "token=***, id=5", as a bare value ends at the comma. The label must not follow a letter, digit
// or underscore, so "mytoken=abc" is left alone.
std::string TovanaErrorView::MaskSecrets(const std::string& text) {
    // A secret label, its closing quote (plain or escaped inside JSON text), ":" or "=", then the value:
    // an escaped-quoted, a quoted or a bare one.
    static const std::regex secret(
        R"re((^|[^A-Za-z0-9_])((?:auth_?token|refresh_?token|access_?token|pass_?key|(?:new|old)?_?password|otp|authorization|email_?access_?code|token)(?:\\?")?\s*[:=]\s*)(\\"(?:(?!\\").)*\\"|"(?:[^"\\]|\\.)*"|[^\s,;&}\]"]+))re",
        std::regex::ECMAScript | std::regex::icase);
    std::string out;
    auto begin = std::sregex_iterator(text.begin(), text.end(), secret);
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        out.append(text, last, static_cast<size_t>(m.position(0)) - last);
        // Group 1 is the character before the label, which the match has consumed, so it is
        // written back together with the label.
        out += m[1].str() + m[2].str();
        const std::string value = m[3].str();
        // The mask keeps the value's own quoting, so quoted text inside JSON, escaped or not,
        // keeps its form.
        if (value.rfind("\\\"", 0) == 0) out += "\\\"***\\\"";
        else if (!value.empty() && value[0] == '"') out += "\"***\"";
        else out += "***";
        last = static_cast<size_t>(m.position(0) + m.length(0));
    }
    // Adds the rest after the last match; with no match this is the whole text.
    out.append(text, last, std::string::npos);
    return out;
}
