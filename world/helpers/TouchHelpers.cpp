// Touch-reaction helpers: toggles, sprite swaps, a child collider, a resized collider, a tether's pull back,
// the reflex hammer and the pointer relay.
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "world/characters/Character.h"
#include "world/helpers/ChildCollider.h"
#include "world/helpers/EnableObjectOnClick.h"
#include "world/helpers/EnableSpriteOnClick.h"
#include "world/helpers/EnableSpriteRenderer.h"
#include "world/helpers/Hammer.h"
#include "world/helpers/PointerUpDownCallBack.h"
#include "world/helpers/ResizeCollider.h"
#include "world/helpers/SwitchSpriteOnClick.h"
#include "world/helpers/SwitchSpriteOnDown.h"
#include "world/helpers/ToggleObjectActive.h"
#include "world/helpers/WiredObject.h"
#include "world/tweens/TweenPosition.h"

using namespace engine;

// ---- toggles ----

void ToggleObjectActive::Reflect(Reflector<ToggleObjectActive>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Object", &ToggleObjectActive::m_Object);
    r.Field("m_Active", &ToggleObjectActive::m_Active);
    r.Field("m_ToggleBack", &ToggleObjectActive::m_ToggleBack);
    r.Field("m_Delay", &ToggleObjectActive::m_Delay);
    r.RequireField("m_Object", &ToggleObjectActive::m_Object);
}

void ToggleObjectActive::OnEnable() {
    GameObject* g = m_Object.Get();
    if (!g) return;
    if (g->GetName() == "OpenEyes") m_Active = false;
    else if (g->GetName() == "ClosedEyes") m_Active = true;
    g->SetActive(m_Active);
}

void ToggleObjectActive::Toggle() {
    m_Active = !m_Active;
    if (GameObject* g = m_Object.Get()) g->SetActive(m_Active);
}

Sequence ToggleObjectActive::DelayedToggle() {
    co_await WaitForSeconds{m_Delay};
    Toggle();
}

void ToggleObjectActive::ActionDown(Vector3 mousePosition) {
    Toggle();
    if (m_ToggleBack) StartCoroutine(DelayedToggle());
    InteractableObject::ActionDown(mousePosition);
}

void SwitchSpriteOnClick::Reflect(Reflector<SwitchSpriteOnClick>& r) {
    r.Base<InteractableObject>();
    r.Field("m_IdleSprite", &SwitchSpriteOnClick::m_IdleSprite);
    r.Field("m_ClickedSprite", &SwitchSpriteOnClick::m_ClickedSprite);
    r.Field("m_DeactivateTime", &SwitchSpriteOnClick::m_DeactivateTime);
}

void SwitchSpriteOnClick::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Renderer = GetComponent<SpriteRenderer>();
}

Sequence SwitchSpriteOnClick::ResetSprite() {
    co_await WaitForSeconds{m_DeactivateTime};
    if (SpriteRenderer* r = m_Renderer.Get()) r->SetSprite(m_IdleSprite);
}

void SwitchSpriteOnClick::ActionClick(Vector3 mousePosition) {
    InteractableObject::ActionClick(mousePosition);
    StopAllCoroutines();
    if (SpriteRenderer* r = m_Renderer.Get()) r->SetSprite(m_ClickedSprite);
    if (m_DeactivateTime > 0) StartCoroutine(ResetSprite());
}

void SwitchSpriteOnDown::Reflect(Reflector<SwitchSpriteOnDown>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Sprite", &SwitchSpriteOnDown::m_Sprite);
    r.Method("SetDownSprite", &SwitchSpriteOnDown::SetDownSprite);  // a holder's tool resets it by name
    r.Method("SetInitSprite", &SwitchSpriteOnDown::SetInitSprite);
}

void SwitchSpriteOnDown::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Renderer = GetComponent<SpriteRenderer>();
    if (SpriteRenderer* r = m_Renderer.Get()) m_InitSprite = r->GetSprite();
}

void SwitchSpriteOnDown::SetDownSprite() {
    if (SpriteRenderer* r = m_Renderer.Get()) r->SetSprite(m_Sprite);
}

void SwitchSpriteOnDown::SetInitSprite() {
    if (SpriteRenderer* r = m_Renderer.Get()) r->SetSprite(m_InitSprite);
}

void SwitchSpriteOnDown::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    SetDownSprite();
}

void SwitchSpriteOnDown::ActionUp(Vector3 mousePosition) {
    // A partner about to take the object on this release decides its look.
    PartnerTable* up = Table(ActionType::Up);
    if (!up || !GetClosestEvent(*up, false, false)) SetInitSprite();
    InteractableObject::ActionUp(mousePosition);
}

void EnableObjectOnClick::Reflect(Reflector<EnableObjectOnClick>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Target", &EnableObjectOnClick::m_Target);
    r.Field("m_DeactivateTime", &EnableObjectOnClick::m_DeactivateTime);
}

Sequence EnableObjectOnClick::DeactivateObject() {
    co_await WaitForSeconds{m_DeactivateTime};
    if (GameObject* g = m_Target.Get()) g->SetActive(false);
}

void EnableObjectOnClick::ActionClick(Vector3 mousePosition) {
    InteractableObject::ActionClick(mousePosition);
    GameObject* g = m_Target.Get();
    if (!g) return;
    g->SetActive(false);
    StopAllCoroutines();
    g->SetActive(true);
    if (m_DeactivateTime > 0) StartCoroutine(DeactivateObject());
}

void EnableSpriteOnClick::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    if (SpriteRenderer* r = GetComponent<SpriteRenderer>()) r->SetEnabled(true);
}

void EnableSpriteRenderer::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    if (SpriteRenderer* r = GetComponent<SpriteRenderer>()) r->SetEnabled(true);
}

// ---- hammer ----

void Hammer::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Animator = GetComponent<Animator>();
}

void Hammer::OnTriggerEnter2D(Collider2D* c) {
    if (!c || !m_Pressed) return;
    Character* who = c->GetGameObject()->GetComponent<Character>();
    if (!who) return;
    m_Character = who;
    who->PlayFacialExpression(ExpressionType::Wow, Color{0, 0, 0, 0}, false);
    if (Animator* a = m_Animator.Get()) a->SetEnabled(true);
}

void Hammer::OnTriggerExit2D(Collider2D* c) {
    Character* who = m_Character.Get();
    if (!c || !who || c->GetGameObject() != who->GetGameObject()) return;
    if (Animator* a = m_Animator.Get()) a->SetEnabled(false);
    m_Character = nullptr;
}

// ---- tether pull back ----

void WiredObject::ActionUp(Vector3 mousePosition) {
    GravityObject::ActionUp(mousePosition);
    Transform* centre = m_CenterObj.Get();
    if (!centre || GetGroundDistance() > 0.1f) return;
    const Vector3 c = centre->GetPosition();
    const Vector3 me = GetTransform()->GetPosition();
    if (Vector2::Distance(Vector2{c.x, c.y}, Vector2{me.x, me.y}) <= 0.8f * m_Radius) return;
    const Vector3 target = c + (me - c) * 0.8f;
    TweenPosition::Begin(GetGameObject(), 0.5f, target, me, nullptr, UITweener::Method::EaseOut);
}

// ---- child collider ----

void ChildCollider::Reflect(Reflector<ChildCollider>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Parent", &ChildCollider::m_Parent);
}

void ChildCollider::OnSceneStart() {
    if (m_Parent.empty())
        if (Transform* parent = GetTransform()->GetParent())
            for (InteractableObject* i : parent->GetGameObject()->GetComponents<InteractableObject>()) m_Parent.emplace_back(i);
    InteractableObject::OnSceneStart();
}

void ChildCollider::ActionClick(Vector3 mousePosition) {
    for (const Ref<InteractableObject>& p : m_Parent)
        if (InteractableObject* i = p.Get()) i->ActionClick(mousePosition);
}

void ChildCollider::ActionDown(Vector3 mousePosition) {
    for (const Ref<InteractableObject>& p : m_Parent)
        if (InteractableObject* i = p.Get()) i->ActionDown(mousePosition);
}

void ChildCollider::ActionStay(Vector3 mousePosition) {
    for (const Ref<InteractableObject>& p : m_Parent)
        if (InteractableObject* i = p.Get()) i->ActionStay(mousePosition);
}

void ChildCollider::ActionUp(Vector3 mousePosition) {
    for (const Ref<InteractableObject>& p : m_Parent)
        if (InteractableObject* i = p.Get()) i->ActionUp(mousePosition);
}

// ---- resized collider ----

void ResizeCollider::Reflect(Reflector<ResizeCollider>& r) {
    r.Base<InteractableObject>();
    r.Field("m_PickedOffset", &ResizeCollider::m_PickedOffset);
    r.Field("m_PickedSize", &ResizeCollider::m_PickedSize);
}

void ResizeCollider::OnSceneStart() {
    InteractableObject::OnSceneStart();
    if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) {
        m_GroundOffset = box->GetOffset();
        m_GroundSize = box->GetSize();
    }
}

void ResizeCollider::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) {
        box->SetOffset(m_PickedOffset);
        box->SetSize(m_PickedSize);
    }
}

void ResizeCollider::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) {
        box->SetOffset(m_GroundOffset);
        box->SetSize(m_GroundSize);
    }
}

// ---- pointer relay ----

void PointerUpDownCallBack::Reflect(Reflector<PointerUpDownCallBack>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_onPointerUp", &PointerUpDownCallBack::m_onPointerUp);
    r.Field("m_onPointerDown", &PointerUpDownCallBack::m_onPointerDown);
}

void PointerUpDownCallBack::OnPointerUp(PointerEventData&) {
    Debug::LogError("Slider Up");
    m_onPointerUp.Invoke();
}

void PointerUpDownCallBack::OnPointerDown(PointerEventData&) {
    Debug::LogError("Slider Down");
    m_onPointerDown.Invoke();
}
