// Waiting-area toys: the toy car and its button, the fire extinguisher on its hook and the aquarium's fish.

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "props/service/FireExtinguisher.h"
#include "props/service/Fish.h"
#include "props/service/ToyMashineController.h"
#include "world/core/App.h"
#include "world/core/SoundManager.h"

using namespace engine;

namespace {
constexpr float kRoadProbe = 0.7f;
constexpr float kWheelTurn = 360;
constexpr float kNozzleOpen = -45;
constexpr float kBubblesDelay = 0.5f;

SoundManager* Sounds() {
    App* app = App::_Instance.Get();
    return app ? app->m_Sounds.Get() : nullptr;
}
// Does nothing for a null component or an object without an AudioSource, so callers need not check
// for sound first.
void PlayAudio(Component* c, bool on) {
    AudioSource* a = c ? c->GetGameObject()->GetComponent<AudioSource>() : nullptr;
    if (!a) return;
    if (on) a->Play();
    else a->Stop();
}
}  // namespace

// ---- toy car ----

void ToyMashineController::Reflect(Reflector<ToyMashineController>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Car", &ToyMashineController::m_Car);
    r.Field("m_WheelL", &ToyMashineController::m_WheelL);
    r.Field("m_WheelR", &ToyMashineController::m_WheelR);
    r.Field("m_Dirrection", &ToyMashineController::m_Dirrection);
    r.Field("m_Speed", &ToyMashineController::m_Speed);
    r.Field("m_PressedPosition", &ToyMashineController::m_PressedPosition);
    r.Field("m_Hit", &ToyMashineController::m_Hit);
    r.Field("m_ParticleFront", &ToyMashineController::m_ParticleFront);
    r.Field("m_Mask", &ToyMashineController::m_Mask);
    r.RequireField("m_Car", &ToyMashineController::m_Car);
}

void ToyMashineController::OnSceneStart() {
    if (ParticleSystem* p = m_ParticleFront.Get()) p->Stop();
    // Read once, before a press can move the button: ActionDown keeps its x and z and replaces
    // only the height, and ActionUp puts the whole position back.
    m_InitPosition = GetTransform()->GetLocalPosition();
    // The GravityObject is optional; without it MoveCar sets the plain position, with no depth
    // ordering.
    if (Transform* car = m_Car.Get()) m_CarGravity = car->GetGameObject()->GetComponent<GravityObject>();
    InteractableObject::OnSceneStart();
}

void ToyMashineController::ActionDown(Vector3 mousePosition) {
    GetTransform()->SetLocalPosition({m_InitPosition.x, m_PressedPosition, m_InitPosition.z});
    InteractableObject::ActionDown(mousePosition);
    if (SoundManager* s = Sounds()) s->PlayOneShot(CustomSoundType::JoystickDown);
    if (Transform* car = m_Car.Get()) PlayAudio(car, true);
}

// MoveCar takes one step per call, scaled by the frame time, so the car moves only while these
// calls keep coming.
void ToyMashineController::ActionStay(Vector3 mousePosition) {
    MoveCar();
    InteractableObject::ActionStay(mousePosition);
}

void ToyMashineController::ActionUp(Vector3 mousePosition) {
    GetTransform()->SetLocalPosition(m_InitPosition);
    InteractableObject::ActionUp(mousePosition);
    if (SoundManager* s = Sounds()) s->PlayOneShot(CustomSoundType::JoystickUp);
    if (Transform* car = m_Car.Get()) PlayAudio(car, false);
}

// Looks for road ahead first and moves only if there is some, so the car stops before the end and
// not past it. A missing or inactive car is left alone, and m_Hit keeps its value.
void ToyMashineController::MoveCar() {
    Transform* car = m_Car.Get();
    if (!car || !car->GetGameObject()->IsActiveInHierarchy()) return;
    Vector3 p = car->GetPosition();
    // The probe starts ahead of the car and a little below its origin, and runs level in the
    // driving direction. With the car at (0, 0) and m_Dirrection 1 it covers x from 0.3 to 1.0 at
    // y -0.2; with -1 it covers -0.3 to -1.0.
    RaycastHit2D road = Physics2D::Raycast({p.x + 0.3f * m_Dirrection, p.y - 0.2f}, {m_Dirrection, 0}, kRoadProbe, m_Mask);
    if (!road) {
        // CarHit must come before the flag is set, because it returns at once when m_Hit is
        // already true. Swapped, the puff and the sound would never come.
        CarHit();
        m_Hit = true;
        return;
    }
    // Road ahead again: this rearms the crash effect for the next arrival.
    m_Hit = false;
    float dt = Time::GetDeltaTime();
    // With m_Speed 3 and a frame of 0.02 s the car advances 0.06 units, while each wheel turns 7.2
    // degrees.
    p.x += m_Dirrection * m_Speed * dt;
    if (GravityObject* g = m_CarGravity.Get()) p = g->GetOrderedPosition(p, ZLayer::Idle, m_Floor());
    car->SetPosition(p);
    // The minus sign ties the spin to the direction: driving towards positive x turns the wheels
    // by a negative z angle. Either wheel may be absent.
    for (Transform* w : {m_WheelL.Get(), m_WheelR.Get()})
        if (w) w->Rotate({0, 0, -kWheelTurn * m_Dirrection * dt});
}

void ToyMashineController::CarHit() {
    // While the button is held at the road's end MoveCar calls this repeatedly; only the first
    // call gets past this check.
    if (m_Hit) return;
    if (ParticleSystem* p = m_ParticleFront.Get()) p->Play();
    if (SoundManager* s = Sounds()) s->CreateAudioShot(CustomSoundType::CarHit);
}

// ---- fire extinguisher ----

void FireExtinguisher::Reflect(Reflector<FireExtinguisher>& r) {
    r.Base<GravityObject>();
    r.Field("m_InTrigger", &FireExtinguisher::m_InTrigger);
    r.RequireChild(kSprayPath);
    r.RequireComponent<TweenPosition>();
}

void FireExtinguisher::OnSceneStart() {
    // Saved before the base start and restored after it, so whatever the base does to the
    // position, the extinguisher begins on its hook. EnableTweenReturn later uses the same point
    // as its goal.
    m_StartPosition = GetTransform()->GetPosition();
    Transform* spray = GetTransform()->Find(kSprayPath);
    m_Particles = spray ? spray->GetGameObject()->GetComponent<ParticleSystem>() : nullptr;
    Transform* tip = GetTransform()->Find(kTipPath);
    m_TweenRotation = tip ? tip->GetGameObject()->GetComponent<TweenRotation>() : nullptr;
    m_TweenReturn = GetComponent<TweenPosition>();
    // Only the emission is switched, here and on press and release; particles already in the air
    // are not cleared by it.
    if (ParticleSystem* p = m_Particles.Get()) p->GetEmission().SetEnabled(false);
    GravityObject::OnSceneStart();
    GetTransform()->SetPosition(m_StartPosition);  // it hangs on its hook
}

void FireExtinguisher::ActionDown(Vector3 mousePosition) {
    PlayAudio(this, true);
    EnableTweenRotation(true);
    if (ParticleSystem* p = m_Particles.Get()) p->GetEmission().SetEnabled(true);
    GravityObject::ActionDown(mousePosition);
}

void FireExtinguisher::ActionUp(Vector3 mousePosition) {
    PlayAudio(this, false);
    EnableTweenRotation(false);
    if (ParticleSystem* p = m_Particles.Get()) p->GetEmission().SetEnabled(false);
    GravityObject::ActionUp(mousePosition);
    // The way back starts only when the release happens inside the holder's trigger, and after the
    // base has handled the release, so the tween reads the position the base left. Elsewhere the
    // outcome is the base's alone.
    if (m_InTrigger) EnableTweenReturn();
}

void FireExtinguisher::EnableTweenRotation(bool open) {
    TweenRotation* t = m_TweenRotation.Get();
    if (!t) return;
    // Opening runs from 0 to -45 degrees and closing from -45 to 0. The tween is reused, so both
    // ends are written before Reset and the restart.
    t->from = {0, 0, open ? 0 : kNozzleOpen};
    t->to = {0, 0, open ? kNozzleOpen : 0};
    t->Reset();
    t->SetEnabled(true);
}

void FireExtinguisher::EnableTweenReturn() {
    TweenPosition* t = m_TweenReturn.Get();
    if (!t) return;
    // The start is taken afresh on each call, since the extinguisher may be let go anywhere within
    // the trigger; the goal stays the hook.
    t->from = GetTransform()->GetPosition();
    t->to = m_StartPosition;
    t->Reset();
    t->SetEnabled(true);
}

void FireExtinguisherHolder::Reflect(Reflector<FireExtinguisherHolder>&) {}

// Only keeps m_InTrigger up to date; the extinguisher itself reads the flag when it is released.
// Both the tag and the component must match, so other objects passing through change nothing.
void FireExtinguisherHolder::OnTriggerEnter2D(Collider2D* c) {
    if (!c || c->GetGameObject()->GetTag() != "FireExtinguisher") return;
    if (FireExtinguisher* f = c->GetGameObject()->GetComponent<FireExtinguisher>()) f->m_InTrigger = true;
}

void FireExtinguisherHolder::OnTriggerExit2D(Collider2D* c) {
    if (!c || c->GetGameObject()->GetTag() != "FireExtinguisher") return;
    if (FireExtinguisher* f = c->GetGameObject()->GetComponent<FireExtinguisher>()) f->m_InTrigger = false;
}

// ---- fish ----

void FishMad::Reflect(Reflector<FishMad>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Animator", &FishMad::m_Animator);
    r.Field("m_ParticleTime", &FishMad::m_ParticleTime);
    r.RequireChild("Particle");
}

void FishMad::OnSceneStart() {
    InteractableObject::OnSceneStart();
    Transform* t = GetTransform()->Find("Particle");
    if (ParticleSystem* p = t ? t->GetGameObject()->GetComponent<ParticleSystem>() : nullptr) m_Emitter = p->GetEmission();
    m_Audio = GetGameObject()->GetComponent<AudioSource>();
    // An animator set through the field wins; the object's own is only the fallback.
    if (!m_Animator) m_Animator = GetGameObject()->GetComponent<Animator>();
}

void FishMad::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // Ends an earlier Emit before starting a new one, or the old one would switch the bubbles off
    // in the middle of the new run. With m_ParticleTime 2 and taps at 0 s and 1.5 s, they stop at
    // 3.5 s, not at 2 s.
    StopAllCoroutines();
    StartCoroutine(Emit());
    if (AudioSource* a = m_Audio.Get()) a->Play();
    if (Animator* a = m_Animator.Get()) a->SetTrigger("Hide");
}

// Slows the animator's "Speed" value to 0.3 while the particles run, then sets it back to 1. A run
// stopped by the next tap skips its second half, which the new run then carries out.
Sequence FishMad::Emit() {
    if (Animator* a = m_Animator.Get()) a->SetFloat("Speed", 0.3f);
    m_Emitter.SetEnabled(true);
    co_await WaitForSeconds(m_ParticleTime);
    m_Emitter.SetEnabled(false);
    if (Animator* a = m_Animator.Get()) a->SetFloat("Speed", 1);
}

void FishOctopus::Reflect(Reflector<FishOctopus>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Emitter", &FishOctopus::m_Emitter);
    r.Field("m_Emitter2", &FishOctopus::m_Emitter2);
    r.Field("m_Emitter3", &FishOctopus::m_Emitter3);
}

void FishOctopus::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Animator = GetGameObject()->GetComponent<Animator>();
}

void FishOctopus::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // The three emitters are independent, and an unset one is skipped.
    for (ParticleSystem* p : {m_Emitter.Get(), m_Emitter2.Get(), m_Emitter3.Get()})
        if (p) p->Play();
    if (Animator* a = m_Animator.Get()) a->SetTrigger("Hide");
    PlayAudio(this, true);
    if (SoundManager* s = Sounds()) s->PlayOneShot(CustomSoundType::Bubbles, kBubblesDelay);
}

void FishSmall::Reflect(Reflector<FishSmall>& r) { r.Base<InteractableObject>(); }

void FishSmall::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Animator = GetGameObject()->GetComponent<Animator>();
}

void FishSmall::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    Animator* a = m_Animator.Get();
    // The fish reacts only from its "Idle" state: a tap during another state gives neither sound
    // nor a new "Hide". The base has already handled the press by then.
    if (!a || !a->GetCurrentAnimatorStateInfo(0).IsName("Idle")) return;
    PlayAudio(this, true);
    a->SetTrigger("Hide");
}
