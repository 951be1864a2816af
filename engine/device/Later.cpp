/*
 * Keeps a queue of callbacks stamped with the frame they fall due on. Post works out that frame
 * from the current count; OnStage splits off the due entries, then calls them.
 */
#include "engine/device/Later.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace engine::device {

void Later::Post(std::function<void()> fn, int frames) {
    Later& q = Runtime::Current().Service<Later>();
    // Values below 1 are raised to 1: posted in frame 10, 0 is due in frame 11 and 3 in frame 13.
    q.entries_.push_back({q.nextId_++, Time::GetFrameCount() + std::max(frames, 1), std::move(fn)});
}

size_t Later::Pending() { return Runtime::Current().Service<Later>().entries_.size(); }

void Later::OnStage(FrameStage stage) {
    if (stage != FrameStage::Network || entries_.empty()) return;
    const int frame = Time::GetFrameCount();
    std::vector<Entry> due;
    // Waiting entries go to the front, due ones to the back; the stable form keeps posting order
    // in both groups.
    auto split = std::stable_partition(entries_.begin(), entries_.end(),
                                       [frame](const Entry& e) { return e.dueFrame > frame; });
    std::move(split, entries_.end(), std::back_inserter(due));
    // Due entries leave the queue before any of them runs, because a callback may call Post and so
    // change entries_.
    entries_.erase(split, entries_.end());
    for (Entry& e : due) {
        try {
            e.fn();
        } catch (const std::exception& ex) {
            Debug::LogError(std::string("device callback failed: ") + ex.what());
        } catch (...) {
            Debug::LogError("device callback failed");
        }
    }
}

}  // namespace engine::device
