// Background traffic and ride-on toys.
#include "engine/core/Random.h"
#include "engine/core/SceneError.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "props/ambulance/BackgroundCars.h"
#include "props/ambulance/SkateRide.h"
#include "props/ambulance/WheelChair.h"
#include "world/characters/AnimationSnapper.h"
#include "world/characters/Character.h"
#include "world/helpers/InertableObject.h"
#include "world/tweens/TweenPosition.h"

#include <cmath>

using namespace engine;

void BackgroundCars::Reflect(Reflector<BackgroundCars>& r) {
    r.Base<MonoBehaviour>();
    r.Method("RandomCarDrive", &BackgroundCars::RandomCarDrive);
    r.RequireChild("Destination");
    r.RequireChild("BGCar1");
    r.RequireChild("BGCar2");
    r.RequireChild("BGCar3");
}

// Collects the three cars, remembers where each one stands in the scene and hides them. A missing
// child or tween throws here, so the three lists end up the same length and one index addresses
// the same car in each.
void BackgroundCars::Start() {
    Transform* me = GetTransform();
    Transform* dest = me->Find("Destination");
    if (!dest) throw SceneError(GetGameObject()->GetPath() + ": missing child \"Destination\"");
    m_Destination = dest;
    m_Cars.clear();
    m_StartPositions.clear();
    for (const char* name : {"BGCar1", "BGCar2", "BGCar3"}) {
        Transform* car = me->Find(name);
        TweenPosition* t = car ? car->GetGameObject()->GetComponent<TweenPosition>() : nullptr;
        if (!t) throw SceneError(GetGameObject()->GetPath() + ": missing child \"" + name + "\" with a TweenPosition");
        m_Cars.emplace_back(t);
        // Taken before any drive moves the car, because each later drive starts again from this
        // place.
        m_StartPositions.push_back(car->GetPosition());
        car->GetGameObject()->SetActive(false);
    }
    // One slot per car, empty at first; RandomCarDrive indexes it by the car's number, so it has
    // to be as long as m_Cars.
    m_PendingHide.assign(m_Cars.size(), Coroutine{});
    Invoke("RandomCarDrive", float(Random::Range(2, 6)));
}

// Sends one car from its start place to the destination. The next drive is scheduled only when
// this one finishes, so the cars go one at a time; an early return schedules nothing and ends the
// chain.
void BackgroundCars::RandomCarDrive() {
    if (m_Cars.empty()) return;
    const int i = Random::Range(0, int(m_Cars.size()) - 1);
    TweenPosition* t = m_Cars[size_t(i)].Get();
    Transform* dest = m_Destination.Get();
    if (!t || !dest) return;
    // A hide still pending from this car's last arrival would switch the new drive off for good.
    StopCoroutine(m_PendingHide[size_t(i)]);
    t->from = m_StartPositions[size_t(i)];
    t->to = dest->GetPosition();
    // The callback is kept by the tween, which sits on another object, so it holds a Ref and
    // checks it instead of relying on a bare this.
    Ref<BackgroundCars> self(this);
    t->onFinished = [self, i] {
        BackgroundCars* b = self.Get();
        if (!b) return;
        // The hide comes 2 s after arrival and the next drive at 2 s or later. A car arriving at
        // 10 s is due to hide at 12 s, when it may also be picked again, so the handle is kept for
        // RandomCarDrive to stop.
        b->m_PendingHide[size_t(i)] = b->StartCoroutine(b->DelayedDeactivation(i, 2));
        b->Invoke("RandomCarDrive", float(Random::Range(2, 6)));
    };
    t->Reset();
    t->SetEnabled(true);
    // Switched on last, once the path, the callback and the tween are set for this drive.
    t->GetGameObject()->SetActive(true);
}

Sequence BackgroundCars::DelayedDeactivation(int car, float time) {
    co_await WaitForSeconds{time};
    if (car >= 0 && size_t(car) < m_Cars.size())
        if (TweenPosition* t = m_Cars[size_t(car)].Get()) t->GetGameObject()->SetActive(false);
}

void WheelChair::Reflect(Reflector<WheelChair>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_mainScript", &WheelChair::m_mainScript);
    r.Field("m_rW", &WheelChair::m_rW);
    r.Field("m_lW", &WheelChair::m_lW);
    r.Field("m_rotationSpeed", &WheelChair::m_rotationSpeed);
    r.RequireField("m_mainScript", &WheelChair::m_mainScript);
}

void WheelChair::Update() {
    InertableObject* chair = m_mainScript.Get();
    // Wheels stand still while the chair is pressed or its power is within 0.01 of zero. The
    // negated comparison also stops on a NaN power, which would otherwise reach the rotation.
    if (!chair || !(std::fabs(chair->m_DragPower) > 0.01f) || chair->m_Pressed) return;
    // The current power gives only the size of the turn; the initial power gives the direction.
    // With speed 10, power -0.5 and initial power 2 the turn is -(10 * 0.5 * 2) = -10; an initial
    // power of -2 makes it 10.
    const float turn = -(m_rotationSpeed * std::fabs(chair->m_DragPower) * chair->m_InitialDragPower);
    for (Transform* w : {m_lW.Get(), m_rW.Get()})
        if (w) w->Rotate(Vector3{0, 0, turn});
}

void SkateRide::ActionUp(Vector3 mousePosition) {
    AnimationSnapper* slot = GetComponent<AnimationSnapper>();
    Snapper* held = slot && slot->IsHolding() ? slot->m_SnapObject.Get() : nullptr;
    Character* rider = held ? held->GetComponent<Character>() : nullptr;
    // The glide belongs to a separate InertableObject component on the same object; this class
    // only hands it the two callbacks.
    InertableObject* ride = GetComponent<InertableObject>();
    if (rider && ride) {
        Transform* trail = GetTransform()->Find("Particle2");
        Ref<ParticleSystem> particles(trail ? trail->GetGameObject()->GetComponent<ParticleSystem>() : nullptr);
        Ref<Character> who(rider);
        // Both callbacks run after this method has returned, so they hold Refs and check the rider
        // and the trail separately: a toy without "Particle2" still poses its rider.
        ride->m_StartRide = [who, particles] {
            if (Character* c = who.Get()) c->SetAnimatorState("SkateRide", true);
            if (ParticleSystem* p = particles.Get()) p->GetEmission().SetEnabled(true);
        };
        ride->m_StopRide = [who, particles] {
            if (Character* c = who.Get()) c->SetAnimatorState("SkateRide", false);
            if (ParticleSystem* p = particles.Get()) p->GetEmission().SetEnabled(false);
        };
    }
    // The base release comes after the callbacks are in place, so whatever it sets off already
    // finds them.
    InteractableObject::ActionUp(mousePosition);
}
