#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <string>

namespace engine {
class RectTransform;
namespace device {
class WebView;
struct WebViewMessage;
struct WebViewResult;
}  // namespace device
}  // namespace engine
class TovanaUnityJSEventMono;

// Owns the web view of the preschool tracing page: creates it on first use, loads the page invisibly,
// sends the page its start-up data when it has loaded and its runtime data on later openings, shows it once
// the page says it has landed, hides it on exit (the page stays loaded), reloads it with fresh progression
// after a return from the background, and destroys it on sign-out.
//
// The view runs with script on and with developer tools and every file access off. Messages from the page
// are acted on only while the view shows the configured page (same address up to its query); a message
// from anywhere else is logged and dropped.
class TovanaUnityJSBridge : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TovanaUnityJSBridge> instance;
    static inline const std::string PagePath = "/tracing_letters_numbers/landscape/index.html";
    static inline const std::string Scheme = "tovanawebview";
    bool cleanCache = true;
    bool clearCookies = false;
    std::string webpath;
    std::string webviewJson_1;
    std::string webviewJson_2;
    bool exitFromWeb = false;
    bool isCached = false;
    bool isReloading = false;
    bool isReloaded = false;
    bool isApplicationPause = false;
    engine::Ref<engine::GameObject> webViewTemplate;
    engine::Ref<engine::RectTransform> referenceRect;
    engine::Ref<TovanaUnityJSEventMono> jSEventMono;
    engine::Ref<engine::GameObject> webviewObject;
    engine::Ref<engine::device::WebView> webView;

    static void Reflect(engine::Reflector<TovanaUnityJSBridge>& r);

    // Logs "WebView Url:: " with `url` (not used) and sets webpath to the configured host's page.
    void SetTracingURL(const std::string& url);
    // The page address: the settings' page host (empty: the platform backend's address) + PagePath.
    static std::string PageAddress();
    void LoadPageNow(std::string message);
    void ShowWebView();
    void HideWebView();
    void DestroWebView();
    void UpdateUnityRuntimeData(const std::string& message);
    void UpdateTracingStartupData(const std::string& message);
    void SendApiDataToWeb(const std::string& message, bool cached);
    void SendWebViewJson_1(const std::string& message);
    void SendWebViewJson_2(const std::string& message);
    void SendUpdatedAPIData(const std::string& message) { SendWebViewJson_1(message); }
    bool isWebViewCached() const { return isCached; }
    bool IsWebviewVisible() const;
    bool ExitFromWeb() const { return exitFromWeb; }
    void SetExitFromWeb(bool v) { exitFromWeb = v; }
    void FetchUpdateTracingData();
    // Whether a message from a view showing `currentUrl` may be acted on.
    bool IsFromConfiguredPage(const std::string& currentUrl) const;

    // The web view's handlers.
    void OnMessageReceived(const engine::device::WebViewMessage& message);
    void OnPageStarted(const std::string& url);
    void OnPageFinished(int status, const std::string& url);
    // A page that fails to load never shows: the busy overlay is released and the home stays usable.
    void OnPageError(const std::string& url, const std::string& error);
    void OnShouldClose();
    void OnSuccess_1(const engine::device::WebViewResult& result);
    void OnSuccess_2(const engine::device::WebViewResult& result);
    void KillLoop();

    static void ResetStatics() { instance = engine::Ref<TovanaUnityJSBridge>(); }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Sequence loadPage();
    void ResumingWebView();
    void AttachHandlers();
    void DetachHandlers();
    void ApplySettings();
};
