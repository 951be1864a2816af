#pragma once

#include "engine/animation/AnimatorController.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a layer is playing, read back by callers (`GetCurrentAnimatorStateInfo`).
struct AnimatorStateInfo {
    std::string name;           // empty when the layer plays nothing
    std::string fullPath;       // "Layer.State"
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0;   // whole part = loops played; keeps growing past 1 for clips that do not loop
    float length = 0;           // seconds of one loop
    float speed = 1;
    bool loop = false;

    // True for the state's own name or its "Layer.State" path.
    bool IsName(const std::string& stateName) const { return !name.empty() && (stateName == name || stateName == fullPath); }
};

struct AnimatorClipInfo {
    std::string clip;
    float length = 0;
    float weight = 1;
};

// The running state of one controller: parameter values and, per layer, the current state,
// its clip time, the transition in progress and the weight. Plain data, no engine objects:
// the Animator component drives it and turns fired events into by-name calls.
class AnimatorStateMachine {
public:
    enum class ParamResult { Ok, Missing, WrongType };
    static constexpr float kKeepTime = std::numeric_limits<float>::quiet_NaN();

    // 32-bit FNV-1a of the name: the hash used by Play(int) and AnimatorStateInfo.
    static int StringToHash(const std::string& text);

    // Replaces the controller (null clears it) and resets everything to its defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& GetController() const { return controller_; }
    bool HasController() const { return controller_ != nullptr; }

    // Parameters to their defaults, triggers cleared, every layer at its default state, time 0,
    // weights to the layers' defaults.
    void Reset();

    ParamResult SetFloat(const std::string& name, float value);
    ParamResult SetInteger(const std::string& name, int value);
    ParamResult SetBool(const std::string& name, bool value);
    ParamResult SetTrigger(const std::string& name);
    ParamResult ResetTrigger(const std::string& name);
    // Missing or wrongly typed parameters read as 0 / false and report it in `result`.
    float GetFloat(const std::string& name, ParamResult* result = nullptr) const;
    int GetInteger(const std::string& name, ParamResult* result = nullptr) const;
    bool GetBool(const std::string& name, ParamResult* result = nullptr) const;

    // Switches `layer` (-1: the first layer that has the state) to the state. Without a time the
    // state that is already current is left running; with one it restarts at that normalized time.
    // Cancels a transition in progress. False when no such state exists: nothing changes.
    bool Play(const std::string& stateName, int layer = -1, float normalizedTime = kKeepTime);
    bool Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);

    // Advances every layer by `dt` seconds (already scaled by the animator's speed), runs
    // transitions, and calls `fire` (may be empty) for every event passed, in time order per layer.
    void Step(double dt, const std::function<void(const AnimationEvent&)>& fire);

    int GetLayerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& layerName) const;   // -1 when absent
    float GetLayerWeight(int layer) const;                   // 0 out of range; layer 0 is always 1
    void SetLayerWeight(int layer, float weight);            // ignored out of range and for layer 0

    AnimatorStateInfo GetCurrentStateInfo(int layer) const;  // empty info out of range
    AnimatorStateInfo GetNextStateInfo(int layer) const;     // empty unless in transition
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentClipInfo(int layer) const;  // empty for a state without clip

    // One curve's value at its state's clip time and the share of it that applies.
    struct CurveSample {
        const AnimationFloatCurve* curve = nullptr;
        float value = 0;
        float weight = 1;
    };
    // The curves to apply now, in order: per layer (weight above 0), the current state's at the layer's
    // weight, then while in transition the next state's at that weight times the transition's progress.
    // Applied in this order, each as field += (value - field) * weight, later layers and the next state
    // blend over earlier ones.
    void SampleCurves(std::vector<CurveSample>& out) const;

    // The sprite curves' sprites now, in the same order and with the same weights as SampleCurves.
    struct SpriteSample {
        const AnimationSpriteCurve* curve = nullptr;
        const std::string* sprite = nullptr;
        float weight = 1;
    };
    void SampleSprites(std::vector<SpriteSample>& out) const;

private:
    struct Param { float f = 0; int i = 0; bool b = false; };
    struct Layer {
        int state = -1;
        double time = 0;        // seconds into the current state
        int next = -1;          // destination while in transition
        double nextTime = 0;
        double elapsed = 0;     // seconds of the transition so far
        double duration = 0;
        float weight = 0;
    };

    const AnimatorState* StateAt(int layer, int state) const;
    double SpeedOf(const AnimatorState& s) const;
    static double LengthOf(const AnimatorState& s) { return s.length > 0 ? s.length : 1.0; }
    // Seconds into one loop of the clip (looping), or held at its ends.
    static double ClipTime(const AnimatorState& s, double time);
    AnimatorStateInfo InfoFor(int layer, int state, double time) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    bool ExitTimeReached(const AnimatorStateTransition& t, const AnimatorState& s, double from, double to) const;
    void CollectEvents(const AnimatorState& s, double from, double to,
                       std::vector<std::pair<double, const AnimationEvent*>>& out) const;
    void StartTransition(int layerIndex, const AnimatorStateTransition& t, int target);
    int ParamIndex(const std::string& name, AnimatorControllerParameterType type, ParamResult* result) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<Layer> layers_;
    uint64_t epoch_ = 0;  // bumped by Reset/SetController, so a step stops when an event handler resets it
};

}  // namespace engine
