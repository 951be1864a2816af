#pragma once

#include "world/core/InteractableObject.h"
#include "world/core/SoundManager.h"

// Plays an effect sound of the world's table on touch down (before the base touch-down).
class SoundDownObject : public InteractableObject {
public:
    CustomSoundType m_Sound = CustomSoundType::Null;

    static void Reflect(engine::Reflector<SoundDownObject>& r) {
        r.Base<InteractableObject>();
        r.Field("m_Sound", &SoundDownObject::m_Sound);
    }

    void ActionDown(engine::Vector3 mousePosition) override;
};
