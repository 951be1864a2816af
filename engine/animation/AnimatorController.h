#pragma once

#include "engine/core/Vector2.h"

#include <string>
#include <vector>

namespace engine {

template <class T> class Reflector;

// Scene-data description of an animator: parameters, layers, states with clip lengths, events and float
// curves, and transitions. The animator copies it and runs it; nothing here changes while it plays.

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    static void Reflect(Reflector<AnimatorControllerParameter>& r);
};

// If/IfNot test a bool or trigger; Greater/Less test a float or int; Equals/NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;

    static void Reflect(Reflector<AnimatorCondition>& r);
};

// A by-name call made when the state's clip time passes `time` (seconds), once per loop.
// The method receives the parameter its signature takes (string, float, int or none).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;

    static void Reflect(Reflector<AnimationEvent>& r);
};

// A state's clip animating one number: the component of type `type` (its registered name) on the object at
// `path` below the animator's object ("" for that object), and in it a reflected float field, one part of a
// vector field ("size.x", "offset.y") or of a colour field ("color.a"), or for type "Transform" one part of
// "localPosition", "localEulerAngles" or "localScale". Keys are (time in clip seconds, value) in increasing
// time, straight lines between them, the end keys' values held outside them.
struct AnimationFloatCurve {
    std::string path;
    std::string type;
    std::string field;
    std::vector<Vector2> keys;

    static void Reflect(Reflector<AnimationFloatCurve>& r);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
};

// One sprite from `time` (clip seconds) on, named as in the manifests.
struct AnimationSpriteKey {
    float time = 0.0f;
    std::string sprite;

    static void Reflect(Reflector<AnimationSpriteKey>& r);
};

// A state's clip swapping the sprite of a renderer: the field `field` (a sprite reference, "sprite" of a
// SpriteRenderer by default) of the component `type` on the object at `path`. Each key holds from its time to
// the next key's; the first key's sprite holds before it.
struct AnimationSpriteCurve {
    std::string path;
    std::string type = "SpriteRenderer";
    std::string field = "sprite";
    std::vector<AnimationSpriteKey> keys;

    static void Reflect(Reflector<AnimationSpriteCurve>& r);

    // Empty for a curve without keys.
    const std::string& Evaluate(float time) const;
};

struct AnimatorState {
    std::string name;
    std::string clip;         // clip name (AnimationClips); empty means the state has no clip
    float length = 1.0f;      // clip length in seconds (the named clip's when it has one); <= 0 counts as 1 s
    bool loop = true;
    float speed = 1.0f;       // 0 holds the state at the normalized time it was played at
    std::string speedParameter;  // optional float parameter multiplied into the speed
    std::vector<AnimationEvent> events;
    std::vector<AnimationFloatCurve> curves;
    std::vector<AnimationSpriteCurve> sprites;

    static void Reflect(Reflector<AnimatorState>& r);
};

// `from` empty means "any state" (never into the state already playing). A transition fires
// when all its conditions hold and, with `hasExitTime`, when the source passes `exitTime`
// (normalized; each loop for values below 1). One with neither conditions nor exit time never fires.
struct AnimatorStateTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;    // seconds of blend; 0 switches at once

    static void Reflect(Reflector<AnimatorStateTransition>& r);
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 0.0f;  // layer 0 always weighs 1
    std::string defaultState;    // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;

    static void Reflect(Reflector<AnimatorControllerLayer>& r);
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    static void Reflect(Reflector<AnimatorController>& r);

    // Index of the named parameter, or -1.
    int FindParameter(const std::string& parameterName) const;
    // Index of the named state in `layer`, or -1 (also for a layer out of range).
    int FindState(int layer, const std::string& stateName) const;
};

}  // namespace engine
