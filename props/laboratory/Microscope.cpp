// The laboratory's slides and microscope.

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/SpriteRenderer.h"
#include "props/laboratory/MicroPlate.h"
#include "props/laboratory/MicroScope.h"
#include "world/characters/LiquidContainer.h"
#include "world/characters/Snapper.h"
#include "world/core/App.h"
#include "world/core/SoundManager.h"
#include "world/effects/Particles.h"
#include "world/tweens/TweenSpriteColor.h"

using namespace engine;

namespace {
constexpr float kMinLevel = 0.1f;
constexpr float kWipeTime = 0.7f;
const Color kPinkWool{1, 0.5f, 0.5f, 1};

// The limits are strict and alpha is ignored. Pure red (1, 0, 0) passes; orange (1, 0.5, 0) fails,
// because 0.5 is above 100/255, about 0.39.
bool IsRed(Color c) { return c.r > 220 / 255.0f && c.g < 100 / 255.0f && c.b < 100 / 255.0f; }

void Puff(Vector3 at) {
    App* app = App::_Instance.Get();
    if (Particles* p = app ? app->m_Particles.Get() : nullptr) p->CreateParticle(ParticleType::ClothesWear, at, 2.0f);
}
void OneShot(CustomSoundType t) {
    App* app = App::_Instance.Get();
    if (SoundManager* s = app ? app->m_Sounds.Get() : nullptr) s->PlayOneShot(t);
}
void Show(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

// ---- slide ----

void MicroPlate::Reflect(Reflector<MicroPlate>& r) {
    r.Base<GravityObject>();
    r.Field("m_Drop", &MicroPlate::m_Drop);
    r.RequireField("m_Drop", &MicroPlate::m_Drop);
    // Registered under the name that OnTriggerEnter2D passes to Invoke; the two strings have to
    // stay the same.
    r.Method("ActivateDrop", &MicroPlate::ActivateDrop);
}

void MicroPlate::OnSceneStart() {
    GravityObject::OnSceneStart();
    m_InstanceCreator = GetGameObject()->GetComponent<ObjectInstanceCreator>();
}

void MicroPlate::OnTriggerEnter2D(Collider2D* c) {
    if (!c) return;
    // Still waiting in its dispenser: not a slide yet.
    if (ObjectInstanceCreator* d = m_InstanceCreator.Get(); d && !d->m_Dublicated) return;
    GameObject* g = c->GetGameObject();
    if (LiquidContainer* l = g->GetComponent<LiquidContainer>()) {
        // Remembered for any liquid, red or not, since ActivateDrop checks that a liquid is still
        // touching when the delay ends.
        m_col = c;
        // Spilling, level and colour are tested only at the moment of entry: a container that
        // begins to spill while already touching has to leave and come back. The level must be
        // above 0.1, and a container without a material counts as white, so it leaves no drop.
        if (l->m_CanSpillWater && l->m_Value > kMinLevel && IsRed(l->m_Material ? MaterialProperties::GetColor(*l->m_Material) : Color{1, 1, 1, 1})) Invoke("ActivateDrop", kDropDelay);
    } else if (g->GetName() == "Wool") {
        InteractableObject* wool = g->GetComponent<InteractableObject>();
        // The wool wipes only if it is held as it enters.
        if (wool && wool->m_Pressed) DestroyDrop(g);
    }
}

void MicroPlate::OnTriggerExit2D(Collider2D* c) {
    // This is what calls off a pending drop. The delayed call still comes, but finds m_col null
    // and returns: with a touch of 0.1 s, the call at 0.3 s does nothing. The exit of a collider
    // other than the remembered one changes nothing.
    if (c && c == m_col.Get()) m_col = nullptr;
}

void MicroPlate::ShowMonitor(bool on) {
    // The slide reaches the microscope through the holder of its own Snapper. With no holder, or
    // one of another kind, the cast gives null and no monitor is switched.
    Snapper* s = GetGameObject()->GetComponent<Snapper>();
    SnapperHolder* holder = s ? s->m_Parent.Get() : nullptr;
    if (MicroScope* scope = dynamic_cast<MicroScope*>(holder)) Show(scope->m_Monitor.Get(), on);
}

void MicroPlate::ActivateDrop() {
    GameObject* drop = m_Drop.Get();
    // A drop that already shows is left alone, so several pending calls give one puff and one
    // sound.
    if (!drop || drop->IsActiveSelf() || !m_col.Get()) return;
    Puff(GetTransform()->GetPosition());
    OneShot(CustomSoundType::WaterPliupt);
    drop->SetActive(true);
    ShowMonitor(true);
}

void MicroPlate::DestroyDrop(GameObject* wool) {
    GameObject* drop = m_Drop.Get();
    if (!drop || !drop->IsActiveSelf()) return;
    OneShot(CustomSoundType::SnapSound);
    Puff(GetTransform()->GetPosition());
    // The wool is tinted pink over 0.7 s, while the drop disappears at once.
    if (wool) TweenSpriteColor::Begin(wool, kWipeTime, kPinkWool);
    drop->SetActive(false);
    ShowMonitor(false);
}

// ---- microscope ----

void MicroScope::Reflect(Reflector<MicroScope>& r) {
    r.Base<SnapperHolder>();
    r.Field("m_Monitor", &MicroScope::m_Monitor);
    r.RequireField("m_Monitor", &MicroScope::m_Monitor);
}

// Covers a slide that arrives with its drop already on it. A drop that appears or is wiped off
// while the slide lies here goes through MicroPlate::ShowMonitor instead.
void MicroScope::PlayEffect() {
    SnapperHolder::PlayEffect();
    Snapper* held = m_SnapObject.Get();
    MicroPlate* slide = held ? held->GetGameObject()->GetComponent<MicroPlate>() : nullptr;
    if (!slide) return;
    GameObject* drop = slide->m_Drop.Get();
    if (drop && drop->IsActiveSelf()) Show(m_Monitor.Get(), true);
}

void MicroScope::OnReleased(Snapper* g) {
    SnapperHolder::OnReleased(g);
    Show(m_Monitor.Get(), false);
}
