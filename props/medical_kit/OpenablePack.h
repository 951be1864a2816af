#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "world/core/InteractableObject.h"
#include "world/core/MovingObject.h"

// A medicine box that a tap bursts open: its hidden content drops out as a free prop and the box is gone.
class OpenablePack : public InteractableObject {
public:
    engine::Vector3 m_Scale{1, 1, 1};          // the content's scale once free
    engine::Ref<engine::GameObject> m_Object;  // the hidden content
    engine::Ref<MovingObject> m_MovingObject;

    static void Reflect(engine::Reflector<OpenablePack>& r);

    void OnSceneStart() override;
    bool CanClick() override;
    // Not while held in a character's hand: the box's scale tween starts, ending in Explode.
    void ActionClick(engine::Vector3 mousePosition) override;
    // By-name completion message: the content falls out under the current floor, the box is destroyed.
    void Explode();
};
