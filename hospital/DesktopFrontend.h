#pragma once

#include "engine/frontend/Frontend.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Runtime;
}

// The window and picture options of `hospital`:
//   (none)         a window where a display is; without one, a line saying so and a headless run
//   --headless     no window, no sound
//   --window       a window even with --shot (the shot is then read back from the window)
//   --shot FILE    draws the last frame offscreen with SDL's software renderer and writes it as PNG (120 frames
//                  unless --frames says otherwise)
//   --scale K      the picture is K times the game's screen (2340 x 1080); K > 0
//   --labels       boxes of art names the art table does not know carry their names (a debugging aid)
struct DesktopFrontendOptions {
    bool headless = false;
    bool window = false;
    bool labels = false;
    std::string shotPath;
    float scale = 1.0f;
};

// Starts the front end the options ask for and runs frames through it.
class DesktopFrontend {
public:
    static constexpr long kShotFrames = 120;
    // Real seconds the requests still running as the app closes get to finish.
    static constexpr double kCloseSeconds = 3.0;

    // Reads the option at argv[i] (moving i past its value): 1 when it was one of the above, 0 when not, -1 when
    // its value is missing or bad.
    static int ReadOption(int argc, char** argv, int& i, DesktopFrontendOptions& options);

    DesktopFrontend(DesktopFrontendOptions options, std::string assetRoot);
    ~DesktopFrontend();
    // After the runtime exists: the window, the offscreen picture and sound, as the options say.
    void Start();
    // Frames to run when none were asked for: a shot runs kShotFrames, anything else runs until quit (-1).
    long DefaultFrames() const { return options_.shotPath.empty() ? -1 : kShotFrames; }
    // One frame: window events in, the frame, then the picture and its sound out. Closing the window quits.
    void Frame(engine::Runtime& runtime, float seconds);
    // Frames in real time until the game quits or `stop` says so: one per display refresh at most, whatever
    // frame rate the game asks for (fewer when it asks for fewer); a frame's game time is the real time since
    // the one before.
    void Run(engine::Runtime& runtime, const std::function<bool()>& stop = {});
    bool HasWindow() const { return frontend_ && frontend_->HasWindow(); }
    // The display's refresh rate (0 when unknown or without a window).
    int RefreshRate() const { return frontend_ ? frontend_->GetRefreshRate() : 0; }
    // Whether the last frame was shown through a present that waits for the display's vertical blank.
    bool PresentedWithVsync() const { return presentedWithVsync_; }
    // Frames drawn into the window so far (a frame the same as the one before is not).
    long GetDrawnFrames() const { return drawnFrames_; }
    // Writes the shot when one was asked for; false when it could not be.
    bool Finish();
    // The end of a run however it is asked for (the window closed, a signal, the game's own quit): the runtime
    // quits (OnApplicationQuit once on every behaviour), then the requests still running, and those their
    // answers send, get up to kCloseSeconds to reach the backend (a video's seconds watched).
    static void Close(engine::Runtime& runtime);

private:
    DesktopFrontendOptions options_;
    std::string assetRoot_;
    std::unique_ptr<engine::frontend::Frontend> frontend_;
    // A picture asked for by the game in a windowed run, written after the next frame is drawn.
    std::string pendingShot_;
    bool presentedWithVsync_ = false;
    long drawnFrames_ = 0;
};
