/*
 * Frees pills and boxed medicine from their packaging and swings the blade of the scissors. A tap
 * on a blister pack moves its first pill to the current floor and starts the pill's scale tween; a
 * tap on a box starts the box's own. The tween's completion message is meant to reach Explode,
 * where DropFree turns the pill or the box's content into a loose prop. Taps do nothing of this
 * while the pack or box is mounted in a hand. Sound, particles and floor go through the App
 * instance, and each helper copes with its absence.
 */
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "props/medical_kit/MedsLeaf.h"
#include "props/medical_kit/MedsPill.h"
#include "props/medical_kit/OpenablePack.h"
#include "props/medical_kit/Scizors.h"
#include "world/characters/ArmsUpMount.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenScale.h"

using namespace engine;

namespace {
constexpr float kPopSeconds = 0.3f;
constexpr float kEffectSeconds = 2.0f;

// An object without an ArmsUpMount counts as not held, so it can still be opened by a tap.
bool HeldInHand(GameObject* g) {
    ArmsUpMount* mount = g->GetComponent<ArmsUpMount>();
    return mount && mount->m_IsMounted;
}

// Null when there is no app or no current floor; the callers pass that straight on to SetParent as
// "no parent".
Transform* CurrentFloorRoot() {
    App* app = App::_Instance.Get();
    GameObject* floor = app ? app->GetCurrentFloorObject() : nullptr;
    return floor ? floor->GetTransform() : nullptr;
}

void PlaySnapSound() {
    if (App* app = App::_Instance.Get())
        if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(CustomSoundType::SnapSound);
}

void Effect(Vector3 at) {
    if (App* app = App::_Instance.Get())
        if (Particles* p = app->m_Particles.Get()) p->CreateParticle(ParticleType::ClothesWear, at, kEffectSeconds);
}

// The scale tween reports to `receiver` when it ends (its message name is scene data).
void StartScaleTween(GameObject* g, GameObject* receiver) {
    if (TweenScale* t = g->GetComponent<TweenScale>()) {
        // The receiver is set before the tween is enabled, so the end of the run already has
        // somewhere to report.
        t->eventReceiver = receiver;
        t->SetEnabled(true);
    }
}

// A freed prop falls from where the finger let go, as if dropped.
void DropFree(GameObject* g, int floor, Vector3 scale) {
    // Floor and gravity are set first, because the ActionUp at the end stands in for the finger's
    // release and should find the prop ready to fall.
    if (InteractableObject* first = g->GetComponent<InteractableObject>()) first->m_Floor(floor);
    GravityObject* gravity = g->GetComponent<GravityObject>();
    if (gravity) gravity->EnableGravity(true);
    g->GetTransform()->SetParent(CurrentFloorRoot());
    // Set after the reparenting, so the scale is relative to the floor and not to the old
    // packaging.
    g->GetTransform()->SetLocalScale(scale);
    if (gravity) gravity->ActionUp(Input::GetMousePosition());
}
}  // namespace

void MedsPill::Reflect(Reflector<MedsPill>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Scale", &MedsPill::m_Scale);
    r.Field("m_HealType", &MedsPill::m_HealType);
    // Registered by name because the scale tween calls it through a message; a rename here must be
    // matched in the scene data.
    r.Method("Explode", &MedsPill::Explode);
    r.RequireComponent<GravityObject>();
    r.RequireComponent<TweenScale>();
}

void MedsPill::Explode() {
    GameObject* g = GetGameObject();
    // The collider is switched on before the drop, so the pill can be touched and can land once it
    // falls.
    if (BoxCollider2D* box = g->GetComponent<BoxCollider2D>()) box->SetEnabled(true);
    DropFree(g, m_Floor(), m_Scale);
    TweenRotation::Begin(g, 0.1f, Vector3{});
}

void MedsLeaf::Reflect(Reflector<MedsLeaf>& r) {
    r.Base<InteractableObject>();
    r.Field("m_PopOffsetY", &MedsLeaf::m_PopOffsetY);
    r.Field("m_MovingObject", &MedsLeaf::m_MovingObject);
    r.RequireComponent<MovingObject>();
}

void MedsLeaf::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_MovingObject = GetComponent<MovingObject>();
}

// Until OnSceneStart has cached the MovingObject, the base rule answers.
bool MedsLeaf::CanClick() {
    MovingObject* m = m_MovingObject.Get();
    return m ? m->CanClick() : InteractableObject::CanClick();
}

void MedsLeaf::ActionClick(Vector3 mousePosition) {
    InteractableObject::ActionClick(mousePosition);
    // The child count is the only record of pills left: a pack of three pops on three taps and
    // ignores the fourth.
    if (HeldInHand(GetGameObject()) || GetTransform()->GetChildCount() == 0) return;
    Transform* pill = GetTransform()->GetChild(0);
    GameObject* pg = pill->GetGameObject();
    pill->SetParent(CurrentFloorRoot());
    // The local position is read after SetParent, so start and target are both in the floor's
    // space. With the default offset a pill at y 1.0 rises to 1.3.
    TweenLocalPosition::Begin(pg, kPopSeconds, pill->GetLocalPosition() + Vector3{0, m_PopOffsetY, 0});
    if (InteractableObject* first = pg->GetComponent<InteractableObject>()) {
        Ref<GameObject> self(pg);
        // A press during the pop destroys the position tween, which would otherwise keep pulling
        // the pill away from the finger. The event then removes itself, so later presses are
        // ordinary ones. The Ref covers a pill destroyed in the meantime.
        first->AddEvent(ActionType::Down, pg, [self] {
            GameObject* p = self.Get();
            if (!p) return;
            if (TweenLocalPosition* t = p->GetComponent<TweenLocalPosition>()) Destroy(t);
            if (InteractableObject* i = p->GetComponent<InteractableObject>()) i->RemoveEvent(ActionType::Down, p);
        }, 1.0f);
    }
    StartScaleTween(pg, pg);
    PlaySnapSound();
    Effect(pill->GetPosition() + Vector3{0, 0, -0.1f});
}

void OpenablePack::Reflect(Reflector<OpenablePack>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Scale", &OpenablePack::m_Scale);
    r.Field("m_Object", &OpenablePack::m_Object);
    r.Field("m_MovingObject", &OpenablePack::m_MovingObject);
    r.Method("Explode", &OpenablePack::Explode);
    r.RequireField("m_Object", &OpenablePack::m_Object);
    r.RequireComponent<MovingObject>();
    r.RequireComponent<TweenScale>();
}

void OpenablePack::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_MovingObject = GetComponent<MovingObject>();
}

bool OpenablePack::CanClick() {
    MovingObject* m = m_MovingObject.Get();
    return m ? m->CanClick() : InteractableObject::CanClick();
}

void OpenablePack::ActionClick(Vector3 mousePosition) {
    InteractableObject::ActionClick(mousePosition);
    if (!HeldInHand(GetGameObject())) StartScaleTween(GetGameObject(), GetGameObject());
}

void OpenablePack::Explode() {
    PlaySnapSound();
    if (GameObject* content = m_Object.Get()) {
        content->SetActive(true);
        // Moves the content under the floor before the box is destroyed below; content still
        // parented to the box would go with it.
        DropFree(content, m_Floor(), m_Scale);
    }
    Effect(GetTransform()->GetPosition());
    Destroy(GetGameObject());
}

void Scizors::OnSceneStart() {
    if (Transform* blade = GetTransform()->Find("Scizzors2")) m_TweenRotation = blade->GetGameObject()->GetComponent<TweenRotation>();
    InteractableObject::OnSceneStart();
}

void Scizors::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    if (TweenRotation* t = m_TweenRotation.Get()) t->SetEnabled(true);
}

void Scizors::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    if (TweenRotation* t = m_TweenRotation.Get()) {
        // Disabling the tween stops the blade at whatever angle it had reached, so the rest angle
        // is written explicitly afterwards.
        t->SetEnabled(false);
        t->GetTransform()->SetLocalEulerAngles({0, 0, -33.884f});
    }
}
