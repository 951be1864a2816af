#pragma once

#include "engine/core/Runtime.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::device {

// Answers of the device stand-ins (permissions, review client, online services, web pages) arrive on a
// later frame, the way the platform answers asynchronous requests. Posted work runs at the Network stage of
// the next frame, in posting order; work posted while the queue runs waits for the frame after. An exception
// is logged and the rest still run.
class Later : public RuntimeService {
public:
    // Runs `fn` at the next frame's Network stage (`frames` frames later when > 1).
    static void Post(std::function<void()> fn, int frames = 1);
    static size_t Pending();

    void OnStage(FrameStage stage) override;

private:
    struct Entry {
        uint64_t id;
        int dueFrame;
        std::function<void()> fn;
    };
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace engine::device
