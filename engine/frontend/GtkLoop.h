#pragma once

#include "engine/core/Runtime.h"

#include <vector>

namespace engine::frontend {

// Something that lives on GTK's main loop and catches up once a frame, after the loop's pending work ran.
class GtkClient {
public:
    virtual ~GtkClient() = default;
    virtual void Tick() = 0;
};

// GTK on the engine's main thread: at each frame's Network stage it runs the work GLib has pending (bounded, so a
// busy page cannot hold the frame), then ticks its clients. So every GTK and page callback runs on the main
// thread, at the same point of the frame as network answers.
class GtkLoop : public RuntimeService {
public:
    static constexpr int kMaxIterations = 500;
    static constexpr double kMaxPumpSeconds = 0.004;

    // Starts GTK once per process (the process locale is left alone); false, with one line logged, when there is
    // no display for it.
    static bool Start();
    static bool IsStarted();

    void Add(GtkClient* client);
    void Remove(GtkClient* client);
    // Runs GLib's pending work now (tests waiting for a page use it between frames).
    static void Pump();

    void OnStage(FrameStage stage) override;

private:
    std::vector<GtkClient*> clients_;
};

}  // namespace engine::frontend
