/*
 * Adds effects and stand bookkeeping to two kinds of jewellery mount. The worn kind runs a short
 * particle burst as a coroutine each time its mount visual is applied. The hanging kind marks the
 * stand's SnapperHolder as holding when it is hung and as free when taken off, and CanAddToTarget
 * reads that same flag's state through IsHolding to refuse occupied stands.
 */
#include "props/beauty/JeweleryMount.h"

#include "engine/core/Transform.h"
#include "props/beauty/JeweleryMountOnly.h"
#include "world/characters/SnapperHolder.h"
#include "world/core/App.h"

using namespace engine;

namespace {
constexpr float kSparkleSeconds = 0.3f;

void Sparkle(const Ref<ParticleSystem>& p, bool on) {
    if (ParticleSystem* ps = p.Get()) ps->GetEmission().SetEnabled(on);
}

SnapperHolder* StandHolder(const Ref<GameObject>& stand) {
    GameObject* g = stand.Get();
    return g ? g->GetComponent<SnapperHolder>() : nullptr;
}
}  // namespace

void JeweleryMount::OnSceneStart() {
    if (Transform* p = GetTransform()->Find("Particle")) m_Particle = p->GetGameObject()->GetComponent<ParticleSystem>();
    // Emission goes off before the base setup, so a burst started during that setup would not be
    // cancelled here.
    Sparkle(m_Particle, false);
    MountRefactor::OnSceneStart();
}

void JeweleryMount::ApplyMountVisual(CharacterTrigger* ct) {
    MountRefactor::ApplyMountVisual(ct);
    StartCoroutine(PlayParticles());
}

Sequence JeweleryMount::PlayParticles() {
    Sparkle(m_Particle, true);
    co_await WaitForSeconds{kSparkleSeconds};
    Sparkle(m_Particle, false);
}

void JeweleryMountOnly::OnSceneStart() {
    MountOnly::OnSceneStart();
    if (m_CurrentMount.Get()) ApplyMountVisual();
}

bool JeweleryMountOnly::CanAddToTarget(GameObject* g) {
    if (!g || !m_Pressed || m_IsMounted) return false;
    // A stand already in m_Targets is refused, which keeps the candidate list free of duplicates.
    for (auto& t : m_Targets)
        if (t.Get() == g) return false;
    SnapperHolder* holder = g->GetComponent<SnapperHolder>();
    return g->GetName() == m_TargetName && !(holder && holder->IsHolding());
}

void JeweleryMountOnly::ApplyMountVisual() {
    MountOnly::ApplyMountVisual();
    if (App* app = App::_Instance.Get())
        if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(CustomSoundType::SnapSound);
    if (SnapperHolder* h = StandHolder(m_CurrentMount)) h->m_HoldingObject = true;
}

void JeweleryMountOnly::ResetVisual() {
    MountOnly::ResetVisual();
    if (SnapperHolder* h = StandHolder(m_CurrentMount)) h->m_HoldingObject = false;
}
