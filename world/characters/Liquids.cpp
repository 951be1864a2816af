// Liquid containers and the tilt-while-pressed helper they read.
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Renderer.h"
#include "world/characters/LiquidContainer.h"
#include "world/characters/LiquidHooks.h"
#include "world/characters/MountRefactor.h"
#include "world/characters/Snapper.h"
#include "world/characters/SnapperHolder.h"
#include "world/core/App.h"
#include "world/core/SoundManager.h"
#include "world/helpers/ObjectInstanceCreator.h"
#include "world/helpers/RotateOnDown.h"
#include "world/tweens/TweenRotation.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr const char* kAlpha = "_Alpha";
// Tween duration of the container's own tilts; RotateOnDown turns with 0.1 instead.
constexpr float kTilt = 0.2f;
const Color kTapWater{13 / 255.0f, 166 / 255.0f, 220 / 255.0f, 1};

// Null when the child or its Renderer is missing, so callers test the result before using it.
std::shared_ptr<Material> MaterialOf(Transform* root, const char* path) {
    Transform* t = root->Find(path);
    Renderer* r = t ? t->GetGameObject()->GetComponent<Renderer>() : nullptr;
    return r ? r->GetMaterial() : nullptr;
}

bool SitsInHolder(GameObject* g) {
    Snapper* s = g->GetComponent<Snapper>();
    return s && s->m_Parent.Get();
}
}  // namespace

// ---- tilt while pressed ----

void RotateOnDown::Reflect(Reflector<RotateOnDown>& r) {
    r.Base<InteractableObject>();
    r.Field("m_InitRotation", &RotateOnDown::m_InitRotation);
    r.Field("m_SmoothRotation", &RotateOnDown::m_SmoothRotation);
    r.Field("m_RotateBack", &RotateOnDown::m_RotateBack);
    r.Field("m_Rotation", &RotateOnDown::m_Rotation);
}

void RotateOnDown::OnSceneStart() {
    InteractableObject::OnSceneStart();
    // The scene's own angles become the rest pose, replacing the registered value; without
    // m_RotateBack that pose is not used, because ActionUp returns early.
    if (m_RotateBack) m_InitRotation = GetTransform()->GetLocalEulerAngles();
}

void RotateOnDown::TurnTo(Vector3 euler) {
    if (m_SmoothRotation) TweenRotation::Begin(GetGameObject(), 0.1f, euler);
    else GetTransform()->SetLocalEulerAngles(euler);
}

void RotateOnDown::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    TurnTo(m_Rotation);
}

void RotateOnDown::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    if (!m_RotateBack) return;
    if (MountRefactor* m = GetComponent<MountRefactor>(); m && m->m_IsMounted) {
        // The mount pose wins.
        if (TweenRotation* t = GetComponent<TweenRotation>()) DestroyImmediate(t);
        return;
    }
    // When the Up table yields an event for this release, the prop keeps its pressed tilt.
    if (PartnerTable* up = Table(ActionType::Up); up && GetClosestEvent(*up, false, false)) return;
    // For a vessel the rest angle is worked out anew at each release: zero in a holder, else the
    // ground tilt, so m_GroundRotation 90 gives (0, 0, 90).
    if (LiquidContainer* l = GetComponent<LiquidContainer>())
        m_InitRotation = SitsInHolder(GetGameObject()) ? Vector3{} : Vector3{0, 0, l->m_GroundRotation};
    TurnTo(m_InitRotation);
}

// ---- containers ----

void LiquidContainer::Reflect(Reflector<LiquidContainer>& r) {
    // The partner, the timers, the tip and the two blood materials are not registered: they are
    // found at scene start or set during a drag.
    r.Base<InteractableObject>();
    r.Field("m_Value", &LiquidContainer::m_Value);
    r.Field("m_Material", &LiquidContainer::m_Material);
    r.Field("m_CanRecieveWater", &LiquidContainer::m_CanRecieveWater);
    r.Field("m_CanGiveWater", &LiquidContainer::m_CanGiveWater);
    r.Field("m_CanTakeWater", &LiquidContainer::m_CanTakeWater);
    r.Field("m_CanSpillWater", &LiquidContainer::m_CanSpillWater);
    r.Field("m_Drinkable", &LiquidContainer::m_Drinkable);
    r.Field("m_IsMouth", &LiquidContainer::m_IsMouth);
    r.Field("m_ActionToDo", &LiquidContainer::m_ActionToDo);
    r.Field("m_IsBloodBag", &LiquidContainer::m_IsBloodBag);
    r.Field("m_GroundRotation", &LiquidContainer::m_GroundRotation);
    r.Field("m_RotateToTarget", &LiquidContainer::m_RotateToTarget);
    r.Field("m_Type", &LiquidContainer::m_Type);
    r.Method("RotateToIdle", &LiquidContainer::RotateToIdle);
}

void LiquidContainer::OnSceneStart() {
    InteractableObject::OnSceneStart();
    // A mouth has no liquid to show. For the others the material must be found first: adding 0
    // changes nothing in a valid level but clamps it and writes the starting value to the
    // material.
    if (!m_IsMouth) {
        FindMaterial();
        SetWaterLevel(0);
    }
    m_Rotation = GetComponent<RotateOnDown>();
    m_Tip = GetTransform()->Find("Tip");
}

void LiquidContainer::FindMaterial() {
    Transform* t = GetTransform();
    // A blood bag returns without touching m_Material, which is why later code tests m_IsBloodBag
    // beside it.
    if (m_IsBloodBag) {
        m_Blood1 = MaterialOf(t, "BloodPack_Down/PotWater");
        m_Blood2 = MaterialOf(t, "BloodPack_Up/PotWater");
        return;
    }
    m_Material = MaterialOf(t, "PotWater");
}

void LiquidContainer::SetWaterLevel(float value) {
    // The argument is a change, not a new level: 0.95 plus 0.1 ends at 1, and 0.05 minus 0.1 at 0.
    m_Value = std::clamp(m_Value + value, 0.0f, 1.0f);
    if (m_IsBloodBag) {
        for (Material* m : {m_Blood1.get(), m_Blood2.get()})
            if (m) MaterialProperties::SetFloat(*m, kAlpha, m_Value);
        return;
    }
    if (m_Material) MaterialProperties::SetFloat(*m_Material, kAlpha, m_Value);
}

void LiquidContainer::SetColor(Color c) {
    if (m_Material) MaterialProperties::SetColor(*m_Material, c);
    if (m_IsBloodBag)
        for (Material* m : {m_Blood1.get(), m_Blood2.get()})
            if (m) MaterialProperties::SetColor(*m, c);
}

Color LiquidContainer::MaterialColor() const {
    return m_Material ? MaterialProperties::GetColor(*m_Material) : Color::white();
}

void LiquidContainer::OverlapEnter(Collider2D* c) {
    // Only the pressed container looks for a partner, so the dragged one drives the exchange and
    // changes both levels.
    if (!m_Pressed || !c) return;
    GameObject* g = c->GetGameObject();
    // A dispenser's template is not a vessel until it has been taken out.
    if (ObjectInstanceCreator* creator = g->GetComponent<ObjectInstanceCreator>(); creator && !creator->m_Dublicated) return;
    LiquidContainer* other = g->GetComponent<LiquidContainer>();
    if (other && other != this && other->m_Type == m_Type && !m_Other.Get()) {
        // IsCloseEnough reads m_Other, so the partner is entered first and taken out again when it
        // is too far away. OnTriggerStay2D gives it another chance later.
        m_Other = other;
        m_OtherC = c;
        m_Entered = true;
        if (!IsCloseEnough()) {
            m_Other = nullptr;
            m_OtherC = nullptr;
            m_Entered = false;
        }
    } else if (!other && g->GetComponent<LiquidTap>() && !m_Other.Get()) {
        // A tap is no LiquidContainer, so the container names itself as partner: that passes the
        // partner test in ActionStay and makes IsCloseEnough true. m_OtherC still holds the tap's
        // collider, from which CheckWhatToDo finds the tap.
        m_Other = this;
        m_OtherC = c;
        m_Entered = true;
    }
}

void LiquidContainer::OnTriggerStay2D(Collider2D* c) {
    // Retries the entry after more than a second of gathered stay time, for a partner that was out
    // of range when the colliders first met. One timer serves all the colliders reported here.
    if (m_ColliderTimer > 1) {
        OverlapEnter(c);
        m_ColliderTimer = 0;
    } else {
        m_ColliderTimer += Time::GetDeltaTime();
    }
}

void LiquidContainer::OnTriggerExit2D(Collider2D* c) {
    // Comes before the tests, so leaving whatever collider starts the dwell again.
    m_Timer = 0;
    if (!m_Pressed || !m_Other.Get() || !c) return;
    GameObject* g = c->GetGameObject();
    if (g->GetComponent<LiquidContainer>()) {
        // Back to the tilt of a held prop: the one RotateOnDown uses while pressed, or upright
        // without that component.
        if (RotateOnDown* r = m_Rotation.Get()) TweenRotation::Begin(GetGameObject(), 0.1f, r->m_Rotation);
        else RotateToClicked();
        PlayWaterSound(false);
        // Must come before m_Other is cleared, since the partner is reached through it.
        EndPartnerPour();
        m_Other = nullptr;
        m_OtherC = nullptr;
        m_Entered = false;
        m_Distance = false;
    } else if (g->GetComponent<LiquidTap>()) {
        m_Other = nullptr;
        m_OtherC = nullptr;
        m_Entered = false;
        PlayWaterSound(false);
    }
    // Also reached when some other collider is left while the partner stays; the action is then
    // chosen afresh after a new dwell.
    m_ActionToDo.clear();
}

bool LiquidContainer::IsCloseEnough() {
    LiquidContainer* other = m_Other.Get();
    if (!other) return false;
    if (other == this) return true;
    const Vector3 p = other->GetTransform()->GetPosition();
    // Measured from 0.1 above this container's origin, with z ignored. With this at (0.6, 0.6) and
    // the partner at (1, 1), the offsets are 0.4 and 0.3, the distance 0.5, and the partner is in
    // reach.
    const Vector3 me = GetTransform()->GetPosition() + Vector3{0, 0.1f, 0};
    return Vector2::Distance(Vector2{p.x, p.y}, Vector2{me.x, me.y}) < 0.6f;
}

bool LiquidContainer::IsCloseTrigger() {
    if (m_Distance) return false;
    m_Distance = true;
    return true;
}

void LiquidContainer::CheckWhatToDo() {
    Collider2D* oc = m_OtherC.Get();
    if (!oc) return;
    GameObject* g = oc->GetGameObject();
    if (LiquidContainer* p = g->GetComponent<LiquidContainer>()) {
        // The order of the tests decides when several fit: drinking first, then taking, then
        // giving. Two half-full vessels that may both give and receive therefore end in "Take" if
        // this one can take. When none fits, the action stays empty and ActionStay asks again on
        // its next call.
        if (m_Drinkable && m_Value > 0 && p->m_IsMouth) {
            m_ActionToDo = "Drink";
            p->StartPour();
        } else if (m_CanTakeWater && p->m_CanGiveWater && m_Value < 1 && p->m_Value > 0) {
            m_ActionToDo = "Take";
        } else if (m_CanSpillWater && p->m_CanRecieveWater && m_Value > 0 && p->m_Value < 1) {
            m_ActionToDo = "Give";
        } else {
            return;
        }
        PlayWaterSound(true);
        if (m_RotateToTarget) RotateToTarget();
        return;
    }
    // Reached only when the collider carries no LiquidContainer. Filling starts the sound but no
    // tilt.
    if (LiquidTap* tap = g->GetComponent<LiquidTap>(); tap && tap->IsWaterRunning() && m_Value < 1 && m_CanRecieveWater) {
        m_ActionToDo = "Fill";
        PlayWaterSound(true);
    }
}

void LiquidContainer::EndPartnerPour() {
    // Under a tap m_Other is this container, so its own EndPour is called.
    if (LiquidContainer* p = m_Other.Get()) p->EndPour();
}

void LiquidContainer::ActionStay(Vector3 mousePosition) {
    InteractableObject::ActionStay(mousePosition);
    LiquidContainer* p = m_Other.Get();
    Collider2D* oc = m_OtherC.Get();
    // Each call passes these gates in order: a live partner, the tip inside its collider, the
    // dwell, an action, the distance. Only then are colour and levels changed.
    if (!p || !oc) {
        // The partner went away during the pour: the pour ends with it.
        if (m_Entered) {
            PlayWaterSound(false);
            m_Other = nullptr;
            m_OtherC = nullptr;
            m_Entered = false;
            m_Distance = false;
            m_ActionToDo.clear();
            m_Timer = 0;
        }
        return;
    }
    if (Transform* tip = m_Tip.Get()) {
        const Bounds b = oc->GetBounds();
        const Vector3 at = tip->GetPosition();
        // The box's own centre z is used, so only x and y decide. With the tip outside, the dwell
        // pauses and keeps the time gathered so far. A container without a "Tip" child skips this
        // test.
        if (!b.Contains(Vector3{at.x, at.y, b.center.z})) return;
    }
    if (m_Timer < kDwell) {
        m_Timer += Time::GetDeltaTime();
        return;
    }
    // An action once chosen is kept; it is looked for again only after an exit, a release or the
    // loss of the partner has cleared it.
    if (m_ActionToDo.empty()) CheckWhatToDo();
    if (!IsCloseEnough()) {
        if (m_Distance) {
            EndPartnerPour();
            m_Distance = false;
            PlayWaterSound(false);
        }
        return;
    }
    if (m_Material || m_IsBloodBag) {
        // The receiving side takes over the colour of the source before the levels move. A blood
        // bag as source is read from its first blood material.
        if (m_ActionToDo == "Take") {
            const std::shared_ptr<Material>& from = p->m_IsBloodBag ? p->m_Blood1 : p->m_Material;
            if (from) SetColor(MaterialProperties::GetColor(*from));
        } else if (m_ActionToDo == "Give") {
            p->SetColor(MaterialColor());
        } else if (m_ActionToDo == "Fill") {
            SetColor(kTapWater);
        }
        // Follows the colour change so that the drip gets the colour just taken over.
        if (LiquidDrip* drip = GetComponent<LiquidDrip>()) drip->StartDripping(MaterialColor());
    }
    const float dt = Time::GetDeltaTime();
    if (m_ActionToDo == "Take") {
        // Both sides move by the same frame time, so an empty vessel needs about a second to fill
        // from a full one. Returning here means the pour goes on; falling through means one side
        // is full or empty, and the sound and tilt end below.
        if (m_Value < 1 && p->m_Value > 0) {
            p->SetWaterLevel(-dt);
            SetWaterLevel(dt);
            return;
        }
    } else if (m_ActionToDo == "Give") {
        if (m_Value > 0 && p->m_Value < 1) {
            p->SetWaterLevel(dt);
            SetWaterLevel(-dt);
            return;
        }
    } else if (m_ActionToDo == "Fill") {
        // A full vessel only stops the sound; there is no tilt to undo under a tap.
        if (m_Value < 1) SetWaterLevel(dt);
        else PlayWaterSound(false);
        return;
    } else if (m_ActionToDo == "Drink") {
        // Only this level falls; the mouth's own level is not raised. Once the vessel is empty the
        // partner's EndPour is called.
        if (m_Value > 0) {
            SetWaterLevel(-dt);
            return;
        }
        p->EndPour();
    } else {
        return;
    }
    // The action keeps its name after the pour has ended, so CheckWhatToDo is not asked again: a
    // glass that has just taken its fill does not pour it straight back.
    PlayWaterSound(false);
    if (m_RotateToTarget) RotateToClicked();
}

void LiquidContainer::PlayWaterSound(bool value) {
    if (value) {
        // m_Source doubles as the playing flag: a second start is ignored while its object lives,
        // and stopping destroys that object. Stopping twice does no harm.
        if (m_Source.Get()) return;
        App* app = App::_Instance.Get();
        if (SoundManager* s = app ? app->m_Sounds.Get() : nullptr) m_Source = s->CreateAudioShot(CustomSoundType::Water);
        return;
    }
    if (GameObject* g = m_Source.Get()) Destroy(g);
    m_Source = nullptr;
}

void LiquidContainer::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // With a RotateOnDown on the object the tilt is left to it, here and on release, so that two
    // tweens do not compete.
    if (!m_Rotation.Get()) RotateToClicked();
}

void LiquidContainer::ActionUp(Vector3 mousePosition) {
    m_Timer = 0;
    m_ActionToDo.clear();
    // The partner is told before the base release runs; the rest tilt comes last, so it reads the
    // mount and holder state as it stands after that release.
    EndPartnerPour();
    InteractableObject::ActionUp(mousePosition);
    PlayWaterSound(false);
    m_Distance = false;
    if (!m_Rotation.Get()) RotateToIdle();
}

void LiquidContainer::RotateToClicked() { TweenRotation::Begin(GetGameObject(), kTilt, Vector3{0, 0, 0}); }

void LiquidContainer::RotateToTarget() {
    LiquidContainer* p = m_Other.Get();
    // A partner to the right gives -30, a clockwise lean toward it; one to the left, or at the
    // same x, gives +30.
    const bool right = p && p->GetTransform()->GetPosition().x > GetTransform()->GetPosition().x;
    TweenRotation::Begin(GetGameObject(), kTilt, Vector3{0, 0, right ? -30.0f : 30.0f});
}

void LiquidContainer::RotateToIdle() {
    // Tested first because a tween started here would turn the prop out of its mount pose.
    if (MountRefactor* m = GetComponent<MountRefactor>(); m && m->m_IsMounted) return;
    if (SitsInHolder(GetGameObject())) {
        RotateToClicked();
        return;
    }
    TweenRotation::Begin(GetGameObject(), kTilt, Vector3{0, 0, m_GroundRotation});
}
