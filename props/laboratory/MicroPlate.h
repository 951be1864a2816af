#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/core/GravityObject.h"
#include "world/helpers/ObjectInstanceCreator.h"

namespace engine {
class Collider2D;
}

// A glass slide: a red liquid touched to it for 0.3 s leaves a drop; wool rubbed on it wipes the drop away.
class MicroPlate : public GravityObject {
public:
    static constexpr float kDropDelay = 0.3f;

    engine::Ref<ObjectInstanceCreator> m_InstanceCreator;
    float m_time = 0;  // not read
    engine::Ref<engine::Collider2D> m_col;
    engine::Ref<engine::GameObject> m_Drop;

    static void Reflect(engine::Reflector<MicroPlate>& r);

    void OnSceneStart() override;
    void ActivateDrop();
    void DestroyDrop(engine::GameObject* wool);

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;

private:
    void ShowMonitor(bool on);
};
