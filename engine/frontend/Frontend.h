#pragma once

#include "engine/frontend/ArtLibrary.h"
#include "engine/frontend/AudioMixer.h"
#include "engine/frontend/AudioOutput.h"
#include "engine/frontend/DesktopWebView.h"
#include "engine/frontend/Fonts.h"
#include "engine/frontend/InputMapper.h"
#include "engine/frontend/Letterbox.h"
#include "engine/frontend/Painter.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::frontend {

struct FrontendSettings {
    std::string artFolder = "assets/art";
    std::string audioFolder = "assets/audio";
    std::string fontFolder = "/usr/share/fonts/truetype/dejavu";
    std::string emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    std::string artTable;  // the art table's file; empty: every art name is a plain box
    bool labels = false;   // boxes of names the art table does not know carry the name
    std::string title = "Hospital";
    float windowScale = 0.5f;  // the first window's size, as a part of the logical screen
};

// The desktop front end of the current runtime: a window (or an offscreen picture) that shows the frame through
// a letterbox, takes mouse, touch and keys, and plays the sources that sound. Everything that can fail (no
// display, no window, no audio device, no font, no art) is reported on one line and the game runs on without it.
// The logical screen is the runtime's screen size; a window of another shape letterboxes it.
class Frontend {
public:
    explicit Frontend(FrontendSettings settings = {});
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // A resizable window with a renderer; false (one line logged) when there is no display or it fails.
    bool OpenWindow();
    // An offscreen picture `scale` times the logical screen, drawn by SDL's software renderer.
    bool OpenOffscreen(float scale);
    // The audio device; false (one line logged) when there is none.
    bool OpenSound();
    // Real video players for the current runtime, and real web views kept over the window when there is one
    // (cookies and cache in `webDataFolder`). What cannot start is logged and stays the stand-in.
    void InstallMedia(const std::string& webDataFolder);
    // Where a rectangle of the game's screen (its pixels from the bottom left) lies on the desktop, or in the
    // window (its points from the top left).
    DesktopBox DesktopBoxOf(const Rect& screen) const;
    DesktopBox WindowBoxOf(const Rect& screen) const;
    bool HasWindow() const { return window_ != nullptr; }
    SDL_Window* GetWindow() const { return window_; }
    // The window's X11 window, which web views are children of; 0 elsewhere.
    unsigned long GetNativeWindow() const { return nativeWindow_; }
    bool HasPicture() const { return renderer_ != nullptr; }

    // Feeds the window's pending events to the input; false once the window was asked to close.
    bool PumpEvents();
    // Draws the current frame: into the offscreen picture, or into the window and shows it, unless the window
    // already shows that very frame (nothing changed, nothing covered or resized it). Whether it drew.
    bool Draw();
    // The display's refresh rate under the window (0 when unknown or without a window).
    int GetRefreshRate() const;
    // Whether the window's presents wait for the display's vertical blank.
    bool HasVsync() const { return vsync_; }
    // Queues `seconds` of the current sound.
    void PumpSound(float seconds);
    // The last drawn picture, RGBA rows from the top.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    // Writes the last drawn picture as PNG; false (logged) when there is none or it cannot be written.
    bool WriteShot(const std::string& path);

    const Letterbox& GetLetterbox() const { return box_; }
    Painter& GetPainter() { return painter_; }
    AudioOutput& GetAudio() { return audio_; }

private:
    void UpdateLetterbox();
    void CloseRenderer();

    FrontendSettings settings_;
    Fonts fonts_;
    ArtLibrary art_;
    ClipLibrary clips_;
    Painter painter_;
    AudioOutput audio_;
    std::unique_ptr<InputMapper> input_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the offscreen picture
    bool video_ = false;
    bool vsync_ = false;
    unsigned long nativeWindow_ = 0;  // the X11 window web views are children of; 0 for none
    Letterbox box_;
    int outputW_ = 0, outputH_ = 0;
    std::vector<uint8_t> lastPixels_;  // the window's last frame, read back before it was shown
    int lastW_ = 0, lastH_ = 0;
    bool keepPixels_ = false;
    bool redraw_ = true;  // the window's picture is stale whatever the frame (shown, uncovered, resized)

public:
    // Keeps a copy of each window frame for ReadPixels (a shot of a windowed run).
    void KeepWindowPixels(bool keep) { keepPixels_ = keep; }
};

}  // namespace engine::frontend
