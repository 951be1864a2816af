/*
 * Emits, moves and retires particles. Starting a cycle or emitting by hand passes the system to
 * RenderSystem, which calls Simulate() with the frame's deltas. `playing_` marks a running cycle,
 * `emitting_` one that has not reached its end, and `paused_` freezes the system without losing
 * either. Membership in DrawList is separate and follows enable and disable.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/MonoBehaviour.h"  // LifecycleHooks, needed by reflection of any component
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleSystemMainSettings::Reflect(Reflector<ParticleSystemMainSettings>& r) {
    r.Field("duration", &ParticleSystemMainSettings::duration);
    r.Field("loop", &ParticleSystemMainSettings::loop);
    r.Field("startLifetime", &ParticleSystemMainSettings::startLifetime);
    r.Field("startSpeed", &ParticleSystemMainSettings::startSpeed);
    r.Field("startSize", &ParticleSystemMainSettings::startSize);
    r.Field("startColor", &ParticleSystemMainSettings::startColor);
    r.Field("maxParticles", &ParticleSystemMainSettings::maxParticles);
    r.Field("playOnAwake", &ParticleSystemMainSettings::playOnAwake);
    r.Field("simulationSpeed", &ParticleSystemMainSettings::simulationSpeed);
    r.Field("useUnscaledTime", &ParticleSystemMainSettings::useUnscaledTime);
}

void ParticleSystemEmissionSettings::Reflect(Reflector<ParticleSystemEmissionSettings>& r) {
    r.Field("enabled", &ParticleSystemEmissionSettings::enabled);
    r.Field("rateOverTime", &ParticleSystemEmissionSettings::rateOverTime);
}

void ParticleSystem::Reflect(Reflector<ParticleSystem>& r) {
    r.Base<Component>();
    r.Field("main", &ParticleSystem::main);
    r.Field("emission", &ParticleSystem::emission);
}

// ---- module handles ----
Color ParticleSystem::MainModule::GetStartColor() const { return ps_ ? ps_->main.startColor : Color::white(); }
void ParticleSystem::MainModule::SetStartColor(Color c) { if (ps_) ps_->main.startColor = c; }
// The values returned without a system repeat the initialisers in the settings structs, such as
// 5.0f for the duration, so the two must be changed together.
float ParticleSystem::MainModule::GetDuration() const { return ps_ ? ps_->main.duration : 5.0f; }
void ParticleSystem::MainModule::SetDuration(float s) { if (ps_) ps_->main.duration = s; }
bool ParticleSystem::MainModule::GetLoop() const { return ps_ ? ps_->main.loop : true; }
void ParticleSystem::MainModule::SetLoop(bool l) { if (ps_) ps_->main.loop = l; }
float ParticleSystem::MainModule::GetStartLifetime() const { return ps_ ? ps_->main.startLifetime : 5.0f; }
void ParticleSystem::MainModule::SetStartLifetime(float s) { if (ps_) ps_->main.startLifetime = s; }
float ParticleSystem::MainModule::GetSimulationSpeed() const { return ps_ ? ps_->main.simulationSpeed : 1.0f; }
void ParticleSystem::MainModule::SetSimulationSpeed(float s) { if (ps_) ps_->main.simulationSpeed = s; }
bool ParticleSystem::MainModule::GetPlayOnAwake() const { return ps_ ? ps_->main.playOnAwake : true; }
void ParticleSystem::MainModule::SetPlayOnAwake(bool p) { if (ps_) ps_->main.playOnAwake = p; }

bool ParticleSystem::EmissionModule::GetEnabled() const { return ps_ ? ps_->emission.enabled : true; }
void ParticleSystem::EmissionModule::SetEnabled(bool e) { if (ps_) ps_->emission.enabled = e; }
float ParticleSystem::EmissionModule::GetRateOverTime() const { return ps_ ? ps_->emission.rateOverTime : 10.0f; }
void ParticleSystem::EmissionModule::SetRateOverTime(float r) { if (ps_) ps_->emission.rateOverTime = r; }

// ---- control ----
template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren || !GetGameObject()) {
        f(this);
        return;
    }
    std::vector<ParticleSystem*> tree = GetGameObject()->GetComponentsInChildren<ParticleSystem>(false);
    // The search covers active objects only and may miss this system; adding it ensures that the
    // system the call was made on is always handled.
    if (std::find(tree.begin(), tree.end(), this) == tree.end()) tree.insert(tree.begin(), this);
    for (ParticleSystem* ps : tree) f(ps);
}

void ParticleSystem::PlaySelf() {
    // Lifting a pause returns before the resets below, so the cycle time and the owed fraction
    // carry on where they stood.
    if (paused_) {
        paused_ = false;
        return;
    }
    // A one-shot past its duration still counts as playing until its last particle dies, so Play()
    // does nothing in that window.
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    // Particles left from an earlier run are kept and go on ageing beside the new ones.
    time_ = 0.0f;
    pending_ = 0.0;
    Runtime::Current().Service<RenderSystem>().Add(this);
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    pending_ = 0.0;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem* ps) { ps->PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem* ps) { ps->StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem* ps) {
        // An idle system with no particles has nothing to freeze and stays stopped rather than
        // becoming paused.
        if (ps->playing_ || !ps->particles_.empty()) ps->paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem* ps) { ps->particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    // The floor of 0 covers a maxParticles lowered below the live count, and std::clamp needs an
    // upper limit no smaller than its lower one. With a maximum of 1000 and 995 live, Emit(20)
    // adds 5.
    int room = std::max(0, main.maxParticles - GetParticleCount());
    Spawn(static_cast<size_t>(std::clamp(count, 0, room)));
    // Even a stopped system must be stepped once it holds particles, or they would not age out.
    if (!particles_.empty()) Runtime::Current().Service<RenderSystem>().Add(this);
}

void ParticleSystem::Spawn(size_t count) {
    constexpr double kGoldenAngle = 2.399963229728653;
    Transform* t = GetTransform();
    Vector3 origin = t ? t->GetPosition() : Vector3{};
    for (size_t i = 0; i < count; ++i) {
        double a = double(emitted_++) * kGoldenAngle;
        Vector3 dir{float(std::cos(a)), float(std::sin(a)), 0.0f};
        if (t) dir = t->TransformDirection(dir);
        particles_.push_back({origin, dir * main.startSpeed, 0.0f});
    }
}

// Ages and culls before emitting, so new particles start at age 0 and first move on the next step.
// A zero or negative step, from a stopped clock or the speed setting, changes nothing.
void ParticleSystem::Simulate(float scaledDt, float unscaledDt) {
    if (paused_) return;
    float dt = (main.useUnscaledTime ? unscaledDt : scaledDt) * main.simulationSpeed;
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // Lifetime is read at each step rather than stored per particle, so changing it also affects
    // particles already live.
    float life = main.startLifetime;
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [life](const Particle& p) { return p.age >= life; }), particles_.end());
    if (!playing_) return;
    float emitFor = dt;
    if (!main.loop) {
        // Must run before `time_` advances. With duration 5, time 4.9 and a step of 0.25, emission
        // covers just the last 0.1 seconds; the time then stops at 5 and emitting ends.
        emitFor = std::clamp(main.duration - time_, 0.0f, dt);
        time_ = std::min(time_ + dt, main.duration);
        if (time_ >= main.duration) emitting_ = false;
    } else if (main.duration > 0.0f) {
        // Wrapping keeps the overshoot: 4.9 plus 0.25 becomes 0.15. The test above avoids a
        // division by zero, which would make the time NaN; a looping system with no duration still
        // emits.
        time_ = std::fmod(time_ + dt, main.duration);
    }
    if (emission.enabled && emitFor > 0.0f && emission.rateOverTime > 0.0f) {
        // Carrying the fraction keeps the rate right at any frame length. At 10 per second and
        // steps of 0.016, each step owes 0.16; the seventh reaches 1.12, spawns one and leaves
        // 0.12.
        pending_ += double(emission.rateOverTime) * emitFor;
        int whole = static_cast<int>(std::floor(pending_));
        // The whole part is taken off before the cap applies, so particles that find no room are
        // dropped instead of bursting out later.
        pending_ -= whole;
        int room = std::max(0, main.maxParticles - GetParticleCount());
        Spawn(static_cast<size_t>(std::min(whole, room)));
    }
    if (!emitting_ && particles_.empty()) playing_ = false;  // a finished cycle ends once its particles are gone
}

void ParticleSystem::OnComponentEnable() {
    Runtime::Current().Service<DrawList>().Add(this, DrawKind::Particles);
    // Starts this system alone, unlike Play(), whose default also reaches the children.
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnComponentDisable() {
    // Comes before the runtime check so that the particles and flags are reset even when no
    // runtime is left to unregister from.
    StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
    if (!Runtime::HasCurrent()) return;
    if (DrawList* list = Runtime::Current().FindService<DrawList>()) list->Remove(this);
}

}  // namespace engine
