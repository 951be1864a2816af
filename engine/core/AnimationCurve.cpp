/*
 * Stores keys sorted by time and reads values between them with cubic Hermite interpolation. The
 * constructors and the Linear, EaseInOut and Constant builders go through SetKeys, which sets up
 * the order and the one-key-per-time rule; AddKey and RemoveKey preserve both. Evaluate depends on
 * them for its binary search and for dividing by the time between neighbouring keys.
 */
#include "engine/core/AnimationCurve.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) { SetKeys(std::vector<Keyframe>(keys)); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The sort must be stable: unique keeps the first of equal neighbours, which is then the first
    // one the caller gave.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, 0.0f}};
    // From (0, 0) to (2, 10) the slope is 5; with this tangent at both inner ends the cubic terms
    // cancel and a straight line is left.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, 0.0f}};
    return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    float span = last.time - first.time;
    if (time < first.time || time > last.time) {
        CurveWrapMode mode = time < first.time ? preWrapMode : postWrapMode;
        if (mode == CurveWrapMode::Loop) {
            // With keys from 1 to 3, time 3.5 is 2.5 past the first key; the span of 2 leaves 0.5,
            // so the curve is read at 1.5.
            time = first.time + Mathf::Repeat(time - first.time, span);
        } else if (mode == CurveWrapMode::PingPong) {
            time = first.time + Mathf::PingPong(time - first.time, span);
        } else {
            return time < first.time ? first.value : last.value;
        }
    }
    // NaN fails both range comparisons above and would otherwise come out of the search as the
    // last key.
    if (std::isnan(time)) return first.value;
    // First key later than time; the segment is [hi - 1, hi].
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // Reached when time equals the last key's time, since the search looks for a strictly later
    // key.
    if (hi == keys_.end()) return last.value;
    if (hi == keys_.begin()) return first.value;
    const Keyframe& k0 = *(hi - 1);
    const Keyframe& k1 = *hi;
    // Must come before the blend, where an infinite tangent times a zero weight would give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float dt = k1.time - k0.time;
    // s runs from 0 to 1 across the segment, so tangents, being slopes per unit of time, are
    // scaled by dt below. At s = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125; flat keys of
    // value 0 and 10 give 5.
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    // Finds the first key that is not earlier, so a key with the same time can only be this one.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    auto index = at - keys_.begin();  // before the insert, which may reallocate
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
    // Inserted flat first, because the neighbours are known once the key has its place; their own
    // tangents stay as they were.
    int index = AddKey(Keyframe{time, value, 0.0f, 0.0f});
    if (index < 0) return index;
    const Keyframe* prev = index > 0 ? &keys_[index - 1] : nullptr;
    const Keyframe* next = index + 1 < length() ? &keys_[index + 1] : nullptr;
    float slope = 0.0f;
    // Between (0, 0) and (4, 8) the slope is 2, whatever value the new key has.
    if (prev && next) slope = (next->value - prev->value) / (next->time - prev->time);
    else if (prev) slope = (value - prev->value) / (time - prev->time);
    else if (next) slope = (next->value - value) / (next->time - time);
    keys_[index].inTangent = keys_[index].outTangent = slope;
    return index;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

bool operator==(const Keyframe& a, const Keyframe& b) {
    return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent && a.outTangent == b.outTangent;
}

bool operator==(const AnimationCurve& a, const AnimationCurve& b) {
    return a.keys() == b.keys() && a.preWrapMode == b.preWrapMode && a.postWrapMode == b.postWrapMode;
}

}  // namespace engine
