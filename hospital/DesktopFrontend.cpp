/*
 * Runs the game's frames with or without a front end, and writes the pictures asked for. Start
 * settles on a window, an offscreen picture or no front end, and the later methods tell these
 * apart by frontend_ and HasWindow(). Run repeats Frame at the pacer's rhythm until something
 * quits. Finish then writes the command line's shot, while Close quits the runtime and gives its
 * open requests a bounded time to end.
 */
#include "hospital/DesktopFrontend.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/frontend/FramePacer.h"
#include "engine/net/NetService.h"
#include "engine/render/ScreenCapture.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

int DesktopFrontend::ReadOption(int argc, char** argv, int& i, DesktopFrontendOptions& o) {
    std::string a = argv[i];
    if (a == "--headless") {
        o.headless = true;
        return 1;
    }
    if (a == "--window") {
        o.window = true;
        return 1;
    }
    if (a == "--labels") {
        o.labels = true;
        return 1;
    }
    if (a == "--shot" || a == "--scale") {
        if (i + 1 >= argc || !*argv[i + 1]) return -1;
        std::string v = argv[++i];
        if (a == "--shot") {
            o.shotPath = v;
            return 1;
        }
        char* end = nullptr;
        float k = std::strtof(v.c_str(), &end);
        // The number must use up the whole text, so "1.5" is taken and "2x" is refused. Infinity,
        // NaN, zero, negatives and anything above 8 are refused too.
        if (*end != '\0' || !std::isfinite(k) || k <= 0.0f || k > 8.0f) return -1;
        o.scale = k;
        return 1;
    }
    return 0;
}

DesktopFrontend::DesktopFrontend(DesktopFrontendOptions options, std::string assetRoot)
    : options_(std::move(options)), assetRoot_(std::move(assetRoot)) {}

DesktopFrontend::~DesktopFrontend() {
    // The writer set in Start captures this object, so it must not outlive it.
    if (frontend_ && frontend_->HasWindow()) engine::ScreenCapture::SetWriter(nullptr);
}

void DesktopFrontend::Start() {
    // --window wins over --headless, and a shot path alone asks for no window.
    bool wantsWindow = options_.window || (!options_.headless && options_.shotPath.empty());
    if (!wantsWindow && options_.shotPath.empty()) return;
    engine::frontend::FrontendSettings s;
    s.artFolder = assetRoot_ + "/art";
    s.artTable = assetRoot_ + "/art-table.json";
    s.labels = options_.labels;
    s.audioFolder = assetRoot_ + "/audio";
    frontend_ = std::make_unique<engine::frontend::Frontend>(s);
    const std::string webData = engine::Runtime::Current().Settings().persistentDataPath + "/webview";
    if (wantsWindow && frontend_->OpenWindow()) {
        frontend_->KeepWindowPixels(!options_.shotPath.empty());
        frontend_->OpenSound();
        frontend_->InstallMedia(webData);
        // Pictures the game asks for are taken only where frames are shown.
        engine::ScreenCapture::SetWriter([this](const std::string& path, int) {
            pendingShot_ = path;
            return true;
        });
        return;
    }
    // Reached when no window was wanted or none could be opened. In the second case a run with a
    // shot path still gets its picture, offscreen.
    if (options_.shotPath.empty()) {
        frontend_.reset();  // headless after all (the reason is logged)
        return;
    }
    // Offscreen shots keep the stand-in web view and video player, so a picture never depends on decoding speed.
    if (!frontend_->OpenOffscreen(options_.scale)) frontend_.reset();
}

void DesktopFrontend::Frame(engine::Runtime& runtime, float seconds) {
    // Cleared first, so that a frame that draws nothing does not leave Run pacing by an earlier
    // present.
    presentedWithVsync_ = false;
    if (frontend_ && frontend_->HasWindow() && !frontend_->PumpEvents()) runtime.Quit();
    runtime.Frame(seconds);
    if (!frontend_ || !frontend_->HasWindow()) return;
    // Looked at after the runtime's frame, so a picture the game asks for during it is taken from
    // this frame's drawing.
    const bool shot = !pendingShot_.empty();
    if (shot) frontend_->KeepWindowPixels(true);
    const bool drawn = frontend_->Draw();
    drawnFrames_ += drawn;
    presentedWithVsync_ = drawn && frontend_->HasVsync();
    if (shot) {
        if (frontend_->WriteShot(pendingShot_)) engine::Debug::Log("Wrote " + pendingShot_);
        // Goes back to the setting Start chose; a run with a shot path keeps its pixels for
        // Finish.
        frontend_->KeepWindowPixels(!options_.shotPath.empty());
        pendingShot_.clear();
    }
    frontend_->PumpSound(seconds);
}

void DesktopFrontend::Run(engine::Runtime& runtime, const std::function<bool()>& stop) {
    using clock = std::chrono::steady_clock;
    engine::frontend::FramePacer pacer(RefreshRate());
    auto last = clock::now();
    while (!runtime.IsQuitting() && !(stop && stop())) {
        const auto now = clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        // Time is measured from loop start to loop start, so the sleep below counts towards the
        // next frame's dt. The first dt is close to zero.
        last = now;
        Frame(runtime, dt);
        pacer.SetRefresh(RefreshRate());
        std::this_thread::sleep_until(
            pacer.Next(now, clock::now(), PresentedWithVsync(), engine::Application::GetTargetFrameRate()));
    }
}

bool DesktopFrontend::Finish() {
    if (options_.shotPath.empty()) return true;
    if (!frontend_) {
        engine::Debug::LogError("No picture was made for " + options_.shotPath);
        return false;
    }
    // Without a window Frame returns before drawing, so this is the only draw of an offscreen run
    // and it shows the state after the last frame.
    if (!frontend_->HasWindow()) frontend_->Draw();
    if (!frontend_->WriteShot(options_.shotPath)) return false;
    engine::Debug::Log("Wrote " + options_.shotPath);
    return true;
}

void DesktopFrontend::Close(engine::Runtime& runtime) {
    runtime.Quit();
    engine::net::HttpClient& client = runtime.Service<engine::net::NetService>().Client();
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kCloseSeconds);
    client.Poll();
    // The count is read again after each poll, so requests started by an answer are waited for as
    // well, under the same deadline.
    while (client.GetRunningCount() > 0 && std::chrono::steady_clock::now() < until) {
        client.Wait(10);
        client.Poll();
    }
}
