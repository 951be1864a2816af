/*
 * Runs a dentist's chair and its tools from press, hold and release calls. Two buttons each keep a
 * value of roughly 0 to 1 and push it into the chair's Animator, one for the seat height and one
 * for the backrest. The patient slot seats a character on the moving seat, swaps its collider
 * shape and copies the backrest factor into the character's Animator. Drill and spray remember
 * their start position and glide back to it on release, the lamp turns to a target, and the X-ray
 * switches camera, objects and sound together. Several overrides depend on where the base call
 * stands among their own steps.
 */
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "props/furniture/TwoStateToggle.h"
#include "props/treatment/DentistChairHeight.h"
#include "props/treatment/DentistChairRotate.h"
#include "props/treatment/DentistChairSnapper.h"
#include "props/treatment/DentistDrill.h"
#include "props/treatment/DentistLamp.h"
#include "props/treatment/DentistSpray.h"
#include "props/treatment/Dentist_Xray.h"
#include "props/treatment/HeadDwell.h"
#include "world/characters/SickMode.h"
#include "world/core/App.h"
#include "world/core/ObjectBottom.h"
#include "world/tweens/TweenRotation.h"

#include <cmath>

using namespace engine;

namespace {
constexpr float kToolTurnSeconds = 0.2f;
// Degrees about z that the drill and the spray lean while held; release turns them back to 0.
constexpr float kToolTilt = 15.0f;
constexpr float kSeatGlideSeconds = 0.4f;

// Does nothing when there is no App instance or it has no sound manager, so callers need no
// checks.
void OneShot(CustomSoundType t) {
    if (App* app = App::_Instance.Get())
        if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(t);
}

// An empty Ref is accepted and ignored, so objects without an AudioSource work silently.
void PlayAudio(const Ref<AudioSource>& a, bool on) {
    if (AudioSource* s = a.Get()) {
        if (on) s->Play();
        else s->Stop();
    }
}

// Null for a missing character as well as for one without an Animator, so one test at the caller
// covers both.
Animator* BodyAnimator(Character* c) { return c ? c->GetComponent<Animator>() : nullptr; }

// The tools' return glide: from where they are back to where they started.
void RestartReturn(TweenPosition* t, Vector3 from, Vector3 home) {
    if (!t) return;
    t->from = from;
    t->to = home;
    // Both ends are written before the reset and the tween is enabled last, so one that has
    // finished or is halfway through a glide starts over from the new release point.
    t->Reset();
    t->SetEnabled(true);
}

void TurnTo(GameObject* g, float deg) { TweenRotation::Begin(g, kToolTurnSeconds, Vector3{0, 0, deg}); }

// Works for an enum with Down and Up. Everything but Down gives Down, None included, so pass a
// real direction.
template <class D>
D Opposite(D d) {
    return d == D::Down ? D::Up : D::Down;
}
}  // namespace

// ---- seat height ----

void DentistChairHeight::Reflect(Reflector<DentistChairHeight>& r) {
    r.Base<InteractableObject>();
    r.Field("m_MovingDirection", &DentistChairHeight::m_MovingDirection);
    r.Field("m_NextDirection", &DentistChairHeight::m_NextDirection);
    r.Field("m_Anim", &DentistChairHeight::m_Anim);
    r.Field("m_Speed", &DentistChairHeight::m_Speed);
    r.Field("m_Value", &DentistChairHeight::m_Value);
    r.Field("m_Audio", &DentistChairHeight::m_Audio);
    // Nothing in this class looks the Animator up, so it has to be assigned from outside; the
    // backrest button finds its own on the parent.
    r.RequireField("m_Anim", &DentistChairHeight::m_Anim);
}

// Scrubs rather than plays: each call puts the "Height" state on layer 0 at m_Value, so the height
// seen is the field's value.
void DentistChairHeight::ShowHeight() {
    if (Animator* a = m_Anim.Get()) a->Play("Height", 0, m_Value);
}

void DentistChairHeight::OnEnable() {
    InteractableObject::OnEnable();
    // The height lives in m_Value and not in the Animator, so the pose is put back from the field.
    ShowHeight();
}

void DentistChairHeight::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Audio = GetComponent<AudioSource>();
    ShowHeight();
}

void DentistChairHeight::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // Ends the steps of an earlier tap. Left running, they would add to the steps of this hold and
    // then stop the sound started below.
    StopAllCoroutines();
    PlayAudio(m_Audio, true);
}

void DentistChairHeight::ActionStay(Vector3 mousePosition) {
    InteractableObject::ActionStay(mousePosition);
    ProcessMovement();
}

// Called once a frame by a hold and by TapSteps. Down raises m_Value toward 1, Up lowers it toward
// 0. The range is tested before the step: with m_Speed 0.1 and a 0.02 s frame the step is 0.002,
// so 0.999 becomes 1.001 and is shown, and the next call runs the end stop.
void DentistChairHeight::ProcessMovement() {
    const float step = m_Speed * Time::GetDeltaTime();
    bool moved = false;
    if (m_MovingDirection == MoveDirection::Down && m_Value <= 1) {
        m_Value += step;
        moved = true;
    } else if (m_MovingDirection == MoveDirection::Up && m_Value >= 0) {
        m_Value -= step;
        moved = true;
    } else if (m_MovingDirection == MoveDirection::None) {
        // The end was already reached in this hold; without this return the puff and click below
        // would repeat every frame.
        return;
    }
    if (moved) {
        ShowHeight();
        return;
    }
    // None keeps the seat still for the rest of the hold, while the reverse waits in
    // m_NextDirection for ActionUp. The value stays slightly past the end, which the opposite
    // direction's test accepts: 1.001 is still >= 0.
    m_NextDirection = Opposite(m_MovingDirection);
    m_MovingDirection = MoveDirection::None;
    PlayAudio(m_Audio, false);
    Animator* a = m_Anim.Get();
    // A missing seat only drops the puff; the direction change and the click do not depend on it.
    Transform* seat = a ? a->GetTransform()->Find("Chair_Main") : nullptr;
    if (App* app = App::_Instance.Get())
        if (Particles* p = app->m_Particles.Get(); p && seat)
            p->CreateParticle(ParticleType::ClothesWear, seat->GetPosition() - Vector3{0, 0, 1}, 2.0f);
    OneShot(CustomSoundType::SnapSound);
}

// The distance follows the frame time: at 0.02 s a frame and speed 0.1, ten steps add up to 0.02.
// If an end is reached on the way, the direction becomes None and the remaining steps do nothing.
Sequence DentistChairHeight::TapSteps() {
    for (int i = 0; i < kTapSteps; ++i) {
        ProcessMovement();
        co_await NextFrame{};
    }
    PlayAudio(m_Audio, false);
}

void DentistChairHeight::ActionUp(Vector3 mousePosition) {
    // After a tap the sound keeps running, and TapSteps stops it when its last step is done.
    if (Time::GetTime() - m_PressedTime < kTapSeconds) StartCoroutine(TapSteps());
    else PlayAudio(m_Audio, false);
    // Only a release takes over the pending direction, so one hold never bounces from one end back
    // to the other.
    if (m_NextDirection != MoveDirection::None) {
        m_MovingDirection = m_NextDirection;
        m_NextDirection = MoveDirection::None;
    }
    InteractableObject::ActionUp(mousePosition);
}

// ---- backrest ----

void DentistChairRotate::Reflect(Reflector<DentistChairRotate>& r) {
    r.Base<InteractableObject>();
    r.Field("m_MovingDirection", &DentistChairRotate::m_MovingDirection);
    r.Field("m_NextDirection", &DentistChairRotate::m_NextDirection);
    r.Field("m_Snapper", &DentistChairRotate::m_Snapper);
    r.Field("m_Anim", &DentistChairRotate::m_Anim);
    r.Field("m_Speed", &DentistChairRotate::m_Speed);
    r.Field("m_Value", &DentistChairRotate::m_Value);
    r.Field("m_Audio", &DentistChairRotate::m_Audio);
}

// Copies the chair's factor into the patient's Animator, so it must run after the chair's own
// factor is set. An empty slot or a patient without an Animator is skipped.
void DentistChairRotate::TiltPatient() {
    AnimationSnapper* slot = m_Snapper.Get();
    Animator* chair = m_Anim.Get();
    if (!slot || !chair) return;
    if (Animator* patient = BodyAnimator(slot->Patient())) patient->SetFloat("ChairMovingFactor", chair->GetFloat("RotateFactor"));
}

void DentistChairRotate::OnEnable() {
    InteractableObject::OnEnable();
    // Writes the kept tilt back to the chair first; TiltPatient then reads it from there.
    if (Animator* a = m_Anim.Get()) a->SetFloat("RotateFactor", m_Value);
    TiltPatient();
}

void DentistChairRotate::OnSceneStart() {
    InteractableObject::OnSceneStart();
    // Slot and Animator sit on the parent, so the button must be a direct child of the chair
    // object.
    if (Transform* parent = GetTransform()->GetParent()) {
        m_Snapper = parent->GetGameObject()->GetComponent<AnimationSnapper>();
        m_Anim = parent->GetGameObject()->GetComponent<Animator>();
    }
    if (Animator* a = m_Anim.Get()) a->SetFloat("RotateFactor", m_Value);
    m_Audio = GetComponent<AudioSource>();
}

void DentistChairRotate::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    PlayAudio(m_Audio, true);
}

void DentistChairRotate::ActionStay(Vector3 mousePosition) {
    InteractableObject::ActionStay(mousePosition);
    Animator* a = m_Anim.Get();
    if (!a) return;
    // While held, the Animator's parameter is the working value and m_Value a copy of it,
    // refreshed here and written back by OnEnable.
    m_Value = a->GetFloat("RotateFactor");
    const float step = m_Speed * Time::GetDeltaTime();
    // Down lowers the factor here, whereas on the height button Down raises the value. From 0.5 at
    // speed 0.1 either end is about 5 s away.
    if (m_MovingDirection == MoveDirection::Down) {
        if (m_Value >= 0) {
            m_Value -= step;
            a->SetFloat("RotateFactor", m_Value);
        } else {
            // m_MovingDirection stays as it is until release, so further held frames return to
            // this branch and move nothing.
            m_NextDirection = MoveDirection::Up;
            PlayAudio(m_Audio, false);
        }
    } else if (m_Value <= 1) {
        // Any direction other than Down gets here, None included.
        m_Value += step;
        a->SetFloat("RotateFactor", m_Value);
    } else {
        m_NextDirection = MoveDirection::Down;
        PlayAudio(m_Audio, false);
    }
    TiltPatient();
}

void DentistChairRotate::ActionUp(Vector3 mousePosition) {
    PlayAudio(m_Audio, false);
    if (m_NextDirection != MoveDirection::None) {
        m_MovingDirection = m_NextDirection;
        m_NextDirection = MoveDirection::None;
    }
    InteractableObject::ActionUp(mousePosition);
}

// ---- chair slot ----

void DentistChairSnapper::Reflect(Reflector<DentistChairSnapper>& r) {
    r.Base<XRaySnapper>();
    r.Field("m_MovingPart", &DentistChairSnapper::m_MovingPart);
    r.Field("m_ColliderSettings", &DentistChairSnapper::m_ColliderSettings);
    r.Field("m_InitColliderSettings", &DentistChairSnapper::m_InitColliderSettings);
    r.Field("m_ChangeTexture", &DentistChairSnapper::m_ChangeTexture);
    r.Field("m_Organs", &DentistChairSnapper::m_Organs);
    r.Field("m_Baby", &DentistChairSnapper::m_Baby);
    r.RequireChild("Chair_Main");
}

void DentistChairSnapper::OnSceneStart() {
    // The seat and the body material are found before the base start, so a MoveToHolder or
    // OnSnapped call made during it already has them.
    m_MovingPart = GetTransform()->Find("Chair_Main");
    if (m_ChangeTexture)
        if (GameObject* bones = m_Bones.Get())
            if (Transform* body = bones->GetTransform()->Find("XrayBonesBody/Body0"))
                if (Renderer* r = body->GetGameObject()->GetComponent<Renderer>()) m_BodyMaterial = r->GetMaterial();
    XRaySnapper::OnSceneStart();
    if (Animator* patient = BodyAnimator(Patient())) patient->SetFloat("ChairMovingFactor", 0.5f);
}

// The last parameter is ignored. The target puts the object's bottom centre on the chair and adds
// the seat's local position: chair at (2, 1), bottom centre (0, -1), seat (0, 0.5) and no offset
// give (2, 2.5). Without an ObjectBottom the object's own origin is used.
void DentistChairSnapper::MoveToHolder(GameObject* g, Vector3 offset, bool) {
    if (!g) return;
    Transform* seat = m_MovingPart.Get();
    ObjectBottom* bottom = g->GetComponent<ObjectBottom>();
    Vector3 target = offset + (GetTransform()->GetPosition() - (bottom ? bottom->m_Center : Vector3{})) +
                     (seat ? seat->GetLocalPosition() : Vector3{});
    // Replaces the z summed above, so neither the offset nor the seat can change the patient's
    // depth.
    target.z = GetTransform()->GetPosition().z - 0.1f;
    // The glide's end comes 0.4 s later, when the chair may be gone; the callback holds a Ref and
    // tests it instead of keeping a bare pointer.
    Ref<DentistChairSnapper> self(this);
    TweenPosition::Begin(g, kSeatGlideSeconds, target, g->GetTransform()->GetPosition(), [self] {
        if (DentistChairSnapper* s = self.Get()) {
            s->PlaySnapSound();
            s->PlayEffect();
        }
    }, UITweener::Method::EaseInOut);
    if (Character* c = g->GetComponent<Character>()) c->SetAnimatorState(GetStateName(true), true);
    g->GetTransform()->SetParent(seat ? seat : GetTransform());
}

void DentistChairSnapper::OnSnapped(Snapper* g) {
    if (!g) return;
    if (BoxCollider2D* box = g->GetComponent<BoxCollider2D>()) {
        // The patient's own shape is saved before it is overwritten. There is one save slot, so
        // each snap needs its release before the next patient's snap.
        m_InitColliderSettings = Rect{box->GetOffset().x, box->GetOffset().y, box->GetSize().x, box->GetSize().y};
        box->SetOffset({m_ColliderSettings.x, m_ColliderSettings.y});
        box->SetSize({m_ColliderSettings.width, m_ColliderSettings.height});
    }
    XRaySnapper::OnSnapped(g);
    Character* c = g->GetComponent<Character>();
    // Someone who is not a Character gets the organs picture too; only a pregnant Character gets
    // the baby.
    if (m_ChangeTexture && m_BodyMaterial)
        MaterialProperties::SetTexture(*m_BodyMaterial, "_MainTex", c && c->m_IsPregnant ? m_Baby : m_Organs);
    Animator* own = GetComponent<Animator>();
    // The chair may have been tilted while empty, so a new patient takes the current factor at
    // once instead of at the next press of the backrest button.
    if (Animator* patient = BodyAnimator(c); patient && own) patient->SetFloat("ChairMovingFactor", own->GetFloat("RotateFactor"));
}

void DentistChairSnapper::OnReleased(Snapper* g) {
    XRaySnapper::OnReleased(g);
    // The saved shape goes back after the base release; a null object skips this step.
    if (BoxCollider2D* box = g ? g->GetComponent<BoxCollider2D>() : nullptr) {
        box->SetOffset({m_InitColliderSettings.x, m_InitColliderSettings.y});
        box->SetSize({m_InitColliderSettings.width, m_InitColliderSettings.height});
    }
    Debug::Log("set back");
}

// ---- drill ----

void DentistDrill::Reflect(Reflector<DentistDrill>& r) {
    r.Base<GravityObject>();
    r.Field("m_StartPosition", &DentistDrill::m_StartPosition);
    r.Field("m_TweenReturn", &DentistDrill::m_TweenReturn);
    r.Field("m_Head", &DentistDrill::m_Head);
    r.Field("m_TriggerTime", &DentistDrill::m_TriggerTime);
    // Registered under this string, so callers that use the name depend on it staying the same.
    r.Method("RotateTo", &DentistDrill::RotateTo);
    r.RequireComponent<TweenPosition>();
}

void DentistDrill::OnSceneStart() {
    // Read before the base start and written back after it, so a move made by GravityObject's
    // start changes neither the home position nor the drill's place.
    m_StartPosition = GetTransform()->GetPosition();
    m_TweenReturn = GetComponent<TweenPosition>();
    GravityObject::OnSceneStart();
    GetTransform()->SetPosition(m_StartPosition);
}

void DentistDrill::OnTriggerEnter2D(Collider2D* c) { headdwell::Enter(m_Head, c); }

// Exit also receives m_TriggerTime, which Enter does not: the count belongs to the stay in the
// head, not to the press.
void DentistDrill::OnTriggerExit2D(Collider2D* c) { headdwell::Exit(m_Head, m_TriggerTime, c); }

void DentistDrill::ActionDown(Vector3 mousePosition) {
    if (AudioSource* a = GetComponent<AudioSource>()) a->Play();
    GravityObject::ActionDown(mousePosition);
    if (Animator* a = GetComponent<Animator>()) a->SetTrigger("Play");
    TurnTo(GetGameObject(), kToolTilt);
}

void DentistDrill::ActionStay(Vector3 mousePosition) {
    // Called only from here, so a drill gliding home through a head does not go through the cure
    // check.
    headdwell::Hold(m_Head, m_TriggerTime, kDrillSeconds, ConditionType::TeethAche);
    GravityObject::ActionStay(mousePosition);
}

void DentistDrill::ActionUp(Vector3 mousePosition) {
    if (AudioSource* a = GetComponent<AudioSource>()) a->Stop();
    GravityObject::ActionUp(mousePosition);
    if (Animator* a = GetComponent<Animator>()) a->SetTrigger("Stop");
    // Started after the base release, so the glide begins at the position the base leaves the
    // drill in.
    EnableTweenReturn();
    TurnTo(GetGameObject(), 0);
}

void DentistDrill::EnableTweenReturn() { RestartReturn(m_TweenReturn.Get(), GetTransform()->GetPosition(), m_StartPosition); }

void DentistDrill::RotateTo(float deg) { TurnTo(GetGameObject(), deg); }

// ---- spray ----

void DentistSpray::Reflect(Reflector<DentistSpray>& r) {
    r.Base<GravityObject>();
    r.Field("m_StartPosition", &DentistSpray::m_StartPosition);
    r.Field("m_Particles", &DentistSpray::m_Particles);
    r.Field("m_TweenReturn", &DentistSpray::m_TweenReturn);
    r.Method("RotateTo", &DentistSpray::RotateTo);
    r.RequireChild("Particles");
    r.RequireComponent<TweenPosition>();
}

void DentistSpray::OnSceneStart() {
    m_StartPosition = GetTransform()->GetPosition();
    m_TweenReturn = GetComponent<TweenPosition>();
    if (Transform* p = GetTransform()->Find("Particles")) m_Particles = p->GetGameObject()->GetComponent<ParticleSystem>();
    // Off from the start, because only a press may switch the spray on. Just the emission is
    // toggled; the particle object stays active.
    if (ParticleSystem* p = m_Particles.Get()) p->GetEmission().SetEnabled(false);
    GravityObject::OnSceneStart();
    // Same guard as on the drill: the position recorded above outlasts the base start.
    GetTransform()->SetPosition(m_StartPosition);
}

void DentistSpray::ActionDown(Vector3 mousePosition) {
    if (AudioSource* a = GetComponent<AudioSource>()) a->Play();
    if (ParticleSystem* p = m_Particles.Get()) p->GetEmission().SetEnabled(true);
    GravityObject::ActionDown(mousePosition);
    TurnTo(GetGameObject(), kToolTilt);
}

void DentistSpray::ActionUp(Vector3 mousePosition) {
    if (AudioSource* a = GetComponent<AudioSource>()) a->Stop();
    if (ParticleSystem* p = m_Particles.Get()) p->GetEmission().SetEnabled(false);
    GravityObject::ActionUp(mousePosition);
    // As with the drill, the glide starts from where the base release leaves the spray.
    EnableTweenReturn();
    TurnTo(GetGameObject(), 0);
}

void DentistSpray::EnableTweenReturn() { RestartReturn(m_TweenReturn.Get(), GetTransform()->GetPosition(), m_StartPosition); }

void DentistSpray::RotateTo(float deg) { TurnTo(GetGameObject(), deg); }

// ---- lamp ----

void DentistLamp::ActionStay(Vector3 mousePosition) {
    if (GameObject* target = m_LookAtTarget.Get()) {
        Vector3 d = target->GetTransform()->GetPosition() - GetTransform()->GetPosition();
        // Turns the lamp's local -y axis toward the target, hence the added 90: a target straight
        // below gives -90 + 90 = 0, one to the right gives 0 + 90 = 90.
        float a = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
        GetTransform()->SetEulerAngles({0, 0, a + 90});
    }
    MovingObject::ActionStay(mousePosition);
}

// ---- dental X-ray ----

void Dentist_Xray::Reflect(Reflector<Dentist_Xray>& r) {
    r.Base<MovingObject>();
    r.Field("m_Audio", &Dentist_Xray::m_Audio);
    r.Field("m_IsOn", &Dentist_Xray::m_IsOn);
    r.Field("m_LampLight", &Dentist_Xray::m_LampLight);
    r.Field("m_OnObjects", &Dentist_Xray::m_OnObjects);
    r.Field("m_OffObjects", &Dentist_Xray::m_OffObjects);
    r.Field("m_Camera", &Dentist_Xray::m_Camera);
    r.Field("m_RayMaterial", &Dentist_Xray::m_RayMaterial);
    r.RequireChild("Camera");
    r.RequireChild("DantistXRay");
}

void Dentist_Xray::OnEnable() {
    MovingObject::OnEnable();
    // Brings the sound in line with m_IsOn: it starts again if the lamp was on and is stopped
    // otherwise.
    PlayAudio(m_Audio, m_IsOn);
}

void Dentist_Xray::OnSceneStart() {
    MovingObject::OnSceneStart();
    if (Transform* cam = GetTransform()->Find("Camera")) m_Camera = cam->GetGameObject()->GetComponent<Camera>();
    // This is the shared material, so the alpha set below reaches everything that draws with it.
    // Its colour channels are kept.
    if (Transform* ray = GetTransform()->Find("DantistXRay"))
        if (Renderer* r = ray->GetGameObject()->GetComponent<Renderer>()) m_RayMaterial = r->GetSharedMaterial();
    if (Material* m = m_RayMaterial.get()) {
        Color c = MaterialProperties::GetColor(*m);
        c.a = 0;
        MaterialProperties::SetColor(*m, c);
    }
    m_Audio = GetComponent<AudioSource>();
}

// Press and release both come through here, so every part switched on by a press has its
// counterpart on release.
void Dentist_Xray::Shoot(bool on) {
    m_IsOn = on;
    if (UITweener* light = m_LampLight.Get()) {
        // Without a delay the light answers the press at once.
        light->delay = 0;
        toggles::PlayTween(light->GetGameObject()->GetComponent<UITweener>(), on);
    }
    if (Camera* cam = m_Camera.Get()) cam->SetEnabled(on);
    for (auto& g : m_OnObjects)
        if (GameObject* o = g.Get()) o->SetActive(on);
    for (auto& g : m_OffObjects)
        if (GameObject* o = g.Get()) o->SetActive(!on);
    PlayAudio(m_Audio, on);
    OneShot(on ? CustomSoundType::LightOn : CustomSoundType::LightOff);
    // The camera's picture starts blank; whatever target was active stays active.
    if (Camera* cam = m_Camera.Get(); cam && cam->GetTargetTexture()) {
        // Clear works on the active target, so the camera's texture is made active for it and the
        // previous one put back; otherwise later drawing would land in the X-ray picture. It also
        // runs on release, after the camera is disabled, so no old picture remains.
        std::shared_ptr<Texture2D> previous = RenderTexture::GetActive();
        RenderTexture::SetActive(cam->GetTargetTexture());
        RenderTexture::Clear(Color{0, 0, 0, 0});
        RenderTexture::SetActive(previous);
    }
}

void Dentist_Xray::ActionDown(Vector3 mousePosition) {
    MovingObject::ActionDown(mousePosition);
    Shoot(true);
}

void Dentist_Xray::ActionUp(Vector3 mousePosition) {
    MovingObject::ActionUp(mousePosition);
    Shoot(false);
}
