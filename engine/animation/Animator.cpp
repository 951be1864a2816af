#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/MonoBehaviour.h"  // LifecycleHooks, needed by reflection of any component
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
struct CurveTarget {
    Component* component = nullptr;
    const FieldInfo* field = nullptr;
    std::string error;  // what is missing when the others are null
};

// The component and float field a curve animates, looked up from the animator's object.
CurveTarget FindCurveTarget(const GameObject* go, const AnimationFloatCurve& c) {
    CurveTarget out;
    Transform* t = c.path.empty() ? go->GetTransform() : go->GetTransform()->Find(c.path);
    if (!t) {
        out.error = "no object " + detail::QuoteForMessage(c.path) + " below the animator";
        return out;
    }
    Component* target = nullptr;
    for (Component* comp : t->GetGameObject()->GetAllComponents())
        if (comp->GetTypeName() == c.type) {
            target = comp;
            break;
        }
    if (!target) {
        out.error = "object " + detail::QuoteForMessage(c.path) + " has no component " + detail::QuoteForMessage(c.type);
        return out;
    }
    const FieldInfo* f = target->GetTypeInfo().FindField(c.field);
    if (!f) {
        out.error = "component " + detail::QuoteForMessage(c.type) + " has no reflected field " +
                    detail::QuoteForMessage(c.field);
        return out;
    }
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

std::string CheckCurves(const Animator& a) {
    const GameObject* go = a.GetGameObject();
    if (!go) return "";
    for (const auto& layer : a.controller.layers)
        for (const auto& state : layer.states)
            for (const auto& c : state.curves) {
                std::string where = "state " + detail::QuoteForMessage(state.name) + " curve: ";
                if (c.keys.empty()) return where + "no keys";
                for (size_t i = 1; i < c.keys.size(); ++i)
                    if (!(c.keys[i].x > c.keys[i - 1].x)) return where + "key times must increase";
                CurveTarget t = FindCurveTarget(go, c);
                if (!t.error.empty()) return where + t.error;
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

void AnimatorState::Reflect(Reflector<AnimatorState>& r) {
    r.Field("name", &AnimatorState::name);
    r.Field("clip", &AnimatorState::clip);
    r.Field("length", &AnimatorState::length);
    r.Field("loop", &AnimatorState::loop);
    r.Field("speed", &AnimatorState::speed);
    r.Field("speedParameter", &AnimatorState::speedParameter);
    r.Field("events", &AnimatorState::events);
    r.Field("curves", &AnimatorState::curves);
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

void Animator::Reflect(Reflector<Animator>& r) {
    r.Base<Behaviour>();
    r.Field("controller", &Animator::controller);
    r.Field("speed", &Animator::speed);
    r.Field("updateMode", &Animator::updateMode);
    r.Check([](const Animator& a) { return CheckCurves(a); });
}

AnimatorStateMachine& Animator::Machine() {
    if (!initialised_) {
        initialised_ = true;
        bindings_.clear();
        machine_.SetController(std::make_shared<const AnimatorController>(controller));
    }
    return machine_;
}

void Animator::SetRuntimeAnimatorController(const AnimatorController& c) {
    controller = c;
    initialised_ = true;
    warned_.clear();
    bindings_.clear();
    machine_.SetController(std::make_shared<const AnimatorController>(controller));
}

bool Animator::HasController() { return Machine().GetLayerCount() > 0; }

void Animator::WarnOnce(const std::string& key, const std::string& message) {
    if (!warned_.insert(key).second) return;
    GameObject* go = GetGameObject();
    Debug::LogWarning("Animator on \"" + (go ? go->GetPath() : std::string("?")) + "\": " + message);
}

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

void Animator::Rebind() { Machine().Reset(); }

void Animator::Fire(const AnimationEvent& e) {
    GameObject* go = GetGameObject();
    if (!go || e.functionName.empty()) return;
    // The method's own parameter type decides the conversion; pass the one parameter the event sets.
    Value arg;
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
    Ref<Animator> self(this);
    Machine().Step(double(dt) * speed, [self](const AnimationEvent& e) {
        if (Animator* a = self.Get()) a->Fire(e);
    });
    // An event may have switched the animator off or destroyed it.
    if (self.Get() && IsActiveAndEnabled()) ApplyCurves();
}

float* Animator::Bind(const AnimationFloatCurve& curve) {
    CurveBinding& b = bindings_[&curve];
    if (!b.target.Get()) {
        b = {};
        GameObject* go = GetGameObject();
        if (!go) return nullptr;
        CurveTarget t = FindCurveTarget(go, curve);
        if (!t.error.empty()) {
            WarnOnce("c:" + curve.path + "|" + curve.type + "|" + curve.field, "curve: " + t.error);
            return nullptr;
        }
        b.target = t.component;
        b.field = t.field;
    }
    Component* c = b.target.Get();
    void* self = c->GetTypeInfo().cast ? c->GetTypeInfo().cast(c) : nullptr;
    return self ? static_cast<float*>(b.field->address(self)) : nullptr;
}

void Animator::ApplyCurves() {
    machine_.SampleCurves(samples_);
    for (const auto& s : samples_) {
        float* field = Bind(*s.curve);
        if (!field) continue;
        *field = s.weight >= 1.0f ? s.value : *field + (s.value - *field) * s.weight;
    }
}

void Animator::OnComponentEnable() { Runtime::Current().Service<AnimatorSystem>().Add(this); }

void Animator::OnComponentDisable() {
    GameObject* go = GetGameObject();
    if (initialised_ && go && !go->IsActiveInHierarchy()) machine_.Reset();
}

}  // namespace engine
