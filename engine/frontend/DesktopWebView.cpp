/*
 * Shows web pages with WebKitGTK in a window of their own or as a child of the game's X11 window.
 * Load checks an address and starts it; WebKit's signals then reach Callbacks, which queue
 * closures in pending_ instead of calling the game directly. Tick runs the closures that are due,
 * watches the load time-out and keeps the window's place and opacity current. A shared token,
 * alive_, tells late script answers and Tick itself whether the view still exists. GTK has to be
 * started before a view is built, which Install's factory sees to.
 */
#include "engine/frontend/DesktopWebView.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/device/MediaBackends.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine::frontend {

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 would be in a signed char.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// "scheme://host:port" of an address, lower case; empty when it has none.
std::string OriginOf(const std::string& url) {
    GUri* uri = g_uri_parse(url.c_str(), G_URI_FLAGS_NONE, nullptr);
    if (!uri) return {};
    std::string origin;
    if (const char* host = g_uri_get_host(uri); host && *host) {
        origin = Lower(g_uri_get_scheme(uri)) + "://" + Lower(host);
        // A port appears only when the address writes one; path, query and user part are dropped,
        // so pages of one site compare equal.
        if (int port = g_uri_get_port(uri); port > 0) origin += ":" + std::to_string(port);
    }
    g_uri_unref(uri);
    return origin;
}

// One context serves the whole process, so all views share cookies and cache. The first view's
// folder decides where they are kept; folders given later are ignored. The context is never
// released.
WebKitWebContext* SharedContext(const std::string& dataFolder) {
    static WebKitWebContext* context = nullptr;
    if (context) return context;
    WebKitWebsiteDataManager* data = nullptr;
    if (dataFolder.empty()) {
        data = webkit_website_data_manager_new_ephemeral();
    } else {
        std::error_code ec;
        std::filesystem::create_directories(dataFolder, ec);
        std::string files = dataFolder + "/data", cache = dataFolder + "/cache";
        data = webkit_website_data_manager_new("base-data-directory", files.c_str(), "base-cache-directory",
                                               cache.c_str(), nullptr);
    }
    context = webkit_web_context_new_with_website_data_manager(data);
    // The context holds its own reference to the data manager, so the one from its creation is
    // given up here.
    g_object_unref(data);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    return context;
}

// Flips a rect measured from the bottom of the screen into a box measured from the top, at half
// scale. With a screen height of 1080, y 100 and height 200 give (1080 - 300) * 0.5 = 390.
DesktopBox DefaultPlace(const Rect& r) {
    const RuntimeSettings& s = Runtime::Current().Settings();
    const float k = 0.5f;
    DesktopBox b;
    b.x = int(std::lround(r.x * k));
    b.y = int(std::lround((float(s.screenHeight) - (r.y + r.height)) * k));
    b.width = int(std::lround(r.width * k));
    b.height = int(std::lround(r.height * k));
    return b;
}

// Every view alive, so that they can leave a parent window that goes away (main thread only).
std::vector<DesktopWebView*>& LiveViews() {
    static std::vector<DesktopWebView*> views;
    return views;
}

// The answer of one evaluation: the view may be gone by the time it comes.
struct Evaluation {
    // Checked before view is touched, because view is a plain pointer that does not keep the view
    // alive.
    std::weak_ptr<bool> alive;
    DesktopWebView* view;
    std::function<void(const device::WebViewResult&)> done;
    int frame;
};

}  // namespace

// The GLib signal handlers, with access to the view.
struct DesktopWebView::Callbacks {
    // TRUE tells WebKit that the decision was made here; FALSE leaves other kinds, such as
    // responses, to its default handling.
    static gboolean Decide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer self) {
        if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
            return FALSE;
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        // This call also delivers messages: an address with a registered scheme is queued as an
        // event and answered with false, so it ends in the ignore branch below.
        if (static_cast<DesktopWebView*>(self)->OnNavigation(uri ? uri : "")) {
            if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
                webkit_policy_decision_ignore(decision);  // never a second window: the page stays where it is
                Debug::LogWarning(std::string("WebView: refused to open a window for ") + (uri ? uri : ""));
                return TRUE;
            }
            webkit_policy_decision_use(decision);
        } else {
            webkit_policy_decision_ignore(decision);
        }
        return TRUE;
    }

    static void LoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer p) {
        auto* self = static_cast<DesktopWebView*>(p);
        const char* u = webkit_web_view_get_uri(view);
        std::string url = u ? u : self->loadUrl_;
        if (event == WEBKIT_LOAD_STARTED) {
            self->Queue([self, url] {
                if (self->events_.started) self->events_.started(url);
            });
        } else if (event == WEBKIT_LOAD_FINISHED) {
            // WebKit also signals the end of a load that failed. The flag keeps that from being
            // reported as a success, and is cleared for the next load.
            bool failed = self->loadFailed_;
            self->loading_ = false;
            self->loadFailed_ = false;
            if (failed) return;  // reported by the failure
            // Stays 0 when the main resource has no response. An HTTP error such as 404 still
            // counts as finished, with the status passed on to the handler.
            int status = 0;
            if (WebKitWebResource* main = webkit_web_view_get_main_resource(view))
                if (WebKitURIResponse* r = webkit_web_resource_get_response(main))
                    status = int(webkit_uri_response_get_status_code(r));
            if (status >= 400) Debug::LogWarning("WebView: " + url + " answered " + std::to_string(status));
            self->Queue([self, status, url] {
                if (self->events_.finished) self->events_.finished(status, url);
            });
        }
    }

    static gboolean LoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer p) {
        auto* self = static_cast<DesktopWebView*>(p);
        // A load replaced by another, or stopped by the time-out (reported already), is no failure of its own.
        if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) return TRUE;
        // One load reports at most one failure here; the time-out in Tick sets the same flag.
        if (!self->loadFailed_) self->Fail(uri ? uri : self->loadUrl_, error ? error->message : "the page did not load");
        self->loadFailed_ = true;
        self->loading_ = false;
        return TRUE;  // no error page of WebKit's own
    }

    static void Crashed(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer p) {
        auto* self = static_cast<DesktopWebView*>(p);
        // Ends the wait for this load, so that Tick does not report a time-out as well.
        self->loading_ = false;
        self->Fail(self->loadUrl_, "the page's process ended");
    }

    static void Close(WebKitWebView*, gpointer p) {
        auto* self = static_cast<DesktopWebView*>(p);
        self->Queue([self] {
            if (self->events_.shouldClose) self->events_.shouldClose();
        });
    }

    static GtkWidget* Create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

    static void Evaluated(GObject* source, GAsyncResult* result, gpointer p) {
        // Takes back the object that Evaluate allocated, so it is freed on every way out, the
        // early return for a dead view included.
        std::unique_ptr<Evaluation> e(static_cast<Evaluation*>(p));
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
        device::WebViewResult r{"0", ""};
        if (error) {
            // "0" means success, so an error whose own code is 0 is reported as 1.
            r.resultCode = std::to_string(error->code ? error->code : 1);
            r.data = error->message ? error->message : "";
            g_error_free(error);
        } else if (value) {
            // A script that yields undefined or null answers with empty data; anything else is
            // turned into its JavaScript string, so 1 + 1 gives "2".
            if (!jsc_value_is_undefined(value) && !jsc_value_is_null(value)) {
                char* text = jsc_value_to_string(value);
                r.data = text ? text : "";
                g_free(text);
            }
        }
        if (value) g_object_unref(value);
        if (e->alive.expired() || !e->done) return;
        DesktopWebView* view = e->view;
        auto done = std::move(e->done);
        // The answer waits for a later frame than the question: asked in frame 10, it is delivered
        // in frame 11 at the earliest, however fast the script ran.
        view->Queue([done = std::move(done), r] { done(r); }, e->frame + 1);
    }
};

void DesktopWebView::Install(DesktopWebViewSettings settings) {
    device::MediaBackends::SetWebViewFactory(
        [settings](device::WebViewBackendEvents events) -> std::unique_ptr<device::WebViewBackend> {
            if (!GtkLoop::Start()) return nullptr;  // said once; the view stays scripted
            return std::make_unique<DesktopWebView>(std::move(events), settings);
        });
}

// Accepts https with any host, and http only for this computer, whatever the port. Addresses
// without a host, such as most file: and data: ones, are refused before the scheme is considered.
bool DesktopWebView::IsAllowedAddress(const std::string& url) {
    GUri* uri = g_uri_parse(url.c_str(), G_URI_FLAGS_NONE, nullptr);
    if (!uri) return false;
    std::string scheme = Lower(g_uri_get_scheme(uri));
    const char* h = g_uri_get_host(uri);
    std::string host = h ? Lower(h) : "";
    // The host has been copied by now; h points into uri and must not be used after this.
    g_uri_unref(uri);
    if (host.empty()) return false;
    if (scheme == "https") return true;
    return scheme == "http" && (host == "127.0.0.1" || host == "localhost" || host == "::1" || host == "[::1]");
}

DesktopWebView::DesktopWebView(device::WebViewBackendEvents events, const DesktopWebViewSettings& settings)
    : events_(std::move(events)), settings_(settings), alive_(std::make_shared<bool>(true)) {
    std::string folder = settings_.dataFolder;
    content_ = webkit_user_content_manager_new();
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", SharedContext(folder),
                                         "user-content-manager", content_, nullptr));
    WebKitSettings* s = webkit_web_view_get_settings(view_);
    // A small 2D page: software drawing works on every display, virtual ones included.
    webkit_settings_set_hardware_acceleration_policy(s, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_allow_file_access_from_file_urls(s, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(s, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(s, FALSE);
    cancel_ = g_cancellable_new();

#ifdef GDK_WINDOWING_X11
    // A parent window is used only on an X11 display; on others the page gets a top-level window
    // even if a parent was given.
    embedded_ = settings_.parentWindow && GDK_IS_X11_DISPLAY(gdk_display_get_default());
#endif
    // Inside the game window the page is a plain child window that no window manager places; on its own it is a
    // borderless top-level one.
    window_ = gtk_window_new(embedded_ ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
    gtk_window_set_decorated(GTK_WINDOW(window_), FALSE);
    gtk_window_set_skip_taskbar_hint(GTK_WINDOW(window_), TRUE);
    gtk_window_set_skip_pager_hint(GTK_WINDOW(window_), TRUE);
    if (!embedded_) gtk_window_set_type_hint(GTK_WINDOW(window_), GDK_WINDOW_TYPE_HINT_UTILITY);
    gtk_window_set_default_size(GTK_WINDOW(window_), 64, 64);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    gtk_widget_show(GTK_WIDGET(view_));
    // Realizing creates the native window without showing it, so there is a window id to reparent
    // below.
    gtk_widget_realize(window_);
#ifdef GDK_WINDOWING_X11
    if (embedded_) {
        GdkDisplay* display = gdk_display_get_default();
        // Once reparented, the window's position counts from the parent's corner rather than the
        // screen's.
        XReparentWindow(GDK_DISPLAY_XDISPLAY(display), GDK_WINDOW_XID(gtk_widget_get_window(window_)),
                        Window(settings_.parentWindow), 0, 0);
        gdk_display_flush(display);
    }
#endif
    LiveViews().push_back(this);
    // Passing this as the data of each handler lets the destructor disconnect them all with one
    // call.
    g_signal_connect(view_, "decide-policy", G_CALLBACK(&Callbacks::Decide), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(&Callbacks::LoadChanged), this);
    g_signal_connect(view_, "load-failed", G_CALLBACK(&Callbacks::LoadFailed), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(&Callbacks::Crashed), this);
    g_signal_connect(view_, "close", G_CALLBACK(&Callbacks::Close), this);
    g_signal_connect(view_, "create", G_CALLBACK(&Callbacks::Create), this);
    Runtime::Current().Service<GtkLoop>().Add(this);
}

// The order matters. The token goes first, so cancelled evaluations find the view gone; the signal
// handlers are disconnected before the load is stopped, because stopping emits signals that would
// otherwise reach a view being destroyed.
DesktopWebView::~DesktopWebView() {
    std::erase(LiveViews(), this);
    if (auto* loop = Runtime::Current().FindService<GtkLoop>()) loop->Remove(this);
    alive_.reset();
    g_cancellable_cancel(cancel_);
    g_signal_handlers_disconnect_by_data(view_, this);
    webkit_web_view_stop_loading(view_);
    gtk_widget_destroy(window_);  // the page goes with it once pending evaluations have answered
    g_object_unref(cancel_);
    g_object_unref(content_);
}

// Call this before the parent window is destroyed: X destroys child windows along with their
// parent, and the pages' windows would go while GTK still uses them.
void DesktopWebView::DetachAll(unsigned long parentWindow) {
    for (DesktopWebView* view : LiveViews())
        if (view->embedded_ && view->settings_.parentWindow == parentWindow) view->Detach();
}

// Moves the window out to the root window for good. detached_ keeps Fade from ever showing it
// again, while the view itself stays usable until its owner drops it.
void DesktopWebView::Detach() {
#ifdef GDK_WINDOWING_X11
    if (!embedded_) return;
    embedded_ = false;
    detached_ = true;
    // Hidden before the move, so the page does not flash up on the desktop.
    if (mapped_) gtk_widget_hide(window_);
    mapped_ = false;
    GdkDisplay* display = gdk_display_get_default();
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    XReparentWindow(x, GDK_WINDOW_XID(gtk_widget_get_window(window_)), DefaultRootWindow(x), 0, 0);
    // Waits until the X server has carried out the move, so the caller may destroy the parent as
    // soon as this returns.
    XSync(x, False);
    settings_.parentWindow = 0;
    // Without the callback, Place falls back to DefaultPlace.
    settings_.place = nullptr;
#endif
}

unsigned long DesktopWebView::GetNativeWindow() const {
#ifdef GDK_WINDOWING_X11
    if (GdkWindow* w = gtk_widget_get_window(window_); w && GDK_IS_X11_WINDOW(w)) return GDK_WINDOW_XID(w);
#endif
    return 0;
}

void DesktopWebView::Queue(std::function<void()> event, int notBeforeFrame) {
    pending_.push_back({notBeforeFrame, std::move(event)});
}

// The log line is written at once, but the failed event waits for Tick. Capturing this is sound
// because the queue belongs to the view and goes with it.
void DesktopWebView::Fail(const std::string& url, const std::string& reason) {
    Debug::LogWarning("WebView: " + url + " did not load: " + reason);
    Queue([this, url, reason] {
        if (events_.failed) events_.failed(url, reason);
    });
}

// Returns whether the view may go to the address. Registered schemes are looked at first, since
// IsAllowedAddress would refuse them and their messages would be lost.
bool DesktopWebView::OnNavigation(const std::string& uri) {
    auto colon = uri.find(':');
    std::string scheme = colon == std::string::npos ? "" : Lower(uri.substr(0, colon));
    if (std::find(schemes_.begin(), schemes_.end(), scheme) != schemes_.end()) {
        const char* current = webkit_web_view_get_uri(view_);
        std::string from = OriginOf(current ? current : "");
        // The page shown now must have the origin passed to Load. After a move to another host or
        // port its messages are dropped, and before the first accepted Load there is no origin to
        // match.
        if (loadedOrigin_.empty() || from != loadedOrigin_) {
            Debug::LogWarning("WebView: a message from " + std::string(current ? current : "?") +
                              ", not from the page loaded, is ignored");
            return false;
        }
        Queue([this, uri] {
            if (events_.message) events_.message(uri);
        });
        return false;  // a message is never loaded
    }
    // Neither address has a host, so IsAllowedAddress would turn them down, yet pages use them for
    // empty and inline frames.
    if (uri == "about:blank" || uri == "about:srcdoc" || IsAllowedAddress(uri)) return true;
    Debug::LogWarning("WebView: refused navigation to " + uri);
    return false;
}

void DesktopWebView::Apply(const device::WebViewSettings& in) {
    WebKitSettings* s = webkit_web_view_get_settings(view_);
    webkit_settings_set_enable_developer_extras(s, in.debugging);
    webkit_settings_set_media_playback_requires_user_gesture(s, !in.mediaAutoplay);
    webkit_settings_set_enable_javascript(s, in.javaScript);
    webkit_settings_set_enable_back_forward_navigation_gestures(s, in.backForwardGestures);
    // Only remote pages are ever loaded, so file access stays off whatever the settings ask.
    webkit_settings_set_allow_file_access_from_file_urls(s, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(s, FALSE);
    // Old sheets are removed first, so repeated loads do not pile them up and a scroll bar that
    // was hidden can come back.
    webkit_user_content_manager_remove_all_style_sheets(content_);
    std::string css;
    if (!in.horizontalScrollBar) css += "::-webkit-scrollbar:horizontal { height: 0 !important; }\n";
    if (!in.verticalScrollBar) css += "::-webkit-scrollbar:vertical { width: 0 !important; }\n";
    if (!css.empty()) {
        // At user level an !important rule wins over the page's own styles, and all frames are
        // covered.
        WebKitUserStyleSheet* sheet = webkit_user_style_sheet_new(css.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                                   WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
        webkit_user_content_manager_add_style_sheet(content_, sheet);
        webkit_user_style_sheet_unref(sheet);
    }
    // With zoom allowed the current level is kept; only switching it off resets the page to 1.0.
    if (!in.zoom) webkit_web_view_set_zoom_level(view_, 1.0);
}

void DesktopWebView::Load(const std::string& url, const device::WebViewSettings& settings) {
    loadUrl_ = url;
    if (!IsAllowedAddress(url)) {
        // A refusal takes the same path as a network failure, so the caller hears of it from Tick
        // and not from inside Load.
        Fail(url, "refused: only https pages, or http pages of this computer, are shown");
        return;
    }
    Apply(settings);
    // The origin and the load flags are set before WebKit is asked to load, because the signal
    // handlers and Tick rely on them from then on.
    loadedOrigin_ = OriginOf(url);
    loading_ = true;
    loadFailed_ = false;
    loadStarted_ = Time::GetRealtimeSinceStartup();
    webkit_web_view_load_uri(view_, url.c_str());
}

void DesktopWebView::Reload() {
    // Does nothing until Load has accepted an address; after that a reload gets a full time-out of
    // its own.
    if (loadUrl_.empty() || loadedOrigin_.empty()) return;
    loading_ = true;
    loadFailed_ = false;
    loadStarted_ = Time::GetRealtimeSinceStartup();
    webkit_web_view_reload(view_);
}

void DesktopWebView::Evaluate(const std::string& script, std::function<void(const device::WebViewResult&)> done) {
    // Ownership passes to Evaluated through the raw pointer. The record holds only a weak
    // reference to the token, so a waiting script does not make a destroyed view look alive.
    auto* e = new Evaluation{alive_, this, std::move(done), Time::GetFrameCount()};
    webkit_web_view_evaluate_javascript(view_, script.c_str(), gssize(script.size()), nullptr, nullptr, cancel_,
                                        &Callbacks::Evaluated, e);
}

void DesktopWebView::AddUrlScheme(const std::string& scheme) {
    // OnNavigation compares lower-case schemes, so they are stored that way, each once.
    std::string s = Lower(scheme);
    if (std::find(schemes_.begin(), schemes_.end(), s) == schemes_.end()) schemes_.push_back(s);
}

void DesktopWebView::Present(const device::WebViewPresentation& presentation) {
    presentation_ = presentation;
    presentation_.alpha = std::clamp(presentation_.alpha, 0.0f, 1.0f);
    // Takes effect at once instead of at the next Tick.
    Place();
    Fade();
}

// The context is shared, so this empties the cache of every view. A time span of 0 covers entries
// of any age, and the call returns before the work is done.
void DesktopWebView::ClearCache() {
    WebKitWebsiteDataManager* data = webkit_web_context_get_website_data_manager(webkit_web_view_get_context(view_));
    webkit_website_data_manager_clear(
        data, WebKitWebsiteDataTypes(WEBKIT_WEBSITE_DATA_MEMORY_CACHE | WEBKIT_WEBSITE_DATA_DISK_CACHE), 0, nullptr,
        nullptr, nullptr);
}

void DesktopWebView::ClearCookies() {
    WebKitWebsiteDataManager* data = webkit_web_context_get_website_data_manager(webkit_web_view_get_context(view_));
    webkit_website_data_manager_clear(data, WEBKIT_WEBSITE_DATA_COOKIES, 0, nullptr, nullptr, nullptr);
}

void DesktopWebView::Place() {
    // The reference rect wins when it has an area; otherwise the frame is used.
    const Rect& r = presentation_.referenceRect.width > 0 && presentation_.referenceRect.height > 0
                        ? presentation_.referenceRect
                        : presentation_.frame;
    DesktopBox b = settings_.place ? settings_.place(r) : DefaultPlace(r);
    // GTK does not accept a window size of 0, so an empty rect still gets one pixel.
    b.width = std::max(1, b.width);
    b.height = std::max(1, b.height);
    // Tick comes here each time, so GTK is called only when the box has changed.
    if (b == box_) return;
    box_ = b;
    gtk_window_move(GTK_WINDOW(window_), b.x, b.y);
    gtk_window_resize(GTK_WINDOW(window_), b.width, b.height);
}

void DesktopWebView::Fade() {
    const float now = Time::GetRealtimeSinceStartup();
    // A negative lastTick_ means there was no earlier call, so the first one moves the fade by
    // nothing.
    const float dt = lastTick_ < 0 ? 0.0f : std::max(0.0f, now - lastTick_);
    lastTick_ = now;
    const float target = presentation_.visible ? presentation_.alpha : 0.0f;
    if (presentation_.fadeSeconds <= 0.0f) {
        opacity_ = target;
    } else if (opacity_ != target) {
        // fadeSeconds is the time for a full change from 0 to 1. With 0.5 s and 0.1 s between
        // calls each step is 0.2, so a fade to alpha 0.4 takes two steps, or 0.2 s.
        float step = dt / presentation_.fadeSeconds;
        opacity_ = opacity_ < target ? std::min(target, opacity_ + step) : std::max(target, opacity_ - step);
    }
    // Shown as soon as a fade-in begins, even at opacity 0, and hidden only when a fade-out has
    // reached 0.
    bool wantMapped = !detached_ && (opacity_ > 0.0f || target > 0.0f);
    if (wantMapped && !mapped_) {
        gtk_widget_show(window_);
        mapped_ = true;
    }
    gtk_widget_set_opacity(window_, double(opacity_));
    if (!wantMapped && mapped_) {
        gtk_widget_hide(window_);
        mapped_ = false;
    }
}

void DesktopWebView::Tick() {
    if (loading_ && !loadFailed_ && Time::GetRealtimeSinceStartup() - loadStarted_ > settings_.loadTimeoutSeconds) {
        // Set before the load is stopped: stopping makes WebKit signal the end of the load, and
        // LoadChanged must see the flag to avoid reporting success.
        loadFailed_ = true;
        loading_ = false;
        webkit_web_view_stop_loading(view_);
        Fail(loadUrl_, "the page did not answer within " + std::to_string(int(settings_.loadTimeoutSeconds)) + " s");
    }
    Place();
    Fade();
    // Events are delivered here, after GLib's work: a handler may destroy the view's object (that waits for the
    // end of the frame) but never runs inside WebKit.
    const int frame = Time::GetFrameCount();
    // Due events are moved out before any runs, because a handler may queue more and change
    // pending_; those wait for the next Tick.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->notBeforeFrame <= frame) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    std::weak_ptr<bool> alive = alive_;
    for (auto& p : due) {
        // A handler may have destroyed this view. due and alive are locals, so the loop can notice
        // that and leave without touching a member.
        if (alive.expired()) return;
        // A handler that throws is logged, and the events after it still run.
        try {
            p.event();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("WebView event failed: ") + e.what());
        }
    }
}

}  // namespace engine::frontend
