// The bath: two slots of one tub that exclude each other, and its water.

#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "props/baby_care/BabyBathInteraction.h"
#include "props/baby_care/BabyBathSnapperHolder.h"
#include "props/baby_care/BathAnimationSnapperHolder.h"
#include "world/core/App.h"
#include "world/effects/Particles.h"

using namespace engine;

namespace {
constexpr float kSplashSeconds = 2;
constexpr float kWaterSoundDelay = 0.1f;
constexpr float kSplashInFront = 0.5f;
constexpr const char* kEffectPos = "EffectPos";
constexpr const char* kBabyWet = "WetParticle";
constexpr const char* kCharacterWet = "Body1/WetParticle";

// An unset or destroyed slot counts as free, so a missing partner does not block the bath.
bool Busy(const Ref<SnapperHolder>& other) {
    SnapperHolder* o = other.Get();
    return o && o->IsHolding();
}

void Splash(Vector3 at) {
    App* app = App::_Instance.Get();
    if (Particles* p = app ? app->m_Particles.Get() : nullptr) p->CreateParticle(ParticleType::WaterEffect, at, kSplashSeconds);
}

// The splash at the tub's "EffectPos", a sibling of the slot.
void SplashAtTub(Component* slot) {
    // The slot's parent is searched, not the slot itself; without a parent or an "EffectPos" the
    // splash appears at the slot's own position.
    Transform* tub = slot->GetTransform()->GetParent();
    Transform* pos = tub ? tub->Find(kEffectPos) : nullptr;
    Splash((pos ? pos : slot->GetTransform())->GetPosition());
}

// Switches only the emission, not the particle object. A missing object, path or particle system
// makes the call do nothing, so items without a drip effect can pass through the slots.
void SetDripping(GameObject* g, const char* path, bool on) {
    Transform* t = g ? g->GetTransform()->Find(path) : nullptr;
    if (ParticleSystem* ps = t ? t->GetGameObject()->GetComponent<ParticleSystem>() : nullptr) ps->GetEmission().SetEnabled(on);
}
}  // namespace

// ---- baby slot ----

void BabyBathSnapperHolder::Reflect(Reflector<BabyBathSnapperHolder>& r) {
    r.Base<BabySnapperHolder>();
    r.Field("m_Other", &BabyBathSnapperHolder::m_Other);
    r.RequireField("m_Other", &BabyBathSnapperHolder::m_Other);
}

// While the character slot is taken the request is dropped before the base sees it, so the baby is
// not attached.
void BabyBathSnapperHolder::SnapDelegate(Snapper* go, bool init) {
    if (!Busy(m_Other)) SnapperHolder::SnapDelegate(go, init);
}

void BabyBathSnapperHolder::OnSnapped(Snapper* g) {
    // Checked again here because the scene start in BabySnapperHolder calls SnapDelegate and then
    // OnSnapped directly; without this a refused baby would still get the pose and the splash.
    if (Busy(m_Other)) return;
    BabySnapperHolder::OnSnapped(g);
    SplashAtTub(this);
}

void BabyBathSnapperHolder::OnReleased(Snapper* g) {
    if (Busy(m_Other)) return;
    BabySnapperHolder::OnReleased(g);
    // The baby's drip effect is a direct child of the baby, while a character's sits under
    // "Body1", hence the two paths.
    if (g) SetDripping(g->GetGameObject(), kBabyWet, true);
}

// ---- character slot ----

void BathAnimationSnapperHolder::Reflect(Reflector<BathAnimationSnapperHolder>& r) {
    r.Base<AnimationSnapper>();
    r.Field("m_Other", &BathAnimationSnapperHolder::m_Other);
    r.RequireField("m_Other", &BathAnimationSnapperHolder::m_Other);
}

void BathAnimationSnapperHolder::SnapDelegate(Snapper* go, bool init) {
    (void)init;
    if (!Busy(m_Other)) AnimationSnapper::SnapDelegate(go, false);
}

void BathAnimationSnapperHolder::OnSnapped(Snapper* g) {
    if (Busy(m_Other)) return;
    AnimationSnapper::OnSnapped(g);
    // Turns off drops left from an earlier bath; OnReleased turns them on again.
    if (g) SetDripping(g->GetGameObject(), kCharacterWet, false);
    SplashAtTub(this);
}

void BathAnimationSnapperHolder::OnReleased(Snapper* g) {
    AnimationSnapper::OnReleased(g);
    if (g) SetDripping(g->GetGameObject(), kCharacterWet, true);
}

// ---- water ----

void BabyBathInteraction::Reflect(Reflector<BabyBathInteraction>& r) {
    r.Base<InteractableObject>();
    r.RequireComponent<AudioSource>();
}

void BabyBathInteraction::OnSceneStart() {
    InteractableObject::OnSceneStart();
    // Cleared first so that a repeated call does not list the same holders twice.
    m_OtherCs.clear();
    for (SnapperHolder* h : GetGameObject()->GetComponentsInChildren<SnapperHolder>(true)) m_OtherCs.emplace_back(h);
}

void BabyBathInteraction::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // The base press has already run by now; a single occupied slot is enough to suppress both the
    // sound and the splash.
    for (const Ref<SnapperHolder>& h : m_OtherCs)
        if (Busy(h)) return;
    // The source travels as a Ref because it may be gone when the delay ends; PlayLater checks it
    // after the wait.
    StartCoroutine(PlayLater(Ref<AudioSource>(GetGameObject()->GetComponent<AudioSource>()), kWaterSoundDelay));
    Camera* cam = Camera::GetMain();
    Vector3 at = cam ? cam->ScreenToWorldPoint(mousePosition) : mousePosition;
    // The converted point's depth is replaced so that the splash lies just in front of the water:
    // water at z 3 gives 2.5. Without a main camera the raw pointer position is used for x and y.
    at.z = GetTransform()->GetPosition().z - kSplashInFront;
    Splash(at);
}

Sequence BabyBathInteraction::PlayLater(Ref<AudioSource> source, float delay) {
    co_await WaitForSeconds{delay};
    if (AudioSource* s = source.Get()) s->Play();
}
