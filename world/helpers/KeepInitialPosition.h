#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/core/InteractableObject.h"

// Puts two objects back at their first depths on release and again when the object's glide ends.
class KeepInitialPosition : public InteractableObject {
public:
    float m_InitialZ1 = 0;
    float m_InitialZ2 = 0;
    engine::Ref<engine::GameObject> m_Obj1;
    engine::Ref<engine::GameObject> m_Obj2;

    static void Reflect(engine::Reflector<KeepInitialPosition>& r);

    void OnSceneStart() override;
    void ActionUp(engine::Vector3 mousePosition) override;

private:
    void RestoreDepths();
};
