#include "engine/frontend/GtkLoop.h"

#include "engine/core/Debug.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace engine::frontend {

namespace {
enum class GtkState { Untried, Running, Unavailable };
GtkState gtkState = GtkState::Untried;
}  // namespace

bool GtkLoop::Start() {
    if (gtkState != GtkState::Untried) return gtkState == GtkState::Running;
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    if ((!x || !*x) && (!wl || !*wl)) {
        gtkState = GtkState::Unavailable;
        Debug::Log("No display for web pages: they are not shown");
        return false;
    }
    gtk_disable_setlocale();  // numbers are read and written with "." whatever the desktop's language
    gdk_set_allowed_backends("x11,*");  // beside an X11 game window, where it can be kept over it
    if (!gtk_init_check(nullptr, nullptr)) {
        gtkState = GtkState::Unavailable;
        Debug::LogWarning("GTK does not start on this display: web pages are not shown");
        return false;
    }
    gtkState = GtkState::Running;
    return true;
}

bool GtkLoop::IsStarted() { return gtkState == GtkState::Running; }

void GtkLoop::Add(GtkClient* client) {
    if (std::find(clients_.begin(), clients_.end(), client) == clients_.end()) clients_.push_back(client);
}

void GtkLoop::Remove(GtkClient* client) { std::erase(clients_, client); }

void GtkLoop::Pump() {
    if (!IsStarted()) return;
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kMaxPumpSeconds);
    for (int i = 0; i < kMaxIterations && g_main_context_iteration(nullptr, FALSE); ++i)
        if (std::chrono::steady_clock::now() > until) break;
}

void GtkLoop::OnStage(FrameStage stage) {
    if (stage != FrameStage::Network) return;
    Pump();
    // A client may go while another ticks: walk a copy and skip the ones that left.
    std::vector<GtkClient*> clients = clients_;
    for (GtkClient* c : clients)
        if (std::find(clients_.begin(), clients_.end(), c) != clients_.end()) c->Tick();
}

}  // namespace engine::frontend
