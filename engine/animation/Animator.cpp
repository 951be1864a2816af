/*
 * Runs an animator controller on a game object: it steps a state machine, sends animation events
 * to the object and writes the sampled curve values into components. Controllers are first
 * expanded by Resolved, which merges named clips into the states that use them; the machine plays
 * that expanded copy while the `controller` field stays as written. Advance drives a frame: Step
 * moves time and fires events, then ApplyCurves samples the curves and Bind finds where each one
 * writes. The same target lookup serves CheckCurves at load time, where a bad curve is an error,
 * and Bind at run time, where it is a single warning. Bindings are keyed by the addresses of
 * curves inside the machine's controller, so they must be cleared whenever that controller is
 * replaced.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Reflect.h"
#include "engine/core/MonoBehaviour.h"  // LifecycleHooks, needed by reflection of any component
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// What a curve writes: a float field, one part of a vector or colour field, or one part of the transform.
enum class Channel { Float, Part, LocalPosition, LocalEulerAngles, LocalScale, Sprite };

// Result of a lookup. On success `component` is set and `error` is empty; `field` stays null for
// the transform channels, which go through Transform's getters and setters. `part` counts from 0
// and has no meaning for Float and Sprite.
struct CurveTarget {
    Component* component = nullptr;
    const FieldInfo* field = nullptr;
    Channel channel = Channel::Float;
    int part = 0;
    std::string error;  // what is missing when the others are null
};

// Maps a part's letter to its index, or -1 when it is not one: "y" gives 1, and "a" gives 3 with
// `colour` set. It does not know how many parts the field has, so callers must still check the
// upper bound.
int PartIndex(const std::string& name, bool colour) {
    static const char* const kVector[] = {"x", "y", "z", "w"};
    static const char* const kColour[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i)
        if (name == (colour ? kColour[i] : kVector[i])) return i;
    return -1;
}

// How many parts the field's type has (0: not a vector or colour), and whether they are colour channels.
int PartsOf(const FieldInfo& f, bool& colour) {
    // Set on each call, so a caller's old value cannot leak through the returns that leave it
    // alone.
    colour = false;
    // The type is recognised by its read operation, which is compared with the one OpsFor gives
    // for each known type.
    if (f.ops.read == detail::OpsFor<Vector2>().read) return 2;
    if (f.ops.read == detail::OpsFor<Vector3>().read) return 3;
    if (f.ops.read == detail::OpsFor<Vector4>().read) return 4;
    // The comma expression sets the flag and then returns 4; colour and Vector4 have the same
    // count, and the flag is what tells them apart.
    if (f.ops.read == detail::OpsFor<Color>().read) return colour = true, 4;
    return 0;
}

// Address of one number inside a vector or colour field. `field` must point at a value of the type
// `f` describes, and `part` must already be in range: the last branch of each case takes whatever
// index is left. Null for other field types.
float* PartPointer(void* field, const FieldInfo& f, int part) {
    bool colour = false;
    switch (PartsOf(f, colour)) {
    case 2: {
        auto* v = static_cast<Vector2*>(field);
        return part == 0 ? &v->x : &v->y;
    }
    case 3: {
        auto* v = static_cast<Vector3*>(field);
        return part == 0 ? &v->x : part == 1 ? &v->y : &v->z;
    }
    case 4:
        if (colour) {
            auto* c = static_cast<Color*>(field);
            return part == 0 ? &c->r : part == 1 ? &c->g : part == 2 ? &c->b : &c->a;
        } else {
            auto* v = static_cast<Vector4*>(field);
            return part == 0 ? &v->x : part == 1 ? &v->y : part == 2 ? &v->z : &v->w;
        }
    default:
        return nullptr;
    }
}

// Walks from the animator's object to the object at `path`, then to its component. On failure it
// returns null and fills `error`, which is left untouched on success.
Component* FindComponent(const GameObject* go, const std::string& path, const std::string& type, std::string& error) {
    // An empty path means the animator's own object and skips the search by name.
    Transform* t = path.empty() ? go->GetTransform() : go->GetTransform()->Find(path);
    if (!t) {
        error = "no object " + detail::QuoteForMessage(path) + " below the animator";
        return nullptr;
    }
    if (type == "Transform") return t;  // a RectTransform too
    // Names are compared exactly, and the first match wins when the object carries two components
    // of the type.
    for (Component* comp : t->GetGameObject()->GetAllComponents())
        if (comp->GetTypeName() == type) return comp;
    error = "object " + detail::QuoteForMessage(path) + " has no component " + detail::QuoteForMessage(type);
    return nullptr;
}

// The component and number a curve animates, looked up from the animator's object.
CurveTarget FindCurveTarget(const GameObject* go, const AnimationFloatCurve& c) {
    // Three forms are tried in order: a part of the transform, a whole float field, then a part of
    // a vector or colour field. Each failure returns with `component` still null and the reason in
    // `error`.
    CurveTarget out;
    Component* target = FindComponent(go, c.path, c.type, out.error);
    if (!target) return out;
    if (c.type == "Transform") {
        static const std::pair<const char*, Channel> kParts[] = {{"localPosition", Channel::LocalPosition},
                                                                 {"localEulerAngles", Channel::LocalEulerAngles},
                                                                 {"localScale", Channel::LocalScale}};
        // "localPosition.y" splits into base "localPosition" and part 1. Without a dot the part is
        // -1, which the loop below refuses, so a bare "localPosition" ends in the error.
        const size_t dot = c.field.rfind('.');
        const std::string base = dot == std::string::npos ? c.field : c.field.substr(0, dot);
        const int part = dot == std::string::npos ? -1 : PartIndex(c.field.substr(dot + 1), false);
        for (const auto& [name, channel] : kParts)
            if (base == name && part >= 0 && part < 3) {
                out.component = target;
                out.channel = channel;
                out.part = part;
                return out;
            }
        out.error = "Transform curves animate localPosition, localEulerAngles or localScale .x, .y or .z, not " +
                    detail::QuoteForMessage(c.field);
        return out;
    }
    // The full name is looked up before it is split, so a field registered under a name that
    // itself holds a dot is still found.
    if (const FieldInfo* f = target->GetTypeInfo().FindField(c.field)) {
        // Every float field shares one set of operations.
        if (f->ops.read != detail::OpsFor<float>().read) {
            out.error = "field " + detail::QuoteForMessage(c.field) + " of " + detail::QuoteForMessage(c.type) +
                        " is not a float";
            return out;
        }
        out.component = target;
        out.field = f;
        return out;
    }
    // "color.a" looks up the field "color" and leaves "a" for the part. A name without a dot has
    // nothing left to try.
    const size_t dot = c.field.rfind('.');
    const FieldInfo* f = dot == std::string::npos ? nullptr : target->GetTypeInfo().FindField(c.field.substr(0, dot));
    if (!f) {
        out.error = "component " + detail::QuoteForMessage(c.type) + " has no reflected field " +
                    detail::QuoteForMessage(c.field);
        return out;
    }
    bool colour = false;
    // Must come before PartIndex, because it decides whether the letters are read as x, y, z, w or
    // as r, g, b, a.
    const int parts = PartsOf(*f, colour);
    const int part = PartIndex(c.field.substr(dot + 1), colour);
    // The upper bound catches letters the type lacks: "size.z" on a Vector2 has part 2 of 2 parts
    // and is refused.
    if (parts == 0 || part < 0 || part >= parts) {
        out.error = "field " + detail::QuoteForMessage(c.field) + " of " + detail::QuoteForMessage(c.type) +
                    " is not a part of a vector or colour";
        return out;
    }
    out.component = target;
    out.field = f;
    out.channel = Channel::Part;
    out.part = part;
    return out;
}

// Counterpart of FindCurveTarget for sprite fields. The type test is what allows ApplyCurves to
// treat the field's address as a shared pointer to a Sprite.
CurveTarget FindSpriteTarget(const GameObject* go, const AnimationSpriteCurve& c) {
    CurveTarget out;
    Component* target = FindComponent(go, c.path, c.type, out.error);
    if (!target) return out;
    const FieldInfo* f = target->GetTypeInfo().FindField(c.field);
    if (!f || f->ops.read != detail::OpsFor<std::shared_ptr<Sprite>>().read) {
        out.error = "component " + detail::QuoteForMessage(c.type) + " has no sprite field " +
                    detail::QuoteForMessage(c.field);
        return out;
    }
    out.component = target;
    out.field = f;
    out.channel = Channel::Sprite;
    return out;
}

// Returns the first problem, or an empty string. The negated comparison refuses equal times and
// NaN as well as decreasing ones: keys at 0, 0.5 and 0.5 fail at the third.
std::string CheckKeyTimes(const AnimationFloatCurve& c) {
    if (c.keys.empty()) return "no keys";
    for (size_t i = 1; i < c.keys.size(); ++i)
        if (!(c.keys[i].x > c.keys[i - 1].x)) return "key times must increase";
    return "";
}

// Applies the same time rule to sprite keys, then requires each named sprite to be found in the
// assets. Times come first, so a curve with both problems reports its times.
std::string CheckSpriteKeys(const AnimationSpriteCurve& c) {
    if (c.keys.empty()) return "no keys";
    for (size_t i = 1; i < c.keys.size(); ++i)
        if (!(c.keys[i].time > c.keys[i - 1].time)) return "key times must increase";
    for (const auto& k : c.keys)
        if (!Assets::Get<Sprite>(k.sprite)) return "unknown sprite " + detail::QuoteForMessage(k.sprite);
    return "";
}

// The controller as it plays: every state that names a clip takes the clip's length and plays its curves after
// its own. A clip no manifest holds leaves the state as written.
AnimatorController Resolved(const AnimatorController& c) {
    // Works on a copy: the written controller keeps its own curves, and resolving it again does
    // not append the clip's curves twice.
    AnimatorController out = c;
    for (auto& layer : out.layers)
        for (auto& state : layer.states) {
            if (state.clip.empty()) continue;
            auto clip = AnimationClips::Find(state.clip);
            if (!clip) continue;
            state.length = clip->length;
            state.curves.insert(state.curves.end(), clip->curves.begin(), clip->curves.end());
            state.sprites.insert(state.sprites.end(), clip->sprites.begin(), clip->sprites.end());
        }
    return out;
}

// Returns the first problem in the controller, or an empty string. Without a game object there is
// nothing to look the paths up from, so the check passes.
std::string CheckCurves(const Animator& a) {
    const GameObject* go = a.GetGameObject();
    if (!go) return "";
    // Missing clips are looked for in the written controller first, because Resolved passes over
    // them without a word.
    for (const auto& layer : a.controller.layers)
        for (const auto& written : layer.states) {
            const std::string where = "state " + detail::QuoteForMessage(written.name);
            if (!written.clip.empty() && !AnimationClips::Find(written.clip))
                return where + ": no manifest holds its animation clip " + detail::QuoteForMessage(written.clip);
        }
    // The second pass runs on the resolved copy, so curves that come from clips are checked
    // against this object along with the states' own.
    const AnimatorController resolved = Resolved(a.controller);
    for (const auto& layer : resolved.layers)
        for (const auto& state : layer.states) {
            const std::string where = "state " + detail::QuoteForMessage(state.name) + " curve: ";
            for (const auto& c : state.curves) {
                std::string e = CheckKeyTimes(c);
                // The target is looked up only when the keys are fine; otherwise this would
                // overwrite the key error.
                if (e.empty()) e = FindCurveTarget(go, c).error;
                if (!e.empty()) return where + e;
            }
            for (const auto& c : state.sprites) {
                std::string e = CheckSpriteKeys(c);
                if (e.empty()) e = FindSpriteTarget(go, c).error;
                if (!e.empty()) return where + e;
            }
        }
    return "";
}
}  // namespace

void AnimatorControllerParameter::Reflect(Reflector<AnimatorControllerParameter>& r) {
    r.Field("name", &AnimatorControllerParameter::name);
    r.Field("type", &AnimatorControllerParameter::type);
    r.Field("defaultFloat", &AnimatorControllerParameter::defaultFloat);
    r.Field("defaultInt", &AnimatorControllerParameter::defaultInt);
    r.Field("defaultBool", &AnimatorControllerParameter::defaultBool);
}

void AnimatorCondition::Reflect(Reflector<AnimatorCondition>& r) {
    r.Field("mode", &AnimatorCondition::mode);
    r.Field("parameter", &AnimatorCondition::parameter);
    r.Field("threshold", &AnimatorCondition::threshold);
}

void AnimationEvent::Reflect(Reflector<AnimationEvent>& r) {
    r.Field("time", &AnimationEvent::time);
    r.Field("functionName", &AnimationEvent::functionName);
    r.Field("stringParameter", &AnimationEvent::stringParameter);
    r.Field("floatParameter", &AnimationEvent::floatParameter);
    r.Field("intParameter", &AnimationEvent::intParameter);
}

void AnimationFloatCurve::Reflect(Reflector<AnimationFloatCurve>& r) {
    r.Field("path", &AnimationFloatCurve::path);
    r.Field("type", &AnimationFloatCurve::type);
    r.Field("field", &AnimationFloatCurve::field);
    r.Field("keys", &AnimationFloatCurve::keys);
}

void AnimationSpriteKey::Reflect(Reflector<AnimationSpriteKey>& r) {
    r.Field("time", &AnimationSpriteKey::time);
    r.Field("sprite", &AnimationSpriteKey::sprite);
}

void AnimationSpriteCurve::Reflect(Reflector<AnimationSpriteCurve>& r) {
    r.Field("path", &AnimationSpriteCurve::path);
    r.Field("type", &AnimationSpriteCurve::type);
    r.Field("field", &AnimationSpriteCurve::field);
    r.Field("keys", &AnimationSpriteCurve::keys);
}

void AnimatorState::Reflect(Reflector<AnimatorState>& r) {
    r.Field("name", &AnimatorState::name);
    r.Field("clip", &AnimatorState::clip);
    r.Field("length", &AnimatorState::length);
    r.Field("loop", &AnimatorState::loop);
    r.Field("speed", &AnimatorState::speed);
    r.Field("speedParameter", &AnimatorState::speedParameter);
    r.Field("events", &AnimatorState::events);
    r.Field("curves", &AnimatorState::curves);
    r.Field("sprites", &AnimatorState::sprites);
}

void AnimatorStateTransition::Reflect(Reflector<AnimatorStateTransition>& r) {
    r.Field("from", &AnimatorStateTransition::from);
    r.Field("to", &AnimatorStateTransition::to);
    r.Field("conditions", &AnimatorStateTransition::conditions);
    r.Field("hasExitTime", &AnimatorStateTransition::hasExitTime);
    r.Field("exitTime", &AnimatorStateTransition::exitTime);
    r.Field("duration", &AnimatorStateTransition::duration);
}

void AnimatorControllerLayer::Reflect(Reflector<AnimatorControllerLayer>& r) {
    r.Field("name", &AnimatorControllerLayer::name);
    r.Field("defaultWeight", &AnimatorControllerLayer::defaultWeight);
    r.Field("defaultState", &AnimatorControllerLayer::defaultState);
    r.Field("states", &AnimatorControllerLayer::states);
    r.Field("transitions", &AnimatorControllerLayer::transitions);
}

void AnimatorController::Reflect(Reflector<AnimatorController>& r) {
    r.Field("name", &AnimatorController::name);
    r.Field("parameters", &AnimatorController::parameters);
    r.Field("layers", &AnimatorController::layers);
}

// Registers just the authored settings. The machine, its bindings and the warnings already given
// are run-time state and stay out of the reflected fields.
void Animator::Reflect(Reflector<Animator>& r) {
    r.Base<Behaviour>();
    r.Field("controller", &Animator::controller);
    r.Field("speed", &Animator::speed);
    r.Field("updateMode", &Animator::updateMode);
    // The check needs the animator's object and its children, since curve paths are resolved from
    // there. A non-empty string is the error text.
    r.Check([](const Animator& a) { return CheckCurves(a); });
}

// Builds the state machine on first use, so a parameter set or a state played before the first
// step is not lost. Later calls return the same machine; assigning to `controller` directly is not
// noticed here, and SetRuntimeAnimatorController is the way to swap it.
AnimatorStateMachine& Animator::Machine() {
    if (!initialised_) {
        initialised_ = true;
        bindings_.clear();
        machine_.SetController(std::make_shared<const AnimatorController>(Resolved(controller)));
    }
    return machine_;
}

void Animator::SetRuntimeAnimatorController(const AnimatorController& c) {
    controller = c;
    // Marks the machine as built, so the next call to Machine() does not set the controller again.
    initialised_ = true;
    // Names that were unknown in the old controller may warn again for the new one.
    warned_.clear();
    // The keys point at curves of the controller about to be replaced and must not be matched
    // against the new one's.
    bindings_.clear();
    machine_.SetController(std::make_shared<const AnimatorController>(Resolved(controller)));
}

bool Animator::HasController() { return Machine().GetLayerCount() > 0; }

// The key, not the message, decides what counts as a repeat. Callers prefix it by kind ("p:",
// "t:", "s:", "h:", "c:"), so a parameter and a state with the same name each get their warning.
void Animator::WarnOnce(const std::string& key, const std::string& message) {
    if (!warned_.insert(key).second) return;
    GameObject* go = GetGameObject();
    Debug::LogWarning("Animator on \"" + (go ? go->GetPath() : std::string("?")) + "\": " + message);
}

// Turns the machine's result into a warning; results other than these two are silent. `kind` is
// not part of the key, so a parameter misused first as a bool and later as an int logs only the
// bool message.
void Animator::Report(AnimatorStateMachine::ParamResult r, const std::string& name, const char* kind) {
    using R = AnimatorStateMachine::ParamResult;
    if (r == R::Missing) WarnOnce("p:" + name, "parameter \"" + name + "\" does not exist");
    if (r == R::WrongType) WarnOnce("t:" + name, "parameter \"" + name + "\" is not a " + kind);
}

void Animator::SetFloat(const std::string& name, float value) { Report(Machine().SetFloat(name, value), name, "float"); }
void Animator::SetInteger(const std::string& name, int value) { Report(Machine().SetInteger(name, value), name, "int"); }
void Animator::SetBool(const std::string& name, bool value) { Report(Machine().SetBool(name, value), name, "bool"); }
void Animator::SetTrigger(const std::string& name) { Report(Machine().SetTrigger(name), name, "trigger"); }
void Animator::ResetTrigger(const std::string& name) { Report(Machine().ResetTrigger(name), name, "trigger"); }

// The value is fetched before Report runs, because the call is what fills `r`.
float Animator::GetFloat(const std::string& name) {
    AnimatorStateMachine::ParamResult r;
    float v = Machine().GetFloat(name, &r);
    Report(r, name, "float");
    return v;
}

int Animator::GetInteger(const std::string& name) {
    AnimatorStateMachine::ParamResult r;
    int v = Machine().GetInteger(name, &r);
    Report(r, name, "int");
    return v;
}

bool Animator::GetBool(const std::string& name) {
    AnimatorStateMachine::ParamResult r;
    bool v = Machine().GetBool(name, &r);
    Report(r, name, "bool");
    return v;
}

// The layer is part of the warning key as it was passed: a missing "Run" asked for on layers -1
// and 0 warns once for each.
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!Machine().Play(stateName, layer, normalizedTime))
        WarnOnce("s:" + stateName + "@" + std::to_string(layer),
                 "state \"" + stateName + "\" could not be found on layer " + std::to_string(layer));
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!Machine().Play(stateNameHash, layer, normalizedTime))
        WarnOnce("h:" + std::to_string(stateNameHash) + "@" + std::to_string(layer),
                 "no state with hash " + std::to_string(stateNameHash) + " on layer " + std::to_string(layer));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) { return Machine().GetCurrentStateInfo(layer); }
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) { return Machine().GetNextStateInfo(layer); }
bool Animator::IsInTransition(int layer) { return Machine().IsInTransition(layer); }
std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) {
    return Machine().GetCurrentClipInfo(layer);
}

int Animator::GetLayerCount() { return Machine().GetLayerCount(); }
std::string Animator::GetLayerName(int layer) { return Machine().GetLayerName(layer); }
int Animator::GetLayerIndex(const std::string& layerName) { return Machine().GetLayerIndex(layerName); }
float Animator::GetLayerWeight(int layer) { return Machine().GetLayerWeight(layer); }
void Animator::SetLayerWeight(int layer, float weight) { Machine().SetLayerWeight(layer, weight); }

// Keeps the same controller, so the curve bindings stay usable and are not cleared.
void Animator::Rebind() { Machine().Reset(); }

void Animator::Fire(const AnimationEvent& e) {
    GameObject* go = GetGameObject();
    if (!go || e.functionName.empty()) return;
    // The method's own parameter type decides the conversion; pass the one parameter the event sets.
    Value arg;
    // The first parameter that is set wins, in the order string, int, float: an event with int 3
    // and float 0.5 sends 3. An empty string and zeros count as unset, and then an empty Value is
    // sent.
    if (!e.stringParameter.empty()) {
        arg = Value(e.stringParameter);
    } else if (e.intParameter != 0) {
        arg = Value(e.intParameter);
    } else if (e.floatParameter != 0.0f) {
        arg = Value(e.floatParameter);
    }
    go->SendMessage(e.functionName, arg);
}

void Animator::Advance(float dt) {
    // Event handlers can destroy this animator during the step, so the callback and the test after
    // it go through this reference instead of `this`.
    Ref<Animator> self(this);
    // `speed` scales the time before the machine sees it: 0.02 s at speed 0.5 advances it by 0.01
    // s.
    Machine().Step(double(dt) * speed, [self](const AnimationEvent& e) {
        if (Animator* a = self.Get()) a->Fire(e);
    });
    // An event may have switched the animator off or destroyed it.
    if (self.Get() && IsActiveAndEnabled()) ApplyCurves();
}

// Returns a cached binding, or looks the target up when there is none or when its component has
// gone. A component created again at the same path is therefore picked up on a later step.
// `sprite` must match the curve's real type, since the untyped pointer is cast by it.
Animator::CurveBinding* Animator::Bind(const void* curve, bool sprite) {
    // Creates an empty entry for a new curve. When the lookup fails the entry stays empty, so it
    // is tried again the next time the curve is sampled.
    CurveBinding& b = bindings_[curve];
    if (!b.target.Get()) {
        // Drops the old field and part together with the dead target.
        b = {};
        GameObject* go = GetGameObject();
        if (!go) return nullptr;
        CurveTarget t;
        std::string key;
        if (sprite) {
            const auto& c = *static_cast<const AnimationSpriteCurve*>(curve);
            t = FindSpriteTarget(go, c);
            key = c.path + "|" + c.type + "|" + c.field;
        } else {
            const auto& c = *static_cast<const AnimationFloatCurve*>(curve);
            t = FindCurveTarget(go, c);
            key = c.path + "|" + c.type + "|" + c.field;
        }
        if (!t.error.empty()) {
            // The key is built from the curve's text and not its address, so the same broken curve
            // in several states logs one warning.
            WarnOnce("c:" + key, "curve: " + t.error);
            return nullptr;
        }
        b.target = t.component;
        b.field = t.field;
        // Stored as an int because Channel is private to this source file and the header cannot
        // name it.
        b.channel = int(t.channel);
        b.part = t.part;
    }
    return b.target.Get() ? &b : nullptr;
}

// Writes the sampled values to their targets, numbers first and sprites after. It runs after the
// step's events, so at full weight a curve overrides what a handler has just written to the same
// number.
void Animator::ApplyCurves() {
    machine_.SampleCurves(samples_);
    for (const auto& s : samples_) {
        CurveBinding* b = Bind(s.curve, false);
        if (!b) continue;
        Component* c = b->target.Get();
        // Moves the current value toward the sample by its weight: from 2 toward 10 at weight 0.25
        // gives 4. At full weight the sample is taken exactly, whatever the field held.
        auto blend = [&s](float current) {
            return s.weight >= 1.0f ? s.value : current + (s.value - current) * s.weight;
        };
        switch (Channel(b->channel)) {
        case Channel::LocalPosition:
        case Channel::LocalScale: {
            auto* t = static_cast<Transform*>(c);
            const bool position = Channel(b->channel) == Channel::LocalPosition;
            // The whole vector is read and written back with one part changed, so the axes without
            // a curve keep their values.
            Vector3 v = position ? t->GetLocalPosition() : t->GetLocalScale();
            float& part = b->part == 0 ? v.x : b->part == 1 ? v.y : v.z;
            part = blend(part);
            if (position) t->SetLocalPosition(v);
            else t->SetLocalScale(v);
            break;
        }
        case Channel::LocalEulerAngles: {
            auto* t = static_cast<Transform*>(c);
            // From 350 toward 10 at weight 0.5 the difference is +20, giving 360; a plain blend
            // would swing through 180.
            Vector3 v = t->GetLocalEulerAngles();
            float& part = b->part == 0 ? v.x : b->part == 1 ? v.y : v.z;
            // Angles read back in [0, 360): blend the short way round.
            part = s.weight >= 1.0f ? s.value : part + Mathf::DeltaAngle(part, s.value) * s.weight;
            t->SetLocalEulerAngles(v);
            break;
        }
        case Channel::Float:
        case Channel::Part: {
            // Field addresses are taken from the concrete component type, so the base pointer is
            // converted first; without a conversion the curve is skipped.
            void* self = c->GetTypeInfo().cast ? c->GetTypeInfo().cast(c) : nullptr;
            if (!self) break;
            void* field = b->field->address(self);
            // The casts rely on FindCurveTarget having checked the field's type before it was
            // bound.
            float* f = Channel(b->channel) == Channel::Float ? static_cast<float*>(field) : PartPointer(field, *b->field, b->part);
            if (f) *f = blend(*f);
            break;
        }
        // Float bindings do not carry this channel; sprites are handled in the loop below.
        case Channel::Sprite:
            break;
        }
    }
    machine_.SampleSprites(spriteSamples_);
    for (const auto& s : spriteSamples_) {
        // A sprite does not blend: the state that weighs at least half shows its own.
        if (s.weight < 0.5f || s.sprite->empty()) continue;
        CurveBinding* b = Bind(s.curve, true);
        if (!b) continue;
        Component* c = b->target.Get();
        void* self = c->GetTypeInfo().cast ? c->GetTypeInfo().cast(c) : nullptr;
        if (!self) continue;
        auto& field = *static_cast<std::shared_ptr<Sprite>*>(b->field->address(self));
        // Comparing names first avoids an asset lookup and an assignment on frames where the
        // sprite has not changed.
        if (!field || field->name != *s.sprite) field = Assets::Get<Sprite>(*s.sprite);
    }
}

// Hands the animator to the system that calls Advance on it.
void Animator::OnComponentEnable() { Runtime::Current().Service<AnimatorSystem>().Add(this); }

void Animator::OnComponentDisable() {
    GameObject* go = GetGameObject();
    // Switching off just the component leaves its object active, so the state is kept. `machine_`
    // is used directly because Machine() would build a machine merely to reset it.
    if (initialised_ && go && !go->IsActiveInHierarchy()) machine_.Reset();
}

}  // namespace engine
