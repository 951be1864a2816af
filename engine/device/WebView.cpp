/*
 * Shows web pages through a real back end when Awake obtains one, and otherwise plays scripted
 * answers from a table of pages. Public calls update the view's own fields first and then forward
 * to the back end, or post the scripted reply through Later. Back end reports return through
 * callbacks set up in Awake and are raised as the view's events. Addresses with a registered
 * scheme are parsed into messages for the app on both paths.
 */
#include "engine/device/WebView.h"

#include "engine/core/Debug.h"
#include "engine/device/Later.h"
#include "engine/device/MediaBackends.h"
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>

namespace engine::device {

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
}  // namespace

bool WebView::ParseMessage(const std::string& url, WebViewMessage& out) {
    auto sep = url.find("://");
    if (sep == std::string::npos || sep == 0) return false;
    out = {};
    out.rawMessage = url;
    out.scheme = Lower(url.substr(0, sep));
    std::string rest = url.substr(sep + 3);
    auto q = rest.find('?');
    // Without a query q is npos, and substr then takes the whole rest.
    out.path = rest.substr(0, q);
    while (!out.path.empty() && out.path.back() == '/') out.path.pop_back();
    if (q == std::string::npos) return true;
    std::string query = rest.substr(q + 1);
    size_t start = 0;
    // The bound includes size() so that a trailing "&" ends cleanly: the last piece is empty, is
    // skipped, and the loop breaks.
    while (start <= query.size()) {
        size_t amp = query.find('&', start);
        std::string pair = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        if (!pair.empty()) {
            // Only the first "=" separates, so "a=1=2" gives a the value "1=2". Unescaping comes
            // after splitting, which lets an escaped "&" or "=" stay part of a key or value.
            auto eq = pair.find('=');
            std::string key = net::Url::Unescape(pair.substr(0, eq), false);
            std::string value = eq == std::string::npos ? "" : net::Url::Unescape(pair.substr(eq + 1), false);
            // A repeated key keeps its last value.
            out.args[key] = value;
        }
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return true;
}

void WebView::Awake() {
    // Each callback holds a Ref and tests it, so a report that comes after the view is destroyed
    // is dropped.
    Ref<WebView> self(this);
    WebViewBackendEvents events;
    events.started = [self](const std::string& url) {
        if (WebView* v = self.Get()) v->OnPageStarted.Raise(url);
    };
    events.finished = [self](int status, const std::string& url) {
        if (WebView* v = self.Get()) v->OnPageFinished.Raise(status, url);
    };
    events.failed = [self](const std::string& url, const std::string& reason) {
        if (WebView* v = self.Get()) v->OnPageError.Raise(url, reason);
    };
    events.message = [self](const std::string& url) {
        if (WebView* v = self.Get()) v->ReceiveMessage(url);
    };
    events.shouldClose = [self] {
        if (WebView* v = self.Get()) v->OnShouldClose.Raise();
    };
    backend_ = MediaBackends::MakeWebView(std::move(events));
    // Schemes added before Awake were only stored, as there was no back end yet; they are passed
    // on here.
    if (backend_)
        for (const auto& s : schemes_) backend_->AddUrlScheme(s);
}

void WebView::OnEnable() {
    shown_ = true;
    Present(0.0f);
}

void WebView::OnDisable() {
    shown_ = false;
    Present(0.0f);
}

void WebView::OnDestroy() { backend_.reset(); }

// Sends the complete presentation every time, so setters need only change their field and call
// this.
void WebView::Present(float fadeSeconds) {
    if (!backend_) return;
    WebViewPresentation p;
    p.frame = frame_;
    p.referenceRect = referenceRect_;
    p.alpha = alpha_;
    // The Show/Hide choice and the enabled state are kept apart, so disabling and enabling the
    // component brings back a shown view but not a hidden one.
    p.visible = visible_ && shown_;
    p.fadeSeconds = fadeSeconds;
    backend_->Present(p);
}

// The scheme is checked again on arrival; an address that does not parse or is not registered is
// logged and raises no event.
void WebView::ReceiveMessage(const std::string& url) {
    WebViewMessage message;
    if (!ParseMessage(url, message) ||
        std::find(schemes_.begin(), schemes_.end(), message.scheme) == schemes_.end()) {
        Debug::LogWarning("WebView: not a message of a registered scheme: " + url);
        return;
    }
    OnMessageReceived.Raise(message);
}

void WebView::Load(const std::string& url) {
    url_ = url;
    if (backend_) {
        backend_->Load(url, settings_);
        return;
    }
    Ref<WebView> self(this);
    Later::Post([self, url] {
        if (WebView* v = self.Get()) v->OnPageStarted.Raise(url);
    });
    // Posted with a delay of 2 so that it follows the started event above.
    Later::Post(
        [self, url] {
            WebView* v = self.Get();
            // A load of another address in the meantime has changed url_, and this older one then
            // finishes silently.
            if (!v || v->url_ != url) return;
            const ScriptedPage* page = WebPages::Find(url);
            // A status of 0 or less is an error, while 404, for example, still finishes the page
            // with that status. An address with no script finishes with 200.
            if (page && page->loadStatus <= 0) {
                v->OnPageError.Raise(url, "the page did not answer");
                return;
            }
            v->OnPageFinished.Raise(page ? page->loadStatus : 200, url);
        },
        2);
}

void WebView::Reload() {
    if (url_.empty()) return;
    if (backend_) {
        backend_->Reload();
        return;
    }
    Load(url_);
}

void WebView::Show(bool fade, float duration) {
    visible_ = true;
    Present(fade ? duration : 0.0f);
}

void WebView::Hide(bool fade, float duration) {
    visible_ = false;
    Present(fade ? duration : 0.0f);
}

void WebView::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
    Present(0.0f);
}

void WebView::SetFrame(const Rect& frame) {
    frame_ = frame;
    Present(0.0f);
}

void WebView::SetReferenceRect(const Rect& rect) {
    referenceRect_ = rect;
    Present(0.0f);
}

void WebView::CleanCache() {
    // Counted with or without a back end, so the counter tells how often the call was made.
    ++cacheClears_;
    if (backend_) backend_->ClearCache();
}

void WebView::ClearCookies() {
    ++cookieClears_;
    if (backend_) backend_->ClearCookies();
}

void WebView::EvaluateJavaScript(const std::string& script, std::function<void(const WebViewResult&)> completion) {
    // Recorded before anything else, so scripts without a completion are listed too.
    scripts_.push_back(script);
    if (backend_) {
        if (!completion) {
            backend_->Evaluate(script, {});
            return;
        }
        Ref<WebView> self(this);
        backend_->Evaluate(script, [self, completion = std::move(completion)](const WebViewResult& r) {
            // The completion is skipped once the view is gone, as its owner may have been relying
            // on the view.
            if (self.Get()) completion(r);
        });
        return;
    }
    if (!completion) return;
    Ref<WebView> self(this);
    Later::Post([self, script, completion = std::move(completion)] {
        WebView* v = self.Get();
        if (!v) return;
        // Looked up when the callback runs, so a Load made after this call decides which page
        // answers.
        const ScriptedPage* page = WebPages::Find(v->url_);
        WebViewResult result{"0", ""};
        // An empty evaluate must not be called, since an empty std::function throws; the default
        // "0" with no data stands instead.
        if (page && page->evaluate) result = page->evaluate(script);
        completion(result);
    });
}

void WebView::AddUrlScheme(const std::string& scheme) {
    // Stored in lower case because ParseMessage lowers the scheme it compares with; "MyApp" and
    // "myapp" are one entry.
    std::string s = Lower(scheme);
    if (std::find(schemes_.begin(), schemes_.end(), s) != schemes_.end()) return;
    schemes_.push_back(s);
    if (backend_) backend_->AddUrlScheme(s);
}

// Unlike ReceiveMessage, an address that is no registered message is loaded rather than logged.
void WebView::NavigateFromPage(const std::string& url) {
    WebViewMessage message;
    if (ParseMessage(url, message) &&
        std::find(schemes_.begin(), schemes_.end(), message.scheme) != schemes_.end()) {
        OnMessageReceived.Raise(message);
        return;
    }
    Load(url);
}

void WebView::CloseFromPage() { OnShouldClose.Raise(); }

void WebPages::Script(const std::string& url, ScriptedPage page) {
    // Scripting an address again replaces its earlier page.
    Runtime::Current().Service<WebPages>().pages_[url] = std::move(page);
}

const ScriptedPage* WebPages::Find(const std::string& url) {
    auto& pages = Runtime::Current().Service<WebPages>().pages_;
    auto it = pages.find(url);
    // The pointer leads into the map; adding other pages does not move it, but scripting the same
    // address changes the page it points to.
    return it == pages.end() ? nullptr : &it->second;
}

}  // namespace engine::device
