/*
 * Owns the SDL window or offscreen surface and joins the painter, the input mapper and the sound
 * output to it. OpenWindow or OpenOffscreen makes the renderer and the letterbox that the other
 * calls rely on. In a windowed run PumpEvents turns SDL events into input and notes resizes and
 * uncovering in redraw_, which Draw then reads to decide whether an unchanged frame must still be
 * painted. ReadPixels and WriteShot take the picture from the surface, or from the copy Draw kept
 * of the window's frame. Teardown runs from what depends on the renderer down to SDL itself.
 */
#include "engine/frontend/Frontend.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "engine/frontend/DesktopVideo.h"
#include "engine/input/Input.h"
#include "engine/net/ImageCodec.h"

#include <SDL2/SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine::frontend {

// Members are built in the order the class declares them, so settings_ comes first and the others
// read it rather than the moved-from parameter. fonts_ must likewise precede art_, and both must
// precede painter_.
Frontend::Frontend(FrontendSettings settings)
    : settings_(std::move(settings)),
      fonts_(settings_.fontFolder),
      art_(settings_.artFolder, fonts_, settings_.artTable),
      clips_(settings_.audioFolder),
      painter_(art_, fonts_),
      audio_(clips_) {
    fonts_.SetEmojiFont(settings_.emojiFont);
    painter_.SetLabels(settings_.labels);
}

Frontend::~Frontend() {
    audio_.Close();
    // The renderer goes before the window it draws to.
    CloseRenderer();
    if (nativeWindow_) DesktopWebView::DetachAll(nativeWindow_);  // their windows would go with the game's
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Asked after the video subsystem is given back, so another subsystem that still runs keeps
    // SDL up.
    if (video_ && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // also ends SDL's D-Bus connection
}

void Frontend::CloseRenderer() {
    if (renderer_) {
        // Textures belong to the renderer and end with it, so the painter, art and fonts let go of
        // theirs while it still exists.
        painter_.DropCopies();
        art_.DropTextures(renderer_);
        fonts_.DropTextures(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    // Cleared pointers let this run twice: OpenOffscreen calls it on failure and the destructor
    // calls it again.
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

bool Frontend::OpenWindow() {
    // Checked before SDL starts, so video_ stays false and the destructor has no video to shut
    // down. A variable that is set but empty counts as absent.
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    if ((!x || !*x) && (!wl || !*wl)) {
        Debug::LogWarning("No display: running headless");
        return false;
    }
    // Each finger and the mouse are fed once: no touch from the mouse, no mouse from touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogWarning(std::string("No display (") + SDL_GetError() + "): running headless");
        return false;
    }
    // Set as soon as the subsystem runs, so the destructor gives it back even when a later step
    // here fails.
    video_ = true;
    const RuntimeSettings& rs = Runtime::Current().Settings();
    // A 2340 x 1080 screen at a windowScale of 0.5 opens at 1170 x 540; neither side starts below
    // 64.
    int w = std::max(64, int(float(rs.screenWidth) * settings_.windowScale));
    int h = std::max(64, int(float(rs.screenHeight) * settings_.windowScale));
    window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Debug::LogWarning(std::string("The window cannot be made (") + SDL_GetError() + "): running headless");
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Debug::LogWarning(std::string("The window cannot draw (") + SDL_GetError() + "): running headless");
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    // On other window systems nativeWindow_ stays 0, and InstallMedia then places web views by
    // desktop position.
    if (SDL_GetWindowWMInfo(window_, &wm) && wm.subsystem == SDL_SYSWM_X11) nativeWindow_ = wm.info.x11.window;
    SDL_RendererInfo info{};
    // The renderer is asked what it really got, since the software fallback was not created with
    // vsync.
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // Must exist before UpdateLetterbox, which hands it the letterbox and window size without a
    // null test.
    input_ = std::make_unique<InputMapper>(Input::Device());
    UpdateLetterbox();
    return true;
}

bool Frontend::OpenOffscreen(float scale) {
    const RuntimeSettings& rs = Runtime::Current().Settings();
    // Written as a negated comparison so that NaN is refused too; isfinite then refuses infinity.
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
        Debug::LogError("The picture scale must be a positive number");
        return false;
    }
    int w = std::max(1, int(std::lround(float(rs.screenWidth) * scale)));
    int h = std::max(1, int(std::lround(float(rs.screenHeight) * scale)));
    // The software renderer's fast blends are for this format; pictures are read out as RGBA.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Debug::LogError(std::string("The offscreen picture cannot be made (") + SDL_GetError() + ")");
        // Frees the surface when only the renderer failed, so ReadPixels does not take it for a
        // picture.
        CloseRenderer();
        return false;
    }
    outputW_ = w;
    outputH_ = h;
    // The scale is taken back from the rounded width, so the picture spans the surface exactly:
    // 2340 at 0.333 gives 779 pixels and a scale of 779 / 2340.
    box_ = Letterbox::Scaled(float(rs.screenWidth), float(rs.screenHeight), float(w) / float(rs.screenWidth));
    return true;
}

bool Frontend::OpenSound() { return audio_.Open(); }

void Frontend::InstallMedia(const std::string& webDataFolder) {
    DesktopVideo::Install();
    // Without a window only the video players are installed.
    if (!window_) return;
    DesktopWebViewSettings s;
    s.dataFolder = webDataFolder;
    // OpenWindow sets this handle, so it has to run first. The callbacks below capture this
    // object, which must outlive their use.
    s.parentWindow = nativeWindow_;
    // A page inside the game window is placed in its points, and moves with it; one beside it, on the desktop.
    if (s.parentWindow)
        s.place = [this](const Rect& r) { return WindowBoxOf(r); };
    else
        s.place = [this](const Rect& r) { return DesktopBoxOf(r); };
    DesktopWebView::Install(std::move(s));
}

DesktopBox Frontend::DesktopBoxOf(const Rect& r) const {
    DesktopBox b = WindowBoxOf(r);
    int wx = 0, wy = 0;
    if (window_) SDL_GetWindowPosition(window_, &wx, &wy);
    b.x += wx;
    b.y += wy;
    return b;
}

DesktopBox Frontend::WindowBoxOf(const Rect& r) const {
    DesktopBox b;
    // Logical y grows upwards, so the rectangle's top edge is y + height.
    Vector2 topLeft = box_.LogicalToWindow({r.x, r.y + r.height});
    Vector2 bottomRight = box_.LogicalToWindow({r.x + r.width, r.y});
    float k = 1.0f;  // output pixels to window points (high-density displays)
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        // With 2340 output pixels across a window of 1170 points, k is 0.5 and an edge at pixel
        // 300 lands on point 150.
        if (outputW_ > 0 && ww > 0) k = float(ww) / float(outputW_);
    }
    // Edges rounded on their own, so that the box meets the picture's own pixel edges.
    int left = int(std::lround(topLeft.x * k)), top = int(std::lround(topLeft.y * k));
    b.x = left;
    b.y = top;
    // Edges at 10.4 and 20.6 become 10 and 21, a width of 11; rounding the size 10.2 by itself
    // would give 10 and leave a gap.
    b.width = int(std::lround(bottomRight.x * k)) - left;
    b.height = int(std::lround(bottomRight.y * k)) - top;
    return b;
}

void Frontend::UpdateLetterbox() {
    if (!renderer_ || !window_) return;
    SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const RuntimeSettings& rs = Runtime::Current().Settings();
    // Drawing uses this box in output pixels, while input gets its own in window points; sharing
    // one would misplace clicks when the two sizes differ.
    box_ = Letterbox::Fit(float(rs.screenWidth), float(rs.screenHeight), float(outputW_), float(outputH_));
    // Events come in window points; on a high-density display the output has more pixels than that.
    Letterbox events = Letterbox::Fit(float(rs.screenWidth), float(rs.screenHeight), float(ww), float(wh));
    input_->SetLetterbox(events);
    input_->SetWindowSize(float(ww), float(wh));
}

bool Frontend::PumpEvents() {
    if (!window_) return true;
    bool open = true;
    // Runs before the events are read, so this frame's keys and text go to the field that has the
    // focus now.
    input_->SyncTyping();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The loop goes on after a quit, so events queued behind it still reach the input.
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
            UpdateLetterbox();
        // A picture that was covered, hidden or resized is drawn again even where the frame is the same.
        if ((e.type == SDL_WINDOWEVENT &&
             (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
              e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
              e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) ||
            e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
            redraw_ = true;
        input_->Handle(e);
    }
    return open;
}

bool Frontend::Draw() {
    if (!renderer_) return false;
    if (!window_) {
        painter_.Draw(renderer_, box_, outputW_, outputH_, surface_);
        return true;
    }
    // Keeping pixels forces a full draw, because the readback below needs a freshly painted target
    // even when the frame is unchanged.
    if (redraw_ || keepPixels_)
        painter_.Draw(renderer_, box_, outputW_, outputH_, surface_);
    else if (!painter_.DrawIfChanged(renderer_, box_, outputW_, outputH_, surface_))
        return false;
    redraw_ = false;
    if (keepPixels_) {
        lastW_ = outputW_;
        lastH_ = outputH_;
        lastPixels_.assign(size_t(lastW_) * size_t(lastH_) * 4, 0);
        // Read before the present, after which the back buffer's content is no longer defined. A
        // failed read empties the copy, and ReadPixels then reports no picture.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, lastPixels_.data(), lastW_ * 4) != 0)
            lastPixels_.clear();
    }
    SDL_RenderPresent(renderer_);
    return true;
}

void Frontend::PumpSound(float seconds) { audio_.Pump(seconds); }

int Frontend::GetRefreshRate() const {
    if (!window_) return 0;
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

bool Frontend::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    // The offscreen surface is converted at each call, with rows packed at width * 4 bytes.
    if (surface_) {
        width = surface_->w;
        height = surface_->h;
        rgba.resize(size_t(width) * size_t(height) * 4);
        return SDL_ConvertPixels(width, height, surface_->format->format, surface_->pixels, surface_->pitch,
                                 SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
    }
    // Filled only by a Draw that ran while KeepWindowPixels was on.
    if (window_ && !lastPixels_.empty()) {
        rgba = lastPixels_;
        width = lastW_;
        height = lastH_;
        return true;
    }
    return false;
}

bool Frontend::WriteShot(const std::string& path) {
    net::RgbaImage img;
    if (!ReadPixels(img.rgba, img.width, img.height)) {
        Debug::LogError("No picture to write to " + path);
        return false;
    }
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;  // the picture is opaque
    std::vector<uint8_t> png = net::ImageCodec::EncodePng(img);
    // An empty encoding counts as failure and leaves any file at that path untouched.
    if (png.empty() || !Files::WriteFileAtomic(path, std::string(png.begin(), png.end()))) {
        Debug::LogError("The picture cannot be written to " + path);
        return false;
    }
    return true;
}

}  // namespace engine::frontend
