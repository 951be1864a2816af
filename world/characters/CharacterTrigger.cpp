/*
 * Lets a character's body parts take, hold and drop props, and raises a hand toward an arms-up
 * prop. An overlap with a dragged prop registers an Up callback on it; its release runs
 * MountHandler, which makes room, mounts the prop and registers a Down callback leading to
 * ReleaseObject. A prop pushed out by another goes through RemoveCurrentMount and glides to the
 * ground instead. Separately, Update eases a hand layer's weight, steered by the m_HandTarget that
 * an overlap has set. The body and hand variants extend RemoveCurrentMount so that a new prop on
 * one clears the other.
 */
#include "world/characters/CharacterTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/camera/CameraControll.h"
#include "world/characters/AnimatingMount.h"
#include "world/characters/ArmsUpMount.h"
#include "world/characters/LiquidContainer.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterTriggerBody.h"
#include "world/characters/CharacterTriggerHand.h"
#include "world/characters/LimitedPositionMount.h"
#include "world/core/App.h"
#include "world/core/ObjectBottom.h"
#include "world/tweens/TweenPosition.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float kUpDistance = 1.0f;
constexpr float kDownDistance = 3.0f;
constexpr float kRecheckSeconds = 0.6f;
// Between the near and far distances a dragged target leaves the wanted weight as it was, so the
// arm does not flicker at a single threshold.
constexpr float kReachNear = 0.5f;
constexpr float kReachFar = 1.0f;
constexpr float kReachSpeed = 3.0f;

float Distance2D(Vector3 a, Vector3 b) { return Vector2::Distance(Vector2{a.x, a.y}, Vector2{b.x, b.y}); }

// Null without an app or camera, or for a floor outside the list; ReleaseObject then leaves the
// prop without a parent.
GameObject* FloorRoot(int floor) {
    App* app = App::_Instance.Get();
    CameraControll* cam = app ? app->m_Camera.Get() : nullptr;
    if (!cam || floor < 0 || size_t(floor) >= cam->m_FloorObjects.size()) return nullptr;
    return cam->m_FloorObjects[size_t(floor)].Get();
}
}  // namespace

void CharacterTrigger::Reflect(Reflector<CharacterTrigger>& r) {
    r.Base<InteractableObject>();
    r.Field("m_MountedObject", &CharacterTrigger::m_MountedObject);
    r.Field("m_AvailableTypes", &CharacterTrigger::m_AvailableTypes);
}

Animator* CharacterTrigger::OwnerAnimator() {
    Character* owner = m_Parent.Get();
    return owner ? owner->m_Animator.Get() : nullptr;
}

void CharacterTrigger::OnSceneStart() {
    InteractableObject::OnSceneStart();
    if (MountRefactor* preset = m_MountedObject.Get()) {
        MountObject(preset, false);
        Ref<CharacterTrigger> self(this);
        Ref<MountRefactor> prop(preset);
        // The preset never passes through MountHandler, so its Down callback is registered here.
        // Both pointers are read out of the captures first, so nothing captured is needed once the
        // event has been removed.
        preset->AddEvent(ActionType::Down, GetGameObject(), [self, prop] {
            CharacterTrigger* me = self.Get();
            MountRefactor* p = prop.Get();
            if (!me || !p) return;
            p->RemoveEvent(ActionType::Down, me->GetGameObject());
            me->ReleaseObject(p, false);
        }, kUpDistance);
    }
    const std::string& name = GetGameObject()->GetName();
    // A name with neither word leaves the layer at 0, which switches the whole hand reach off in
    // OnEnable and Update.
    if (name.find("Right") != std::string::npos) m_HandLayer = 2;
    else if (name.find("Left") != std::string::npos) m_HandLayer = 3;
}

void CharacterTrigger::OnEnable() {
    if (m_HandLayer == 0) return;
    // Update writes the weight only while it is changing, so a settled weight has to be set again
    // here.
    if (Animator* a = OwnerAnimator()) a->SetLayerWeight(m_HandLayer + 2, m_CurrentHandWeight);
}

// ---- overlaps ----

void CharacterTrigger::OnTriggerEnter2D(Collider2D* c) { OverlapEnter(c); }

void CharacterTrigger::OverlapEnter(Collider2D* c) {
    Character* owner = m_Parent.Get();
    // While the character itself is dragged, its receivers sweep over props without making them
    // candidates.
    if (!c || (owner && owner->m_Pressed)) return;
    Ref<CharacterTrigger> self(this);
    for (MountRefactor* m : c->GetGameObject()->GetComponents<MountRefactor>()) {
        // Only a prop under the finger counts; one that lies or falls inside the area is passed
        // over.
        if (!m->m_Pressed) continue;
        if (std::find(m_AvailableTypes.begin(), m_AvailableTypes.end(), m->m_Type) == m_AvailableTypes.end()) continue;
        if (!m->CanMount(this)) continue;
        if (ArmsUpMount* arms = m->GetComponent<ArmsUpMount>()) m_HandTarget = arms;
        if (dynamic_cast<AnimatingMount*>(m) && owner && owner->m_LockedAnimation) {
            Debug::Log("cant add on locked");
            continue;
        }
        // The callback runs at some later release, when either side may be gone, so it holds Refs
        // and checks both.
        Ref<MountRefactor> prop(m);
        m->AddEvent(ActionType::Up, GetGameObject(), [self, prop] {
            CharacterTrigger* me = self.Get();
            MountRefactor* p = prop.Get();
            if (me && p) me->MountHandler(p);
        }, kUpDistance);
    }
}

void CharacterTrigger::OnOverlapStay(Collider2D* c) {
    // The first wait runs from the initial value 1, later ones from 0.6. Without this second
    // offer, a prop that was not yet pressed when it entered would never become a candidate while
    // it stays inside.
    if (m_Timer < 0) {
        OverlapEnter(c);
        m_Timer = kRecheckSeconds;
    } else {
        m_Timer -= Time::GetFixedDeltaTime();
    }
}

void CharacterTrigger::OnTriggerExit2D(Collider2D* c) {
    Character* owner = m_Parent.Get();
    if (!c || (owner && owner->m_Pressed)) return;
    for (MountRefactor* m : c->GetGameObject()->GetComponents<MountRefactor>())
        m->RemoveEvent(ActionType::Up, GetGameObject());
}

// ---- mounting ----

void CharacterTrigger::MountHandler(MountRefactor* prop) {
    // Limited props of different mount groups cannot be worn together, so the other receivers let
    // go of theirs first. The release is not forced: a prop with m_CanUnmount off stays on.
    Character* owner = m_Parent.Get();
    if (auto* limited = dynamic_cast<LimitedPositionMount*>(prop); limited && owner) {
        for (CharacterTrigger* other : owner->GetComponentsInChildren<CharacterTrigger>(true)) {
            if (other == this) continue;
            auto* held = dynamic_cast<LimitedPositionMount*>(other->m_MountedObject.Get());
            if (held && held->m_MountGroup != limited->m_MountGroup) other->ReleaseObject(held, false);
        }
    }
    prop->RemoveEvent(ActionType::Up, GetGameObject());
    // Room is made before MountObject overwrites m_MountedObject, the only link to the old prop.
    // Passing true lets the body and hand variants clear each other as well.
    RemoveCurrentMount(prop, true);
    MountObject(prop, true);
    Ref<CharacterTrigger> self(this);
    Ref<MountRefactor> ref(prop);
    prop->AddEvent(ActionType::Down, GetGameObject(), [self, ref] {
        CharacterTrigger* me = self.Get();
        MountRefactor* p = ref.Get();
        if (me && p) me->ReleaseObject(p, false);
    }, kDownDistance);
    // This comes after RemoveCurrentMount, which turns the hand back when the old prop was an
    // arms-up one too.
    if (prop->GetComponent<ArmsUpMount>()) FlipHand(true);
}

void CharacterTrigger::MountObject(MountRefactor* mount, bool playExpression) {
    if (!mount) return;
    Character* owner = m_Parent.Get();
    mount->EnableOrder(false);
    if (!mount->m_CustomParentPath.empty()) {
        // A custom path is searched from the character's root, not from this receiver; with no
        // owner or no such node the prop ends up without a parent.
        Transform* node = owner ? owner->GetTransform()->Find(mount->m_CustomParentPath) : nullptr;
        mount->SetParent(node);
    } else {
        mount->SetParent(GetTransform());
    }
    mount->ApplyMountVisual(this);
    mount->EnableGravity(false);
    mount->m_IsMounted = true;
    if (playExpression) {
        mount->MountSound();
        mount->MountEffect();
        // Neutral means the prop brings no face of its own, so the current expression is left
        // running.
        if (mount->m_Emotion != ExpressionType::Neutral && owner) {
            bool loop = mount->m_Emotion == ExpressionType::Talk || mount->m_Emotion == ExpressionType::Breath;
            owner->PlayFacialExpression(mount->m_Emotion, Color{0, 0, 0, 0}, loop);
        }
    }
    m_MountedObject = mount;
}

bool CharacterTrigger::IsHandsType(MountType a, MountType b) {
    auto hand = [](MountType t) { return t == MountType::RightHand || t == MountType::LeftHand; };
    // A right and a left hand do not match each other: only a pair with exactly one BothHands
    // gives true.
    return (a == MountType::BothHands && hand(b)) || (b == MountType::BothHands && hand(a));
}

void CharacterTrigger::RemoveCurrentMount(MountRefactor* nextMount, bool) {
    MountRefactor* held = m_MountedObject.Get();
    if (!held) return;
    if (nextMount) {
        if (nextMount->m_Type != held->m_Type && !IsHandsType(nextMount->m_Type, held->m_Type)) return;
        // The hand goes down for an incoming prop that is not an arms-up one; otherwise the target
        // set by the overlap must survive, as Update needs it to keep the arm raised.
        if (!nextMount->GetComponent<ArmsUpMount>()) {
            m_HandTarget = nullptr;
            m_HandWeightTarget = 0;
        }
    }
    // A prop that already sits elsewhere (or was taken off) is not ours to drop.
    if (!held->m_IsMounted || held->m_Trigger.Get() != this) return;
    held->RemoveEvent(ActionType::Down, GetGameObject());
    held->EnableGravity(true);
    held->EnableOrder(true);
    held->GetTransform()->SetParent(nullptr);
    held->ResetVisual(this);
    if (Character* owner = m_Parent.Get()) held->m_Floor(owner->m_Floor());
    // Gravity rests while the tween moves the prop; the tween's callback applies it again on
    // arrival. A prop with m_DisabledGravity gets no glide and stays where it was detached.
    held->ApplyGravity(false);
    if (!held->m_DisabledGravity) TweenMountDown(held->GetGameObject(), Vector3{});
    if (held->GetComponent<ArmsUpMount>()) FlipHand(false);
    if (LiquidContainer* liquid = held->GetComponent<LiquidContainer>()) liquid->RotateToIdle();
}

void CharacterTrigger::ReleaseObject(MountRefactor* mount, bool force) {
    // A stale registration of a receiver the prop no longer sits on steals nothing.
    if (!mount || mount->m_Trigger.Get() != this) return;
    if (!mount->m_IsMounted || (!mount->m_CanUnmount && !force)) return;
    if (mount->GetComponent<ArmsUpMount>()) FlipHand(false);
    Character* owner = m_Parent.Get();
    // The prop joins the character's floor, which may differ from the one it was picked up on;
    // without an owner it keeps its own.
    int floor = owner ? owner->m_Floor() : mount->m_Floor();
    mount->m_Floor(floor);
    GameObject* root = FloorRoot(floor);
    mount->GetTransform()->SetParent(root ? root->GetTransform() : nullptr);
    mount->EnableGravity(true);
    mount->EnableOrder(true);
    mount->ResetVisual(this);
    // Ends the face the prop may have started, for props flagged to do so.
    if (mount->m_CanKillMyAnim && owner) owner->PlayFacialExpressionFast(ExpressionType::Neutral, Color{0, 0, 0, 0}, nullptr);
    m_MountedObject = nullptr;
}

void CharacterTrigger::TweenMountDown(GameObject* g, Vector3 offset) {
    if (!g) return;
    Character* owner = m_Parent.Get();
    Transform* gt = g->GetTransform();
    Vector3 gp = gt->GetPosition();
    Vector3 op = owner ? owner->GetTransform()->GetPosition() : gp;
    GravityObject* gravity = g->GetComponent<GravityObject>();
    int mask = gravity ? gravity->m_Mask : 256;
    // The ray starts at the owner's height but at the prop's x, so the ground is found under the
    // prop itself. With no hit the distance is 0 and the prop ends near the owner's own height.
    RaycastHit2D hit = Physics2D::Raycast(Vector2{gp.x, op.y}, Vector2{0, -1}, 100.0f, mask);
    float d = hit.GetCollider() ? hit.distance : 0.0f;
    ObjectBottom* bottom = g->GetComponent<ObjectBottom>();
    // The bottom's offset is taken out so that the bottom, not the pivot, meets the ground. With
    // the owner at y 2, a hit at distance 3 and a bottom centre at -0.5, the pivot goes to 2 - 3 +
    // 0.5 = -0.5 and the bottom to -1.
    float y = op.y - d - (bottom ? bottom->m_Center.y : 0.0f);
    if (App* app = App::_Instance.Get())
        if (CameraControll* cam = app->m_Camera.Get()) {
            Rect rect = cam->GetCurrentFloorRect();
            // A receiver below the visible floor would send the prop out of view, so it lands just
            // above the floor's lower edge instead.
            if (GetTransform()->GetPosition().y < rect.y) y = rect.y + 0.2f;
        }
    // The prop may be destroyed during the glide, hence a Ref; it is empty for an object without a
    // GravityObject, and the callback then does nothing.
    Ref<GravityObject> fall(gravity);
    TweenPosition::Begin(g, 0.2f, Vector3{gp.x, y, op.z - 0.1f}, gp + offset, [fall] {
        if (GravityObject* o = fall.Get()) o->ApplyGravity(true);
    }, UITweener::Method::EaseOut);
}

void CharacterTrigger::FlipHand(bool flipped) {
    Transform* hand = GetTransform()->Find("Hand");
    SpriteRenderer* sprite = hand ? hand->GetGameObject()->GetComponent<SpriteRenderer>() : nullptr;
    if (sprite) sprite->SetFlipY(flipped);
}

// ---- hand reach ----

void CharacterTrigger::Update() {
    if (m_HandLayer == 0) return;
    MountRefactor* held = m_MountedObject.Get();
    if (ArmsUpMount* target = m_HandTarget.Get()) {
        float d = Distance2D(GetTransform()->GetPosition(), target->GetTransform()->GetPosition());
        if (d < kReachNear) {
            // A near prop raises the arm halfway as an invitation, and fully once this receiver
            // holds something.
            m_HandWeightTarget = held ? 1.0f : 0.5f;
        } else if (!target->m_Pressed) {
            // Let go out of reach, the prop no longer attracts the hand; the cleared target also
            // skips the far check below.
            m_HandTarget = nullptr;
            m_HandWeightTarget = 0;
        }
        if (m_HandTarget.Get() && d > kReachFar) {
            if (!held) {
                m_HandWeightTarget = 0;
                m_HandTarget = nullptr;
            } else {
                // The dragged target has moved away, so what is held decides: an arms-up prop
                // keeps the arm up, another lets it sink.
                m_HandWeightTarget = held->GetComponent<ArmsUpMount>() ? 1.0f : 0.0f;
            }
        }
    } else {
        m_HandWeightTarget = 0;
    }
    // The exact comparison works because MoveTowards stops on the target itself. At 3 per second a
    // full raise from 0 to 1 takes a third of a second.
    if (m_CurrentHandWeight == m_HandWeightTarget) return;
    m_CurrentHandWeight = Mathf::MoveTowards(m_CurrentHandWeight, m_HandWeightTarget, kReachSpeed * Time::GetDeltaTime());
    if (Animator* a = OwnerAnimator()) a->SetLayerWeight(m_HandLayer + 2, m_CurrentHandWeight);
    // A hand on its way up forces the body animator on; with a target of 0 the character's other
    // conditions decide.
    if (Character* owner = m_Parent.Get()) owner->RecalculateAnimator(m_HandWeightTarget > 0);
}

// ---- body and hand variants ----

void CharacterTriggerBody::RemoveCurrentMount(MountRefactor* nextMount, bool callFromSelf) {
    CharacterTrigger::RemoveCurrentMount(nextMount, false);
    Character* owner = m_Parent.Get();
    // The hands are taken from the owner on first use, unless they were set in the scene.
    if (!m_LeftTrigger && owner) m_LeftTrigger = owner->m_LeftTrigger;
    if (!m_RightTrigger && owner) m_RightTrigger = owner->m_RightTrigger;
    // Only the receiver that gets the new prop is called with true. The calls below pass false,
    // which stops body and hand from clearing each other without end.
    if (!callFromSelf) return;
    for (CharacterTrigger* hand : {m_LeftTrigger.Get(), m_RightTrigger.Get()}) {
        if (!hand) continue;
        // No next prop means no type comparison, so whatever the hand holds is dropped. Its link
        // is cleared here because no new mount follows to overwrite it.
        hand->RemoveCurrentMount(nullptr, false);
        hand->m_MountedObject = nullptr;
    }
}

void CharacterTriggerHand::RemoveCurrentMount(MountRefactor* nextMount, bool callFromSelf) {
    CharacterTrigger::RemoveCurrentMount(nextMount, false);
    Character* owner = m_Parent.Get();
    if (!m_BodyTrigger && owner) m_BodyTrigger = owner->m_BodyTrigger;
    if (!callFromSelf) return;
    // A hand clears only the body; the other hand keeps its prop.
    if (CharacterTrigger* body = m_BodyTrigger.Get()) {
        body->RemoveCurrentMount(nullptr, false);
        body->m_MountedObject = nullptr;
    }
}
