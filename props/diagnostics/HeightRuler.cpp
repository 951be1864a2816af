// The height ruler: head piece, stand and bar.

#include "props/diagnostics/HeightRuler.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "props/PropText.h"
#include "props/diagnostics/HeightBarInteraction.h"
#include "props/diagnostics/HeightRulerSnapper.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
constexpr float kMaxVolume = 0.25f;
// World units per second at which the volume target reaches 1.
constexpr float kSpeedForFull = 10;
constexpr float kVolumeEase = 0.3f;
constexpr float kHeadSpeed = 3;
constexpr float kNear = 0.01f;
}  // namespace

void HeightRuler::Reflect(Reflector<HeightRuler>& r) {
    r.Base<MovingObject>();
    r.Field("m_HeightValue", &HeightRuler::m_HeightValue);
    r.Field("m_Text", &HeightRuler::m_Text);
    r.RequireField("m_Text", &HeightRuler::m_Text);
}

void HeightRuler::CalcHeight() {
    float y = GetTransform()->GetPosition().y;
    // Maps the border's height onto 0 to 2. With a border from y -1 to 3 and the head piece at 1,
    // this is 2 * 100 / 4 = 50, then 50 * 2 / 100 = 1.00. The span is the divisor, so the two
    // border heights must differ.
    m_HeightValue = (y - m_MinXY.y) * 100 / (m_MaxXY.y - m_MinXY.y) * 2 / 100;
    if (TextMesh* t = m_Text.Get()) t->SetText(prop_text::TwoDecimals(m_HeightValue));
}

void HeightRuler::OnSceneStart() {
    OrderedObject::OnSceneStart();
    // Makes the text agree with the placed head piece before anyone drags it.
    CalcHeight();
    m_Audio = GetGameObject()->GetComponent<AudioSource>();
}

void HeightRuler::ActionDown(Vector3 mousePosition) {
    MovingObject::ActionDown(mousePosition);
    if (AudioSource* a = m_Audio.Get()) a->SetEnabled(true);
}

void HeightRuler::ActionUp(Vector3 mousePosition) {
    MovingObject::ActionUp(mousePosition);
    if (AudioSource* a = m_Audio.Get()) a->SetEnabled(false);
}

void HeightRuler::ActionStay(Vector3 mousePosition) {
    // The base runs first because the reading and the speed below are taken from the position it
    // leaves.
    MovingObject::ActionStay(mousePosition);
    CalcHeight();
    Vector3 pos = GetTransform()->GetPosition();
    float dt = Time::GetDeltaTime();
    // A frame of zero length counts as standing still, which avoids dividing by zero.
    float speed = dt > 0 ? Vector3::Distance(pos, m_LastPositionSound) / dt : 0;
    float target = std::min(speed / kSpeedForFull, 1.0f);
    // At speed 5 the target is 0.5: from silence the volume goes to 0.15, then to 0.255, which is
    // cut to 0.25. Held still, it drops from 0.25 to 0.175 in the next frame. The step is per
    // frame and not scaled by dt.
    m_SoundVolume = std::clamp(m_SoundVolume + (target - m_SoundVolume) * kVolumeEase, 0.0f, kMaxVolume);
    if (AudioSource* a = m_Audio.Get()) a->SetVolume(m_SoundVolume);
    m_LastPositionSound = pos;
}

// ---- stand ----

void HeightRulerSnapper::Reflect(Reflector<HeightRulerSnapper>& r) {
    r.Base<SnapperHolder>();
    r.Field("m_HeightTop", &HeightRulerSnapper::m_HeightTop);
    r.Method("MoveTowardsTop", &HeightRulerSnapper::MoveTowardsTop);
    r.Method("MoveTowardsHead", &HeightRulerSnapper::MoveTowardsHead);
    r.RequireField("m_HeightTop", &HeightRulerSnapper::m_HeightTop);
}

void HeightRulerSnapper::PlaySnapSound() {
    SnapperHolder::PlaySnapSound();
    StopAllCoroutines();
}

void HeightRulerSnapper::OnSnapped(Snapper* g) {
    SnapperHolder::OnSnapped(g);
    // With no patient, or one without "HeightTop", the mark is cleared, and MoveTowardsHead then
    // ends at once.
    Transform* top = g ? g->GetTransform()->Find("HeightTop") : nullptr;
    m_CharacterTop = top;
}

Sequence HeightRulerSnapper::MoveTowardsTop() { return MoveHeadTo(true); }
Sequence HeightRulerSnapper::MoveTowardsHead() { return MoveHeadTo(false); }

// Shared loop of both moves, one step per frame. The references are resolved again after each
// wait, as the objects may be gone by then, and the mark's height is read again, so a moving
// patient is followed.
Sequence HeightRulerSnapper::MoveHeadTo(bool toTop) {
    Ref<HeightRulerSnapper> self(this);
    while (true) {
        HeightRulerSnapper* s = self.Get();
        HeightRuler* head = s ? s->m_HeightTop.Get() : nullptr;
        Transform* mark = s ? s->m_CharacterTop.Get() : nullptr;
        // The move to the top takes its goal from the head piece's border and so needs no patient.
        if (!head || (!toTop && !mark)) co_return;
        Transform* t = head->GetTransform();
        Vector3 p = t->GetPosition();
        float y = toTop ? head->m_MaxXY.y : mark->GetPosition().y;
        if (std::fabs(p.y - y) <= kNear) co_return;
        // Only y changes. MoveTowards does not pass its goal; a frame of 0.02 s moves the head
        // piece by at most 0.06.
        t->SetPosition(Vector3::MoveTowards(p, Vector3{p.x, y, p.z}, kHeadSpeed * Time::GetDeltaTime()));
        // No drag is running here to refresh the reading, so it is done by hand.
        head->CalcHeight();
        co_await NextFrame{};
    }
}

// ---- bar ----

void HeightBarInteraction::Reflect(Reflector<HeightBarInteraction>& r) {
    r.Base<InteractableObject>();
    r.Field("m_HeightSnapper", &HeightBarInteraction::m_HeightSnapper);
    r.Field("m_Tween", &HeightBarInteraction::m_Tween);
    r.RequireField("m_HeightSnapper", &HeightBarInteraction::m_HeightSnapper);
}

void HeightBarInteraction::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    HeightRulerSnapper* stand = m_HeightSnapper.Get();
    // Leaves after the base has handled the press, skipping just the flash and the sound. An unset
    // stand counts as empty.
    if (stand && stand->m_HoldingObject) return;
    if (TweenTextMeshColor* t = m_Tween.Get()) {
        t->Reset();
        t->Play(true);
    }
    if (AudioSource* a = GetGameObject()->GetComponent<AudioSource>()) a->Play();
}
