#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateMachine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MonoBehaviour.h"  // AddComponent<T> needs LifecycleHooks

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays an AnimatorController from scene data. Steps once per frame at FrameStage::Animation while it is
// enabled and its object active: by game time (`Normal`, stops when the time scale is 0) or real frame
// time (`UnscaledTime`), times `speed`. Animation events call the named method on every component of
// this object (like SendMessage). Disabling the component keeps its state; deactivating its object resets
// parameters, states and layer weights to the controller's defaults.
// Unknown parameters and states change nothing and log one warning per name.
// A state that names a clip plays the clip of that name from the manifests (AnimationClips): its length and,
// after the state's own, its curves. After each step the playing states' curves set their numbers and sprites
// (see AnimatorStateMachine::SampleCurves). In scene data a clip no manifest holds, or a curve whose object,
// component, field or sprite does not exist, is a load error; in a controller set by code such a clip leaves
// the state as written and such a curve changes nothing and logs one warning.
class Animator : public Behaviour {
public:
    AnimatorController controller;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    static void Reflect(Reflector<Animator>& r);

    static int StringToHash(const std::string& name) { return AnimatorStateMachine::StringToHash(name); }

    // Replaces the controller (also the `controller` field) and starts it from its defaults.
    void SetRuntimeAnimatorController(const AnimatorController& c);
    // False when the controller has no layers (nothing to play).
    bool HasController();

    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // 0 / false for unknown parameters.
    float GetFloat(const std::string& name);
    int GetInteger(const std::string& name);
    bool GetBool(const std::string& name);

    // Plays the state on `layer` (-1: the first layer that has it). Without a normalized time a state that
    // is already playing goes on; with one it restarts there. An unknown state plays nothing.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = AnimatorStateMachine::kKeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = AnimatorStateMachine::kKeepTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
    bool IsInTransition(int layer);
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer);

    int GetLayerCount();
    std::string GetLayerName(int layer);
    int GetLayerIndex(const std::string& layerName);
    // 0 for a layer that does not exist; layer 0 always weighs 1.
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    float GetSpeed() const { return speed; }
    void SetSpeed(float s) { speed = s; }

    // Back to the controller's defaults now (what deactivating the object does).
    void Rebind();

    // Called by AnimatorSystem: advances by `dt` seconds of this animator's clock and fires events.
    void Advance(float dt);

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    AnimatorStateMachine& Machine();
    void Report(AnimatorStateMachine::ParamResult r, const std::string& name, const char* kind);
    void WarnOnce(const std::string& key, const std::string& message);
    void Fire(const AnimationEvent& e);
    void ApplyCurves();
    struct CurveBinding {
        Ref<Component> target;
        const FieldInfo* field = nullptr;  // null for transform parts
        int channel = 0;
        int part = 0;
    };
    // The target of a float curve (`sprite` false) or a sprite curve, found on first use; null when it is gone.
    CurveBinding* Bind(const void* curve, bool sprite);

    friend class AnimatorSystem;
    AnimatorStateMachine machine_;
    bool initialised_ = false;
    bool registered_ = false;
    std::set<std::string> warned_;
    std::map<const void*, CurveBinding> bindings_;  // keys point at curves in the machine's controller
    std::vector<AnimatorStateMachine::CurveSample> samples_;
    std::vector<AnimatorStateMachine::SpriteSample> spriteSamples_;
};

}  // namespace engine
