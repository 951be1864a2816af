// The mount variants: tethered, pose-holding (plain, mirrored, self-animating, chosen hand), raised-arm, the
// mount on tagged objects and the earlier mount.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneError.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Ray.h"
#include "engine/render/SpriteRenderer.h"
#include "world/camera/CameraControll.h"
#include "world/characters/AnimatingMirrorMount.h"
#include "world/characters/AnimatingMount.h"
#include "world/characters/ArmsUpMount.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterTrigger.h"
#include "world/characters/CustomArmsUpMount.h"
#include "world/characters/LimitedPositionMount.h"
#include "world/characters/Mount.h"
#include "world/characters/MountOnly.h"
#include "world/characters/MountToOtherHand.h"
#include "world/characters/SelfAnimating.h"
#include "world/characters/SickMode.h"
#include "world/characters/Snapper.h"
#include "world/characters/SnapperHolder.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"
#include "world/core/SoundManager.h"
#include "world/tweens/TweenLocalPosition.h"

#include <algorithm>

using namespace engine;

namespace {
// Gives null both for a null trigger and for a trigger without a character, so each caller tests
// only the result.
Character* OwnerOf(CharacterTrigger* ct) { return ct ? ct->m_Parent.Get() : nullptr; }

SoundManager* Sounds() {
    App* app = App::_Instance.Get();
    return app ? app->m_Sounds.Get() : nullptr;
}

// Walks from the app through the camera to the lift's collider and gives null as soon as one link
// is absent. LimitedPositionMount::CanMount then skips its lift rule and asks only the base.
Transform* LiftCar() {
    App* app = App::_Instance.Get();
    CameraControll* cam = app ? app->m_Camera.Get() : nullptr;
    TweenLocalPosition* car = cam ? cam->m_ElevatorCollider.Get() : nullptr;
    return car ? car->GetTransform() : nullptr;
}

// Sets local values, which count from the current parent. Code that both parents and poses has to
// parent first, as MountOnly::ActionUp does.
void Pose(Transform* t, Vector3 euler, Vector3 scale, Vector3 position) {
    t->SetLocalEulerAngles(euler);
    t->SetLocalScale(scale);
    t->SetLocalPosition(position);
}

// Leaves z out, so depth does not count: (0, 0, 5) and (3, 4, -5) are 5 apart.
float Distance2D(Vector3 a, Vector3 b) { return Vector2::Distance(Vector2{a.x, a.y}, Vector2{b.x, b.y}); }
}  // namespace

// ---- tethered ----

void LimitedPositionMount::Reflect(Reflector<LimitedPositionMount>& r) {
    r.Base<MountRefactor>();
    r.Field("m_MovingParent", &LimitedPositionMount::m_MovingParent);
    r.Field("m_MountGroup", &LimitedPositionMount::m_MountGroup);
    r.Method("EnableTweenReturn", &LimitedPositionMount::EnableTweenReturn);
}

// Remembers the home of the prop. m_StartPosition is local to m_Parent, so the two only make sense
// together, and EnableTweenReturn restores the parent before it uses the position.
void LimitedPositionMount::Awake() {
    MountRefactor::Awake();
    Transform* t = GetTransform();
    m_StartPosition = t->GetLocalPosition();
    m_TweenReturn = GetComponent<TweenLocalPosition>();
    m_Parent = t->GetParent();
}

// Shows the wearer's expression again when the mount is enabled while mounted. Neutral means that
// there is no expression to show.
void LimitedPositionMount::OnEnable() {
    if (!m_IsMounted || m_Emotion == ExpressionType::Neutral) return;
    if (Character* c = OwnerOf(m_Trigger.Get())) c->PlayFacialExpression(m_Emotion, Color{0, 0, 0, 0}, false);
}

// Refuses while the character, or m_MovingParent, hangs directly under the lift car; a deeper
// descendant of the car is not caught. Without a lift, or once both tests pass, the base rules
// decide.
bool LimitedPositionMount::CanMount(CharacterTrigger* ct) {
    if (Transform* car = LiftCar()) {
        Character* c = OwnerOf(ct);
        if (c && c->GetTransform()->GetParent() == car) return false;
        if (Transform* moving = m_MovingParent.Get(); moving && moving->GetParent() == car) return false;
    }
    return MountRefactor::CanMount(ct);
}

// Limits one gravity object to m_Radius around m_CenterObj, or frees it. A null object is
// accepted, since a holder need not have a GravityObject.
void LimitedPositionMount::Tether(GravityObject* g, bool value) {
    if (!g) return;
    // Radius and centre are written before LimitRadius is called, so the limit starts with this
    // mount's values. Freeing leaves both as they were, because m_LimitRadius is then false.
    if (value) {
        g->m_Radius = m_Radius;
        g->m_CenterObj = m_CenterObj;
    }
    g->LimitRadius(value);
    g->m_LimitRadius = value;
    // A tethered object may not change floors, and freeing it allows that again.
    g->m_CanChangeFloor = !value;
}

// Tethers the character after the base has mounted the prop, and locks the floor of the prop as
// well. Without a character only the base part happens.
void LimitedPositionMount::ApplyMountVisual(CharacterTrigger* ct) {
    MountRefactor::ApplyMountVisual(ct);
    Character* c = OwnerOf(ct);
    if (!c) return;
    Tether(c, true);
    m_CanChangeFloor = false;
    if (AudioSource* a = GetComponent<AudioSource>()) a->Play();
    // If the character's Snapper has a holder, the holder gets the same tether; otherwise it could
    // be moved beyond the radius with the character on it.
    Snapper* s = c->GetComponent<Snapper>();
    SnapperHolder* holder = s ? s->m_Parent.Get() : nullptr;
    if (holder) Tether(holder->GetComponent<GravityObject>(), true);
}

// Undoes ApplyMountVisual for the same trigger: the limit comes off the character and its holder,
// the sound stops and floor changes are allowed again. The prop's own part is undone even when the
// trigger has no character.
void LimitedPositionMount::ResetVisual(CharacterTrigger* ct) {
    MountRefactor::ResetVisual(ct);
    Character* c = OwnerOf(ct);
    if (c) {
        c->LimitRadius(false);
        c->m_LimitRadius = false;
    }
    if (AudioSource* a = GetComponent<AudioSource>()) a->Stop();
    m_CanChangeFloor = true;
    if (c) {
        c->m_CanChangeFloor = true;
        Snapper* s = c->GetComponent<Snapper>();
        SnapperHolder* holder = s ? s->m_Parent.Get() : nullptr;
        if (holder) Tether(holder->GetComponent<GravityObject>(), false);
    }
    // While the prop is still pressed the way home has to wait, or the tween would work against
    // the drag. ActionUp starts it on release.
    if (!m_Pressed) EnableTweenReturn();
}

// The base runs first because the release may mount the prop; m_IsMounted is read afterwards to
// decide whether it goes home.
void LimitedPositionMount::ActionUp(Vector3 mousePosition) {
    MountRefactor::ActionUp(mousePosition);
    if (!m_IsMounted) EnableTweenReturn();
}

// Sends the prop back to where Awake found it. The parent is restored even when there is no tween;
// then the prop simply stays at its current place.
void LimitedPositionMount::EnableTweenReturn() {
    Transform* t = GetTransform();
    t->SetParent(m_Parent.Get());
    TweenLocalPosition* tween = m_TweenReturn.Get();
    if (!tween) return;
    // Read after SetParent, so that from and to are both local to m_Parent. Taken earlier, it
    // would belong to the old parent and the move would start at a wrong point.
    tween->from = t->GetLocalPosition();
    tween->to = m_StartPosition;
    // The tween may have run before, so it is rewound before it is enabled and covers the whole
    // way each time.
    tween->Reset();
    tween->SetEnabled(true);
    if (SoundManager* s = Sounds()) s->PlayOneShot(CustomSoundType::SnapSound, tween->duration);
}

// ---- pose-holding ----

void AnimatingMount::Reflect(Reflector<AnimatingMount>& r) {
    r.Base<MountRefactor>();
    r.Field("m_LockingAnimation", &AnimatingMount::m_LockingAnimation);
    r.Field("m_AnimationStateName", &AnimatingMount::m_AnimationStateName);
}

void AnimatingMount::ApplyMountVisual(CharacterTrigger* ct) {
    MountRefactor::ApplyMountVisual(ct);
    SetAnimationState(ct, true);
}

void AnimatingMount::ResetVisual(CharacterTrigger* ct) {
    MountRefactor::ResetVisual(ct);
    SetAnimationState(ct, false);
}

// Turns the named animator state on or off for the wearer. An empty state name returns before the
// lock, so m_LockingAnimation has no effect without a name.
void AnimatingMount::SetAnimationState(CharacterTrigger* ct, bool value) {
    if (m_AnimationStateName.empty()) return;
    Character* c = OwnerOf(ct);
    if (!c) return;
    c->SetAnimatorState(m_AnimationStateName, value);
    if (m_LockingAnimation) c->m_LockedAnimation = value;
}

void AnimatingMirrorMount::Reflect(Reflector<AnimatingMirrorMount>& r) {
    r.Base<AnimatingMount>();
    r.Field("m_FlipHandSprite", &AnimatingMirrorMount::m_FlipHandSprite);
    r.Field("m_MirrorHand", &AnimatingMirrorMount::m_MirrorHand);
    r.Field("m_MirrorHealing", &AnimatingMirrorMount::m_MirrorHealing);
}

// Decides by the trigger's object name, with matching case: "LeftArm3 1" is Left, while a name
// without "Left" and a null trigger both count as Right. Renaming hand objects changes the result.
MirrorHand AnimatingMirrorMount::SideOf(CharacterTrigger* ct) {
    if (ct && ct->GetGameObject()->GetName().find("Left") != std::string::npos) return MirrorHand::Left;
    return MirrorHand::Right;
}

void AnimatingMirrorMount::SetAnimationState(CharacterTrigger* ct, bool value) {
    if (m_AnimationStateName.empty()) return;
    Character* c = OwnerOf(ct);
    if (!c) return;
    if (m_LockingAnimation) c->m_LockedAnimation = value;
    std::string name = m_AnimationStateName;
    // The plain state belongs to the m_MirrorHand side and the other hand uses a variant. With the
    // state "Hold" and m_MirrorHand Right, a left hand sets "Hold_Mirror" and a right hand sets
    // "Hold". The animator needs both names.
    if (SideOf(ct) != m_MirrorHand) name += "_Mirror";
    c->SetAnimatorState(name, value);
}

// Looks for the sprite on the trigger's child "Hand" and does nothing when the child or its
// renderer is absent. Mounting flips it and ResetVisual puts it back, so both need the same
// trigger.
void AnimatingMirrorMount::FlipHandSprite(CharacterTrigger* ct, bool flipped) {
    if (!m_FlipHandSprite || !ct) return;
    Transform* hand = ct->GetTransform()->Find("Hand");
    if (SpriteRenderer* s = hand ? hand->GetGameObject()->GetComponent<SpriteRenderer>() : nullptr) s->SetFlipY(flipped);
}

// Does not call the base version: it records the trigger, sets the mounted flag and switches the
// colliders off itself. A step added to MountRefactor::ApplyMountVisual will not reach this class.
void AnimatingMirrorMount::ApplyMountVisual(CharacterTrigger* ct) {
    m_Trigger = ct;
    m_IsMounted = true;
    Transform* t = GetTransform();
    Character* c = OwnerOf(ct);
    SickMode* sick = c ? c->m_SickMode() : nullptr;
    const Vector3 r = m_Rotation, s = m_Scale, p = m_Position;
    if (SideOf(ct) == MirrorHand::Left) {
        // The left hand gets a mirrored pose: position (0.2, 0.1, 0) becomes (-0.2, -0.1, 0),
        // rotation z 30 becomes -30 and the x scale changes sign. Position y and z are negated for
        // the right hand too, so the stored values are not the final ones.
        Pose(t, {r.x, r.y, -r.z}, {-s.x, s.y, s.z}, {-p.x, -p.y, -p.z});
        // One prop can treat two conditions, chosen by hand: m_HealingType on the left and
        // m_MirrorHealing on the right. SickMode::Heal ignores a type that is not the character's
        // own.
        if (sick) sick->Heal(m_HealingType);
    } else {
        Pose(t, r, s, {p.x, -p.y, -p.z});
        if (sick) sick->Heal(m_MirrorHealing);
    }
    SetAnimationState(ct, true);
    EnableColliders(false);
    FlipHandSprite(ct, true);
}

// Calls MountRefactor directly, since AnimatingMount::ResetVisual makes its own SetAnimationState
// call. The trigger must be the one used for mounting, because its side picks the state name to
// clear.
void AnimatingMirrorMount::ResetVisual(CharacterTrigger* ct) {
    MountRefactor::ResetVisual(ct);
    SetAnimationState(ct, false);
    FlipHandSprite(ct, false);
}

void SelfAnimating::Reflect(Reflector<SelfAnimating>& r) {
    r.Base<AnimatingMount>();
    r.Field("m_LockAnimation", &SelfAnimating::m_LockAnimation);
    r.Field("m_DisablinAnimator", &SelfAnimating::m_DisablinAnimator);
}

// With m_DisablinAnimator set, the animator stays off from the start until ApplyMountVisual
// enables it.
void SelfAnimating::OnSceneStart() {
    MountRefactor::OnSceneStart();
    m_Animator = GetComponent<Animator>();
    if (m_DisablinAnimator)
        if (Animator* a = m_Animator.Get()) a->SetEnabled(false);
}

// Hangs the prop on a sibling of t instead of on t itself, so it follows the body and not the
// hand. A null t, or one without a parent, ends in the same error as a missing node.
void SelfAnimating::SetParent(Transform* t) {
    Transform* base = t ? t->GetParent() : nullptr;
    Transform* body = base ? base->Find("Body1") : nullptr;
    if (!body)
        throw SceneError((base ? base->GetGameObject()->GetPath() : std::string("(no parent)")) +
                         ": missing child \"Body1\"");
    GetTransform()->SetParent(body);
}

void SelfAnimating::ActionDown(Vector3 mousePosition) { MountRefactor::ActionDown(mousePosition); }

void SelfAnimating::ApplyMountVisual(CharacterTrigger* ct) {
    AnimatingMount::ApplyMountVisual(ct);
    Character* c = OwnerOf(ct);
    // This lock is separate from m_LockingAnimation and also works when m_AnimationStateName is
    // empty.
    if (m_LockAnimation && c) c->m_LockedAnimation = true;
    if (Animator* a = m_Animator.Get()) {
        if (m_DisablinAnimator) a->SetEnabled(true);
        a->SetBool("InHands", true);
    }
}

void SelfAnimating::ResetVisual(CharacterTrigger* ct) {
    AnimatingMount::ResetVisual(ct);
    if (Animator* a = m_Animator.Get()) {
        if (m_DisablinAnimator) a->SetEnabled(false);
        a->SetBool("InHands", false);
    }
    Character* c = OwnerOf(ct);
    // Releases the lock only if this class set it; otherwise the base's handling of the lock
    // stands.
    if (m_LockAnimation && c) c->m_LockedAnimation = false;
}

void MountToOtherHand::Reflect(Reflector<MountToOtherHand>& r) {
    r.Base<AnimatingMount>();
    r.Field("m_HandType", &MountToOtherHand::m_HandType);
}

// Redirects the prop by the name of the receiver. With m_HandType Right, a drop on "LeftArm3 1"
// does not contain "Right", so the prop goes to the node at Character::kRightHandPath of the same
// character.
void MountToOtherHand::SetParent(Transform* t) {
    if (m_HandType == HandType::Both) return;
    const bool right = m_HandType == HandType::Right;
    if (t && t->GetGameObject()->GetName().find(right ? "Right" : "Left") != std::string::npos) {
        MountRefactor::SetParent(t);
        return;
    }
    CharacterTrigger* ct = t ? t->GetGameObject()->GetComponent<CharacterTrigger>() : nullptr;
    // A receiver knows its character through m_Parent. For a transform without a CharacterTrigger
    // the character is searched upwards from it, and a null t leaves none, which ends in the error
    // below.
    Character* c = ct ? ct->m_Parent.Get() : (t ? t->GetGameObject()->GetComponentInParent<Character>() : nullptr);
    const char* path = right ? Character::kRightHandPath : Character::kLeftHandPath;
    Transform* hand = c ? c->GetTransform()->Find(path) : nullptr;
    // The node alone is not enough: it must also carry a CharacterTrigger, or the error is thrown
    // before m_OtherHand or the parent changes.
    CharacterTrigger* other = hand ? hand->GetGameObject()->GetComponent<CharacterTrigger>() : nullptr;
    if (!other)
        throw SceneError((c ? c->GetGameObject()->GetPath() : std::string("(no character)")) + ": missing child \"" +
                         path + "\"");
    m_OtherHand = other;
    GetTransform()->SetParent(hand);
}

// ---- raised arm ----

void ArmsUpMount::Reflect(Reflector<ArmsUpMount>& r) {
    r.Base<MountRefactor>();
    r.Field("m_DontFlip", &ArmsUpMount::m_DontFlip);
    r.Field("m_UseMirroring", &ArmsUpMount::m_UseMirroring);
}

// Replaces the base version, so the trigger, the mounted flag and the colliders are handled here.
void ArmsUpMount::ApplyMountVisual(CharacterTrigger* ct) {
    m_Trigger = ct;
    m_IsMounted = true;
    const Vector3 r = m_Rotation, s = m_Scale, p = m_Position;
    // Mirroring needs the exact name "LeftArm3 1" as well as m_UseMirroring. It negates position x
    // only, where AnimatingMirrorMount also turns y and z. m_DontFlip counts only in the other
    // branch, where it negates the x scale: (1, 1, 1) becomes (-1, 1, 1).
    if (ct && ct->GetGameObject()->GetName() == "LeftArm3 1" && m_UseMirroring)
        Pose(GetTransform(), {r.x, r.y, -r.z}, {-s.x, s.y, s.z}, {-p.x, p.y, p.z});
    else
        Pose(GetTransform(), r, m_DontFlip ? Vector3{-s.x, s.y, s.z} : s, p);
    EnableColliders(false);
}

void CustomArmsUpMount::Reflect(Reflector<CustomArmsUpMount>& r) {
    r.Base<ArmsUpMount>();
    r.Field("m_CPosition", &CustomArmsUpMount::m_CPosition);
    r.Field("m_CRotation", &CustomArmsUpMount::m_CRotation);
    r.Field("m_CScale", &CustomArmsUpMount::m_CScale);
}

// Starts from the base's reversed pose and not from ArmsUpMount's. A trigger with m_HandLayer 2
// then overwrites it with the custom pose; other layers keep the reversed one, so the order
// matters.
void CustomArmsUpMount::ApplyMountVisual(CharacterTrigger* ct) {
    MountRefactor::ApplyReversedMountVisual(ct);
    if (ct && ct->m_HandLayer == 2) Pose(GetTransform(), m_CRotation, m_CScale, m_CPosition);
}

// ---- on tagged objects ----

void MountOnly::Reflect(Reflector<MountOnly>& r) {
    r.Base<InteractableObject>();
    r.Field("m_IsUnmountable", &MountOnly::m_IsUnmountable);
    r.Field("m_MinDistance", &MountOnly::m_MinDistance);
    r.Field("m_AvailableTags", &MountOnly::m_AvailableTags);
    r.Field("m_Position", &MountOnly::m_Position);
    r.Field("m_Rotation", &MountOnly::m_Rotation);
    r.Field("m_Scale", &MountOnly::m_Scale);
}

// Accepts a target only while the prop is held and not yet mounted. Each object is listed once,
// and its tag must be in m_AvailableTags, so an empty tag list accepts nothing.
bool MountOnly::CanAddToTarget(GameObject* g) {
    if (!g || !m_Pressed || m_IsMounted) return false;
    if (std::find(m_Targets.begin(), m_Targets.end(), Ref<GameObject>(g)) != m_Targets.end()) return false;
    return std::find(m_AvailableTags.begin(), m_AvailableTags.end(), g->GetTag()) != m_AvailableTags.end();
}

void MountOnly::OverlapEnter(Collider2D* c) {
    if (!c) return;
    GameObject* g = c->GetGameObject();
    if (!CanAddToTarget(g)) return;
    m_Targets.emplace_back(g);
    RemoveEvent(ActionType::Up, GetGameObject());  // mounting wins over stacking
}

// Catches objects that were already touching when the press began, for which the enter call came
// too early. The check runs once more than 1 s has been added up: at 0.25 s per call, five calls
// bring the timer to 1.25 and the sixth checks. The timer is shared by the touching colliders, so
// several of them fill it faster.
void MountOnly::OnTriggerStay2D(Collider2D* c) {
    if (m_Timer > 1) {
        OverlapEnter(c);
        m_Timer = 0;
    } else {
        m_Timer += Time::GetDeltaTime();
    }
}

void MountOnly::OnTriggerExit2D(Collider2D* c) {
    if (!c || !m_Pressed) return;
    std::erase(m_Targets, Ref<GameObject>(c->GetGameObject()));
}

// Picks the nearest listed target that is closer than m_MinDistance, which is an upper limit
// despite its name. With a limit of 2 and targets at 1.5 and 1, the second wins. On a tie the
// earlier one stays, and m_CurrentMount is null when none fits.
void MountOnly::SetClosestTarget() {
    m_CurrentMount = nullptr;
    float best = m_MinDistance;
    const Vector3 from = GetTransform()->GetPosition();
    for (const Ref<GameObject>& ref : m_Targets) {
        GameObject* target = ref.Get();
        if (!target) continue;
        const Vector3 to = target->GetTransform()->GetPosition();
        const float d = Distance2D(from, to);
        if (!(d < best)) continue;
        // The ray starts inside the prop: its own colliders would always come first.
        RaycastHit2D hit = Physics2D::GetRayIntersection(Ray(from, to - from), Physics2D::Infinity,
                                                         Physics2D::DefaultRaycastLayers, GetGameObject());
        Collider2D* c = hit.GetCollider();
        // The first thing the ray meets must be the target itself, so a target behind another
        // collider does not count.
        if (c && c->GetGameObject() == target) {
            m_CurrentMount = target;
            best = d;
        }
    }
}

void MountOnly::ApplyMountVisual() {
    m_IsMounted = true;
    Pose(GetTransform(), m_Rotation, m_Scale, m_Position);
}

// Picking up a mounted prop takes it off first, if m_IsUnmountable allows it. Gravity, order and
// parent are restored and m_IsMounted is cleared before the base handles the press; while that
// flag is set, CanAddToTarget would refuse each new target.
void MountOnly::ActionDown(Vector3 mousePosition) {
    if (m_IsMounted && m_IsUnmountable) {
        if (GravityObject* g = GetComponent<GravityObject>()) g->EnableGravity(true);
        EnableOrder(true);
        GetTransform()->SetParent(nullptr);
        ResetVisual();
        m_CurrentMount = nullptr;
        m_IsMounted = false;
    }
    InteractableObject::ActionDown(mousePosition);
}

// The target is chosen at the moment of release, from the prop's final place. Gravity goes off
// before parenting so that the prop does not fall from its mount, and the base release runs in
// either case.
void MountOnly::ActionUp(Vector3 mousePosition) {
    SetClosestTarget();
    if (GameObject* target = m_CurrentMount.Get()) {
        if (GravityObject* g = GetComponent<GravityObject>()) g->EnableGravity(false);
        EnableOrder(false);
        // Parent first, then pose: m_Position, m_Rotation and m_Scale are local to the target.
        GetTransform()->SetParent(target->GetTransform());
        ApplyMountVisual();
    }
    InteractableObject::ActionUp(mousePosition);
}

// ---- the earlier mount ----

void Mount::Reflect(Reflector<Mount>& r) {
    r.Base<GravityObject>();
    r.Field("m_Type", &Mount::m_Type);
    r.Field("m_Position", &Mount::m_Position);
    r.Field("m_Rotation", &Mount::m_Rotation);
    r.Field("m_Scale", &Mount::m_Scale);
}

// Keeps the resting rotation and scale for ResetVisual. The position is not kept, so a prop that
// is taken off stays where it is.
void Mount::OnSceneStart() {
    GravityObject::OnSceneStart();
    m_StartRotation = GetTransform()->GetLocalEulerAngles();
    m_StartScale = GetTransform()->GetLocalScale();
}

void Mount::ApplyMountVisual(CharacterTrigger*) {
    PlayMountSound();
    m_IsMounted = true;
    Pose(GetTransform(), m_Rotation, m_Scale, m_Position);
}

// Turns the pose half a circle around the y axis: rotation y 30 becomes 210 and position (1, 2, 3)
// becomes (-1, 2, -3). The scale stays as it is.
void Mount::ApplyReversedMountVisual(CharacterTrigger*) {
    PlayMountSound();
    m_IsMounted = true;
    Pose(GetTransform(), {m_Rotation.x, m_Rotation.y + 180.0f, m_Rotation.z}, m_Scale,
         {-m_Position.x, m_Position.y, -m_Position.z});
}

// The prop takes over the floor of the character that held it, as the character may have changed
// floors meanwhile. Without a character the floor is left alone.
void Mount::ResetVisual(CharacterTrigger* trigger) {
    if (Character* c = OwnerOf(trigger)) m_Floor(c->m_Floor());
    GetTransform()->SetLocalEulerAngles(m_StartRotation);
    GetTransform()->SetLocalScale(m_StartScale);
    m_IsMounted = false;
}

void Mount::PlayMountSound() {
    if (SoundManager* s = Sounds()) s->PlayOneShot(PickSoundType::Hand);
}
