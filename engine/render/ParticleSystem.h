#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"  // AddComponent<T> needs LifecycleHooks
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {

template <class T> class Reflector;

struct ParticleSystemMainSettings {
    float duration = 5.0f;        // seconds of one emission cycle
    bool loop = true;
    float startLifetime = 5.0f;   // seconds each particle lives
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    int maxParticles = 1000;
    bool playOnAwake = true;      // plays whenever its object becomes active
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;

    static void Reflect(Reflector<ParticleSystemMainSettings>& r);
};

struct ParticleSystemEmissionSettings {
    bool enabled = true;
    float rateOverTime = 10.0f;   // particles per second while emitting

    static void Reflect(Reflector<ParticleSystemEmissionSettings>& r);
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// One live particle, in world space. Particles leave the emitter's position at `startSpeed` along directions
// spread by the golden angle in the emitter's xy plane, one after the other, so runs are reproducible.
struct Particle {
    Vector3 position;
    Vector3 velocity;  // units per second
    float age = 0.0f;  // seconds
};

// A simulated emitter: live particles (each lives `startLifetime`) emitted at `rateOverTime` while playing with
// emission on, moving in straight lines; the front end draws them. Steps after each frame's LateUpdate.
// States: stopped -> Play -> playing (emitting until `duration` unless looping) -> Stop -> no new
// particles; the live ones age out, then it is stopped. Pause freezes everything; Play resumes.
// Deactivating the object stops and clears it.
class ParticleSystem : public Component {
public:
    ParticleSystemMainSettings main;
    ParticleSystemEmissionSettings emission;

    static void Reflect(Reflector<ParticleSystem>& r);

    // Handles onto a system's settings, safe to keep in fields: on a destroyed or absent system
    // reads give the defaults and writes do nothing.
    class MainModule {
    public:
        MainModule() = default;
        explicit MainModule(ParticleSystem* ps) : ps_(ps) {}
        Color GetStartColor() const;
        void SetStartColor(Color c);
        float GetDuration() const;
        void SetDuration(float seconds);
        bool GetLoop() const;
        void SetLoop(bool loop);
        float GetStartLifetime() const;
        void SetStartLifetime(float seconds);
        float GetSimulationSpeed() const;
        void SetSimulationSpeed(float speed);
        bool GetPlayOnAwake() const;
        void SetPlayOnAwake(bool play);

    private:
        Ref<ParticleSystem> ps_;
    };
    class EmissionModule {
    public:
        EmissionModule() = default;
        explicit EmissionModule(ParticleSystem* ps) : ps_(ps) {}
        bool GetEnabled() const;
        void SetEnabled(bool enabled);
        float GetRateOverTime() const;
        void SetRateOverTime(float rate);

    private:
        Ref<ParticleSystem> ps_;
    };

    MainModule GetMain() { return MainModule(this); }
    EmissionModule GetEmission() { return EmissionModule(this); }

    // From stopped: restarts the cycle at time 0. From paused: resumes. Playing: nothing.
    // With children: every particle system below too (active objects only).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every live particle; the play state is kept.
    void Clear(bool withChildren = true);
    // Adds `count` particles now, whatever the state (up to maxParticles).
    void Emit(int count);

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsEmitting() const { return IsPlaying() && emitting_; }
    bool IsPaused() const { return paused_; }
    // Not playing, not paused and no live particle.
    bool IsStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    // Playing or holding live particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int GetParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& GetParticles() const { return particles_; }
    // Seconds into the current cycle.
    float GetTime() const { return time_; }

    // Called by RenderSystem with the frame's game and unscaled deltas.
    void Simulate(float scaledDt, float unscaledDt);

protected:
    // Also in the draw list while active.
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    template <class F>
    void ForTree(bool withChildren, F&& f);
    void PlaySelf();
    void Spawn(size_t count);
    void StopSelf(ParticleSystemStopBehavior behavior);

    friend class RenderSystem;
    std::vector<Particle> particles_;
    uint64_t emitted_ = 0;  // particles made so far: picks each one's direction
    float time_ = 0.0f;
    double pending_ = 0.0;   // fractional particles owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool registered_ = false;
};

}  // namespace engine
