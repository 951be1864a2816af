/*
 * Puts a pair of shoes on a character by moving its two halves from the pair object to his legs,
 * and brings them back when taken off. ShoeTrigger finds the legs at scene start; ApplyMountVisual
 * hangs the halves there in their worn poses and ResetVisual restores the poses that Init
 * recorded. Init therefore has to run before the halves first leave the pair, which is why several
 * entry points call it.
 */
#include "props/beauty/ShoeMount.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "props/beauty/ShoeTrigger.h"
#include "world/core/App.h"
#include "world/core/ObjectBottom.h"
#include "world/core/Zorder.h"

using namespace engine;

namespace {
void Pose(Transform* t, Vector3 position, Vector3 rotation, Vector3 scale) {
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(rotation);
    t->SetLocalScale(scale);
}
}  // namespace

void ShoeMount::Reflect(Reflector<ShoeMount>& r) {
    r.Base<MountRefactor>();
    r.Field("m_Initialized", &ShoeMount::m_Initialized);
    r.Field("m_LeftPosition", &ShoeMount::m_LeftPosition);
    r.Field("m_LeftRotation", &ShoeMount::m_LeftRotation);
    r.Field("m_LeftScale", &ShoeMount::m_LeftScale);
    r.Field("m_RightPosition", &ShoeMount::m_RightPosition);
    r.Field("m_RightRotation", &ShoeMount::m_RightRotation);
    r.Field("m_RightScale", &ShoeMount::m_RightScale);
    r.Field("m_LeftShoe", &ShoeMount::m_LeftShoe);
    r.Field("m_RightShoe", &ShoeMount::m_RightShoe);
    r.Field("m_DeactivationObject", &ShoeMount::m_DeactivationObject);
    r.Field("m_SlideSound", &ShoeMount::m_SlideSound);
    r.Field("m_EnableParticles", &ShoeMount::m_EnableParticles);
    r.RequireChild("Left");
    r.RequireChild("Right");
}

void ShoeMount::Init() {
    // Only the first call records anything; a later one could find the halves on the legs and take
    // the worn pose for the resting one.
    if (m_Initialized) return;
    m_InitScale = Vector3{kPairScale, kPairScale, kPairScale};
    m_LeftShoe = GetTransform()->Find("Left");
    m_RightShoe = GetTransform()->Find("Right");
    if (Transform* l = m_LeftShoe.Get()) {
        m_LeftStartPosition = l->GetLocalPosition();
        m_LeftStartRotation = l->GetLocalEulerAngles();
    }
    if (Transform* r = m_RightShoe.Get()) {
        m_RightStartPosition = r->GetLocalPosition();
        m_RightStartRotation = r->GetLocalEulerAngles();
    }
    // The resting scale is the constant and not the halves' own scale, unlike position and
    // rotation.
    m_LeftStartScale = m_RightStartScale = Vector3{kPairScale, kPairScale, kPairScale};
    m_Initialized = true;
}

void ShoeMount::OnSceneStart() {
    MountRefactor::OnSceneStart();
    Init();
}

void ShoeMount::ApplyMountVisual(CharacterTrigger* ct) {
    MountRefactor::ApplyMountVisual(ct);
    Init();
    Character* wearer = ct ? ct->m_Parent.Get() : nullptr;
    // The slide clip goes to the wearer's audio source, which is only loaded here and not played.
    if (AudioSource* a = wearer ? wearer->GetComponent<AudioSource>() : nullptr) a->SetClip(m_SlideSound);
    EnableColliders(false);
    // Only a ShoeTrigger knows legs. With any other trigger the halves stay under the pair, though
    // the box is still hidden.
    auto* feet = dynamic_cast<ShoeTrigger*>(ct);
    if (feet) {
        if (Transform* l = m_LeftShoe.Get(); l && feet->m_LeftLeg.Get()) {
            // Parent first, then pose: the values are local to the leg.
            l->SetParent(feet->m_LeftLeg.Get());
            Pose(l, m_LeftPosition, m_LeftRotation, m_LeftScale);
        }
        if (Transform* r = m_RightShoe.Get(); r && feet->m_RightLeg.Get()) {
            r->SetParent(feet->m_RightLeg.Get());
            Pose(r, m_RightPosition, m_RightRotation, m_RightScale);
        }
    }
    if (GameObject* box = m_DeactivationObject.Get()) box->SetActive(false);
    if (m_EnableParticles) {
        if (App* app = App::_Instance.Get()) {
            if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(CustomSoundType::SnapSound);
            if (Particles* p = app->m_Particles.Get())
                p->CreateParticle(ParticleType::ClothesWear, GetTransform()->GetPosition() + Vector3{0, -0.4f, -1}, 2.0f);
        }
    } else {
        // A false flag silences just one mounting. A pair that starts with false goes on without
        // sound and particles the first time and with both from the second time on.
        m_EnableParticles = true;
    }
    if (feet) feet->m_CurrentShoe = this;
}

// The base version is not called, so the collider and m_IsMounted are put back by hand here.
void ShoeMount::ResetVisual(CharacterTrigger*) {
    if (Collider2D* c = GetComponent<Collider2D>()) c->SetEnabled(true);
    if (Transform* l = m_LeftShoe.Get()) {
        l->SetParent(GetTransform());
        Pose(l, m_LeftStartPosition, m_LeftStartRotation, m_LeftStartScale);
    }
    if (Transform* r = m_RightShoe.Get()) {
        r->SetParent(GetTransform());
        Pose(r, m_RightStartPosition, m_RightStartRotation, m_RightStartScale);
    }
    GetTransform()->SetLocalScale({1, 1, 1});
    GetTransform()->SetLocalEulerAngles({0, 0, 0});
    if (GameObject* box = m_DeactivationObject.Get()) box->SetActive(true);
    m_IsMounted = false;
    // The pair ends up 0.6 lower than it was, so from y = 1.0 it goes to 0.4.
    GetTransform()->SetPosition(GetTransform()->GetPosition() - Vector3{0, 0.6f, 0});
}

void ShoeTrigger::Reflect(Reflector<ShoeTrigger>& r) {
    r.Base<CharacterTrigger>();
    r.Field("m_CurrentShoe", &ShoeTrigger::m_CurrentShoe);
    r.Field("m_LeftLeg", &ShoeTrigger::m_LeftLeg);
    r.Field("m_RightLeg", &ShoeTrigger::m_RightLeg);
}

void ShoeTrigger::OnSceneStart() {
    if (Transform* owner = GetTransform()->GetParent()) {
        m_LeftLeg = owner->Find(kLeftLegPath);
        m_RightLeg = owner->Find(kRightLegPath);
    }
    // Prepared before the base setup, so that the preset pair's resting poses are known if that
    // setup mounts it.
    if (auto* preset = dynamic_cast<ShoeMount*>(m_MountedObject.Get())) preset->Init();
    CharacterTrigger::OnSceneStart();
}

// The pair is placed at once, without a glide, and the passed position is not used.
void ShoeTrigger::TweenMountDown(GameObject* g, Vector3) {
    if (!g) return;
    Character* wearer = m_Parent.Get();
    App* app = App::_Instance.Get();
    Zorder* order = app ? app->m_Zorder.Get() : nullptr;
    Vector3 at = GetTransform()->GetPosition() - Vector3{0, 0.3f, 0};
    if (order && wearer) at = order->GetOrderedPosition(at, ZLayer::Idle, wearer->m_Floor());
    ObjectBottom* bottom = g->GetComponent<ObjectBottom>();
    // Subtracting m_Center puts the object's bottom point, not its origin, on the spot. With the
    // trigger at y = 2.0 the spot is 1.7 if the ordering leaves it alone; a centre at -0.5 then
    // puts the origin at 2.2.
    g->GetTransform()->SetPosition(at - (bottom ? bottom->m_Center : Vector3{}));
}
