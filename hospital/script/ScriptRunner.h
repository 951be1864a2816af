#pragma once

#include "hospital/script/ScriptReader.h"
#include "engine/core/Vector2.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

// Runs the commands of a playthrough script (format in ScriptReader.h) against a running game: feeds the
// runtime's input, runs frames through `runFrame`, and evaluates the checks on what the player sees.
class ScriptRunner {
public:
    // `runFrame` runs one frame of 1/60 s (the app's own frame step).
    ScriptRunner(engine::Runtime& runtime, std::function<void()> runFrame);

    // Runs the commands in order. True when all ran and every check held; false at the first failure, with
    // Error() naming the file (`label`), the line, the expected and the found value, or the exchange a frame
    // waited for past the lockstep's limit (engine::LockstepTimeout from `runFrame`).
    bool Run(const std::vector<ScriptCommand>& commands, const std::string& label);
    const std::string& Error() const { return error_; }
    // Frames run so far.
    long Frames() const { return frames_; }
    // What `backend down` (false) and `backend up` (true) do; without it those commands fail.
    void SetBackendControl(std::function<bool(bool up)> control) { backendControl_ = std::move(control); }
    // What `backend delay MS` does; without it that command fails.
    void SetBackendDelay(std::function<void(int milliseconds)> delay) { backendDelay_ = std::move(delay); }
    // One request the local backend took, as `check request` reads it.
    struct Request {
        std::string method, path, body;
    };
    // Every request the local backend took, in arrival order; without it the request checks fail.
    void SetRequestLog(std::function<std::vector<Request>()> log) { requestLog_ = std::move(log); }

    // Finds an object by its path from a scene root, inactive objects included: the active scene first, then
    // the others (the one that survives loads among them). Null when absent.
    static engine::GameObject* FindPath(const std::string& path);

private:
    struct Outcome {
        bool passed = false;
        std::string expected, found;
    };
    struct Failure {
        std::string message;
    };

    void Frame();
    void Execute(const ScriptCommand& c);
    Outcome Evaluate(const ScriptCheck& c);
    Outcome EvaluatePlain(const ScriptCheck& c);
    // The screen point of a target; a Failure when its object is missing or no camera can see it.
    engine::Vector2 Resolve(const ScriptTarget& t, int finger);
    engine::Vector2 FingerAt(int finger) const;
    engine::GameObject* Need(const std::string& path);

    engine::Runtime& runtime_;
    std::function<void()> runFrame_;
    std::function<bool(bool)> backendControl_;
    std::function<void(int)> backendDelay_;
    std::function<std::vector<Request>()> requestLog_;
    size_t requestMark_ = 0;
    std::map<int, engine::Vector2> fingers_;  // fingers down and where
    size_t logMark_ = 0;
    size_t soundMark_ = 0;
    float cameraMark_ = 0;
    long frames_ = 0;
    std::string error_;
};
