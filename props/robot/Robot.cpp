// The robot's attachments: the vacuum cleaner's hose and head, the music player and its level meter.

#include "engine/core/GameObject.h"
#include "props/robot/RobotMusicBar.h"
#include "props/robot/RobotMusicChange.h"
#include "props/robot/RobotVacum.h"
#include "props/robot/RobotVacumSnap.h"
#include "world/core/GravityObject.h"
#include "world/tweens/TweenLocalPosition.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {
constexpr float kBarStep = 0.2f;
constexpr const char* kPlaying = "Playing";
std::string BarName(size_t i) { return "Music" + std::to_string(i); }
}  // namespace

// ---- vacuum ----

void RobotVacum::Reflect(Reflector<RobotVacum>& r) {
    r.Field("m_Arm", &RobotVacum::m_Arm);
    r.Field("m_Vacum", &RobotVacum::m_Vacum);
    r.Field("m_Radius", &RobotVacum::m_Radius);
    r.RequireField("m_Arm", &RobotVacum::m_Arm);
    r.RequireField("m_Vacum", &RobotVacum::m_Vacum);
    r.Method("CalcRadius", &RobotVacum::CalcRadius);
}

// The head is looked up from the piece's parent, and a missing link in the chain just leaves it
// unchanged. Pinning its floor and parent matters to RobotVacumSnap, whose return slide aims at
// the local origin: under another parent that origin would be a different place.
void RobotVacum::Start() {
    Transform* parent = GetTransform()->GetParent();
    Transform* head = parent ? parent->Find(kHeadPath) : nullptr;
    if (GravityObject* g = head ? head->GetGameObject()->GetComponent<GravityObject>() : nullptr) {
        g->m_CanChangeFloor = false;
        g->m_CanChangeParent = false;
    }
}

// Runs after the frame's Update calls, so the piece follows where the head is now and does not
// trail a frame behind.
void RobotVacum::LateUpdate() {
    Transform* arm = m_Arm.Get();
    Transform* head = m_Vacum.Get();
    if (!arm || !head) return;
    Vector3 h = head->GetPosition(), a = arm->GetPosition();
    // Towards the arm; a head on the arm leaves the piece to its right.
    float angle = std::atan2(a.y - h.y, a.x - h.x);
    // Only x and y are steered; the piece keeps its own z, and with it its depth. With the head at
    // (0, 0), the arm at (3, 4) and a radius of 2, cosine 0.6 and sine 0.8 put the piece at (1.2,
    // 1.6).
    Vector3 p = GetTransform()->GetPosition();
    GetTransform()->SetPosition({h.x + m_Radius * std::cos(angle), h.y + m_Radius * std::sin(angle), p.z});
}

// Measures in x and y only, to match LateUpdate: an offset of (3, 4) gives 5 whatever the depth.
// Without a head the old radius stays.
void RobotVacum::CalcRadius() {
    Transform* head = m_Vacum.Get();
    if (!head) return;
    Vector3 d = GetTransform()->GetPosition() - head->GetPosition();
    m_Radius = std::sqrt(d.x * d.x + d.y * d.y);
}

void RobotVacumSnap::Reflect(Reflector<RobotVacumSnap>& r) { r.Base<InteractableObject>(); }

void RobotVacumSnap::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    // The target is the local origin, so the resting place is moved by moving the parent, not the
    // head.
    TweenLocalPosition::Begin(GetGameObject(), kReturnTime, Vector3{});
}

// ---- music ----

void RobotMusicChange::Reflect(Reflector<RobotMusicChange>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Sounds", &RobotMusicChange::m_Sounds);
    r.Field("m_Sprites", &RobotMusicChange::m_Sprites);
    r.Field("m_Index", &RobotMusicChange::m_Index);
    r.RequireField("m_Sounds", &RobotMusicChange::m_Sounds);
}

void RobotMusicChange::OnSceneStart() {
    m_Source = GetGameObject()->GetComponent<AudioSource>();
    InteractableObject::OnSceneStart();
}

void RobotMusicChange::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // Must come before the modulo below, which would divide by zero on an empty list.
    if (m_Sounds.empty()) return;
    // Steps first and plays afterwards: from index 0 with three songs the presses play 1, 2, 0. A
    // single song simply restarts.
    m_Index = (m_Index + 1) % int(m_Sounds.size());
    if (AudioSource* a = m_Source.Get()) {
        a->SetClip(m_Sounds[size_t(m_Index)]);
        a->Play();
    }
    // Every sprite is rewritten, so the previous song's goes dark without being remembered.
    for (size_t i = 0; i < m_Sprites.size(); ++i)
        if (SpriteRenderer* s = m_Sprites[i].Get()) s->SetEnabled(int(i) == m_Index);
}

void RobotMusicBar::Reflect(Reflector<RobotMusicBar>& r) {
    r.Field("m_Value", &RobotMusicBar::m_Value);
    // Children must be numbered without gaps from 0: three children have to be "Music0", "Music1"
    // and "Music2". A child with another name fails the check, since the count covers all
    // children.
    r.Check([](const RobotMusicBar& b) -> std::string {
        Transform* t = b.GetTransform();
        if (!t || t->GetChildCount() == 0) return "missing required child \"Music0\"";
        for (size_t i = 0; i < size_t(t->GetChildCount()); ++i) {
            Transform* bar = t->Find(BarName(i));
            if (!bar || !bar->GetGameObject()->GetComponent<SpriteRenderer>())
                return "missing required child \"" + BarName(i) + "\" with a SpriteRenderer";
        }
        return "";
    });
}

// Bars are collected by name, not by child order, so that a bar's index in m_Bars is its number;
// Update relies on this when it compares with the level.
void RobotMusicBar::Start() {
    Transform* t = GetTransform();
    for (size_t i = 0; i < size_t(t->GetChildCount()); ++i)
        if (Transform* bar = t->Find(BarName(i))) m_Bars.emplace_back(bar->GetGameObject()->GetComponent<SpriteRenderer>());
    m_Animator = GetComponent<Animator>();
    if (Transform* player = t->GetParent()) m_Player = player->GetGameObject()->GetComponent<AudioSource>();
}

void RobotMusicBar::Update() {
    Animator* a = m_Animator.Get();
    AudioSource* player = m_Player.Get();
    if (a && player) a->SetBool(kPlaying, player->IsPlaying());
    // A level of 0.5 lights bars 0, 1 and 2 (0, 0.2, 0.4) and leaves bar 3 (0.6) dark. The
    // comparison is strict, so at level 0 even bar 0 is off.
    for (size_t i = 0; i < m_Bars.size(); ++i)
        if (SpriteRenderer* s = m_Bars[i].Get()) s->SetEnabled(float(i) * kBarStep < m_Value);
}
