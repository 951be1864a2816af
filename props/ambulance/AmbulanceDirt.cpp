// The ambulance's dirt spots.
#include "engine/core/Color.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneError.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "props/ambulance/Dirt.h"
#include "props/ambulance/DirtPositions.h"
#include "world/core/App.h"
#include "world/core/SoundManager.h"
#include "world/effects/Particles.h"
#include "world/helpers/ShuffleList.h"

#include <string>

using namespace engine;

void DirtPositions::Reflect(Reflector<DirtPositions>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Positions", &DirtPositions::m_Positions);
    r.Field("m_Dirt1", &DirtPositions::m_Dirt1);
    r.Field("m_DirtReference", &DirtPositions::m_DirtReference);
    r.RequireField("m_DirtReference", &DirtPositions::m_DirtReference);
    // A scene with fewer places than slots is refused, because RecreateDirt reads m_Indexes by
    // slot number: 3 places for 4 slots would leave slot 3 without an entry.
    r.Check([](const DirtPositions& d) -> std::string {
        if (d.m_Positions.size() < d.m_Dirt1.size())
            return std::to_string(d.m_Positions.size()) + " dirt places for " + std::to_string(d.m_Dirt1.size()) +
                   " slots: a scene needs at least as many places as slots";
        return "";
    });
}

void DirtPositions::OnEnable() {
    // The floor is switched on again after every visit: refilling a full list would repeat places.
    m_Indexes.clear();
    for (size_t i = 0; i < m_Positions.size(); ++i) m_Indexes.push_back(int(i));
    RecreateDirt();
}

// Draws a new order of places, then offers each slot a refill; slots that still hold a spot keep
// it, so only cleaned ones change.
void DirtPositions::RecreateDirt() {
    ShuffleList::Shuffle(m_Indexes);
    for (size_t i = 0; i < m_Dirt1.size(); ++i) RecreateDirt(int(i));
}

void DirtPositions::RecreateDirt(int index) {
    if (index < 0 || size_t(index) >= m_Dirt1.size()) return;
    if (m_Dirt1[size_t(index)].Get()) return;
    // Guards the read below when the lists do not match at run time, for example when the shuffle
    // has not been filled yet.
    if (size_t(index) >= m_Indexes.size())
        throw SceneError(GetGameObject()->GetPath() + ": " + std::to_string(m_Positions.size()) +
                         " dirt places for " + std::to_string(m_Dirt1.size()) + " slots");
    // The slot number goes through the shuffled list: with m_Indexes {2, 0, 1}, slot 0 gets its
    // spot at place 2.
    Transform* place = m_Positions[size_t(m_Indexes[size_t(index)])].Get();
    GameObject* original = m_DirtReference.Get();
    if (!place || !original) throw SceneError(GetGameObject()->GetPath() + ": a dirt place or the dirt template is missing");
    GameObject* spot = Instantiate(original, place->GetPosition(), Quaternion::identity(), place);
    m_Dirt1[size_t(index)] = spot;
    spot->SetActive(true);
}

// Fading and destruction work on the parent's picture, not on this object, so a spot without a
// drawn parent is a scene error.
void Dirt::Start() {
    Transform* parent = GetTransform()->GetParent();
    m_Sprite = parent ? parent->GetGameObject()->GetComponent<SpriteRenderer>() : nullptr;
    if (!m_Sprite) throw SceneError(GetGameObject()->GetPath() + ": the parent of a dirt spot needs a SpriteRenderer");
}

void Dirt::OnTriggerStay2D(Collider2D* c) {
    if (c && c->CompareTag(m_CleanTag)) Clear();
}

void Dirt::Clear() {
    SpriteRenderer* sprite = m_Sprite.Get();
    if (!sprite) return;
    Color col = sprite->GetColor();
    // Alpha drops by a third per second of contact, so a full spot takes about 3 s to wipe off. It
    // is stored in the sprite, so a pause in wiping keeps the progress.
    col.a -= Time::GetDeltaTime() / 3;
    sprite->SetColor(col);
    if (col.a > 0) return;
    App* app = App::_Instance.Get();
    // Sound and particles are optional: without an App or its managers the spot still goes away.
    if (SoundManager* s = app ? app->m_Sounds.Get() : nullptr) s->PlayOneShot(CustomSoundType::Bling);
    if (Particles* p = app ? app->m_Particles.Get() : nullptr)
        p->CreateParticle(ParticleType::MagicDust, GetTransform()->GetPosition(), 2.0f);
    // The picture is the spot its slot holds: gone, the slot is refilled on the next arrival.
    Destroy(sprite->GetGameObject());
}
