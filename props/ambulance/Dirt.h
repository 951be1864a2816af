#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

// One dirt spot: held under a cleaning object (tag "Clean") it fades over 3 s in total and goes with a sparkle
// and a chime. It sits on a child of the picture that fades; the picture is the spot its slot holds.
class Dirt : public engine::MonoBehaviour {
public:
    static constexpr const char* m_CleanTag = "Clean";
    engine::Ref<engine::SpriteRenderer> m_Sprite;

    static void Reflect(engine::Reflector<Dirt>& r) { r.Base<engine::MonoBehaviour>(); }

    // One fading step of the physics step's length.
    void Clear();

protected:
    void Start() override;
    void OnTriggerStay2D(engine::Collider2D* c) override;
};
