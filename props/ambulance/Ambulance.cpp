// The ambulance cycle, its patient slot's intake, the lights, the wheels and the garage trigger.
#include "props/ambulance/Ambulance.h"

#include "engine/core/Random.h"
#include "engine/core/SceneError.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "props/ambulance/AmbulanceLight.h"
#include "props/ambulance/AmbulanceWheels.h"
#include "props/ambulance/CarBedAnimationSnapper.h"
#include "props/ambulance/CarFrontDoor.h"
#include "props/ambulance/CarSlidingDoor.h"
#include "props/ambulance/DirtPositions.h"
#include "props/ambulance/Driver.h"
#include "props/ambulance/GarageTrigger.h"
#include "world/camera/CharSelectionRefactor.h"
#include "world/characters/Character.h"
#include "world/core/App.h"
#include "world/core/SoundManager.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenScale.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
// Local positions of the car; only x differs. Driving out covers 8.95 units (-13.95 to -5) and
// driving in covers 14.05 (-28 to -13.95), both towards larger x.
const Vector3 kInGarage{-13.95f, 1.1f, 13};
const Vector3 kOutside{-5, 1.1f, 13};
const Vector3 kAway{-28, 1.1f, 13};

// Looked up on every call rather than stored, and null while there is no App or it has no
// character selection, so callers test the result.
CharSelectionRefactor* Shelf() {
    App* app = App::_Instance.Get();
    return app ? app->m_CharSelectionR.Get() : nullptr;
}

bool ShelfHasCharacters() {
    CharSelectionRefactor* shelf = Shelf();
    return shelf && !shelf->LiveCharacters().empty();
}

// One tween serves both drives, so every setting is overwritten before Reset and Play; otherwise a
// run would keep the other drive's ends, easing or duration.
void Drive(TweenLocalPosition* t, Vector3 from, Vector3 to, UITweener::Method method, float duration) {
    if (!t) return;
    t->from = from;
    t->to = to;
    t->method = method;
    t->duration = duration;
    t->Reset();
    t->Play(true);
}
}  // namespace

// The Method names are the strings Invoke uses below, so renaming one means changing both places.
// m_InHospital is the only field not marked as required, being a plain flag.
void Ambulance::Reflect(Reflector<Ambulance>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Dirt", &Ambulance::m_Dirt);
    r.Field("m_frontDoor", &Ambulance::m_frontDoor);
    r.Field("m_backDoor", &Ambulance::m_backDoor);
    r.Field("m_stretchers", &Ambulance::m_stretchers);
    r.Field("m_driver", &Ambulance::m_driver);
    r.Field("m_ambLight", &Ambulance::m_ambLight);
    r.Field("m_InHospital", &Ambulance::m_InHospital);
    r.Field("m_TweenP", &Ambulance::m_TweenP);
    r.Field("m_TweenS", &Ambulance::m_TweenS);
    r.Method("DriveOut", &Ambulance::DriveOut);
    r.Method("CharacterToStretchers", &Ambulance::CharacterToStretchers);
    r.Method("DriveIn", &Ambulance::DriveIn);
    r.Method("BackAtHospital", &Ambulance::BackAtHospital);
    r.Method("SetToLeft", &Ambulance::SetToLeft);
    r.Method("FirstEntry", &Ambulance::FirstEntry);
    r.Method("CheckState", &Ambulance::CheckState);
    r.RequireField("m_Dirt", &Ambulance::m_Dirt);
    r.RequireField("m_frontDoor", &Ambulance::m_frontDoor);
    r.RequireField("m_backDoor", &Ambulance::m_backDoor);
    r.RequireField("m_stretchers", &Ambulance::m_stretchers);
    r.RequireField("m_driver", &Ambulance::m_driver);
    r.RequireField("m_ambLight", &Ambulance::m_ambLight);
    r.RequireField("m_TweenP", &Ambulance::m_TweenP);
    r.RequireField("m_TweenS", &Ambulance::m_TweenS);
    r.RequireChild("Main/Car_Front/Car_DrivingWheel");
}

void Ambulance::Start() {
    m_Audio = GetComponent<AudioSource>();
    Transform* wheel = GetTransform()->Find("Main/Car_Front/Car_DrivingWheel");
    // Reflect requires the same child path; without the wheel the next line would dereference
    // null. The wheel may still lack an AudioSource, and BackAtHospital allows for that.
    if (!wheel) throw SceneError(GetGameObject()->GetPath() + ": missing child \"Main/Car_Front/Car_DrivingWheel\"");
    m_Beep = wheel->GetGameObject()->GetComponent<AudioSource>();
}

// The car leaves only when it is in, someone is left on the shelf to become the next patient, both
// doors are closed, the driver slot is taken and the stretcher slot is empty. A missing part
// counts as not ready.
bool Ambulance::CanDepart() {
    CarFrontDoor* front = m_frontDoor.Get();
    CarSlidingDoor* back = m_backDoor.Get();
    Driver* driver = m_driver.Get();
    CarBedAnimationSnapper* stretchers = m_stretchers.Get();
    if (!m_InHospital || !front || !back || !driver || !stretchers) return false;
    return ShelfHasCharacters() && !front->m_Open && !back->m_isOpen && driver->IsHolding() && !stretchers->IsHolding();
}

// Locks the doors and the slot, then leaves one second later. Clearing m_InHospital makes
// CanDepart false on the next physics step, so DriveOut is queued once per trip. The fields are
// used without null tests because CanDepart has just checked them.
void Ambulance::FixedUpdate() {
    if (!CanDepart()) return;
    m_frontDoor->m_CanInteract = false;
    m_backDoor->m_CanInteract = false;
    m_InHospital = false;
    m_stretchers->m_CanUse = false;
    Invoke("DriveOut", 1);
}

// Queues no further step itself; SetToLeft carries the cycle on. The raised pitch lasts until
// BackAtHospital sets it to 1 again.
void Ambulance::DriveOut() {
    Drive(m_TweenP.Get(), kInGarage, kOutside, UITweener::Method::EaseIn, 1.9f);
    if (AudioSource* a = m_Audio.Get()) a->SetPitch(1.2f);
    if (AmbulanceLight* l = m_ambLight.Get()) l->ToggleLight(true);
    if (TweenScale* s = m_TweenS.Get()) {
        s->Reset();
        s->Play(true);
    }
}

// Moves the car to the far side out of sight of the drive and undoes the scale tween. Counted from
// here, the patient is added after 1 second, the drive in starts after 15, and BackAtHospital runs
// after 18.5.
void Ambulance::SetToLeft() {
    if (AudioSource* a = m_Audio.Get()) a->Stop();
    if (AmbulanceLight* l = m_ambLight.Get()) l->ToggleLight(false);
    GetTransform()->SetLocalPosition(kAway);
    GetTransform()->SetLocalScale(Vector3{1, 1, 1});
    if (CarBedAnimationSnapper* s = m_stretchers.Get()) s->m_CanUse = true;
    Invoke("CharacterToStretchers", 1);
    Invoke("DriveIn", 15);
}

// Checks the shelf again because it may have emptied since departure; the car then comes back
// without a patient. The door saves the patient's colliders only after AddPatient has moved
// someone in.
void Ambulance::CharacterToStretchers() {
    CarBedAnimationSnapper* s = m_stretchers.Get();
    if (!s || s->IsHolding() || !ShelfHasCharacters()) return;
    s->AddPatient();
    if (CarSlidingDoor* door = m_backDoor.Get()) door->SavePatientColliders();
}

void Ambulance::DriveIn() {
    if (AudioSource* a = m_Audio.Get()) a->Play();
    if (AmbulanceLight* l = m_ambLight.Get()) l->ToggleLight(true);
    Drive(m_TweenP.Get(), kAway, kInGarage, UITweener::Method::EaseOut, 4);
    // Closes the slot for the drive; BackAtHospital opens it again.
    if (CarBedAnimationSnapper* s = m_stretchers.Get()) s->m_CanUse = false;
    if (DirtPositions* d = m_Dirt.Get()) d->RecreateDirt();
    // The drive lasts 4 seconds, so the doors become usable half a second before the tween ends.
    Invoke("BackAtHospital", 3.5f);
}

void Ambulance::BackAtHospital() {
    if (AudioSource* b = m_Beep.Get()) b->Play();
    if (AudioSource* a = m_Audio.Get()) a->SetPitch(1);
    // Lets CanDepart pass again, though a patient on the stretchers still holds the car until
    // taken off.
    m_InHospital = true;
    if (CarFrontDoor* f = m_frontDoor.Get()) f->m_CanInteract = true;
    if (CarSlidingDoor* b = m_backDoor.Get()) b->m_CanInteract = true;
    if (CarBedAnimationSnapper* s = m_stretchers.Get()) s->m_CanUse = true;
}

// The short form of the cycle for the first arrival: the patient is added at once and the drive in
// follows after 2 seconds instead of 15. The slot is enabled before the patient is added, as in
// SetToLeft.
void Ambulance::FirstEntry() {
    if (CarBedAnimationSnapper* s = m_stretchers.Get()) s->m_CanUse = true;
    CharacterToStretchers();
    if (CarSlidingDoor* door = m_backDoor.Get()) door->SavePatientColliders();
    Invoke("DriveIn", 2);
}

// ---- the slot's intake ----

void CarBedAnimationSnapper::AddPatient() {
    CharSelectionRefactor* shelf = Shelf();
    if (!shelf) return;
    const auto& row = shelf->LiveCharacters();
    if (row.empty()) return;
    // The upper bound is the last index: a row of three asks for 0 to 2, a row of one for 0 to 0.
    // The early return above keeps it from becoming -1.
    Character* c = row[size_t(Random::Range(0, int(row.size()) - 1))].Get();
    c->GetGameObject()->SetActive(true);
    shelf->MoveCharacterToStretchers(c, this);
}

// ---- lights ----

void AmbulanceLight::Reflect(Reflector<AmbulanceLight>& r) {
    r.Base<InteractableObject>();
    r.Field("m_IsActive", &AmbulanceLight::m_IsActive);
    r.Field("m_LightsObject", &AmbulanceLight::m_LightsObject);
}

// ToggleLight stores the same value again, so the flag is flipped once per click, and the sound
// follows the new state.
void AmbulanceLight::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    m_IsActive = !m_IsActive;
    ToggleLight(m_IsActive);
    if (App* app = App::_Instance.Get())
        if (SoundManager* s = app->m_Sounds.Get())
            s->PlayOneShot(m_IsActive ? CustomSoundType::LightOn : CustomSoundType::LightOff);
}

// Also called by the ambulance cycle, which overrides whatever a click set; after DriveIn turns
// the lights on, the next click turns them off.
void AmbulanceLight::ToggleLight(bool on) {
    m_IsActive = on;
    for (const Ref<GameObject>& l : m_LightsObject)
        if (GameObject* g = l.Get()) g->SetActive(on);
    if (AudioSource* siren = GetComponent<AudioSource>()) {
        if (on) siren->Play();
        else siren->Stop();
    }
}

// ---- wheels ----

void AmbulanceWheels::Start() { m_LastX = GetTransform()->GetPosition().x; }

void AmbulanceWheels::Update() {
    Transform* t = GetTransform();
    const float x = t->GetPosition().x;
    // Already a distance per frame, so no frame time is applied: moving 0.5 units turns the wheel
    // by 0.5 * m_Speed degrees. Without a sign, the wheel turns the same way in either direction.
    m_Delta = std::fabs(x - m_LastX);
    m_LastX = x;
    t->SetLocalEulerAngles(Vector3{0, 0, t->GetLocalEulerAngles().z + m_Delta * m_Speed});
}

// ---- garage ----

void GarageTrigger::Reflect(Reflector<GarageTrigger>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_First", &GarageTrigger::m_First);
    r.Field("m_Car", &GarageTrigger::m_Car);
    // The same text is passed to Invoke and IsInvoking in Update.
    r.Method("Delayed", &GarageTrigger::Delayed);
    r.RequireField("m_Car", &GarageTrigger::m_Car);
}

bool GarageTrigger::IsVisible() const {
    const Renderer* renderer = GetComponent<Renderer>();
    if (!renderer || !renderer->IsActiveAndEnabled()) return false;
    const Bounds b = renderer->GetBounds();
    const int layer = GetGameObject()->GetLayer();
    for (Camera* cam : Camera::GetAllCameras()) {
        if (!cam->Sees(layer)) continue;
        const Vector3 lo = cam->WorldToViewportPoint(b.min());
        const Vector3 hi = cam->WorldToViewportPoint(b.max());
        // Projection can swap the two corners, so they are sorted before the overlap test.
        const float x0 = std::min(lo.x, hi.x), x1 = std::max(lo.x, hi.x);
        const float y0 = std::min(lo.y, hi.y), y1 = std::max(lo.y, hi.y);
        // Touching the 0 to 1 view square is enough: corners at x -0.2 and 0.3 overlap it. The
        // depth test drops bounds whose two corners are both behind the camera.
        if (x1 >= 0 && x0 <= 1 && y1 >= 0 && y0 <= 1 && std::max(lo.z, hi.z) > 0) return true;
    }
    return false;
}

void GarageTrigger::Update() {
    const bool visible = IsVisible();
    // One first arrival: a second sighting inside the second of waiting starts no second one.
    if (visible && !m_WasVisible && m_First && !IsInvoking("Delayed")) Invoke("Delayed", 1);
    // Stored every frame, so only a change from unseen to seen can start the wait.
    m_WasVisible = visible;
}

// m_First stays true during the wait and is cleared here, after which no sighting starts another
// arrival.
void GarageTrigger::Delayed() {
    m_First = false;
    if (Ambulance* car = m_Car.Get()) car->FirstEntry();
}
