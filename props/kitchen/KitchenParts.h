#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "world/camera/CameraControll.h"
#include "world/core/OrderedObject.h"

// Lookups the kitchen props share.
namespace kitchen {

// The particle system of the child `name`, or null.
inline engine::ParticleSystem* ChildParticles(engine::Transform* t, const char* name = "Particle") {
    engine::Transform* c = t ? t->Find(name) : nullptr;
    return c ? c->GetGameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
}

inline void Emit(const engine::Ref<engine::ParticleSystem>& p, bool on) {
    if (engine::ParticleSystem* ps = p.Get()) ps->GetEmission().SetEnabled(on);
}

// The root object of the floor `o` stands on (the current floor when it has none); null without a world.
inline engine::Transform* FloorRoot(OrderedObject* o) {
    CameraControll* cam = o ? o->m_CameraControll() : nullptr;
    if (!cam) return nullptr;
    int f = o->m_Floor();
    if (f < 0) f = cam->m_CurrentFloor;
    if (f < 0 || size_t(f) >= cam->m_FloorObjects.size()) return nullptr;
    engine::GameObject* root = cam->m_FloorObjects[size_t(f)].Get();
    return root ? root->GetTransform() : nullptr;
}

}  // namespace kitchen
