#pragma once

#include "engine/animation/AnimatorController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A named animation clip from the manifests' "animations" lists: its length and the keyframed curves it plays
// on the animator's object and its children. A state that names a clip plays the clip's curves after its own.
struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    std::vector<AnimationFloatCurve> curves;
    std::vector<AnimationSpriteCurve> sprites;

    static void Reflect(Reflector<AnimationClip>& r);

    // True when the clip changes something: at least one curve or sprite curve with a key.
    bool HasKeys() const;
};

// The animation clips of the manifests under the runtime's asset root ("animations": [{name, length, curves,
// sprites}] in every assets/manifests/*.json, read on first use, in file-name order; a later name replaces an
// earlier one). A malformed entry is logged as an error and skipped.
class AnimationClips {
public:
    // Null when no manifest holds the name.
    static std::shared_ptr<const AnimationClip> Find(const std::string& name);
    // Adds or replaces a clip (tests).
    static void Add(AnimationClip clip);
    // Forgets everything; the manifests are read again on the next Find.
    static void Clear();
};

}  // namespace engine
