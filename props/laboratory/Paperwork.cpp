// The laboratory's paperwork: the pen and the document folder.

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Renderer.h"
#include "props/laboratory/DocSnapper.h"
#include "props/laboratory/Pen.h"
#include "world/characters/Snapper.h"
#include "world/core/App.h"
#include "world/core/SoundManager.h"
#include "world/helpers/ObjectInstanceCreator.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
constexpr const char* kAlpha = "_Alpha";
constexpr float kStroke = 0.05f;
constexpr float kInkRate = 0.5f;

// Gives the material of the paper's child "Mask", or null as soon as the paper, the child or its
// renderer is missing. The pen and the folder both reach the writing through it.
std::shared_ptr<Material> MaskOf(GameObject* paper) {
    Transform* t = paper ? paper->GetTransform()->Find("Mask") : nullptr;
    Renderer* r = t ? t->GetGameObject()->GetComponent<Renderer>() : nullptr;
    return r ? r->GetMaterial() : nullptr;
}
// Paper is either the folder itself or anything tagged "Doc".
bool IsPaper(GameObject* g) { return g->GetComponent<DocSnapper>() || g->GetTag() == "Doc"; }
}  // namespace

// ---- pen ----

void Pen::Reflect(Reflector<Pen>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Note", &Pen::m_Note);
}

void Pen::OnSceneStart() {
    InteractableObject::OnSceneStart();
    m_Audio = GetGameObject()->GetComponent<AudioSource>();
}

void Pen::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // Enabling the source only opens the way for sound; how loud it is comes from ActionStay.
    if (AudioSource* a = m_Audio.Get()) a->SetEnabled(true);
}

void Pen::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    if (AudioSource* a = m_Audio.Get()) a->SetEnabled(false);
}

void Pen::Take(Collider2D* c) {
    if (!IsPaper(c->GetGameObject())) return;
    m_Note = c;
    if (auto mask = MaskOf(c->GetGameObject())) m_NoteMask = mask;
}

void Pen::OnTriggerEnter2D(Collider2D* c) {
    if (c && m_Pressed) Take(c);
}

void Pen::OnTriggerStay2D(Collider2D* c) {
    if (!c || !m_Pressed) return;
    // Picks up paper the pen was already lying over when it was pressed, since the enter callback
    // ignores a pen that isn't held.
    if (!m_Note.Get()) Take(c);
    if (c != m_Note.Get()) return;
    Vector3 p = GetTransform()->GetPosition();
    Vector3 d = p - m_LastPosition;
    // The distance is measured from the last point that wrote, so slow movement adds up: three
    // steps of 0.02 in one direction make 0.06 and pass on the third. A pen at rest writes
    // nothing.
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= kStroke) return;
    // A document still waiting in its dispenser takes no writing.
    if (ObjectInstanceCreator* w = c->GetGameObject()->GetComponent<ObjectInstanceCreator>(); w && !w->m_Dublicated) return;
    // Writing lowers the mask's _Alpha. The amount depends on the frame time, not on the distance:
    // 0.01 for a frame of 0.02 s.
    if (m_NoteMask)
        MaterialProperties::SetFloat(*m_NoteMask, kAlpha, MaterialProperties::GetFloat(*m_NoteMask, kAlpha) - kInkRate * Time::GetDeltaTime());
    m_LastPosition = p;
}

void Pen::OnTriggerExit2D(Collider2D* c) {
    // If the pen has moved on to a second paper before leaving the first, m_Note is already the
    // second, and the exit from the first is ignored.
    if (!c || c != m_Note.Get()) return;
    m_Note = nullptr;
    m_NoteMask = nullptr;
    if (AudioSource* a = m_Audio.Get()) a->SetVolume(0);
}

void Pen::ActionStay(Vector3 mousePosition) {
    InteractableObject::ActionStay(mousePosition);
    if (!m_Note.Get()) return;
    Vector3 p = GetTransform()->GetPosition();
    Vector3 d = p - m_LastPositionSound;
    float dt = Time::GetDeltaTime();
    // A frame time of zero counts as no speed, which avoids dividing by it.
    float speed = dt > 0 ? std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) / dt : 0;
    // Each call closes a tenth of the gap to the target, which smooths jumps in speed. At speed 5
    // the target is 0.5, so from silence the volume goes 0.05, 0.095 and so on, until the clamp
    // holds it at 0.25.
    m_SoundVolume += (std::min(speed / 10, 1.0f) - m_SoundVolume) * 0.1f;
    m_SoundVolume = std::clamp(m_SoundVolume, 0.0f, kMaxVolume);
    if (AudioSource* a = m_Audio.Get()) a->SetVolume(m_SoundVolume);
    m_LastPositionSound = p;
}

// ---- folder ----

void DocSnapper::Reflect(Reflector<DocSnapper>& r) {
    r.Base<SnapperHolder>();
    r.Field("m_matValue", &DocSnapper::m_matValue);
    // Needed by name for the delayed Invoke in OnSnapped.
    r.Method("ResetMaterial", &DocSnapper::ResetMaterial);
    r.RequireChild("Mask");
}

// Replaces the base handling rather than extending it, so the snap sound is played here.
void DocSnapper::OnSnapped(Snapper* g) {
    GameObject* doc = g ? g->GetGameObject() : nullptr;
    auto mask = MaskOf(doc);
    // Read now, because the document is destroyed by the time the folder takes the value over. A
    // document without a mask gives 0.
    m_matValue = mask ? MaterialProperties::GetFloat(*mask, kAlpha) : 0;
    App* app = App::_Instance.Get();
    if (SoundManager* s = app ? app->m_Sounds.Get() : nullptr) s->PlayOneShot(m_SnapSound);
    if (doc) Destroy(doc, kSwallowTime);
    // Timed like the destruction, so the folder changes as the document vanishes. If a second
    // document lands within 0.4 s, both calls apply the later value.
    Invoke("ResetMaterial", kSwallowTime);
    // The document is consumed, not held, so the folder is marked as empty again.
    m_HoldingObject = false;
}

void DocSnapper::ResetMaterial() {
    if (auto mask = MaskOf(GetGameObject())) MaterialProperties::SetFloat(*mask, kAlpha, m_matValue);
}
