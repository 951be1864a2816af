/*
 * Works out when the next frame may begin, from a running deadline or from the vertical blank
 * itself. Next first judges whether presents really wait, then picks one of the two; distrust,
 * once reached, lasts for the object's life.
 */
#include "engine/frontend/FramePacer.h"

#include <algorithm>

namespace engine::frontend {

FramePacer::FramePacer(int refreshHz) { SetRefresh(refreshHz); }

void FramePacer::SetRefresh(int refreshHz) { refresh_ = refreshHz > 0 ? refreshHz : kDefaultRefresh; }

// At 60 Hz a target of 30 gives 1/30 s, while 144 or 0 gives 1/60 s.
double FramePacer::Period(int targetFrameRate) const {
    const int rate = targetFrameRate > 0 ? std::min(targetFrameRate, refresh_) : refresh_;
    return 1.0 / double(rate);
}

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point start, Clock::time_point now, bool vsyncPresent,
                                               int targetFrameRate) {
    const auto seconds = [](double s) { return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)); };
    const Clock::duration refreshPeriod = seconds(1.0 / double(refresh_));
    const Clock::duration period = seconds(Period(targetFrameRate));
    if (vsyncPresent && vsyncTrusted_) {
        // At 60 Hz the limit is 15 ms; one slower present resets the count.
        if (presented_ && now - lastPresent_ < seconds(kFastPresent / double(refresh_))) {
            if (++fastPresents_ >= kFastPresentsToDistrust) vsyncTrusted_ = false;
        } else {
            fastPresents_ = 0;
        }
        presented_ = true;
        lastPresent_ = now;
    }
    if (!started_) {
        started_ = true;
        deadline_ = start;
    }
    // The vertical blank paced this frame: at the display's own rate the next one begins at once.
    if (vsyncPresent && vsyncTrusted_ && period <= refreshPeriod) {
        deadline_ = now;
        return deadline_;
    }
    deadline_ += period;
    // A smaller lag keeps the old deadline, so the average rate holds.
    if (deadline_ + period < now) deadline_ = now;
    return deadline_;
}

}  // namespace engine::frontend
