#include "engine/device/WebView.h"

#include "engine/device/Later.h"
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
    out.path = rest.substr(0, q);
    while (!out.path.empty() && out.path.back() == '/') out.path.pop_back();
    if (q == std::string::npos) return true;
    std::string query = rest.substr(q + 1);
    size_t start = 0;
    while (start <= query.size()) {
        size_t amp = query.find('&', start);
        std::string pair = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        if (!pair.empty()) {
            auto eq = pair.find('=');
            std::string key = net::Url::Unescape(pair.substr(0, eq), false);
            std::string value = eq == std::string::npos ? "" : net::Url::Unescape(pair.substr(eq + 1), false);
            out.args[key] = value;
        }
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return true;
}

void WebView::Load(const std::string& url) {
    url_ = url;
    Ref<WebView> self(this);
    Later::Post([self, url] {
        if (WebView* v = self.Get()) v->OnPageStarted.Raise(url);
    });
    Later::Post(
        [self, url] {
            WebView* v = self.Get();
            if (!v || v->url_ != url) return;
            const ScriptedPage* page = WebPages::Find(url);
            v->OnPageFinished.Raise(page ? page->loadStatus : 200, url);
        },
        2);
}

void WebView::Reload() {
    if (!url_.empty()) Load(url_);
}

void WebView::Show(bool, float) {
    visible_ = true;
}

void WebView::Hide(bool, float) {
    visible_ = false;
}

void WebView::EvaluateJavaScript(const std::string& script, std::function<void(const WebViewResult&)> completion) {
    scripts_.push_back(script);
    if (!completion) return;
    Ref<WebView> self(this);
    Later::Post([self, script, completion = std::move(completion)] {
        WebView* v = self.Get();
        if (!v) return;
        const ScriptedPage* page = WebPages::Find(v->url_);
        WebViewResult result{"0", ""};
        if (page && page->evaluate) result = page->evaluate(script);
        completion(result);
    });
}

void WebView::AddUrlScheme(const std::string& scheme) {
    std::string s = Lower(scheme);
    if (std::find(schemes_.begin(), schemes_.end(), s) == schemes_.end()) schemes_.push_back(s);
}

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
    Runtime::Current().Service<WebPages>().pages_[url] = std::move(page);
}

const ScriptedPage* WebPages::Find(const std::string& url) {
    auto& pages = Runtime::Current().Service<WebPages>().pages_;
    auto it = pages.find(url);
    return it == pages.end() ? nullptr : &it->second;
}

}  // namespace engine::device
