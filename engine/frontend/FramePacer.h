#pragma once

#include <chrono>

namespace engine::frontend {

// Paces a windowed loop to the display: one frame per refresh, or fewer when the game asks for a lower frame
// rate (a higher one is not reached: the display shows no more). A present that waits for the display's
// vertical blank is the pace itself; where there is none (no vsync, a software renderer, a frame not drawn
// because nothing changed), a timer is. A vsync that does not wait (presents coming much faster than the
// refresh) is found out and the timer takes over for good. Real time only; the game clock is the loop's.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kDefaultRefresh = 60;
    // Presents less than this part of a refresh apart, this many times in a row, mean the vsync does not wait
    // (one that does keeps them a whole refresh apart, or more).
    static constexpr double kFastPresent = 0.9;
    static constexpr int kFastPresentsToDistrust = 3;

    // `refreshHz` <= 0: unknown, kDefaultRefresh is taken.
    explicit FramePacer(int refreshHz = kDefaultRefresh);
    void SetRefresh(int refreshHz);
    int GetRefresh() const { return refresh_; }

    // Seconds between frames: 1 / min(refresh, targetFrameRate); a target <= 0 means the refresh.
    double Period(int targetFrameRate) const;
    // After a frame that began at `start` and ended at `now`: when the next one may begin. `vsyncPresent`: the
    // frame was shown through a present that waits for the vertical blank. A loop that fell behind by more
    // than a frame starts again from now rather than rushing to catch up.
    Clock::time_point Next(Clock::time_point start, Clock::time_point now, bool vsyncPresent, int targetFrameRate);
    // Whether presents are still taken to wait for the vertical blank.
    bool TrustsVsync() const { return vsyncTrusted_; }

private:
    int refresh_ = kDefaultRefresh;
    bool started_ = false;
    Clock::time_point deadline_{};
    bool presented_ = false;
    Clock::time_point lastPresent_{};
    int fastPresents_ = 0;
    bool vsyncTrusted_ = true;
};

}  // namespace engine::frontend
