#pragma once

#include "engine/device/WebView.h"
#include "engine/device/WebViewBackend.h"
#include "engine/frontend/GtkLoop.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

typedef struct _GtkWidget GtkWidget;
typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitUserContentManager WebKitUserContentManager;
typedef struct _GCancellable GCancellable;

namespace engine::frontend {

// A rectangle of the desktop, in its pixels from the top left.
struct DesktopBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const DesktopBox&) const = default;
};

struct DesktopWebViewSettings {
    // Where a rectangle of the game's screen (its pixels from the bottom left) lies: in the parent window's
    // pixels from its top left when there is one, else on the desktop. Empty: the screen at half size from
    // the top left corner.
    std::function<DesktopBox(const Rect& screen)> place;
    unsigned long parentWindow = 0;  // the game's X11 window: a view is a child window inside it; 0 for none
    std::string dataFolder;          // cookies and cache of every view; empty keeps them in memory only
    float loadTimeoutSeconds = 20.0f;  // a page that has not finished loading by then fails (real time)
};

// The desktop's web view back end: a page of WebKitGTK in a borderless window of its own, a child of the game's
// X11 window (so it moves with it) over the rectangle for the view (its frame, or its reference rectangle);
// without a parent window, a top-level window kept over that rectangle. It is shown only while the view is
// shown with an alpha above 0; a fade is the window's opacity where the desktop composites. Its events are
// queued while GLib runs and delivered after the frame's pump, so none reaches the game from inside WebKit.
//
// Safe forms: only https pages, and http pages of this computer (the local backend), are loaded; any other
// navigation is refused and logged; pages never get file access. A navigation to a registered scheme is never
// loaded: its raw address (path case kept) becomes a message, but only while the page on show is from the origin
// the game loaded (a page reached through a link cannot speak for it).
class DesktopWebView : public device::WebViewBackend, public GtkClient {
public:
    // Makes every web view of the current runtime created from now on a real one. GTK starts with the first view;
    // where it cannot (no display), that is logged once and the views stay scripted.
    static void Install(DesktopWebViewSettings settings);
    // Whether `url` is one a view loads: https, or http on 127.0.0.1, localhost or ::1.
    static bool IsAllowedAddress(const std::string& url);
    // Takes every live view out of `parentWindow` (hidden, back on the desktop's root): before that window
    // is destroyed, which would take the views' windows with it.
    static void DetachAll(unsigned long parentWindow);

    DesktopWebView(device::WebViewBackendEvents events, const DesktopWebViewSettings& settings);
    ~DesktopWebView() override;
    DesktopWebView(const DesktopWebView&) = delete;
    DesktopWebView& operator=(const DesktopWebView&) = delete;

    void Load(const std::string& url, const device::WebViewSettings& settings) override;
    void Reload() override;
    void Evaluate(const std::string& script, std::function<void(const device::WebViewResult&)> done) override;
    void AddUrlScheme(const std::string& scheme) override;
    void Present(const device::WebViewPresentation& presentation) override;
    void ClearCache() override;
    void ClearCookies() override;
    void Tick() override;

    // What the desktop shows, for tests: whether the window is on screen, its opacity and where it is.
    bool IsMapped() const { return mapped_; }
    // The X11 window of the page (0 where there is none), for tests that look at the desktop.
    unsigned long GetNativeWindow() const;
    float GetOpacity() const { return opacity_; }
    DesktopBox GetBox() const { return box_; }

    struct Callbacks;

private:
    friend struct Callbacks;
    void Queue(std::function<void()> event, int notBeforeFrame = 0);
    void Apply(const device::WebViewSettings& settings);
    bool OnNavigation(const std::string& uri);
    void Fail(const std::string& url, const std::string& reason);
    void Place();
    void Fade();
    void Detach();

    device::WebViewBackendEvents events_;
    DesktopWebViewSettings settings_;
    GtkWidget* window_ = nullptr;
    bool embedded_ = false;  // a child of settings_.parentWindow
    bool detached_ = false;  // taken out of a parent window that went: never shown again
    WebKitWebView* view_ = nullptr;
    WebKitUserContentManager* content_ = nullptr;
    GCancellable* cancel_ = nullptr;
    std::shared_ptr<bool> alive_;  // answers of evaluations check it: the view may be gone by then
    std::vector<std::string> schemes_;
    struct Pending {
        int notBeforeFrame;
        std::function<void()> event;
    };
    std::vector<Pending> pending_;
    std::string loadedOrigin_;  // of the address the game loaded: messages come only from there
    std::string loadUrl_;
    bool loading_ = false, loadFailed_ = false;
    float loadStarted_ = 0.0f;
    device::WebViewPresentation presentation_;
    DesktopBox box_;
    bool mapped_ = false;
    float opacity_ = 0.0f;
    float lastTick_ = -1.0f;
};

}  // namespace engine::frontend
