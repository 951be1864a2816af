/*
 * Turns a particle type into a copy of the template stored under that number and schedules the
 * copy's destruction. Every overload goes through Template first, so a type with no template
 * throws before anything is created.
 */
#include "world/effects/Particles.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneError.h"
#include "engine/core/Transform.h"

#include <string>

using namespace engine;

void Particles::Reflect(Reflector<Particles>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_Particles", &Particles::m_Particles);
}

GameObject* Particles::Template(ParticleType type) {
    // The cast turns a negative type into a huge index, so the single size check refuses both ends
    // of the range.
    size_t i = size_t(int(type));
    GameObject* t = i < m_Particles.size() ? m_Particles[i].Get() : nullptr;
    if (!t)
        throw SceneError(GetGameObject()->GetPath() + ": Particles: no template for particle type " +
                         std::to_string(int(type)));
    return t;
}

GameObject* Particles::CreateParticle(ParticleType type, Vector3 pos, float destroy) {
    GameObject* copy = Instantiate(Template(type), pos, Quaternion::identity());
    Destroy(copy, destroy);
    return copy;
}

GameObject* Particles::CreateParticle(ParticleType type, Vector3 pos, Transform* parent, float destroy) {
    GameObject* copy = Instantiate(Template(type), parent);
    // Set after the copy has its parent, so pos is measured from that parent.
    copy->GetTransform()->SetLocalPosition(pos);
    Destroy(copy, destroy);
    return copy;
}

GameObject* Particles::CreateParticle(ParticleType type, Vector3 pos, Vector3 scale, Transform* parent,
                                      float destroy) {
    GameObject* copy = CreateParticle(type, pos, parent, destroy);
    copy->GetTransform()->SetLocalScale(scale);
    return copy;
}
