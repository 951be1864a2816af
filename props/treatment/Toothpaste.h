#pragma once

#include "engine/core/GameObject.h"
#include "world/core/InteractableObject.h"

// The tube: pressed against a brush without paste, it loads it with a squeeze sound.
class Toothpaste : public InteractableObject {
public:
    engine::Ref<engine::GameObject> m_AudioObject;  // the squeeze sound while it lives

    static void Reflect(engine::Reflector<Toothpaste>& r) {
        r.Base<InteractableObject>();
        r.Field("m_AudioObject", &Toothpaste::m_AudioObject);
    }

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
};
