#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Runtime.h"
#include "engine/device/WebViewBackend.h"

#include <functional>
#include <map>
#include <memory>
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

// Settings a page view takes; recorded for tests and applied by a real view at each load where the desktop has
// the same setting (a phone's keyboard avoidance, immersive mode and back button have none).
struct WebViewSettings {
    bool debugging = false;
    bool mediaAutoplay = false;
    bool javaScript = true;
    bool zoom = false;
    bool fileAccess = false;
    bool fileAccessFromFiles = false;
    bool universalAccessFromFiles = false;
    bool keyboardAvoidance = false;
    bool backForwardGestures = true;
    bool ignoreBackButton = false;
    bool horizontalScrollBar = true;
    bool verticalScrollBar = true;
    bool immersive = false;
};

// How a scripted page answers: a JavaScript evaluation gives a result, a load may fail.
struct ScriptedPage {
    std::function<WebViewResult(const std::string& script)> evaluate;  // empty: every script answers "0"
    int loadStatus = 200;  // 0 or less: the page never answers and the load fails (OnPageError)
};

// The embedded web page view. With a real back end installed (MediaBackends, the desktop's) it shows a real
// page. Otherwise it is scripted: a load raises page-started on the next frame and page-finished (or
// page-error) on the one after; evaluations answer on the next frame from the page's script; tests play the
// page's side with NavigateFromPage. Either way every event arrives on the main thread.
class WebView : public MonoBehaviour {
public:
    static void Reflect(Reflector<WebView>& r) { r.Base<MonoBehaviour>(); }

    void Load(const std::string& url);
    void Reload();
    const std::string& GetUrl() const { return url_; }
    // A shown view is seen only while its alpha is above 0; `fade` fades a real view over `duration` seconds.
    void Show(bool fade = false, float duration = 0.4f);
    void Hide(bool fade = false, float duration = 0.4f);
    bool IsVisible() const { return visible_; }
    // Clamped to [0, 1]; takes effect at once.
    void SetAlpha(float alpha);
    float GetAlpha() const { return alpha_; }
    // Screen pixels from the bottom left.
    void SetFrame(const Rect& frame);
    const Rect& GetFrame() const { return frame_; }
    // When it has a size, the view covers this screen rectangle instead of its frame.
    void SetReferenceRect(const Rect& rect);
    const Rect& GetReferenceRect() const { return referenceRect_; }
    WebViewSettings& Settings() { return settings_; }
    // Scripts with a completion answer on the next frame; without one nothing comes back.
    void EvaluateJavaScript(const std::string& script, std::function<void(const WebViewResult&)> completion = {});
    void AddUrlScheme(const std::string& scheme);
    void CleanCache();
    void ClearCookies();

    Event<const WebViewMessage&> OnMessageReceived;
    Event<const std::string&> OnPageStarted;
    Event<int, const std::string&> OnPageFinished;
    // The page could not be loaded (url, reason): refused, unreachable, or not answering in time.
    Event<const std::string&, const std::string&> OnPageError;
    Event<> OnShouldClose;
    // The real page view showing this view's pages; null for the scripted one.
    WebViewBackend* GetBackend() const { return backend_.get(); }
    bool HasBackend() const { return backend_ != nullptr; }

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

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Present(float fadeSeconds);
    void ReceiveMessage(const std::string& url);

    std::unique_ptr<WebViewBackend> backend_;
    std::string url_;
    bool visible_ = false;
    float alpha_ = 1.0f;
    Rect frame_{};
    Rect referenceRect_{};
    WebViewSettings settings_;
    std::vector<std::string> schemes_;
    std::vector<std::string> scripts_;
    int cacheClears_ = 0, cookieClears_ = 0;
    bool shown_ = false;  // enabled and active: a real view may be seen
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
