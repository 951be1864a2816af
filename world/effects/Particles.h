#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"

#include <vector>

enum class ParticleType { ClothesWear = 0, MagicDust, MagicDustRed, WaterEffect, PackOpen, GiftOpen };

// The world's particle factory: an effect of a kind at a point, destroyed after a time even when its caller
// is gone. A kind without a template is a SceneError naming the kind.
class Particles : public engine::MonoBehaviour {
public:
    // Templates by ParticleType value.
    std::vector<engine::Ref<engine::GameObject>> m_Particles;

    static void Reflect(engine::Reflector<Particles>& r);

    // At world position pos with no rotation, at the top of the scene.
    engine::GameObject* CreateParticle(ParticleType type, engine::Vector3 pos, float destroy);
    // Under parent (null: the top of the scene) at local position pos.
    engine::GameObject* CreateParticle(ParticleType type, engine::Vector3 pos, engine::Transform* parent,
                                       float destroy);
    // As above, with local scale `scale`.
    engine::GameObject* CreateParticle(ParticleType type, engine::Vector3 pos, engine::Vector3 scale,
                                       engine::Transform* parent, float destroy);

private:
    engine::GameObject* Template(ParticleType type);
};
