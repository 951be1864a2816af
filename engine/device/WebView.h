#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Runtime.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::device {

// A navigation the page made to a registered URL scheme, handed to the app instead of being loaded.
struct WebViewMessage {
    std::string rawMessage;                    // the whole address
    std::string scheme;                        // lower case
    std::string path;                          // between "://" and "?", case kept
    std::map<std::string, std::string> args;   // query arguments, percent-decoded ("+" kept as is)
};

struct WebViewResult {
    std::string resultCode;  // "0" on success
    std::string data;
};

// Settings a page view takes; recorded for tests.
struct WebViewSettings {
    bool debugging = false;
    bool mediaAutoplay = false;
    bool javaScript = true;
    bool zoom = false;
    bool fileAccess = false;
    bool fileAccessFromFiles = false;
    bool universalAccessFromFiles = false;
};

// How a scripted page answers: a JavaScript evaluation gives a result, a load may fail.
struct ScriptedPage {
    std::function<WebViewResult(const std::string& script)> evaluate;  // empty: every script answers "0"
    int loadStatus = 200;
};

// The embedded web page view. This build's view is scripted: a load raises page-started on the next frame
// and page-finished on the one after; evaluations answer on the next frame from the page's script; tests
// play the page's side with NavigateFromPage.
class WebView : public MonoBehaviour {
public:
    static void Reflect(Reflector<WebView>& r) { r.Base<MonoBehaviour>(); }

    void Load(const std::string& url);
    void Reload();
    const std::string& GetUrl() const { return url_; }
    void Show(bool fade = false, float duration = 0.4f);
    void Hide(bool fade = false, float duration = 0.4f);
    bool IsVisible() const { return visible_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    float GetAlpha() const { return alpha_; }
    void SetFrame(const Rect& frame) { frame_ = frame; }
    const Rect& GetFrame() const { return frame_; }
    void SetReferenceRect(const Rect& rect) { referenceRect_ = rect; }
    WebViewSettings& Settings() { return settings_; }
    // Scripts with a completion answer on the next frame; without one nothing comes back.
    void EvaluateJavaScript(const std::string& script, std::function<void(const WebViewResult&)> completion = {});
    void AddUrlScheme(const std::string& scheme);
    void CleanCache() { ++cacheClears_; }
    void ClearCookies() { ++cookieClears_; }

    Event<const WebViewMessage&> OnMessageReceived;
    Event<const std::string&> OnPageStarted;
    Event<int, const std::string&> OnPageFinished;
    Event<> OnShouldClose;

    // ---- the page's side, for tests ----
    // The page navigates to `url`: a registered scheme becomes a message, anything else a load.
    void NavigateFromPage(const std::string& url);
    // The page asks to close.
    void CloseFromPage();
    const std::vector<std::string>& EvaluatedScripts() const { return scripts_; }
    int CacheClears() const { return cacheClears_; }
    int CookieClears() const { return cookieClears_; }

    // Parses "scheme://Path?k=v&k2=v2"; false when it has no "://".
    static bool ParseMessage(const std::string& url, WebViewMessage& out);

private:
    std::string url_;
    bool visible_ = false;
    float alpha_ = 1.0f;
    Rect frame_{};
    Rect referenceRect_{};
    WebViewSettings settings_;
    std::vector<std::string> schemes_;
    std::vector<std::string> scripts_;
    int cacheClears_ = 0, cookieClears_ = 0;
};

// Scripted pages by address, shared by every view of the runtime.
class WebPages : public RuntimeService {
public:
    static void Script(const std::string& url, ScriptedPage page);
    static const ScriptedPage* Find(const std::string& url);

private:
    std::map<std::string, ScriptedPage> pages_;
};

}  // namespace engine::device
