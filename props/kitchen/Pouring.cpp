// Pouring: jugs, glasses and pots pour into one another, the teapot pours tea, a mouth drinks.

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "props/kitchen/FillWaterToGlass.h"
#include "props/kitchen/FillableMouth.h"
#include "props/kitchen/FillableWater.h"
#include "props/kitchen/FillableWaterGlass.h"
#include "props/kitchen/TeaPot.h"
#include "world/characters/HatTrigger.h"
#include "world/characters/MountRefactor.h"
#include "world/core/App.h"
#include "world/core/SoundManager.h"
#include "world/tweens/TweenRotation.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
// Trigger contacts choose a target vessel in m_Glass, and ActionStay, running while this vessel is
// held, does the pouring. It measures the distance, starts tilt, sound and the target's hooks
// once, then moves a frame's worth of water from this m_Value to the target's. m_Distance
// remembers that a pour has begun, and parting or release clears it. Subclasses change only how
// the level and colour are shown. The teapot stands apart: it finds a pot with a ray under its
// spout and has no level of its own. A mouth answers the start and end hooks with expressions and
// ignores the amount.
constexpr const char* kAlpha = "_Alpha";
constexpr float kRecheck = 1;
constexpr float kTeaTilt = 36;
constexpr float kSpoutRay = 0.5f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// ---- pouring vessel ----

void FillWaterToGlass::Reflect(Reflector<FillWaterToGlass>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Value", &FillWaterToGlass::m_Value);
    r.Field("m_CanRecieveWater", &FillWaterToGlass::m_CanRecieveWater);
    r.Field("m_CanGiveWater", &FillWaterToGlass::m_CanGiveWater);
    r.Field("m_Entered", &FillWaterToGlass::m_Entered);
    r.Field("m_Distance", &FillWaterToGlass::m_Distance);
}

void FillWaterToGlass::OnSceneStart() {
    InteractableObject::OnSceneStart();
    FindMaterial();
}

// The argument is a change, not a level: 0.9 plus 0.2 clamps to 1, and a negative value drains.
// Passing 0 leaves the level alone, which the overrides use to redraw it.
void FillWaterToGlass::SetWaterLevel(float value) { m_Value = Clamp01(m_Value + value); }

void FillWaterToGlass::FindTarget(Collider2D* c) {
    if (!c) return;
    GameObject* g = c->GetGameObject();
    // A vessel that cannot give may still take a mouth as its target.
    if (!m_CanGiveWater && !g->GetComponent<FillableMouth>()) return;
    FillWaterToGlass* other = g->GetComponent<FillWaterToGlass>();
    // The first target is kept until it is cleared or destroyed, so touching a second vessel
    // during a pour does not redirect the water.
    if (other && other != this && !m_Glass.Get()) {
        m_Glass = other;
        m_Entered = true;
    }
}

void FillWaterToGlass::OnTriggerEnter2D(Collider2D* c) { FindTarget(c); }

void FillWaterToGlass::OnTriggerStay2D(Collider2D* c) {
    m_ColliderTimer += Time::GetDeltaTime();
    // Looks again about once a second, so a vessel that has been touching all along can become the
    // target after the earlier one is gone, without a new enter.
    if (m_ColliderTimer > kRecheck) {
        FindTarget(c);
        m_ColliderTimer = 0;
    }
}

void FillWaterToGlass::OnTriggerExit2D(Collider2D* c) {
    if (!c || !c->GetGameObject()->GetComponent<FillWaterToGlass>()) return;
    if (!m_Pressed || !m_Glass.Get()) return;
    TweenRotation::Begin(GetGameObject(), kTiltTime, Vector3{});
    WaterSound(false);
    // Must run before m_Glass is cleared, since it reaches the target through that reference.
    TargetEnd();
    m_Glass = nullptr;
    m_Entered = false;
    m_Distance = false;
}

bool FillWaterToGlass::TargetIsMouth() const {
    FillWaterToGlass* t = m_Glass.Get();
    return t && t->GetGameObject()->GetComponent<FillableMouth>();
}

void FillWaterToGlass::TargetStart() {
    FillWaterToGlass* t = m_Glass.Get();
    if (!t) return;
    t->StartPour();
    if (FillableMouth* m = t->GetGameObject()->GetComponent<FillableMouth>()) m->StartPour();
}

// This checks only that a target exists, not that a pour began. ActionUp calls it on any release
// and ActionStay repeats it while the target is full or this vessel empty, so EndPour hooks must
// bear extra calls.
void FillWaterToGlass::TargetEnd() {
    FillWaterToGlass* t = m_Glass.Get();
    if (!t) return;
    t->EndPour();
    if (FillableMouth* m = t->GetGameObject()->GetComponent<FillableMouth>()) m->EndPour();
}

void FillWaterToGlass::ActionStay(Vector3 mousePosition) {
    InteractableObject::ActionStay(mousePosition);
    FillWaterToGlass* target = m_Glass.Get();
    if (!target || !(m_CanGiveWater || TargetIsMouth()) || !target->m_CanRecieveWater) return;
    Vector3 p = target->GetTransform()->GetPosition();
    // Measured from a point 0.1 along the vessel's own up direction, which turns with the tilt.
    // Offsets of 0.3 and 0.3 give about 0.42, within kReach; 0.4 and 0.4 give about 0.57, too far.
    Vector3 me = GetTransform()->GetPosition() + GetTransform()->GetUp() * 0.1f;
    bool close = std::hypot(p.x - me.x, p.y - me.y) < kReach;
    if (!close) {
        if (m_Distance) {
            TargetEnd();
            m_Distance = false;
            TiltBack();
            WaterSound(false);
        }
        return;
    }
    // Once per approach: without this latch the tilt would restart and StartPour would run again
    // each frame.
    if (!m_Distance) {
        m_Distance = true;
        WaterSound(true);
        TiltTo(target);
        TargetStart();
    }
    // Only a vessel with a material passes its colour on; a FillableWater finds none and leaves
    // the target's colour as it is.
    if (m_Material && target->m_Value < 1) target->SetColor(MaterialProperties::GetColor(*m_Material));
    if (target->m_Value < 1 && m_Value > 0) {
        float dt = Time::GetDeltaTime();
        // A mouth drinks what it is given and never fills, so it drinks again at the next pour.
        if (FillableMouth* mouth = target->GetGameObject()->GetComponent<FillableMouth>()) mouth->SetWaterLevel(dt);
        else target->SetWaterLevel(dt);
        // The same dt leaves here as is given: at 0.02 s a target at 0.50 goes to 0.52 and this
        // one from 0.80 to 0.78.
        SetWaterLevel(-dt);
        return;
    }
    // Full or empty: the pour stays begun until the vessels part or this one is let go.
    TargetEnd();
    TiltBack();
    WaterSound(false);
}

void FillWaterToGlass::ActionUp(Vector3 mousePosition) {
    TargetEnd();
    InteractableObject::ActionUp(mousePosition);
    WaterSound(false);
    // m_Glass stays set, so picking the vessel up again while still beside the target can pour
    // without a new contact.
    m_Distance = false;
    TiltBack();
}

void FillWaterToGlass::TiltTo(FillWaterToGlass* target) {
    // A target at x 2 seen from x 1 gives -30; one to the left or at the same x gives 30.
    float z = target->GetTransform()->GetPosition().x > GetTransform()->GetPosition().x ? -kTilt : kTilt;
    TweenRotation::Begin(GetGameObject(), kTiltTime, Vector3{0, 0, z});
}

void FillWaterToGlass::TiltBack() {
    if (MountRefactor* m = GetComponent<MountRefactor>(); m && m->m_IsMounted) return;  // the mount pose wins
    TweenRotation::Begin(GetGameObject(), kTiltTime, Vector3{});
}

void FillWaterToGlass::WaterSound(bool on) {
    if (on) {
        // One sound at a time: a second start keeps the running source.
        if (m_Source.Get()) return;
        App* app = App::_Instance.Get();
        if (SoundManager* s = app ? app->m_Sounds.Get() : nullptr) m_Source = s->CreateAudioShot(CustomSoundType::Water);
        return;
    }
    if (GameObject* g = m_Source.Get()) Destroy(g);
    m_Source = nullptr;
}

// Despite its name this changes state: the first call claims m_Distance and returns true, later
// ones return false until the flag is cleared.
bool FillWaterToGlass::IsCloseTrigger() {
    if (m_Distance) return false;
    m_Distance = true;
    return true;
}

// ---- sprite water and material glass ----

void FillableWater::Reflect(Reflector<FillableWater>& r) {
    r.Base<FillWaterToGlass>();
    r.Field("m_Full", &FillableWater::m_Full);
    r.RequireChild(kWaterName);
}

void FillableWater::OnSceneStart() {
    FillWaterToGlass::OnSceneStart();
    m_Water = GetTransform()->Find(kWaterName);
    // The scene position of the water is taken as empty, so it must be read before SetWaterLevel
    // moves the sprite to the starting m_Value.
    if (Transform* w = m_Water.Get()) m_Empty = w->GetLocalPosition();
    SetWaterLevel(0);
}

void FillableWater::SetWaterLevel(float value) {
    m_Value = Clamp01(m_Value + value);
    // With empty at y -1, full at 0 and m_Value 0.25, the water sits at -0.75.
    if (Transform* w = m_Water.Get()) w->SetLocalPosition(m_Empty + (m_Full - m_Empty) * m_Value);
}

void FillableWater::SetColor(Color c) {
    Transform* w = m_Water.Get();
    if (SpriteRenderer* s = w ? w->GetGameObject()->GetComponent<SpriteRenderer>() : nullptr) s->SetColor(c);
}

void FillableWaterGlass::Reflect(Reflector<FillableWaterGlass>& r) {
    r.Base<FillWaterToGlass>();
    r.RequireChild(FillableWater::kWaterName);
}

void FillableWaterGlass::FindMaterial() {
    Transform* t = GetTransform()->Find(FillableWater::kWaterName);
    Renderer* r = t ? t->GetGameObject()->GetComponent<Renderer>() : nullptr;
    m_Material = r ? r->GetMaterial() : nullptr;
    // Called from the base OnSceneStart; adding 0 writes the starting m_Value into the material.
    SetWaterLevel(0);
}

void FillableWaterGlass::SetWaterLevel(float value) {
    m_Value = Clamp01(m_Value + value);
    if (m_Material) MaterialProperties::SetFloat(*m_Material, kAlpha, m_Value);
}

void FillableWaterGlass::SetColor(Color c) {
    // ActionStay reads this same material when the glass pours in turn, so a received colour
    // travels on to the next vessel.
    if (m_Material) MaterialProperties::SetColor(*m_Material, c);
}

// ---- teapot ----

void TeaPot::Reflect(Reflector<TeaPot>& r) {
    r.Base<GravityObject>();
    r.Field("m_Color", &TeaPot::m_Color);
    r.Field("m_MaskWater", &TeaPot::m_MaskWater);
    r.RequireChild("Particle");
}

void TeaPot::OnSceneStart() {
    GravityObject::OnSceneStart();
    Transform* t = GetTransform()->Find("Particle");
    m_Particles = t ? t->GetGameObject()->GetComponent<ParticleSystem>() : nullptr;
    if (ParticleSystem* p = m_Particles.Get()) p->GetEmission().SetEnabled(false);
}

void TeaPot::ActionDown(Vector3 mousePosition) {
    GravityObject::ActionDown(mousePosition);
    TweenRotation::Begin(GetGameObject(), FillWaterToGlass::kTiltTime, Vector3{0, 0, kTeaTilt});
    if (ParticleSystem* p = m_Particles.Get()) p->GetEmission().SetEnabled(true);
}

void TeaPot::ActionStay(Vector3 mousePosition) {
    GravityObject::ActionStay(mousePosition);
    ParticleSystem* stream = m_Particles.Get();
    if (!stream) return;
    Vector3 from = stream->GetTransform()->GetPosition();
    // Starts 0.1 below the stream and reaches 0.5 down: from y 2.0 it covers 1.9 to 1.4. The
    // collider hit must carry a FillableWater itself, so a FillableWaterGlass under the spout gets
    // nothing.
    RaycastHit2D hit = Physics2D::Raycast({from.x, from.y - 0.1f}, {0, -1}, kSpoutRay, m_MaskWater);
    FillableWater* pot = hit ? hit.GetCollider()->GetGameObject()->GetComponent<FillableWater>() : nullptr;
    if (!pot) return;
    pot->SetColor(m_Color);
    pot->SetWaterLevel(Time::GetDeltaTime());
}

void TeaPot::ActionUp(Vector3 mousePosition) {
    GravityObject::ActionUp(mousePosition);
    TweenRotation::Begin(GetGameObject(), FillWaterToGlass::kTiltTime, Vector3{});
    if (ParticleSystem* p = m_Particles.Get()) p->GetEmission().SetEnabled(false);
}

// ---- drinking mouth ----

void FillableMouth::Reflect(Reflector<FillableMouth>& r) { r.Base<LiquidContainer>(); }

void FillableMouth::OnSceneStart() {
    LiquidContainer::OnSceneStart();
    Transform* t = GetTransform()->Find("SootherTrigger");
    m_MouthTrigger = t ? t->GetGameObject()->GetComponent<CharacterTrigger>() : nullptr;
}

void FillableMouth::StartPour() {
    HatTrigger* head = GetComponent<HatTrigger>();
    if (Character* c = head ? head->m_Parent.Get() : nullptr)
        c->PlayFacialExpressionFast(ExpressionType::Drink, Color{0, 0, 0, 0}, nullptr);
    CharacterTrigger* mouth = m_MouthTrigger.Get();
    MountRefactor* soother = mouth ? mouth->m_MountedObject.Get() : nullptr;
    // The expression has already changed by now; the rest is needed only when a soother is in the
    // mouth.
    if (!soother) return;
    mouth->RemoveCurrentMount(nullptr, true);
    mouth->ReleaseObject(soother, false);
    soother->RemoveAllEvents(ActionType::Down);
    soother->RemoveAllEvents(ActionType::Up);
    // Cleared last, so the next StartPour finds no soother and stops early.
    mouth->m_MountedObject = nullptr;
}

void FillableMouth::EndPour() {
    HatTrigger* head = GetComponent<HatTrigger>();
    if (Character* c = head ? head->m_Parent.Get() : nullptr)
        c->PlayFacialExpressionFast(ExpressionType::Neutral, Color{0, 0, 0, 0}, nullptr);
}

// The amount is dropped, so drinking does not raise the target's m_Value and the pour runs until
// the giving vessel is empty or moved away.
void FillableMouth::SetWaterLevel(float) {}
