/*
 * Lets two containers, the medical kit and the medicine bag, take in tools that are dragged over
 * them. An overlap leads through OfferTool to a snap offer, and MoveToHolder then glides the tool
 * into place through GlideTool. The containers differ in the tool type they ask for and in the
 * transform the tool ends under. The kit also has a lid: m_Open decides whether it makes offers,
 * whether pressing it lifts it, and what its animator, lid collider and sound do.
 */
#include "props/medical_kit/MedKit.h"

#include "engine/physics/Collider2D.h"
#include "props/medical_kit/InMedKitPosition.h"
#include "props/medical_kit/InMedicineBagPosition.h"
#include "props/medical_kit/MedKitMount.h"
#include "props/medical_kit/MedicineBag.h"
#include "world/core/ObjectBottom.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenRotation.h"

using namespace engine;

namespace {
constexpr float kGlideSeconds = 0.4f;
constexpr float kCloseSoundDelay = 0.3f;

// A pressed tool of type T over `holder`, not in it yet and not carrying it, gets the holder's snap offer.
template <class T>
void OfferTool(SnapperHolder* holder, Collider2D* c) {
    if (!c) return;
    T* tool = c->GetGameObject()->GetComponent<T>();
    if (!tool || !tool->m_Pressed) return;
    Transform* t = tool->GetTransform();
    if (holder->HasChild(t) || t == holder->GetTransform()->GetParent()) return;
    holder->AddSnappEvent(tool);
}

// The glide onto the holder (snap sound on arrival, no effect) and the turn to the tool's own pose; the tool
// ends under `parent`.
void GlideTool(SnapperHolder* holder, GameObject* g, Vector3 offset, Transform* parent) {
    if (!g) return;
    Transform* gt = g->GetTransform();
    ObjectBottom* bottom = g->GetComponent<ObjectBottom>();
    // Subtracting the bottom's centre brings that point, not the tool's origin, onto the holder.
    // With the holder at y 2, a centre at y -0.5 and no offset, the tool goes to y 2.5.
    Vector3 target = holder->GetTransform()->GetPosition() - (bottom ? bottom->m_Center : Vector3{}) + offset;
    // The callback runs 0.4 s later, so it keeps a Ref and tests it instead of relying on a raw
    // pointer to a holder that may be gone.
    Ref<SnapperHolder> self(holder);
    TweenPosition::Begin(g, kGlideSeconds, target, gt->GetPosition(), [self] {
        if (SnapperHolder* h = self.Get()) h->PlaySnapSound();
    }, UITweener::Method::EaseInOut);
    InMedKitPosition* tool = g->GetComponent<InMedKitPosition>();
    // Anything without an InMedKitPosition is turned to zero angles.
    TweenRotation::Begin(g, kGlideSeconds, tool ? tool->m_RotateOffset : Vector3{});
    // Comes last, after the start and target positions have been read. Without a given parent the
    // tool goes directly under the holder.
    gt->SetParent(parent ? parent : holder->GetTransform());
}
}  // namespace

void MedKit::Reflect(Reflector<MedKit>& r) {
    r.Base<TwoStateToggle<SnapperHolder>>();
    r.Field("m_LiftedUp", &MedKit::m_LiftedUp);
    r.Field("m_Mount", &MedKit::m_Mount);
    r.Field("m_Open", &MedKit::m_Open);
    r.Field("m_Animator", &MedKit::m_Animator);
    r.Field("m_ClosedCollider", &MedKit::m_ClosedCollider);
    r.Field("m_SnapParent", &MedKit::m_SnapParent);
    r.Field("m_SoundOn", &MedKit::m_SoundOn);
    r.Field("m_SoundOff", &MedKit::m_SoundOff);
    r.Field("m_Audio", &MedKit::m_Audio);
    r.RequireChild("TopScale/Top");
    r.RequireChild("TopCollider");
    r.RequireChild("SnapParent");
    r.RequireComponent<MedKitMount>();
}

void MedKit::OnSceneStart() {
    TwoStateToggle::OnSceneStart();
    m_Mount = GetComponent<MedKitMount>();
    // The animator and the lid collider keep their scene values when the child isn't found;
    // m_Mount and m_SnapParent are overwritten either way.
    if (Transform* top = GetTransform()->Find("TopScale/Top")) m_Animator = top->GetGameObject()->GetComponent<Animator>();
    if (Transform* lid = GetTransform()->Find("TopCollider")) m_ClosedCollider = lid->GetGameObject();
    m_SnapParent = GetTransform()->Find("SnapParent");
    TakeOwnAudio(m_Audio);
}

void MedKit::LiftUp() {
    m_LiftedUp = true;
    if (MedKitMount* mount = m_Mount.Get()) mount->ShowCarried(true);
}

void MedKit::LayDown() {
    m_LiftedUp = false;
    if (MedKitMount* mount = m_Mount.Get()) mount->ShowCarried(false);
}

void MedKit::ActionDown(Vector3 mousePosition) {
    SnapperHolder::ActionDown(mousePosition);
    // Only a closed kit takes on the carried look; pressing an open one leaves it as it stands.
    if (!m_Open) LiftUp();
}

// Letting go does not call LayDown, so the carried look outlasts the release. ActionClick ends it
// when Flip returns true.
void MedKit::ActionUp(Vector3 mousePosition) { SnapperHolder::ActionUp(mousePosition); }

void MedKit::ActionClick(Vector3 mousePosition) {
    SnapperHolder::ActionClick(mousePosition);
    // While the kit has any entry in its Up table, a click leaves the lid alone; the base click
    // handling has run by then.
    if (PartnerTable* up = Table(ActionType::Up); up && !up->empty()) return;
    if (Flip()) LayDown();
    ShowLid();
}

// Reads m_Open, so it has to run after Flip. The lid collider is active only while the kit is
// closed, and the closing sound is given a delay of 0.3 s.
void MedKit::ShowLid() {
    if (Animator* lid = m_Animator.Get()) lid->SetBool("Open", m_Open);
    if (GameObject* closed = m_ClosedCollider.Get()) closed->SetActive(!m_Open);
    PlayStateClip(m_Audio.Get(), m_Open, m_SoundOn, m_SoundOff, kCloseSoundDelay);
}

void MedKit::OnOverlapEnter(Collider2D* c) {
    // The lid is checked only as the overlap begins, so a tool that came over the closed kit gets
    // no offer from here until it enters again.
    if (m_Open) OfferTool<InMedKitPosition>(this, c);
}

void MedKit::MoveToHolder(GameObject* g, Vector3 offset, bool) { GlideTool(this, g, offset, m_SnapParent.Get()); }

// The bag has no lid to check, and asks for the narrower tool type, so a plain kit tool gets no
// offer.
void MedicineBag::OnOverlapEnter(Collider2D* c) { OfferTool<InMedicineBagPosition>(this, c); }

void MedicineBag::MoveToHolder(GameObject* g, Vector3 offset, bool) { GlideTool(this, g, offset, GetTransform()); }
