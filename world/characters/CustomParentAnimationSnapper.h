#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/characters/AnimationSnapper.h"

// A slot that hangs its patient under another node of the slot, after a 0.4 s glide with only its sound.
class CustomParentAnimationSnapper : public AnimationSnapper {
public:
    engine::Ref<engine::Transform> m_SnapParent;

    static void Reflect(engine::Reflector<CustomParentAnimationSnapper>& r) {
        r.Base<AnimationSnapper>();
        r.Field("m_SnapParent", &CustomParentAnimationSnapper::m_SnapParent);
    }

    void MoveToHolder(engine::GameObject* g, engine::Vector3 offset, bool fast) override;
};
