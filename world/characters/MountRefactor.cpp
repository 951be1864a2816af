/*
 * Puts a prop into its worn pose on a character's receiver and back into its initial one. Awake
 * and OnSceneStart settle the angles and scale that ResetVisual later restores, while the two
 * apply methods record the receiver, set m_IsMounted and write the local pose. Sound and particles
 * are separate calls that the pose methods do not make. Parenting is separate too: the pose is
 * local, so the prop has to be under its intended parent for it to land in the right place.
 */
#include "world/characters/MountRefactor.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "world/characters/CharacterTrigger.h"
#include "world/core/App.h"

using namespace engine;

void MountRefactor::Reflect(Reflector<MountRefactor>& r) {
    r.Base<GravityObject>();
    r.Field("m_Emotion", &MountRefactor::m_Emotion);
    r.Field("m_CanUnmount", &MountRefactor::m_CanUnmount);
    r.Field("m_HasEffect", &MountRefactor::m_HasEffect);
    r.Field("m_EffectType", &MountRefactor::m_EffectType);
    r.Field("m_HasMountSound", &MountRefactor::m_HasMountSound);
    r.Field("m_SoundType", &MountRefactor::m_SoundType);
    r.Field("m_Type", &MountRefactor::m_Type);
    r.Field("m_CustomParentPath", &MountRefactor::m_CustomParentPath);
    r.Field("m_Position", &MountRefactor::m_Position);
    r.Field("m_Rotation", &MountRefactor::m_Rotation);
    r.Field("m_Scale", &MountRefactor::m_Scale);
    r.Field("m_UseManualInitScale", &MountRefactor::m_UseManualInitScale);
    r.Field("m_ManualInitScale", &MountRefactor::m_ManualInitScale);
    r.Field("m_UseManualInitRotation", &MountRefactor::m_UseManualInitRotation);
    r.Field("m_ManualInitRotation", &MountRefactor::m_ManualInitRotation);
    r.Field("m_HealingType", &MountRefactor::m_HealingType);
    r.Field("m_CanKillMyAnim", &MountRefactor::m_CanKillMyAnim);
}

void MountRefactor::Awake() {
    // Taken before a mount overwrites them; OnSceneStart may replace either with its manual value.
    m_InitRotation = GetTransform()->GetLocalEulerAngles();
    m_InitScale = GetTransform()->GetLocalScale();
}

void MountRefactor::OnSceneStart() {
    GravityObject::OnSceneStart();
    if (m_UseManualInitScale) m_InitScale = m_ManualInitScale;
    if (m_UseManualInitRotation) m_InitRotation = m_ManualInitRotation;
}

void MountRefactor::SetParent(Transform* t) { GetTransform()->SetParent(t); }

bool MountRefactor::CanMount(CharacterTrigger*) { return true; }

void MountRefactor::ApplyMountVisual(CharacterTrigger* ct) {
    m_Trigger = ct;
    m_IsMounted = true;
    Transform* t = GetTransform();
    t->SetLocalEulerAngles(m_Rotation);
    t->SetLocalScale(m_Scale);
    t->SetLocalPosition(m_Position);
    EnableColliders(false);
    // The receiver or its character may be missing; the prop is still mounted then, and only the
    // healing is skipped.
    Character* owner = ct ? ct->m_Parent.Get() : nullptr;
    if (SickMode* sick = owner ? owner->m_SickMode() : nullptr) sick->Heal(m_HealingType);
}

void MountRefactor::ApplyReversedMountVisual(CharacterTrigger* ct) {
    m_Trigger = ct;
    m_IsMounted = true;
    Transform* t = GetTransform();
    // Position (1, 2, 3) becomes (-1, 2, -3) and a y angle of 30 becomes 210; the scale is
    // unchanged.
    t->SetLocalEulerAngles({m_Rotation.x, m_Rotation.y + 180.0f, m_Rotation.z});
    t->SetLocalScale(m_Scale);
    t->SetLocalPosition({-m_Position.x, m_Position.y, -m_Position.z});
    EnableColliders(false);
}

void MountRefactor::ResetVisual(CharacterTrigger*) {
    m_Trigger = nullptr;
    Transform* t = GetTransform();
    // Local angles and scale are relative to the current parent, so their look in the world
    // depends on where the prop hangs at this moment.
    t->SetLocalEulerAngles(m_InitRotation);
    t->SetLocalScale(m_InitScale);
    m_IsMounted = false;
    EnableColliders(true);
}

void MountRefactor::MountSound() {
    if (!m_HasMountSound) return;
    if (App* app = App::_Instance.Get())
        if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(m_SoundType);
}

void MountRefactor::MountEffect() {
    if (!m_HasEffect) return;
    // The 0.1 step along negative z sets the particles apart from the prop's own depth.
    if (App* app = App::_Instance.Get())
        if (Particles* p = app->m_Particles.Get())
            p->CreateParticle(m_EffectType, GetTransform()->GetPosition() + Vector3{0, 0, -0.1f}, 2.0f);
}

void MountRefactor::EnableColliders(bool value) {
    // A removable prop needs its colliders while worn, since the touch that takes it off has to
    // hit them.
    if (m_CanUnmount) return;
    for (Collider2D* c : GetComponents<Collider2D>()) c->SetEnabled(value);
}
