// The ambulance's doors, seats, stretchers and breath mask.
#include "engine/animation/Animator.h"
#include "engine/core/Rect.h"
#include "engine/core/SceneError.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "props/ambulance/Ambulance.h"
#include "props/ambulance/BreathMaskCar.h"
#include "props/ambulance/CarBackdoors.h"
#include "props/ambulance/CarBedAnimationSnapper.h"
#include "props/ambulance/CarDrivingWheel.h"
#include "props/ambulance/CarFrontDoor.h"
#include "props/ambulance/CarSlidingDoor.h"
#include "props/ambulance/Driver.h"
#include "props/ambulance/SnapperBackSeat.h"
#include "props/ambulance/SnapperStretchers.h"
#include "props/ambulance/StrechersSnapper.h"
#include "props/ambulance/Stretchers.h"
#include "props/ambulance/StretchersAnimationSnapper.h"
#include "world/characters/Character.h"
#include "world/effects/Robot.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenRotation.h"
#include "world/tweens/TweenScale.h"

using namespace engine;

namespace {
// Seconds for which the side door and the driver's door ignore further taps after a toggle.
constexpr float kDoorPause = 0.5f;

// An object without an Animator is skipped silently, so the callers' state changes still go
// through.
void Trigger(Component* c, const char* name) {
    if (Animator* a = c->GetComponent<Animator>()) a->SetTrigger(name);
}

// Every enabled 2D collider of g and its children switched off, kept in `kept`.
void SwitchOff(GameObject* g, std::vector<Ref<Collider2D>>& kept) {
    if (!g) return;
    for (Collider2D* c : g->GetComponentsInChildren<Collider2D>(true)) {
        c->SetEnabled(false);
        // Held as Refs, since a patient may be destroyed before the door opens again; SwitchBackOn
        // and the erase_if calls test for that.
        kept.emplace_back(c);
    }
}

// Every kept collider back on; entries already cleared are skipped.
void SwitchBackOn(std::vector<Ref<Collider2D>>& kept) {
    for (Ref<Collider2D>& r : kept) {
        if (Collider2D* c = r.Get()) c->SetEnabled(true);
        // Entries are emptied but stay in the list, so its size does not shrink here; the doors
        // erase the empty ones before the next save.
        r = nullptr;
    }
}

// Either a missing source or a missing clip means silence, not an error.
void Play(AudioSource* a, const std::shared_ptr<AudioClip>& clip) {
    if (a && clip) a->PlayOneShot(clip);
}

// Null stands for both a missing slot and a slot without a patient, so callers need one test only.
GameObject* Patient(AnimationSnapper* slot) {
    if (!slot) return nullptr;
    Character* c = slot->Patient();
    return c ? c->GetGameObject() : nullptr;
}

// The lying collider: `init` takes g's box collider offset and size, which become `lying`'s.
void LieDown(Snapper* g, Rect& init, const Rect& lying) {
    BoxCollider2D* box = g ? g->GetComponent<BoxCollider2D>() : nullptr;
    if (!box) return;
    // The standing shape must be saved before the box is overwritten, as StandUp has no other
    // source for it. The Rect's x and y hold the offset, width and height the size.
    init = Rect{box->GetOffset().x, box->GetOffset().y, box->GetSize().x, box->GetSize().y};
    box->SetOffset({lying.x, lying.y});
    box->SetSize({lying.width, lying.height});
}

// Undoes LieDown and relies on it having filled `init` for this same patient; each slot keeps one
// such Rect, so it serves one patient at a time.
void StandUp(Snapper* g, const Rect& init) {
    BoxCollider2D* box = g ? g->GetComponent<BoxCollider2D>() : nullptr;
    if (!box) return;
    box->SetOffset({init.x, init.y});
    box->SetSize({init.width, init.height});
}
}  // namespace

// ---- side door ----

void CarSlidingDoor::Reflect(Reflector<CarSlidingDoor>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Car", &CarSlidingDoor::m_Car);
    r.Field("m_BreathMask", &CarSlidingDoor::m_BreathMask);
    r.Field("m_Elektroshock", &CarSlidingDoor::m_Elektroshock);
    r.Field("m_isOpen", &CarSlidingDoor::m_isOpen);
    r.Field("m_StretchersInner", &CarSlidingDoor::m_StretchersInner);
    r.Field("m_SoundOpen", &CarSlidingDoor::m_SoundOpen);
    r.Field("m_SoundClose", &CarSlidingDoor::m_SoundClose);
    // Registered under the name that ActionDown hands to Invoke; the two strings must stay equal.
    r.Method("ResetInteraction", &CarSlidingDoor::ResetInteraction);
    r.RequireField("m_Car", &CarSlidingDoor::m_Car);
    r.RequireField("m_StretchersInner", &CarSlidingDoor::m_StretchersInner);
}

void CarSlidingDoor::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Audio = GetComponent<AudioSource>();
}

// Brings the animator in line with m_isOpen whenever the object is switched on, so picture and
// flag agree.
void CarSlidingDoor::OnEnable() { Trigger(this, m_isOpen ? "Opened" : "Closed"); }

void CarSlidingDoor::ActionDown(Vector3 mousePosition) {
    Ambulance* car = m_Car.Get();
    // Taps do nothing during the pause after a toggle and while the car is away.
    if (!m_CanInteract || !car || !car->m_InHospital) return;
    InteractableObject::ActionDown(mousePosition);
    Transform* parent = GetTransform()->GetParent();
    // The mask counts as stowed when a BreathMaskCar is found below the door's parent.
    const bool maskInCar =
        parent && !parent->GetGameObject()->GetComponentsInChildren<BreathMaskCar>(false).empty();
    InteractableObject* paddles = m_Elektroshock.Get();
    InteractableObject* mask = m_BreathMask.Get();
    // The door moves neither way while the mask is out of the car or while the paddles or the mask
    // are held. m_CanInteract is still true at this point, so the player can try again without
    // waiting for the pause.
    if (!maskInCar || (paddles && paddles->m_Pressed) || (mask && mask->m_Pressed)) {
        Trigger(this, "Fail");
        return;
    }
    m_CanInteract = false;
    Trigger(this, "Change");
    // Read once for both directions: shutting the door takes a lying patient out of touch by
    // switching the colliders off, opening gives back the same ones.
    const bool holding = Patient(m_StretchersInner.Get()) != nullptr;
    if (m_isOpen) {
        m_isOpen = false;
        Play(m_Audio.Get(), m_SoundClose);
        if (holding) SavePatientColliders();
    } else {
        m_isOpen = true;
        Play(m_Audio.Get(), m_SoundOpen);
        if (holding) SwitchBackOn(m_CollRef2);
    }
    Invoke("ResetInteraction", kDoorPause);
}

void CarSlidingDoor::SavePatientColliders() {
    // Entries of earlier patients are dropped so the list does not grow with every trip.
    std::erase_if(m_CollRef2, [](const Ref<Collider2D>& c) { return !c.Get(); });
    // Adds to the list instead of replacing it, so colliders saved earlier and not yet switched on
    // again are not lost.
    SwitchOff(Patient(m_StretchersInner.Get()), m_CollRef2);
}

// The car may have left during the pause; then the door stays locked, since this call alone does
// not unlock it away from the garage.
void CarSlidingDoor::ResetInteraction() {
    if (Ambulance* car = m_Car.Get(); car && car->m_InHospital) m_CanInteract = true;
}

// ---- driver's door ----

void CarFrontDoor::Reflect(Reflector<CarFrontDoor>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Car", &CarFrontDoor::m_Car);
    r.Field("m_Open", &CarFrontDoor::m_Open);
    r.Field("m_Collider", &CarFrontDoor::m_Collider);
    r.Field("m_DriverSeat", &CarFrontDoor::m_DriverSeat);
    r.Field("m_SoundOpen", &CarFrontDoor::m_SoundOpen);
    r.Field("m_SoundClose", &CarFrontDoor::m_SoundClose);
    r.Method("ResetInteraction", &CarFrontDoor::ResetInteraction);
    r.RequireField("m_Car", &CarFrontDoor::m_Car);
    r.RequireField("m_Collider", &CarFrontDoor::m_Collider);
    r.RequireField("m_DriverSeat", &CarFrontDoor::m_DriverSeat);
}

void CarFrontDoor::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Audio = GetComponent<AudioSource>();
}

// As with the side door, the pose is restored from the saved flag on every enable.
void CarFrontDoor::OnEnable() { Trigger(this, m_Open ? "Opened" : "Closed"); }

// The shutting sound waits 0.4 s, while the opening one plays at once. The wait is shorter than
// kDoorPause (0.5 s), so the sound comes before the next tap is accepted.
Sequence CarFrontDoor::CloseSound() {
    co_await WaitForSeconds{0.4f};
    Play(m_Audio.Get(), m_SoundClose);
}

// Unlike the side door this one never refuses for the mask or paddles; only the pause and an
// absent car stop it.
void CarFrontDoor::ActionDown(Vector3 mousePosition) {
    Ambulance* car = m_Car.Get();
    if (!m_CanInteract || !car || !car->m_InHospital) return;
    InteractableObject::ActionDown(mousePosition);
    m_CanInteract = false;
    Trigger(this, "Change");
    Driver* seat = m_DriverSeat.Get();
    GameObject* driver = Patient(seat);
    BoxCollider2D* box = m_Collider.Get();
    if (m_Open) {
        m_Open = false;
        // The touch box follows the door. Shut, it is centred and spans x from -0.6 to 0.6; open,
        // it spans 0.62 to 1.22, clear of the area it covered before.
        if (box) {
            box->SetOffset({0, -0.05f});
            box->SetSize({1.2f, 2.5f});
        }
        StartCoroutine(CloseSound());
        if (driver) {
            // Emptied entries from earlier openings go first, so the list holds only live
            // colliders plus the ones added now.
            std::erase_if(m_CollRef, [](const Ref<Collider2D>& c) { return !c.Get(); });
            SwitchOff(driver, m_CollRef);
        }
    } else {
        m_Open = true;
        if (box) {
            box->SetOffset({0.92f, -0.05f});
            box->SetSize({0.6f, 2.5f});
        }
        Play(m_Audio.Get(), m_SoundOpen);
        // A driver who sat down while the door was open has nothing saved, and an empty list is
        // left alone.
        if (driver && !m_CollRef.empty()) SwitchBackOn(m_CollRef);
    }
    Invoke("ResetInteraction", kDoorPause);
}

// Same rule as the side door: unlocked only if the car is still in the garage when the pause ends.
void CarFrontDoor::ResetInteraction() {
    if (Ambulance* car = m_Car.Get(); car && car->m_InHospital) m_CanInteract = true;
}

// ---- rear doors ----

void CarBackdoors::Reflect(Reflector<CarBackdoors>& r) {
    r.Base<InteractableObject>();
    r.Field("m_OpenSound", &CarBackdoors::m_OpenSound);
    r.Field("m_CloseSound", &CarBackdoors::m_CloseSound);
    r.Field("m_IsOpened", &CarBackdoors::m_IsOpened);
    r.RequireChild("BackDoors");
    r.RequireChild("Collider");
}

void CarBackdoors::OnSceneStart() {
    m_Source = GetComponent<AudioSource>();
    Transform* doors = GetTransform()->Find("BackDoors");
    Transform* coll = GetTransform()->Find("Collider");
    // When both children are missing the message names "BackDoors", since that one is tested
    // first.
    if (!doors || !coll)
        throw SceneError(GetGameObject()->GetPath() + ": missing child \"" + (doors ? "Collider" : "BackDoors") + "\"");
    m_OpenTween = doors->GetGameObject()->GetComponent<TweenRotation>();
    // May stay null if the child has no 2D collider; Toggle checks for that, whereas a missing
    // tween or touch object stops the scene below.
    m_Collider = coll->GetGameObject()->GetComponent<Collider2D>();
    InteractableObject* touch = doors->GetGameObject()->GetComponent<InteractableObject>();
    if (!m_OpenTween || !touch) throw SceneError(doors->GetGameObject()->GetPath() + ": no TweenRotation or InteractableObject");
    // The handler holds a Ref and not a bare pointer, so a touch arriving after this object is
    // gone does nothing.
    Ref<CarBackdoors> self(this);
    touch->AddEvent(ActionType::Down, GetGameObject(), [self] {
        if (CarBackdoors* b = self.Get()) b->Toggle(false, Vector3{});
    }, 1.0f);
}

// A click on the car also runs the base click; a touch on the doors comes through the event above
// and skips it. Both end in the same toggle.
void CarBackdoors::ActionClick(Vector3 mousePosition) { Toggle(true, mousePosition); }

void CarBackdoors::Toggle(bool withBaseClick, Vector3 mousePosition) {
    // The flag flips first, as the swing, the collider and the choice of sound below all follow
    // the new state.
    m_IsOpened = !m_IsOpened;
    ToggleDoors(m_IsOpened);
    // The extra collider is active only while the doors are open.
    if (Collider2D* c = m_Collider.Get()) c->SetEnabled(m_IsOpened);
    if (withBaseClick) InteractableObject::ActionClick(mousePosition);
    Play(m_Source.Get(), m_IsOpened ? m_OpenSound : m_CloseSound);
}

void CarBackdoors::ToggleDoors(bool open) {
    TweenRotation* t = m_OpenTween.Get();
    if (!t) return;
    const Vector3 closed{-179, 0, 0}, opened{0, 0, 0};
    // Both ends are set before the tween is reset and enabled. Opening runs from -179 to 0 about
    // x, shutting from 0 to -179; a toggle in mid-swing uses the full range again, not the current
    // angle.
    t->from = open ? closed : opened;
    t->to = open ? opened : closed;
    t->Reset();
    t->SetEnabled(true);
}

// ---- steering wheel ----

void CarDrivingWheel::Reflect(Reflector<CarDrivingWheel>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Tween", &CarDrivingWheel::m_Tween);
}

void CarDrivingWheel::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Audio = GetComponent<AudioSource>();
}

void CarDrivingWheel::ActionClick(Vector3 mousePosition) {
    InteractableObject::ActionClick(mousePosition);
    if (AudioSource* a = m_Audio.Get()) a->Play();
    if (TweenScale* t = m_Tween.Get()) {
        // Reset comes before enabling so that every click bounces the wheel from the beginning,
        // even when the last bounce has finished.
        t->Reset();
        t->SetEnabled(true);
    }
}

// ---- seats ----

void Driver::Reflect(Reflector<Driver>& r) {
    r.Base<AnimationSnapper>();
    r.Field("m_Door", &Driver::m_Door);
    r.Field("m_Wroom", &Driver::m_Wroom);
    r.Field("m_Audio", &Driver::m_Audio);
    r.Field("m_Particles", &Driver::m_Particles);
    r.Method("PlayDelayed", &Driver::PlayDelayed);
    r.RequireField("m_Door", &Driver::m_Door);
}

// The driver's seat is guarded here: with the door shut or unset the character is not passed on to
// the base class, so it cannot take the seat this way.
void Driver::AddSnappEvent(Snapper* go) {
    if (CarFrontDoor* door = m_Door.Get(); door && door->m_Open) AnimationSnapper::AddSnappEvent(go);
}

// Adds no door test of its own, in contrast to SnapperBackSeat, which does its test at this step.
void Driver::SnapDelegate(Snapper* go, bool init) { AnimationSnapper::SnapDelegate(go, init); }

void Driver::OnSnapped(Snapper* g) {
    AnimationSnapper::OnSnapped(g);
    // m_TurnedOn pairs one start with one stop, so a second snap without a release does not start
    // the engine effects again.
    if (m_TurnedOn) return;
    // The start-up sound is on the seat's own audio source, the running sound on m_Audio;
    // PlayDelayed brings in the second one 1.2 s after the first.
    if (AudioSource* starter = GetComponent<AudioSource>()) starter->Play();
    if (TweenLocalPosition* w = m_Wroom.Get()) w->Play(true);
    Invoke("PlayDelayed", 1.2f);
    m_TurnedOn = true;
    if (ParticleSystem* p = m_Particles.Get()) p->GetEmission().SetEnabled(true);
}

// Mirrors OnSnapped: shaking, running sound and particle emission end together, and the cleared
// flag lets the next driver start them again.
void Driver::OnReleased(Snapper* g) {
    AnimationSnapper::OnReleased(g);
    if (!m_TurnedOn) return;
    if (TweenLocalPosition* w = m_Wroom.Get()) w->SetEnabled(false);
    if (AudioSource* a = m_Audio.Get()) a->Stop();
    m_TurnedOn = false;
    if (ParticleSystem* p = m_Particles.Get()) p->GetEmission().SetEnabled(false);
}

void Driver::PlayDelayed() {
    if (AudioSource* a = m_Audio.Get()) a->Play();
}

void SnapperBackSeat::Reflect(Reflector<SnapperBackSeat>& r) {
    r.Base<AnimationSnapper>();
    r.Field("m_Door", &SnapperBackSeat::m_Door);
}

void SnapperBackSeat::SnapDelegate(Snapper* go, bool init) {
    CarSlidingDoor* door = m_Door.Get();
    // A snap with `init` set passes whatever the door's state; any other needs the side door open,
    // and a missing door counts as shut.
    if (init || (door && door->m_isOpen)) AnimationSnapper::SnapDelegate(go, init);
}

void SnapperStretchers::Reflect(Reflector<SnapperStretchers>& r) {
    r.Base<SnapperHolder>();
    r.Field("m_Door", &SnapperStretchers::m_Door);
}

// Overlaps are ignored at the source while the side door is shut or unset, so the base class never
// learns of the stretchers.
void SnapperStretchers::OnOverlapEnter(Collider2D* c) {
    if (CarSlidingDoor* door = m_Door.Get(); door && door->m_isOpen) SnapperHolder::OnOverlapEnter(c);
}

// ---- wheeled stretchers ----

void Stretchers::Reflect(Reflector<Stretchers>& r) {
    r.Base<InertableObject>();
    r.Method("ChangeState", &Stretchers::ChangeState);
    r.Method("AnimateDown", &Stretchers::AnimateDown);
    r.Method("AnimateUp", &Stretchers::AnimateUp);
}

// Does no work beyond checking that the object really carries Stretchers; a wrongly built scene
// fails here with the object's path.
void StrechersSnapper::OnSnapped(SnapperHolder*) {
    if (!GetComponent<Stretchers>()) throw SceneError(GetGameObject()->GetPath() + ": no Stretchers");
}

void StrechersSnapper::OnReleased(SnapperHolder*) {
    if (!GetComponent<Stretchers>()) throw SceneError(GetGameObject()->GetPath() + ": no Stretchers");
}

void StretchersAnimationSnapper::Reflect(Reflector<StretchersAnimationSnapper>& r) {
    r.Base<CustomParentAnimationSnapper>();
    r.Field("m_StateName2", &StretchersAnimationSnapper::m_StateName2);
    r.Field("m_ColliderSettings", &StretchersAnimationSnapper::m_ColliderSettings);
}

// The argument is ignored: snapping and releasing use the same state, which is also noted in
// m_LastState.
std::string StretchersAnimationSnapper::GetStateName(bool) {
    m_LastState = m_StateName2;
    return m_StateName2;
}

void StretchersAnimationSnapper::OnSnapped(Snapper* g) {
    AnimationSnapper::OnSnapped(g);
    if (!g) return;
    // Done before the Character test, so any snapped object with a box collider gets the lying
    // shape, even if no limits are carried over.
    LieDown(g, m_InitColliderSettings, m_ColliderSettings);
    Character* c = g->GetComponent<Character>();
    GravityObject* body = m_GravityObject();
    if (!c || !body) return;
    // The stretchers' body takes on the patient's own limits, so that wheeling a patient about
    // does not get round them: a patient tied to a radius around m_CenterObj ties the body to the
    // same circle.
    if (c->m_LimitRadius) {
        body->m_Radius = c->m_Radius;
        body->m_CenterObj = c->m_CenterObj;
        body->LimitRadius(true);
        body->m_LimitRadius = true;
    }
    // Only a ban is passed on; a patient free to change floor leaves the body's setting as it is.
    if (!c->m_CanChangeFloor) body->m_CanChangeFloor = false;
}

void StretchersAnimationSnapper::OnReleased(Snapper* g) {
    AnimationSnapper::OnReleased(g);
    if (!g) return;
    // Uses the shape saved by OnSnapped, so the patient leaves with its own box back.
    StandUp(g, m_InitColliderSettings);
    if (GravityObject* body = m_GravityObject()) {
        // Limits are lifted without looking at which ones the patient had brought, so the body is
        // free again after every release. A limit set on it by other means would be lost here too.
        body->LimitRadius(false);
        body->m_LimitRadius = false;
        body->m_CanChangeFloor = true;
    }
}

// ---- breath mask ----

void BreathMaskCar::Reflect(Reflector<BreathMaskCar>& r) {
    r.Base<LimitedPositionMount>();
    r.Field("m_Robot", &BreathMaskCar::m_Robot);
}

void BreathMaskCar::ApplyMountVisual(CharacterTrigger* ct) {
    LimitedPositionMount::ApplyMountVisual(ct);
    // m_Robot is optional: a mask with no robot set only gets the base behaviour, here and in
    // ResetVisual.
    if (Robot* robot = m_Robot.Get()) robot->m_CanChangeFloor = false;
}

void BreathMaskCar::ResetVisual(CharacterTrigger* ct) {
    LimitedPositionMount::ResetVisual(ct);
    // Sets the permission to true outright instead of restoring an earlier value.
    if (Robot* robot = m_Robot.Get()) robot->m_CanChangeFloor = true;
}

// ---- the car's patient slot ----

void CarBedAnimationSnapper::Reflect(Reflector<CarBedAnimationSnapper>& r) {
    r.Base<CustomParentAnimationSnapper>();
    r.Field("m_StateName2", &CarBedAnimationSnapper::m_StateName2);
    r.Field("m_Door", &CarBedAnimationSnapper::m_Door);
    r.Field("m_Car", &CarBedAnimationSnapper::m_Car);
    r.Field("m_CanUse", &CarBedAnimationSnapper::m_CanUse);
    r.Field("m_ColliderSettings", &CarBedAnimationSnapper::m_ColliderSettings);
    r.RequireField("m_Door", &CarBedAnimationSnapper::m_Door);
    r.RequireField("m_Car", &CarBedAnimationSnapper::m_Car);
}

void CarBedAnimationSnapper::SnapDelegate(Snapper* go, bool init) {
    Ambulance* car = m_Car.Get();
    CarSlidingDoor* door = m_Door.Get();
    const bool inHospital = car && car->m_InHospital;
    // In the garage only the open door counts and m_CanUse is ignored; away, only m_CanUse counts,
    // so a patient can be laid here with the door shut. A missing car is treated as away, and
    // `init` earns no exception, unlike on the back seats.
    if (inHospital ? (door && door->m_isOpen) : m_CanUse) AnimationSnapper::SnapDelegate(go, init);
}

// One state serves both directions, as on the wheeled stretchers.
std::string CarBedAnimationSnapper::GetStateName(bool) {
    m_LastState = m_StateName2;
    return m_StateName2;
}

void CarBedAnimationSnapper::OnSnapped(Snapper* g) {
    AnimationSnapper::OnSnapped(g);
    if (!g) return;
    // Swaps in the lying box and keeps the standing one in m_InitColliderSettings for OnReleased.
    LieDown(g, m_InitColliderSettings, m_ColliderSettings);
    GravityObject* patient = g->GetComponent<GravityObject>();
    // Only the floor ban passes from patient to body here; the radius limit that the wheeled
    // stretchers take over is not copied.
    if (patient && !patient->m_CanChangeFloor)
        if (GravityObject* body = m_GravityObject()) body->m_CanChangeFloor = false;
}

void CarBedAnimationSnapper::OnReleased(Snapper* g) {
    AnimationSnapper::OnReleased(g);
    if (!g) return;
    // Whoever leaves the car's stretchers is put on floor 0, the garage's floor, whatever floor
    // was set before.
    g->m_Floor(0);
    StandUp(g, m_InitColliderSettings);
}
