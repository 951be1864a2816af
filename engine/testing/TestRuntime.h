#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/testing/SceneBuilder.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

// A runtime for tests: a fresh temporary data folder (removed afterwards), the repository's assets, stderr
// muted and the log cleared, frames of a fixed length (0.02 s unless set). Game time follows the time
// scale; the real clock advances with every frame and alone through AdvanceRealtime. With Lockstep, every
// frame first waits for the exchanges with the given origins (engine/core/TimeLockstep.h), so a number of
// frames means the same whatever the machine's load.
class TestRuntime {
public:
    explicit TestRuntime(engine::RuntimeSettings settings = Defaults());
    ~TestRuntime();
    TestRuntime(const TestRuntime&) = delete;
    TestRuntime& operator=(const TestRuntime&) = delete;

    // Settings with the repository's asset root and a new temporary data folder.
    static engine::RuntimeSettings Defaults();

    engine::Runtime& GetRuntime() { return *runtime_; }
    // Frames of the frame length until `seconds` have passed (the last one shorter if needed).
    void Step(float seconds);
    // From now until this runtime ends, frames wait for the exchanges with `heldOrigins` (a loopback server's
    // origin); one that takes longer than `limitSeconds` of wall time makes the frame throw
    // engine::LockstepTimeout naming it.
    void Lockstep(std::vector<std::string> heldOrigins, double limitSeconds = 30.0);
    void Frames(int n);
    void Frame() { Frames(1); }
    void AdvanceRealtime(float seconds) { runtime_->AdvanceRealtime(seconds); }
    void SetFrameTime(float seconds) { frameTime_ = seconds; }
    float GetFrameTime() const { return frameTime_; }

    SceneBuilder Scene() { return SceneBuilder(); }

    // Any log entry containing `text` (of the given severity, when set).
    bool HasLog(std::string_view text) const;
    bool HasLog(std::string_view text, engine::LogSeverity severity) const;
    int CountLogs(std::string_view text) const;
    std::vector<engine::LogEntry> Logs() const { return engine::Debug::Entries(); }
    void ClearLogs() { engine::Debug::ClearEntries(); }
    // Everything logged, one entry a line (for failure messages).
    std::string LogText() const;

    const std::string& DataPath() const { return dataPath_; }
    std::string AssetRoot() const;

private:
    std::unique_ptr<engine::Runtime> runtime_;
    std::string dataPath_;
    bool ownsDataPath_ = false;
    bool lockstep_ = false;
    float frameTime_ = 0.02f;
};

}  // namespace engine::testing
