#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "world/core/InteractableObject.h"

class Cash;

// The register's drawer: touching it works the register. While open, a note ("Money") let go over it is laid
// onto its "Reference" place and rides with it; touching the note takes it out again.
class CashDrawer : public InteractableObject {
public:
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kReach = 1;

    bool m_IsOpened = false;
    engine::Ref<engine::Transform> m_TargetPosition;
    engine::Ref<Cash> m_Cash;

    static void Reflect(engine::Reflector<CashDrawer>& r);

    void OnSceneStart() override;
    void ActionClick(engine::Vector3 mousePosition) override;
    void MoveToDrawer(engine::GameObject* note);
    void MoveOutOfDrawer(engine::GameObject* note);

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;

private:
    void TakeIn(engine::GameObject* note);
    void TakeOut(engine::GameObject* note);
};
