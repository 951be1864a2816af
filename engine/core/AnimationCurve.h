#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// One key of an AnimationCurve. Tangents are slopes (value per unit of time); an infinite out-tangent of a key
// (or in-tangent of the next one) makes the segment between them a step that holds the first key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// What a curve reads outside its first and last key.
enum class CurveWrapMode {
    Clamp,     // the nearest end key's value
    Loop,      // the key range repeats
    PingPong,  // the key range repeats, every other pass backwards
};

// A curve of one variable through keyframes, cubic Hermite between neighbouring keys. Keys are kept sorted by
// time, at most one per time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; of keys sharing a time only the first is kept.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line from (timeStart, valueStart) to (timeEnd, valueEnd); a single key if the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // S-curve with flat ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Value at time; 0 for a curve without keys, the key's value for a curve with one.
    float Evaluate(float time) const;

    // Inserts the key in time order; returns its index, or -1 (and changes nothing) when a key has that time.
    int AddKey(Keyframe key);
    // As above, with tangents following the neighbours' slope so the curve stays smooth through the key.
    int AddKey(float time, float value);
    // Out-of-range indices are ignored.
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

private:
    std::vector<Keyframe> keys_;
};

bool operator==(const Keyframe& a, const Keyframe& b);
bool operator==(const AnimationCurve& a, const AnimationCurve& b);

}  // namespace engine
