/*
 * Owns the web view with the tracing page and carries data both ways between it and the game. The
 * first opening creates the view transparent and loads the page; when the page has finished, the
 * start-up data runs in it as script, and the page's own message makes it visible. Later openings
 * reuse the hidden page and run only the runtime data. A return from the background with the page
 * visible fetches the progression and reloads the page. The working overlay covers these waits, so
 * a path that holds it must also lead to its release.
 */
#include "app/web/TovanaUnityJSBridge.h"

#include "app/home/HomeGameScreen.h"
#include "app/home/TovanaHomeGameScreen.h"
#include "services/audio/TovanaAudioManager.h"
#include "app/startup/TovanaSetupController.h"
#include "app/web/ChooseWebViewAction.h"
#include "app/web/TovanaUnityJSEventMono.h"
#include "app/web/TracingDataTransmission.h"

#include "services/overlays/TovanaWorkingScreen.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"
#include "platform_client/requests/SetupManager.h"

#include "world/core/TovanaUI.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/device/WebView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

using engine::Debug;
using engine::device::WebView;

namespace {

// The overlay stays up until ReleaseOverlay runs, so a failure after this call has to release it
// too.
void HoldOverlay() {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) {
        overlay->FreezeScreen = true;
        overlay->ToggleWorkingScreen(true);
    }
}

void ReleaseOverlay() {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) {
        overlay->FreezeScreen = false;
        overlay->ToggleWorkingScreen(false);
    }
}

// Where a rectangle of the interface lies on the screen, in pixels from the bottom left (its own rectangle is
// about its pivot, in its canvas's units).
engine::Rect ScreenRectOf(const engine::RectTransform& rect) {
    // Stays null for an overlay canvas, whose world coordinates are already screen pixels. Other
    // canvases are projected through the root canvas's camera.
    const engine::Camera* camera = nullptr;
    if (engine::GameObject* go = rect.GetGameObject())
        if (engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>())
            if (canvas->GetRenderMode() != engine::RenderMode::ScreenSpaceOverlay) camera = canvas->GetRootCanvas()->GetWorldCamera();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    // Takes the bounding box of the projected corners, so a rotated or mirrored rectangle still
    // has a positive size. Corners spanning (100, 50) to (300, 250) give {100, 50, 200, 200}.
    for (const engine::Vector3& corner : rect.GetWorldCorners()) {
        engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
        // The first corner replaces the initial zeros; otherwise the minimum would stick at the
        // screen's origin.
        minX = first ? p.x : std::min(minX, p.x);
        minY = first ? p.y : std::min(minY, p.y);
        maxX = first ? p.x : std::max(maxX, p.x);
        maxY = first ? p.y : std::max(maxY, p.y);
        first = false;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The address without its query and fragment.
std::string Base(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace

void TovanaUnityJSBridge::Reflect(engine::Reflector<TovanaUnityJSBridge>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("cleanCache", &TovanaUnityJSBridge::cleanCache);
    r.Field("clearCookies", &TovanaUnityJSBridge::clearCookies);
    r.Field("webViewTemplate", &TovanaUnityJSBridge::webViewTemplate);
    r.Field("referenceRect", &TovanaUnityJSBridge::referenceRect);
    r.Field("jSEventMono", &TovanaUnityJSBridge::jSEventMono);
    // State that scripts read.
    r.Field("webpath", &TovanaUnityJSBridge::webpath);
    r.Field("exitFromWeb", &TovanaUnityJSBridge::exitFromWeb);
    r.Field("isCached", &TovanaUnityJSBridge::isCached);
    r.Field("webviewObject", &TovanaUnityJSBridge::webviewObject);
    r.RequireField("webViewTemplate", &TovanaUnityJSBridge::webViewTemplate);
    r.Method("LoadPageNow", &TovanaUnityJSBridge::LoadPageNow);
    // ShowWebView invokes this method by the same string, so the two have to be renamed together.
    r.Method("KillLoop", &TovanaUnityJSBridge::KillLoop);
}

void TovanaUnityJSBridge::Awake() {
    // The first bridge wins: a later one destroys itself and leaves `instance` as it is.
    if (instance && instance.Get() != this) {
        engine::Destroy(this);
        return;
    }
    instance = engine::Ref<TovanaUnityJSBridge>(this);
}

void TovanaUnityJSBridge::Start() {
    if (TovanaUnityJSEventMono* mono = jSEventMono.Get()) {
        // Removing listeners first keeps LoadPageNow from being added twice and one event from
        // starting two loads.
        mono->stringEvent.RemoveAllListeners();
        mono->stringEvent.AddListener(this, &TovanaUnityJSBridge::LoadPageNow);
    }
    // An opening before the home screen hands over the address still loads the page.
    if (webpath.empty()) webpath = PageAddress();
}

// The configured host comes first, then the test root, then the local root; with neither flag set,
// or without settings, the production root is used. When both flags are on, the test root wins.
// Slashes at the end of the host are cut before PagePath is added, so "host//" and "host" give the
// same address.
std::string TovanaUnityJSBridge::PageAddress() {
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    auto settings = setup ? setup->GetTovanaSettings() : nullptr;
    std::string host = settings ? settings->TracingPageHost : std::string();
    if (host.empty()) {
        if (settings && settings->TestServerEnabled)
            host = SetupManager::Roots.testRoot;
        else if (settings && settings->LocalHost)
            host = SetupManager::Roots.localRoot;
        else
            host = SetupManager::Roots.productionRoot;
    }
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + PagePath;
}

// The given address is only logged. The one in use is worked out from the settings, and it is also
// the one IsFromConfiguredPage compares with.
void TovanaUnityJSBridge::SetTracingURL(const std::string& url) {
    Debug::Log("WebView Url:: " + url);
    webpath = PageAddress();
}

// Query and fragment do not count: "a/b?x=1" matches "a/b#top", but "a/b/" does not match "a/b".
// An empty webpath matches nothing.
bool TovanaUnityJSBridge::IsFromConfiguredPage(const std::string& currentUrl) const {
    return !webpath.empty() && Base(currentUrl) == Base(webpath);
}

// ---------------------------------------------------------------- opening

void TovanaUnityJSBridge::LoadPageNow(std::string message) {
    if (TovanaUI* ui = TovanaUI::Instance.Get(); ui && !ui->IsEnabled()) ui->Toggle(true);
    Debug::Log(message);
    // Sorts the message by a marker in its text: start-up data waits in webviewJson_1 for the page
    // to finish, runtime data in webviewJson_2 for a page that is already loaded. A text with both
    // markers counts as start-up data; one with neither changes no data but still starts loadPage.
    if (message.find("TracingMainScreen") != std::string::npos)
        webviewJson_1 = message;
    else if (message.find("UnityReceiverRuntime") != std::string::npos)
        webviewJson_2 = message;
    StartCoroutine(loadPage());
}

engine::Sequence TovanaUnityJSBridge::loadPage() {
    // The view exists already, so the page is not loaded again. The overlay stays until the
    // script's result arrives in OnSuccess_2.
    if (webviewObject) {
        HoldOverlay();
        SendApiDataToWeb(webviewJson_2, true);
        co_return;
    }
    engine::GameObject* templ = webViewTemplate.Get();
    if (!templ) {
        Debug::LogError("TovanaUnityJSBridge: no web view template");
        ReleaseOverlay();
        co_return;
    }
    engine::GameObject* copy = engine::Instantiate(templ, GetTransform());
    copy->SetActive(true);
    webviewObject = engine::Ref<engine::GameObject>(copy);
    WebView* view = copy->GetComponent<WebView>();
    if (!view) view = copy->GetComponentInChildren<WebView>(true);
    if (!view) {
        Debug::LogError("TovanaUnityJSBridge: the template has no web view");
        ReleaseOverlay();
        co_return;
    }
    webView = engine::Ref<WebView>(view);
    // The view loads and is even shown at alpha 0; ShowWebView makes it visible once the page is
    // ready.
    view->SetAlpha(0.0f);
    view->AddUrlScheme(Scheme);
    // Detaching first keeps each handler registered once, so a page message cannot run its action
    // twice.
    DetachHandlers();
    AttachHandlers();
    ApplySettings();
    const auto& s = engine::Runtime::Current().Settings();
    view->SetFrame({0, 0, float(s.screenWidth), float(s.screenHeight)});
    if (engine::RectTransform* rect = referenceRect.Get()) view->SetReferenceRect(ScreenRectOf(*rect));
    // Cache and cookies are cleared before Load, so the page's first request is already made
    // without them.
    if (cleanCache) view->CleanCache();
    if (clearCookies) view->ClearCookies();
    // With an empty host the address is just PagePath, and an address without "http" is not
    // loaded.
    if (webpath.find("http") != std::string::npos) {
        Debug::Log("Loading the tracing page " + webpath);
        view->Load(webpath);
        view->Show(true, 0.4f);
    }
    co_await engine::NextFrame{};
}

void TovanaUnityJSBridge::ApplySettings() {
    WebView* view = webView.Get();
    if (!view) return;
    engine::device::WebViewSettings& settings = view->Settings();
    // Developer tools and every file access stay off: the page is a web page and needs none of them.
    settings.debugging = false;
    settings.mediaAutoplay = true;
    settings.zoom = false;
    // Data reaches the page through EvaluateJavaScript, so nothing here works with scripts turned
    // off.
    settings.javaScript = true;
    settings.universalAccessFromFiles = false;
    settings.fileAccessFromFiles = false;
    settings.fileAccess = false;
}

void TovanaUnityJSBridge::AttachHandlers() {
    WebView* view = webView.Get();
    if (!view) return;
    engine::Ref<TovanaUnityJSBridge> self(this);
    view->OnMessageReceived.Add(self, &TovanaUnityJSBridge::OnMessageReceived);
    view->OnPageStarted.Add(self, &TovanaUnityJSBridge::OnPageStarted);
    view->OnPageFinished.Add(self, &TovanaUnityJSBridge::OnPageFinished);
    view->OnPageError.Add(self, &TovanaUnityJSBridge::OnPageError);
    view->OnShouldClose.Add(self, &TovanaUnityJSBridge::OnShouldClose);
}

// Has to mirror AttachHandlers, and has to run while webView still refers to the view: once the
// reference is cleared, it returns without removing anything.
void TovanaUnityJSBridge::DetachHandlers() {
    WebView* view = webView.Get();
    if (!view) return;
    engine::Ref<TovanaUnityJSBridge> self(this);
    view->OnMessageReceived.Remove(self, &TovanaUnityJSBridge::OnMessageReceived);
    view->OnPageStarted.Remove(self, &TovanaUnityJSBridge::OnPageStarted);
    view->OnPageFinished.Remove(self, &TovanaUnityJSBridge::OnPageFinished);
    view->OnPageError.Remove(self, &TovanaUnityJSBridge::OnPageError);
    view->OnShouldClose.Remove(self, &TovanaUnityJSBridge::OnShouldClose);
}

void TovanaUnityJSBridge::OnPageStarted(const std::string& url) { Debug::Log("Tracing page started " + url); }

// Runs after the first load and after a Reload, so a reloaded page gets the current start-up data
// too. Clearing isReloading lets pauses be handled again.
void TovanaUnityJSBridge::OnPageFinished(int, const std::string&) {
    isReloading = false;
    SendApiDataToWeb(webviewJson_1, false);
}

void TovanaUnityJSBridge::OnPageError(const std::string& url, const std::string& error) {
    Debug::LogWarning("Tracing page failed " + url + ": " + error);
    // Left set, this flag would make OnApplicationPause ignore later pauses after a failed reload.
    isReloading = false;
    // The next opening loads the page anew instead of talking to the failed one.
    DetachHandlers();
    webView = engine::Ref<WebView>();
    if (engine::GameObject* go = webviewObject.Get()) engine::Destroy(go);
    webviewObject = engine::Ref<engine::GameObject>();
    ReleaseOverlay();
}

// The two ways differ in what follows the script: runtime data shows the page or releases the
// overlay, start-up data only marks the page as cached.
void TovanaUnityJSBridge::SendApiDataToWeb(const std::string& message, bool cached) {
    if (cached)
        SendWebViewJson_2(message);
    else
        SendWebViewJson_1(message);
}

void TovanaUnityJSBridge::SendWebViewJson_1(const std::string& message) {
    WebView* view = webView.Get();
    if (!view) return;
    engine::Ref<TovanaUnityJSBridge> self(this);
    // The result arrives later, so the callback holds a Ref and drops the result if the bridge is
    // gone by then.
    view->EvaluateJavaScript(message, [self](const engine::device::WebViewResult& result) {
        if (TovanaUnityJSBridge* b = self.Get()) b->OnSuccess_1(result);
    });
}

void TovanaUnityJSBridge::SendWebViewJson_2(const std::string& message) {
    WebView* view = webView.Get();
    // No script runs, so no result would come to release the overlay that loadPage holds.
    if (!view) {
        ReleaseOverlay();
        return;
    }
    engine::Ref<TovanaUnityJSBridge> self(this);
    view->EvaluateJavaScript(message, [self](const engine::device::WebViewResult& result) {
        if (TovanaUnityJSBridge* b = self.Get()) b->OnSuccess_2(result);
    });
}

// Does not show the page, even on success; that waits for the page's "TovanaTracingPageLanded"
// message.
void TovanaUnityJSBridge::OnSuccess_1(const engine::device::WebViewResult& result) {
    Debug::Log(std::to_string(engine::Time::GetTime()) + " start-up data: " + result.resultCode);
    if (result.resultCode == "0") isCached = true;
}

// On "0" the overlay is released by ShowWebView, on any other code here.
void TovanaUnityJSBridge::OnSuccess_2(const engine::device::WebViewResult& result) {
    Debug::Log(std::to_string(engine::Time::GetTime()) + " runtime data: " + result.resultCode);
    if (result.resultCode == "0")
        ShowWebView();
    else
        ReleaseOverlay();
}

// ---------------------------------------------------------------- showing and hiding

void TovanaUnityJSBridge::ShowWebView() {
    // While paused the request is only remembered; OnApplicationPause carries it out on the return
    // to the foreground.
    if (isApplicationPause) {
        isReloaded = true;
        return;
    }
    WebView* view = webView.Get();
    if (!view) {
        ReleaseOverlay();
        return;
    }
    exitFromWeb = false;
    ReleaseOverlay();
    view->SetAlpha(1.0f);
    view->Show(true, 0.4f);
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("Intro_Fala_Short");
    view->EvaluateJavaScript("ShowMascotAnim();");
    if (HomeGameScreen* lists = HomeGameScreen::instance.Get()) lists->StopMascot();
    // Ends the player loop one second after the page is shown. Closing the page through
    // ExitFromWebView enables it again.
    Invoke("KillLoop", 1.0f);
}

void TovanaUnityJSBridge::KillLoop() {
    if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->TerminatePlayerLoop();
}

// Keeps the object, the loaded page and both data texts, so the next LoadPageNow takes the short
// way through loadPage. exitFromWeb is set even when there is no view.
void TovanaUnityJSBridge::HideWebView() {
    if (WebView* view = webView.Get()) {
        view->SetAlpha(0.0f);
        view->Hide(true, 0.4f);
    }
    exitFromWeb = true;
}

bool TovanaUnityJSBridge::IsWebviewVisible() const {
    WebView* view = webView.Get();
    // The exact comparison works because this class sets the alpha only to 0 or 1, and a float
    // holds both exactly.
    return view && view->GetAlpha() == 1.0f;
}

// Goes further than HideWebView: the page and both data texts are dropped, so the next opening
// needs new data and a full load. Without a view object it leaves the flags and texts alone.
void TovanaUnityJSBridge::DestroWebView() {
    if (!webviewObject) return;
    exitFromWeb = false;
    isCached = false;
    webviewJson_1.clear();
    webviewJson_2.clear();
    Debug::Log("Web View Destroyed");
    webView = engine::Ref<WebView>();
    engine::Destroy(webviewObject.Get());
    webviewObject = engine::Ref<engine::GameObject>();
}

// Unlike DestroWebView this keeps the data texts and isCached, so a view created later still
// receives the start-up data.
void TovanaUnityJSBridge::OnShouldClose() {
    Debug::Log("The tracing page closes itself");
    DetachHandlers();
    webView = engine::Ref<WebView>();
    if (engine::GameObject* go = webviewObject.Get()) engine::Destroy(go);
    webviewObject = engine::Ref<engine::GameObject>();
}

// Runs the script at once and goes through the start-up path on purpose of its result: OnSuccess_1
// neither shows the page nor touches the overlay.
void TovanaUnityJSBridge::UpdateUnityRuntimeData(const std::string& message) {
    if (webView) SendWebViewJson_1(message);
}

// Only stores the text; the page gets it the next time it finishes loading. Without a view the
// text is dropped.
void TovanaUnityJSBridge::UpdateTracingStartupData(const std::string& message) {
    if (webView) webviewJson_1 = message;
}

// ---------------------------------------------------------------- messages from the page

void TovanaUnityJSBridge::OnMessageReceived(const engine::device::WebViewMessage& message) {
    // Actions report bad arguments by throwing. The catch logs the error, so it does not travel
    // into the web view's event code.
    try {
        WebView* view = webView.Get();
        // Checked before the path is looked up, so a view that has moved on to another address
        // cannot start an action.
        if (!view || !IsFromConfiguredPage(view->GetUrl())) {
            Debug::LogWarning("Tracing page message dropped: the view does not show the tracing page");
            return;
        }
        Debug::Log("Tracing page message " + message.path);
        for (const auto& [key, value] : message.args) Debug::Log("  " + key + " = " + value);
        std::shared_ptr<ITovanaUnityJS> action = ChooseWebViewAction::GetRightInterface(message.path);
        if (!action) {
            Debug::LogError("Tracing page message with an unknown path: " + message.path);
            return;
        }
        std::map<std::string, std::string> keyValues(message.args.begin(), message.args.end());
        action->DoBridgeAction(keyValues);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Tracing page message failed: ") + e.what());
    }
}

// ---------------------------------------------------------------- background and focus

void TovanaUnityJSBridge::OnApplicationPause(bool paused) {
    // During a reload both pause and resume are ignored, so isApplicationPause keeps its value and
    // no second fetch starts.
    if (isReloading) return;
    isApplicationPause = paused;
    if (paused) return;
    // A show request came in while paused, so the page is shown as it is, without a reload.
    if (isReloaded) {
        isReloaded = false;
        ShowWebView();
    } else {
        ResumingWebView();
    }
}

// Hides the visible page, holds the overlay and starts the fetch that ends in a reload. The page
// appears again when its landed message reaches ShowWebView, which also releases the overlay.
void TovanaUnityJSBridge::ResumingWebView() {
    SdkGameManager* account = SdkGameManager::Instance.Get();
    WebView* view = webView.Get();
    // Alpha 0 means the page was already hidden, so there is nothing on screen to refresh.
    if (isReloading || !account || !account->IsPreschoolSelected() || !view || view->GetAlpha() == 0.0f) return;
    exitFromWeb = true;
    view->SetAlpha(0.0f);
    view->Hide(true, 0.4f);
    HoldOverlay();
    FetchUpdateTracingData();
    isReloading = true;
}

// Fetches the progression, turns it into new start-up data and reloads the page. A 401 refreshes
// the token and calls this method again, with the request built anew.
void TovanaUnityJSBridge::FetchUpdateTracingData() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    if (!f || !account) return;
    TovanaTracingProgressionAPIBody body;
    body.playerID = std::to_string(account->CurrentPlayerID());
    body.subject = account->CurrentSubject();
    body.subscribed = true;
    engine::Ref<TovanaUnityJSBridge> self(this);
    f->GetTracingProgression(
        body, account->GetAuthTokenFromAppsGroup(),
        [self](const std::string& answer) {
            TovanaUnityJSBridge* b = self.Get();
            if (!b) return;
            if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) home->cachePreshoolJSON = answer;
            TracingDataTransmission builder;
            // Has to be replaced before Reload, because OnPageFinished sends whatever
            // webviewJson_1 holds at that time.
            b->webviewJson_1 = builder.GenerateDataToPass(answer, false);
            if (WebView* view = b->webView.Get()) view->Reload();
        },
        [self](const std::string&, int status) {
            TovanaUnityJSBridge* b = self.Get();
            if (!b) return;
            // isReloading is not cleared on this branch, so the retry after the token refresh
            // belongs to the same reload.
            if (status == 401) {
                if (SdkGameManager* a = SdkGameManager::Instance.Get())
                    a->RefreshTokenExtenstion(
                        [self](const std::string&) {
                            if (TovanaUnityJSBridge* again = self.Get()) again->FetchUpdateTracingData();
                        },
                        [self](const std::string&) {
                            Debug::Log("Restart the game ");
                            if (TovanaUnityJSBridge* again = self.Get()) again->DestroWebView();
                            if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->ResetScenes();
                        });
                return;
            }
            // Any other failure: the page stays hidden, the overlay goes and the next opening loads anew.
            Debug::Log("FetchUpdateTracingData failed with " + std::to_string(status));
            // No page load follows this failure, so OnPageFinished will not clear the flag.
            b->isReloading = false;
            b->DestroWebView();
            ReleaseOverlay();
        });
}

void TovanaUnityJSBridge::OnApplicationFocus(bool focused) {
    if (focused) return;
    // On losing focus the view gets the full screen size as it is now, which may differ from the
    // one loadPage used.
    if (WebView* view = webView.Get()) {
        const auto& s = engine::Runtime::Current().Settings();
        view->SetFrame({0, 0, float(s.screenWidth), float(s.screenHeight)});
    }
}
