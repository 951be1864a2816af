/*
 * Runs an animator controller: it holds the live parameter values and, per layer, the state
 * playing, its clip time and any transition in progress. Reset builds params_ and layers_ index
 * for index from the shared const controller, and the other methods rely on that match. Step takes
 * the layers in order: it moves the clip time, gathers the events passed, finishes or starts a
 * transition, then fires the events before it goes on to the next layer. Setters and Play change
 * what the next Step works from, while the Sample and Info methods turn stored times into curve
 * values, sprites and state descriptions.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <algorithm>

namespace engine {

namespace {
// A huge step against a tiny looping clip must not spin: events beyond this many loops in one step are dropped.
constexpr int kMaxLoopsPerStep = 1000;
}

// Linear search, so the first match wins when names repeat. The index also addresses params_ in
// the state machine, which has one entry per parameter in the same order.
int AnimatorController::FindParameter(const std::string& parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

// The range test lets callers pass an unchecked layer: Play gets -1 for a layer that does not
// exist.
int AnimatorController::FindState(int layer, const std::string& stateName) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// Keys hold time in x and value in y and must be sorted by x, as the binary search needs. Outside
// the keys the end values are held. With keys (0, 0) and (2, 10), time 0.5 gives 0 + 10 * 0.25 =
// 2.5.
float AnimationFloatCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    // For a time between the first and last key, upper_bound lands on a key that has a
    // predecessor, so stepping back by one stays inside the vector.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Vector2& k) { return t < k.x; });
    const Vector2& b = *after;
    const Vector2& a = *(after - 1);
    if (!(b.x > a.x)) return b.y;
    return a.y + (b.y - a.y) * ((time - a.x) / (b.x - a.x));
}

// Sprites do not blend: the last key in the list whose time has been reached is shown, and before
// that the first one. With keys at 0, 0.5 and 1, time 0.7 shows the second. The reference points
// into the curve or to the static string, so SampleSprites can hand out its address.
const std::string& AnimationSpriteCurve::Evaluate(float time) const {
    static const std::string kNone;
    if (keys.empty()) return kNone;
    const AnimationSpriteKey* shown = &keys.front();
    for (const auto& k : keys)
        if (k.time <= time) shown = &k;
    return shown->sprite;
}

int AnimatorStateMachine::StringToHash(const std::string& text) {
    uint32_t h = 2166136261u;
    // Unsigned bytes keep characters above 127 from being sign-extended into the upper bits, and
    // the uint32_t product wraps modulo 2^32 as the hash needs.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void AnimatorStateMachine::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The new controller must be in place before Reset, which sizes params_ and layers_ from it.
    // The shared ownership keeps pointers into its states, events and curves good while it is set.
    controller_ = std::move(controller);
    Reset();
}

void AnimatorStateMachine::Reset() {
    // Raised even when there is no controller, so a handler that clears it also ends the running
    // Step.
    ++epoch_;
    params_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters) {
        Param v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // A trigger starts unset even if its defaultBool is true.
        v.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
        params_.push_back(v);
    }
    for (size_t li = 0; li < controller_->layers.size(); ++li) {
        const auto& src = controller_->layers[li];
        Layer l;
        l.weight = li == 0 ? 1.0f : src.defaultWeight;
        // A layer without states keeps state -1, which Step and the readers treat as playing
        // nothing. An unset or unknown default name falls back to the first state.
        if (!src.states.empty()) {
            int def = src.defaultState.empty() ? -1 : controller_->FindState(static_cast<int>(li), src.defaultState);
            l.state = def >= 0 ? def : 0;
        }
        layers_.push_back(l);
    }
}

// Common gate for the parameter setters and getters: gives the index only when the name exists
// with a fitting type, otherwise -1 with the reason in result, which may be null. Without a
// controller every name is Missing.
int AnimatorStateMachine::ParamIndex(const std::string& name, AnimatorControllerParameterType type,
                                     ParamResult* result) const {
    int idx = controller_ ? controller_->FindParameter(name) : -1;
    ParamResult r = ParamResult::Ok;
    if (idx < 0) {
        r = ParamResult::Missing;
    } else {
        auto actual = controller_->parameters[idx].type;
        bool boolish = type == AnimatorControllerParameterType::Bool &&
                       actual == AnimatorControllerParameterType::Trigger;  // reading a trigger as a bool is allowed
        if (actual != type && !boolish) r = ParamResult::WrongType;
    }
    if (result) *result = r;
    return r == ParamResult::Ok ? idx : -1;
}

AnimatorStateMachine::ParamResult AnimatorStateMachine::SetFloat(const std::string& name, float value) {
    ParamResult r;
    int i = ParamIndex(name, AnimatorControllerParameterType::Float, &r);
    if (i >= 0) params_[i].f = value;
    return r;
}

AnimatorStateMachine::ParamResult AnimatorStateMachine::SetInteger(const std::string& name, int value) {
    ParamResult r;
    int i = ParamIndex(name, AnimatorControllerParameterType::Int, &r);
    if (i >= 0) params_[i].i = value;
    return r;
}

AnimatorStateMachine::ParamResult AnimatorStateMachine::SetBool(const std::string& name, bool value) {
    ParamResult r;
    int i = ParamIndex(name, AnimatorControllerParameterType::Bool, &r);
    // ParamIndex lets a trigger pass as a bool for the sake of GetBool, so the write has to refuse
    // it here.
    if (i >= 0 && controller_->parameters[i].type == AnimatorControllerParameterType::Trigger) {
        r = ParamResult::WrongType;  // triggers are set with SetTrigger only
        i = -1;
    }
    if (i >= 0) params_[i].b = value;
    return r;
}

AnimatorStateMachine::ParamResult AnimatorStateMachine::SetTrigger(const std::string& name) {
    ParamResult r;
    int i = ParamIndex(name, AnimatorControllerParameterType::Trigger, &r);
    // The trigger stays set until ResetTrigger, Reset or a transition that has it as a condition
    // clears it, so it can wait over several steps.
    if (i >= 0) params_[i].b = true;
    return r;
}

AnimatorStateMachine::ParamResult AnimatorStateMachine::ResetTrigger(const std::string& name) {
    ParamResult r;
    int i = ParamIndex(name, AnimatorControllerParameterType::Trigger, &r);
    if (i >= 0) params_[i].b = false;
    return r;
}

float AnimatorStateMachine::GetFloat(const std::string& name, ParamResult* result) const {
    int i = ParamIndex(name, AnimatorControllerParameterType::Float, result);
    return i >= 0 ? params_[i].f : 0.0f;
}

int AnimatorStateMachine::GetInteger(const std::string& name, ParamResult* result) const {
    int i = ParamIndex(name, AnimatorControllerParameterType::Int, result);
    return i >= 0 ? params_[i].i : 0;
}

bool AnimatorStateMachine::GetBool(const std::string& name, ParamResult* result) const {
    int i = ParamIndex(name, AnimatorControllerParameterType::Bool, result);
    return i >= 0 && params_[i].b;
}

bool AnimatorStateMachine::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!controller_) return false;
    int target = -1;
    if (layer < 0) {
        // Stops at the first layer that has the state and stores its index in layer, which the
        // code below uses to address layers_.
        for (int li = 0; li < GetLayerCount() && target < 0; ++li) {
            target = controller_->FindState(li, stateName);
            if (target >= 0) layer = li;
        }
    } else {
        target = controller_->FindState(layer, stateName);
    }
    if (target < 0) return false;
    Layer& l = layers_[layer];
    // NaN marks "no time given". It never compares equal to itself, so a plain == against
    // kKeepTime would not find it.
    bool keep = std::isnan(normalizedTime);
    // Only a settled layer takes this shortcut. While a transition runs, the code below cancels it
    // and starts the target at 0.
    if (keep && l.state == target && l.next < 0) return true;
    l.state = target;
    // Normalized time counts in clip lengths: 0.5 in a 2-second state starts 1 second in.
    l.time = keep ? 0.0 : normalizedTime * LengthOf(controller_->layers[layer].states[target]);
    l.next = -1;
    l.elapsed = l.duration = l.nextTime = 0;
    return true;
}

// Compares short state names, not "Layer.State" paths, and takes the first match in layer order.
// Passing li on keeps the name lookup in the layer where the hash matched.
bool AnimatorStateMachine::Play(int stateHash, int layer, float normalizedTime) {
    if (!controller_) return false;
    for (int li = 0; li < GetLayerCount(); ++li) {
        if (layer >= 0 && li != layer) continue;
        for (const auto& s : controller_->layers[li].states)
            if (StringToHash(s.name) == stateHash) return Play(s.name, li, normalizedTime);
    }
    return false;
}

// Turns a stored index into a state. Null stands for a layer that plays nothing as well as for an
// index out of range, so callers test the result.
const AnimatorState* AnimatorStateMachine::StateAt(int layer, int state) const {
    if (!controller_ || layer < 0 || layer >= GetLayerCount()) return nullptr;
    const auto& states = controller_->layers[layer].states;
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    return &states[state];
}

// The parameter multiplies the state's own speed: 2 with a parameter at 0.5 gives 1. A missing or
// non-Float parameter reads as 0 and so freezes the state.
double AnimatorStateMachine::SpeedOf(const AnimatorState& s) const {
    double speed = s.speed;
    if (!s.speedParameter.empty()) speed *= GetFloat(s.speedParameter);
    return speed;
}

// All conditions must hold: an empty list passes and an unknown parameter fails. Triggers are only
// read here, because the transition may still be refused by its exit time; StartTransition clears
// them once it is taken. Needs a controller to be set.
bool AnimatorStateMachine::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const auto& c : t.conditions) {
        int i = controller_->FindParameter(c.parameter);
        if (i < 0) return false;
        const Param& p = params_[i];
        bool isInt = controller_->parameters[i].type == AnimatorControllerParameterType::Int;
        double v = isInt ? p.i : p.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = p.b; break;
            case AnimatorConditionMode::IfNot: ok = !p.b; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            // Equality is for Int parameters only. For other types both modes fail, NotEqual
            // included.
            case AnimatorConditionMode::Equals: ok = isInt && p.i == static_cast<int>(c.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = isInt && p.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

bool AnimatorStateMachine::ExitTimeReached(const AnimatorStateTransition& t, const AnimatorState& s,
                                           double from, double to) const {
    if (!t.hasExitTime) return true;
    double len = LengthOf(s);
    double n0 = from / len, n1 = to / len;
    // This test stays true while the clip time is past the mark, so conditions may come true long
    // after the exit time and still let the transition go.
    if (!s.loop || t.exitTime >= 1.0f) return n1 >= t.exitTime;
    // Looping source with a fractional exit time: once per loop, when the step crosses it.
    double k = std::floor(n1 - t.exitTime);
    // With a 2-second loop, exit time 0.75 and a step from 3.4 to 3.6 seconds, n0 is 1.7, n1 is
    // 1.8, k is 1 and the mark 1.75 is crossed. The next step has n0 at 1.8 and fails, so
    // conditions must hold in the very step that crosses.
    double mark = k + t.exitTime;
    return mark > n0 && mark <= n1;
}

// Appends the events in the half-open span from `from` up to but not including `to`. An event
// exactly at `to` is left for the next step, so consecutive steps neither repeat nor skip it, and
// one at time 0 fires as the state begins. A state that stands still or runs backwards yields
// nothing.
void AnimatorStateMachine::CollectEvents(const AnimatorState& s, double from, double to,
                                         std::vector<std::pair<double, const AnimationEvent*>>& out) const {
    if (!(to > from)) return;
    double len = LengthOf(s);
    for (const auto& e : s.events) {
        if (!s.loop) {
            if (e.time >= from && e.time < to) out.emplace_back(e.time, &e);
            continue;
        }
        // First loop whose occurrence is not before `from`. With length 1, an event at 0.25 and a
        // step from 0.9 to 2.5, k is ceil(0.65) = 1, giving 1.25 and 2.25; 3.25 ends the loop.
        double k = std::max(0.0, std::ceil((from - e.time) / len));
        for (int n = 0; n < kMaxLoopsPerStep; ++n, k += 1) {
            double at = e.time + k * len;
            if (at >= to) break;
            // Rounding in the division can pick an occurrence just before `from`, which belongs to
            // the previous step.
            if (at >= from) out.emplace_back(at, &e);
        }
    }
}

// Called by Step only when the layer has no transition running. The triggers it clears are shared
// by the layers, so a later layer in the same step no longer sees them set.
void AnimatorStateMachine::StartTransition(int layerIndex, const AnimatorStateTransition& t, int target) {
    for (const auto& c : t.conditions) {
        int i = controller_->FindParameter(c.parameter);
        if (i >= 0 && controller_->parameters[i].type == AnimatorControllerParameterType::Trigger) params_[i].b = false;
    }
    Layer& l = layers_[layerIndex];
    // Without a duration there is nothing to blend: the layer switches at once and next stays -1.
    if (t.duration <= 0) {
        l.state = target;
        l.time = 0;
        return;
    }
    l.next = target;
    l.nextTime = 0;
    l.elapsed = 0;
    l.duration = t.duration;
}

void AnimatorStateMachine::Step(double dt, const std::function<void(const AnimationEvent&)>& fire) {
    // A dt of 0 is let through: it passes no events but still checks transitions, so a changed
    // parameter can take effect.
    if (!controller_ || dt < 0) return;
    const uint64_t epoch = epoch_;
    std::vector<std::pair<double, const AnimationEvent*>> events;
    for (int li = 0; li < GetLayerCount(); ++li) {
        Layer& l = layers_[li];
        const AnimatorState* cur = StateAt(li, l.state);
        if (!cur) continue;
        events.clear();
        // The old time is kept because both the event search and the exit time test need the span
        // this step covered.
        double from = l.time;
        l.time += dt * SpeedOf(*cur);
        CollectEvents(*cur, from, l.time, events);
        // During a transition both states advance and both contribute events. No other transition
        // is considered until this one has ended, and then only from the next step on.
        if (l.next >= 0) {
            const AnimatorState* nxt = StateAt(li, l.next);
            double nfrom = l.nextTime;
            l.nextTime += dt * SpeedOf(*nxt);
            CollectEvents(*nxt, nfrom, l.nextTime, events);
            l.elapsed += dt;
            if (l.elapsed >= l.duration) {
                l.state = l.next;
                // The destination carries on from the time it has already played, so its clip does
                // not jump when it becomes current.
                l.time = l.nextTime;
                l.next = -1;
                l.elapsed = l.duration = l.nextTime = 0;
            }
        } else {
            // List order is priority: the first transition that passes every test is taken and the
            // search ends. An empty `from` matches whatever state is current, but may not lead
            // back into that same state. One with neither conditions nor exit time is never taken.
            for (const auto& t : controller_->layers[li].transitions) {
                if (!t.from.empty() && t.from != cur->name) continue;
                if (t.conditions.empty() && !t.hasExitTime) continue;
                int target = controller_->FindState(li, t.to);
                if (target < 0 || (t.from.empty() && target == l.state)) continue;
                if (!ConditionsHold(t) || !ExitTimeReached(t, *cur, from, l.time)) continue;
                StartTransition(li, t, target);
                break;
            }
        }
        // A stable sort keeps events with equal times in the order they were gathered, the current
        // state's before the next state's.
        std::stable_sort(events.begin(), events.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Copies: a handler may replace the controller while we walk.
        std::vector<AnimationEvent> toFire;
        toFire.reserve(events.size());
        for (const auto& e : events) toFire.push_back(*e.second);
        // State changes are complete before the first handler runs, so handlers read the layer as
        // it is after the step. They may call back into this object, which is why no layer
        // reference is used from here on.
        for (const auto& e : toFire) {
            if (fire) fire(e);
            if (epoch_ != epoch) return;  // reset or replaced by a handler: the rest of this step is void
        }
    }
}

std::string AnimatorStateMachine::GetLayerName(int layer) const {
    if (!controller_ || layer < 0 || layer >= GetLayerCount()) return {};
    return controller_->layers[layer].name;
}

int AnimatorStateMachine::GetLayerIndex(const std::string& layerName) const {
    // layers_ is empty without a controller, so the loop body never touches a null controller_.
    for (int li = 0; li < GetLayerCount(); ++li)
        if (controller_->layers[li].name == layerName) return li;
    return -1;
}

float AnimatorStateMachine::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= GetLayerCount()) return 0.0f;
    return layer == 0 ? 1.0f : layers_[layer].weight;
}

void AnimatorStateMachine::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= GetLayerCount()) return;
    layers_[layer].weight = weight;
}

// A state that cannot be found leaves the default info, whose empty name makes IsName false.
AnimatorStateInfo AnimatorStateMachine::InfoFor(int layer, int state, double time) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateAt(layer, state);
    if (!s) return info;
    info.name = s->name;
    info.fullPath = controller_->layers[layer].name + "." + s->name;
    info.shortNameHash = StringToHash(info.name);
    info.fullPathHash = StringToHash(info.fullPath);
    info.length = static_cast<float>(LengthOf(*s));
    // Not wrapped: 5 seconds into a 2-second state reads 2.5, two full loops and a half.
    info.normalizedTime = static_cast<float>(time / LengthOf(*s));
    info.speed = static_cast<float>(SpeedOf(*s));
    info.loop = s->loop;
    return info;
}

AnimatorStateInfo AnimatorStateMachine::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= GetLayerCount()) return {};
    return InfoFor(layer, layers_[layer].state, layers_[layer].time);
}

AnimatorStateInfo AnimatorStateMachine::GetNextStateInfo(int layer) const {
    if (layer < 0 || layer >= GetLayerCount() || layers_[layer].next < 0) return {};
    return InfoFor(layer, layers_[layer].next, layers_[layer].nextTime);
}

bool AnimatorStateMachine::IsInTransition(int layer) const {
    return layer >= 0 && layer < GetLayerCount() && layers_[layer].next >= 0;
}

// Reports the current state alone, at weight 1, even while a transition is blending in another.
std::vector<AnimatorClipInfo> AnimatorStateMachine::GetCurrentClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (layer < 0 || layer >= GetLayerCount()) return out;
    const AnimatorState* s = StateAt(layer, layers_[layer].state);
    if (s && !s->clip.empty()) out.push_back({s->clip, static_cast<float>(LengthOf(*s)), 1.0f});
    return out;
}

double AnimatorStateMachine::ClipTime(const AnimatorState& s, double time) {
    const double len = LengthOf(s);
    if (!s.loop) return std::clamp(time, 0.0, len);
    // fmod keeps the sign of the time, so a state played backwards needs the shift: -0.5 in a
    // 2-second loop becomes 1.5.
    double t = std::fmod(time, len);
    return t < 0 ? t + len : t;
}

// The curve pointers lead into the controller, so samples must not outlive it.
void AnimatorStateMachine::SampleCurves(std::vector<CurveSample>& out) const {
    out.clear();
    for (int li = 0; li < GetLayerCount(); ++li) {
        const float weight = GetLayerWeight(li);
        if (!(weight > 0)) continue;
        const Layer& l = layers_[li];
        auto add = [&out](const AnimatorState* s, double time, float w) {
            if (!s || !(w > 0)) return;
            const float at = static_cast<float>(ClipTime(*s, time));
            for (const auto& c : s->curves)
                if (!c.keys.empty()) out.push_back({&c, c.Evaluate(at), w});
        };
        add(StateAt(li, l.state), l.time, weight);
        if (l.next >= 0) {
            // Progress runs from 0 to 1 over the transition. With layer weight 0.8, 0.1 seconds
            // elapsed and a duration of 0.4, the next state gets 0.8 * 0.25 = 0.2. At progress 0
            // `add` skips it.
            const double progress = l.duration > 0 ? std::min(1.0, l.elapsed / l.duration) : 1.0;
            add(StateAt(li, l.next), l.nextTime, static_cast<float>(weight * progress));
        }
    }
}

// Follows the same steps as SampleCurves, so a change to order or weights there belongs here too.
// Both the curve and the sprite string are handed out as pointers into the controller.
void AnimatorStateMachine::SampleSprites(std::vector<SpriteSample>& out) const {
    out.clear();
    for (int li = 0; li < GetLayerCount(); ++li) {
        const float weight = GetLayerWeight(li);
        if (!(weight > 0)) continue;
        const Layer& l = layers_[li];
        auto add = [&out](const AnimatorState* s, double time, float w) {
            if (!s || !(w > 0)) return;
            const float at = static_cast<float>(ClipTime(*s, time));
            for (const auto& c : s->sprites)
                if (!c.keys.empty()) out.push_back({&c, &c.Evaluate(at), w});
        };
        add(StateAt(li, l.state), l.time, weight);
        if (l.next >= 0) {
            const double progress = l.duration > 0 ? std::min(1.0, l.elapsed / l.duration) : 1.0;
            add(StateAt(li, l.next), l.nextTime, static_cast<float>(weight * progress));
        }
    }
}

}  // namespace engine
