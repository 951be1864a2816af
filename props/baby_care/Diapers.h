#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/characters/Snapper.h"
#include "world/core/GravityObject.h"

// One diaper: open ("Pressed") while held, folded ("Packed") when let go anywhere but on a baby.
class Diapers : public GravityObject {
public:
    engine::Ref<engine::GameObject> m_PressedObject;
    engine::Ref<engine::GameObject> m_PackedObject;
    engine::Ref<Snapper> m_Snapper;

    static void Reflect(engine::Reflector<Diapers>& r);

    // Finds "Pressed", "Packed" and the own Snapper, then the base first frame.
    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    // Folded unless a diaper slot holds it, then the base release (which may snap it).
    void ActionUp(engine::Vector3 mousePosition) override;
    void ActionStay(engine::Vector3 mousePosition) override;

    // Folded look, colliders on.
    void PackItUp();
    // The 2D colliders of the diaper, of "Pressed" and of "Packed" together.
    void EnableColliders(bool value);

private:
    void ShowPacked(bool packed);
};
