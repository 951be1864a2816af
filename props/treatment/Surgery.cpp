/*
 * A laser lamp, an operating bed and the healing that joins them. Each frame the lamp places its
 * light spot, turns its head towards it and, while lit, rebuilds the cone between them. The bed
 * swaps the patient's box collider for its own shape while he lies there and gives the old one
 * back on release. LaserHeal only reads the others: it needs the lamp's m_On, the bed's held
 * object and the laser point inside the head area before its timer runs.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "props/furniture/TwoStateToggle.h"
#include "props/treatment/LaserHeal.h"
#include "props/treatment/SurgeryBedSnapper.h"
#include "props/treatment/SurgeryLamp.h"

#include <algorithm>
#include <cmath>

using namespace engine;

// ---- lamp ----

void SurgeryLamp::Reflect(Reflector<SurgeryLamp>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Light", &SurgeryLamp::m_Light);
    r.Field("m_LightCircle", &SurgeryLamp::m_LightCircle);
    r.Field("m_Effect", &SurgeryLamp::m_Effect);
    r.Field("m_ClampPosMin", &SurgeryLamp::m_ClampPosMin);
    r.Field("m_ClampPosMax", &SurgeryLamp::m_ClampPosMax);
    r.Field("m_RotatingElement", &SurgeryLamp::m_RotatingElement);
    r.Field("m_Offset", &SurgeryLamp::m_Offset);
    r.Field("m_On", &SurgeryLamp::m_On);
    r.Field("m_SoundOn", &SurgeryLamp::m_SoundOn);
    r.Field("m_SoundOff", &SurgeryLamp::m_SoundOff);
    r.Field("m_Audio", &SurgeryLamp::m_Audio);
    r.Field("m_LaserSound", &SurgeryLamp::m_LaserSound);
    r.Field("m_ActiveOnDown", &SurgeryLamp::m_ActiveOnDown);
    r.RequireField("m_Light", &SurgeryLamp::m_Light);
    r.RequireField("m_LightCircle", &SurgeryLamp::m_LightCircle);
    r.RequireField("m_ClampPosMin", &SurgeryLamp::m_ClampPosMin);
    r.RequireField("m_ClampPosMax", &SurgeryLamp::m_ClampPosMax);
    r.RequireField("m_RotatingElement", &SurgeryLamp::m_RotatingElement);
}

void SurgeryLamp::SetLightPosition() {
    Transform* spot = m_LightCircle.Get();
    Transform* lo = m_ClampPosMin.Get();
    Transform* hi = m_ClampPosMax.Get();
    if (!spot || !lo || !hi) return;
    Vector3 p = GetTransform()->GetPosition();
    Vector3 a = lo->GetPosition(), b = hi->GetPosition();
    // Corners at x -2 and 2 with an offset of 0.5 put the spot of a lamp at x 3 on 2, not 3.5.
    // m_ClampPosMin must not exceed m_ClampPosMax in x or y, because std::clamp is undefined for
    // swapped bounds.
    spot->SetPosition({std::clamp(p.x + m_Offset.x, a.x, b.x), std::clamp(p.y + m_Offset.y, a.y, b.y),
                       spot->GetPosition().z + m_Offset.z});
}

void SurgeryLamp::RotateTowardsTable() {
    Transform* head = m_RotatingElement.Get();
    Transform* spot = m_LightCircle.Get();
    if (!head || !spot) return;
    Vector3 d = spot->GetPosition() - GetTransform()->GetPosition();
    // The added 90 makes zero rotation mean "pointing straight down": a spot right below gives
    // atan2 = -90 degrees and so 0, a spot straight to the right gives 90.
    head->SetEulerAngles({0, 0, std::atan2(d.y, d.x) * 180.0f / 3.14159265f + 90});
}

void SurgeryLamp::RebuildCone() {
    PolygonBuilding* cone = m_Light.Get();
    if (!cone) return;
    std::vector<Transform*> points;
    // Empty references are skipped and the order is kept, so the outline is built from the
    // remaining points in list order.
    for (auto& t : cone->m_GroundVertexes)
        if (Transform* p = t.Get()) points.push_back(p);
    cone->OptimizedMeshCreation(points, true);
}

void SurgeryLamp::ShowLight() {
    if (PolygonBuilding* cone = m_Light.Get()) cone->GetGameObject()->SetActive(m_On);
    if (Transform* spot = m_LightCircle.Get()) spot->GetGameObject()->SetActive(m_On);
    if (GameObject* e = m_Effect.Get()) e->SetActive(m_On);
}

void SurgeryLamp::OnEnable() {
    InteractableObject::OnEnable();
    // Brings the hum back in step with m_On each time the lamp is enabled. The source may still be
    // unset here, as OnSceneStart is what looks it up.
    if (AudioSource* hum = m_LaserSound.Get()) {
        if (m_On) hum->Play();
        else hum->Stop();
    }
}

void SurgeryLamp::OnSceneStart() {
    InteractableObject::OnSceneStart();
    // The spot comes first, because the head turns towards its new position and the cone joins the
    // two.
    SetLightPosition();
    RotateTowardsTable();
    RebuildCone();
    ShowLight();
    m_Audio = GetComponent<AudioSource>();
    if (Transform* sound = GetTransform()->Find("Sound")) m_LaserSound = sound->GetGameObject()->GetComponent<AudioSource>();
}

void SurgeryLamp::Update() {
    InteractableObject::Update();
    SetLightPosition();
    RotateTowardsTable();
    // The cone is hidden while the lamp is off, so its mesh is rebuilt only when lit; spot and
    // head follow the lamp either way.
    if (m_On) RebuildCone();
}

void SurgeryLamp::Switch(bool on) {
    m_On = on;
    toggles::PlayClip(m_Audio.Get(), on ? m_SoundOn : m_SoundOff);
    if (AudioSource* hum = m_LaserSound.Get()) {
        if (on) hum->Play();
        else hum->Stop();
    }
    ShowLight();
}

void SurgeryLamp::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // With m_ActiveOnDown the light lasts as long as the press and ActionClick leaves it alone;
    // without it only a click toggles. If both acted, the click belonging to a press would flip
    // the state again.
    if (m_ActiveOnDown) Switch(true);
}

void SurgeryLamp::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    if (m_ActiveOnDown) Switch(false);
}

void SurgeryLamp::ActionClick(Vector3 mousePosition) {
    InteractableObject::ActionClick(mousePosition);
    if (!m_ActiveOnDown) Switch(!m_On);
}

// ---- bed ----

void SurgeryBedSnapper::Reflect(Reflector<SurgeryBedSnapper>& r) {
    r.Base<AnimationSnapper>();
    r.Field("m_Blanket", &SurgeryBedSnapper::m_Blanket);
    r.Field("m_BlendName", &SurgeryBedSnapper::m_BlendName);
    r.Field("m_Button", &SurgeryBedSnapper::m_Button);
    r.Field("m_ColliderSettings", &SurgeryBedSnapper::m_ColliderSettings);
    r.Field("m_InitColliderSettings", &SurgeryBedSnapper::m_InitColliderSettings);
    r.RequireField("m_Button", &SurgeryBedSnapper::m_Button);
}

void SurgeryBedSnapper::TakeBedCollider(Snapper* g) {
    BoxCollider2D* box = g ? g->GetComponent<BoxCollider2D>() : nullptr;
    if (!box) return;
    // The rectangle's x and y hold the collider's offset, width and height its size. It must be
    // saved before the overwrite, and only once per stay: a second call without a release would
    // save the bed's shape as the patient's own.
    m_InitColliderSettings = Rect{box->GetOffset().x, box->GetOffset().y, box->GetSize().x, box->GetSize().y};
    box->SetOffset({m_ColliderSettings.x, m_ColliderSettings.y});
    box->SetSize({m_ColliderSettings.width, m_ColliderSettings.height});
}

void SurgeryBedSnapper::OnSceneStart() {
    AnimationSnapper::OnSceneStart();
    if (IsHolding()) TakeBedCollider(m_SnapObject.Get());
}

void SurgeryBedSnapper::OnSnapped(Snapper* g) {
    if (!g) return;
    ResonanceChairHorizontal* slider = m_Button.Get();
    // The slider's value is written before the base class snaps the patient. Without a slider or a
    // blend name the animator keeps its current value.
    if (Animator* a = g->GetComponent<Animator>(); a && slider && !m_BlendName.empty()) a->SetFloat(m_BlendName, slider->m_Value);
    AnimationSnapper::OnSnapped(g);
    TakeBedCollider(g);
    // The blanket is stretched to 1.2 in height over a patient and goes back to 0.78 on release.
    if (GameObject* b = m_Blanket.Get()) b->GetTransform()->SetLocalScale({1, 1.2f, 1});
}

void SurgeryBedSnapper::OnReleased(Snapper* g) {
    AnimationSnapper::OnReleased(g);
    if (BoxCollider2D* box = g ? g->GetComponent<BoxCollider2D>() : nullptr) {
        // Puts back whatever TakeBedCollider saved last, so it relies on that having run for this
        // same patient.
        box->SetOffset({m_InitColliderSettings.x, m_InitColliderSettings.y});
        box->SetSize({m_InitColliderSettings.width, m_InitColliderSettings.height});
    }
    if (GameObject* b = m_Blanket.Get()) b->GetTransform()->SetLocalScale({1, 0.78f, 1});
}

// ---- laser healing ----

void LaserHeal::Reflect(Reflector<LaserHeal>& r) {
    r.Field("m_Timer", &LaserHeal::m_Timer);
    r.Field("m_LaserPoint", &LaserHeal::m_LaserPoint);
    r.Field("m_Snapper", &LaserHeal::m_Snapper);
    r.Field("m_Laser", &LaserHeal::m_Laser);
    r.Field("m_HeadCollider", &LaserHeal::m_HeadCollider);
    r.RequireField("m_LaserPoint", &LaserHeal::m_LaserPoint);
    r.RequireField("m_Snapper", &LaserHeal::m_Snapper);
    r.RequireField("m_Laser", &LaserHeal::m_Laser);
    r.RequireField("m_HeadCollider", &LaserHeal::m_HeadCollider);
}

void LaserHeal::HealTarget(Character* c, ConditionType type) {
    if (SickMode* sick = c ? c->m_SickMode() : nullptr) sick->Heal(type);
}

void LaserHeal::Update() {
    SurgeryLamp* laser = m_Laser.Get();
    SnapperHolder* bed = m_Snapper.Get();
    Transform* point = m_LaserPoint.Get();
    Collider2D* head = m_HeadCollider.Get();
    if (!laser || !laser->m_On || !bed || !bed->m_HoldingObject || !point || !head) return;
    Vector3 p = point->GetPosition();
    Bounds b = head->GetBounds();
    // The edges count as inside: for an area from x 1 to 2, a point at 2 hits and one at 2.01
    // misses. This return, like the others, keeps the time gathered so far.
    if (p.x < b.min().x || p.x > b.max().x || p.y < b.min().y || p.y > b.max().y) return;
    Snapper* held = bed->m_SnapObject.Get();
    Character* c = held ? held->GetComponent<Character>() : nullptr;
    SickMode* sick = c ? c->m_SickMode() : nullptr;
    // The timer runs for a patient with any sickness, though only BrokenHead is passed on for
    // healing.
    if (!sick || !sick->m_IsSick) return;
    m_Timer += Time::GetDeltaTime();
    // Strictly above: with frames of 0.5 s the timer reads 1.5 after three and nothing happens;
    // the fourth makes it 2.0, heals and starts again from 0.
    if (m_Timer > kHealSeconds) {
        HealTarget(c, ConditionType::BrokenHead);
        m_Timer = 0;
    }
}
