/*
 * Gives a new note a random face and, once it has been mounted, turns it into a fixed part of a
 * stack. The class plays two parts: on the target, m_Count is the next free place; on a note, it
 * is the place that note received. ApplyMountVisual reads the target from m_CurrentMount, so that
 * must be set first; without it nothing changes.
 */
#include "props/service/MoneyMountOnly.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "props/service/ATM.h"
#include "world/characters/ArmsUpMount.h"
#include "world/core/App.h"
#include "world/effects/Particles.h"
#include "world/helpers/RotateOnGround.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float kEffectSeconds = 2;

// Off at once, so the release still in progress skips it, and gone at the end of the frame.
template <class T>
void Remove(GameObject* g) {
    for (T* c : g->GetComponents<T>()) {
        c->SetEnabled(false);
        Destroy(c);
    }
}
}  // namespace

void MoneyMountOnly::Reflect(Reflector<MoneyMountOnly>& r) {
    r.Base<MountOnly>();
    r.Field("m_Sprites", &MoneyMountOnly::m_Sprites);
    r.Field("m_Count", &MoneyMountOnly::m_Count);
}

void MoneyMountOnly::OnSceneStart() {
    MountOnly::OnSceneStart();
    // Without sprites the upper bound below would be -1, so the note keeps the face it has.
    if (m_Sprites.empty()) return;
    size_t face = size_t(Random::Range(0, int(m_Sprites.size()) - 1));  // both ends included
    if (SpriteRenderer* s = GetComponent<SpriteRenderer>()) s->sprite = m_Sprites[face];
}

void MoneyMountOnly::ApplyMountVisual() {
    GameObject* target = m_CurrentMount.Get();
    if (!target) return;
    if (App* app = App::_Instance.Get()) {
        if (SoundManager* s = app->m_Sounds.Get()) s->PlayOneShot(CustomSoundType::SnapSound);
        Vector3 at = target->GetTransform()->GetPosition() + Vector3{0, 0, -1};
        if (Particles* p = app->m_Particles.Get()) p->CreateParticle(ParticleType::ClothesWear, at, kEffectSeconds);
    }
    GameObject* g = GetGameObject();
    Remove<ArmsUpMount>(g);
    Remove<BoxCollider2D>(g);
    Remove<PolygonCollider2D>(g);
    Remove<RotateOnGround>(g);
    m_IsMounted = true;
    // A target without a counter puts the note in place 1. With a counter starting at 1, the first
    // note takes 1 and leaves 2; the sixth reads 6 and is clamped to place 5, while the counter
    // goes on to 7.
    int n = 1;
    if (MoneyMountOnly* counter = target->GetComponent<MoneyMountOnly>()) {
        n = counter->m_Count;
        counter->m_Count = n + 1;
    }
    m_Count = std::clamp(n, 1, kMaxPlace);
    Transform* t = GetTransform();
    // Turn and offset grow with the place, which makes the fan: the third note gets three times
    // m_Rotation and m_Position. The scale is the same for each note.
    t->SetLocalEulerAngles(m_Rotation * float(m_Count));
    t->SetLocalScale(m_Scale);
    t->SetLocalPosition(m_Position * float(m_Count));
    if (ATM* atm = atmRef.Get()) std::erase(atm->m_CreatedMoney, Ref<GameObject>(g));
}
