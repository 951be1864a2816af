// The gym's exercise props: yoga carpet, yoga ball and its seat, dumbbells and the hula hoop.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneError.h"
#include "engine/physics/BoxCollider2D.h"
#include "props/gym/Circle.h"
#include "props/gym/PoseColliders.h"
#include "props/gym/WeightLiftingMount.h"
#include "props/gym/YogaBall.h"
#include "props/gym/YogaBallSnapper.h"
#include "props/gym/YogaCarpetSnapper.h"
#include "world/characters/CharacterTrigger.h"
#include "world/core/App.h"
#include "world/core/GravityManager.h"

using namespace engine;

namespace {
constexpr Vector3 kGlowAboveHead{0, 0.15f, -0.1f};

// Null in gives null out here and in BodyOf, as does an object without the component, so callers
// test just the result.
Character* CharacterOf(Snapper* g) { return g ? g->GetGameObject()->GetComponent<Character>() : nullptr; }
Animator* BodyOf(Character* c) { return c ? c->GetGameObject()->GetComponent<Animator>() : nullptr; }
}  // namespace

// ---- pose colliders ----

void PoseColliders::Next(int& index, const std::vector<Rect>& poses, Rect& init, Snapper* g) {
    if (poses.empty()) return;  // a load error for the shipped slots
    // Poses are taken in turn, although the callers' field is called m_Random: with three poses, 1
    // goes to 2 and 2 back to 0. The index moves on even when no box is found, so the body
    // animation still changes.
    index = (index + 1) % int(poses.size());
    BoxCollider2D* box = g ? g->GetGameObject()->GetComponent<BoxCollider2D>() : nullptr;
    if (!box) return;
    Vector2 off = box->GetOffset(), size = box->GetSize();
    // The offset goes into x and y and the size into width and height, the layout Restore reads
    // back. This must be saved before the pose is written, and Restore has to come before another
    // Next on the same box, or a pose would be saved as the original.
    init = Rect{off.x, off.y, size.x, size.y};
    const Rect& pose = poses[size_t(index)];
    box->SetOffset({pose.x, pose.y});
    box->SetSize({pose.width, pose.height});
}

void PoseColliders::Restore(const Rect& init, Snapper* g) {
    BoxCollider2D* box = g ? g->GetGameObject()->GetComponent<BoxCollider2D>() : nullptr;
    if (!box) return;
    box->SetOffset({init.x, init.y});
    box->SetSize({init.width, init.height});
}

// ---- yoga carpet ----

void YogaCarpetSnapper::Reflect(Reflector<YogaCarpetSnapper>& r) {
    r.Base<AnimationSnapper>();
    r.Field("m_Random", &YogaCarpetSnapper::m_Random);
    r.Field("m_Particle", &YogaCarpetSnapper::m_Particle);
    r.Field("m_ColliderSettings", &YogaCarpetSnapper::m_ColliderSettings);
    r.RequireField("m_ColliderSettings", &YogaCarpetSnapper::m_ColliderSettings);
    r.RequireField("m_Particle", &YogaCarpetSnapper::m_Particle);
}

void YogaCarpetSnapper::OnSceneStart() {
    AnimationSnapper::OnSceneStart();
    m_Audio = GetGameObject()->GetComponent<AudioSource>();
}

void YogaCarpetSnapper::OnEnable() {
    // The source is filled in OnSceneStart, so an enable before that finds nothing and leaves.
    AudioSource* a = m_Audio.Get();
    if (!a) return;
    if (m_HoldingObject) a->Play();
    else a->Stop();
}

void YogaCarpetSnapper::OnSnapped(Snapper* g) {
    AnimationSnapper::OnSnapped(g);
    PoseColliders::Next(m_Random, m_ColliderSettings, m_InitColliderSettings, g);
    if (Character* c = CharacterOf(g)) {
        // Next has just advanced m_Random, so the character, its Animator and the collider pose
        // all use the same index. Reading it earlier would pair the body with the previous pose's
        // box.
        c->m_YogaPoseIndex = m_Random;
        if (Animator* a = BodyOf(c)) a->SetInteger("YogaPoseIndex", m_Random);
        c->m_ClosedEyes(true);
    }
}

void YogaCarpetSnapper::PlaySnapSound() {
    AnimationSnapper::PlaySnapSound();
    // Only poses 1 and 2 have the extra audio and the glow; pose 0, for example, ends after the
    // base sound.
    if (m_Random != 1 && m_Random != 2) return;
    if (AudioSource* a = m_Audio.Get()) a->Play();
    ParticleSystem* glow = m_Particle.Get();
    Character* c = Patient();
    Transform* head = c ? c->GetTransform()->Find(Character::kHeadPath) : nullptr;
    if (!glow || !head) return;
    // The glow is placed once, in world coordinates, so its parent does not matter: a head at (2,
    // 1, 0) puts it at (2, 1.15, -0.1). Without a head it is not switched on, though the audio has
    // already started.
    glow->GetTransform()->SetPosition(head->GetPosition() + kGlowAboveHead);
    glow->GetEmission().SetEnabled(true);
}

void YogaCarpetSnapper::OnReleased(Snapper* g) {
    AnimationSnapper::OnReleased(g);
    if (Character* c = CharacterOf(g)) {
        c->m_ClosedEyes(false);
        c->PlayFacialExpression(ExpressionType::Neutral, Color{0, 0, 0, 0}, false);
    }
    PoseColliders::Restore(m_InitColliderSettings, g);
    if (ParticleSystem* glow = m_Particle.Get()) {
        // The glow goes back under this slot whatever its parent is now. Only emission is switched
        // off, so particles already in the air live out their time.
        glow->GetTransform()->SetParent(GetTransform());
        glow->GetEmission().SetEnabled(false);
    }
    if (AudioSource* a = m_Audio.Get()) a->Stop();
}

// ---- yoga ball ----

void YogaBallSnapper::Reflect(Reflector<YogaBallSnapper>& r) {
    r.Base<AnimationSnapper>();
    r.Field("m_Random", &YogaBallSnapper::m_Random);
    r.Field("m_ColliderSettings", &YogaBallSnapper::m_ColliderSettings);
    r.RequireField("m_ColliderSettings", &YogaBallSnapper::m_ColliderSettings);
}

void YogaBallSnapper::OnEnable() {
    // The Animator sits on the parent object, not on this seat. Its flag is set from m_SnapObject
    // on each enable, so a seat that comes back occupied shows as occupied.
    Transform* ball = GetTransform()->GetParent();
    m_Animator = ball ? ball->GetGameObject()->GetComponent<Animator>() : nullptr;
    if (Animator* a = m_Animator.Get()) a->SetBool("Snapper", bool(m_SnapObject.Get()));
}

void YogaBallSnapper::OnSnapped(Snapper* g) {
    AnimationSnapper::OnSnapped(g);
    if (Animator* a = m_Animator.Get()) a->SetBool("Snapper", true);
    PoseColliders::Next(m_Random, m_ColliderSettings, m_InitColliderSettings, g);
    if (Character* c = CharacterOf(g)) {
        c->m_YogaBallIndex = m_Random;
        if (Animator* a = BodyOf(c)) a->SetInteger("YogaBallIndex", m_Random);
    }
}

void YogaBallSnapper::OnReleased(Snapper* g) {
    AnimationSnapper::OnReleased(g);
    if (Animator* a = m_Animator.Get()) a->SetBool("Snapper", false);
    PoseColliders::Restore(m_InitColliderSettings, g);
}

void YogaBall::Reflect(Reflector<YogaBall>& r) { r.Base<GravityObject>(); }

void YogaBall::ApplyGravity(bool withsound) {
    if (m_DisabledGravity) return;
    float drop = GravityManager::GetMinimumDistance(GravityManager::GetRays(this, Vector3{}));
    // A drop below kBounceHeight gets a plain EaseIn, while one equal to it or higher bounces. The
    // choice is stored before the manager is called, so that it is in place for this fall.
    m_FallMethod = drop < kBounceHeight ? UITweener::Method::EaseIn : UITweener::Method::BounceIn;
    App* app = App::_Instance.Get();
    if (GravityManager* g = app ? app->m_Gravity.Get() : nullptr) g->ApplyGravity(this, withsound, Vector3{});
}

// ---- dumbbells ----

void WeightLiftingMount::Reflect(Reflector<WeightLiftingMount>& r) {
    r.Base<AnimatingMount>();
    r.RequireChild(kSecondName);
}

void WeightLiftingMount::OnSceneStart() {
    AnimatingMount::OnSceneStart();
    m_ChildWeight = GetTransform()->Find(kSecondName);
    if (Transform* w = m_ChildWeight.Get()) {
        // Taken while the second weight is still a child of this object. Mounting moves it under
        // the left hand, and ResetVisual needs these values to put it back.
        m_ChildInitPosition = w->GetLocalPosition();
        m_ChildInitRotation = w->GetLocalEulerAngles();
    }
}

void WeightLiftingMount::SetParent(Transform* t) {
    // The hand paths are searched from the parent of t, not from t itself. A null t, or one
    // without a parent, leads to the SceneError with "(no parent)".
    Transform* owner = t ? t->GetParent() : nullptr;
    auto hand = [&](const char* path) {
        Transform* h = owner ? owner->Find(path) : nullptr;
        if (!h)
            throw SceneError((owner ? owner->GetGameObject()->GetPath() : std::string("(no parent)")) +
                             ": missing child \"" + path + "\"");
        return h;
    };
    // Both hands are found before anything is moved, so a missing one throws while the two weights
    // are still together.
    Transform* right = hand(m_RightHand);
    Transform* left = hand(m_LeftHand);
    GetTransform()->SetParent(right);
    if (Transform* w = m_ChildWeight.Get()) w->SetParent(left);
}

void WeightLiftingMount::ApplyMountVisual(CharacterTrigger* ct) {
    // Not the base pose: the dumbbells carry no healing.
    SetAnimationState(ct, true);
    // The base method is not called, so the trigger and the mounted flag are recorded here.
    m_Trigger = ct;
    m_IsMounted = true;
    Transform* t = GetTransform();
    // These are local values, so they fit only once SetParent has put each weight under its hand.
    t->SetLocalEulerAngles(m_Rotation);
    t->SetLocalScale(m_Scale);
    t->SetLocalPosition(m_Position);
    if (Transform* w = m_ChildWeight.Get()) {
        w->SetLocalEulerAngles(m_Rotation);
        w->SetLocalScale(m_Scale);
        // The left hand mirrors the right in x only: m_Position (0.1, 0.2, 0) becomes (-0.1, 0.2,
        // 0). Rotation and scale are the same for both.
        w->SetLocalPosition({-m_Position.x, m_Position.y, m_Position.z});
    }
    EnableColliders(false);
}

void WeightLiftingMount::ResetVisual(CharacterTrigger* ct) {
    AnimatingMount::ResetVisual(ct);
    if (Transform* w = m_ChildWeight.Get()) {
        // Passing false keeps the local values instead of holding the world pose; position and
        // rotation are then set to those from scene start.
        w->SetParent(GetTransform(), false);
        w->SetLocalPosition(m_ChildInitPosition);
        w->SetLocalEulerAngles(m_ChildInitRotation);
    }
}

// ---- hula hoop ----

void Circle::Reflect(Reflector<Circle>& r) { r.Base<SelfAnimating>(); }

void Circle::ActionDown(Vector3 mousePosition) {
    SelfAnimating::ActionDown(mousePosition);
    // Undoes the flattening from DropSound, bringing y from 0.6 back to 1 when the hoop is picked
    // up.
    GetTransform()->SetLocalScale({1, 1, 1});
}

void Circle::ApplyMountVisual(CharacterTrigger* ct) {
    SelfAnimating::ApplyMountVisual(ct);
    // The sound lasts as long as the mount: it starts here and ResetVisual stops it.
    if (AudioSource* a = GetGameObject()->GetComponent<AudioSource>()) a->Play();
}

void Circle::ResetVisual(CharacterTrigger* ct) {
    SelfAnimating::ResetVisual(ct);
    if (AudioSource* a = GetGameObject()->GetComponent<AudioSource>()) a->Stop();
}

void Circle::DropSound() {
    // Calls GravityObject directly, so a DropSound in a class between it and this one would be
    // passed over.
    GravityObject::DropSound();
    // Squashing y makes the hoop look flat, and the next touch-down restores it.
    GetTransform()->SetLocalScale({1, 0.6f, 1});
}
