#pragma once

#include "world/core/InteractableObject.h"
#include "world/tweens/TweenRotation.h"

// Scissors that snip while held: the blade "Scizzors2" swings while pressed and rests open on release.
class Scizors : public InteractableObject {
public:
    engine::Ref<TweenRotation> m_TweenRotation;

    static void Reflect(engine::Reflector<Scizors>& r) {
        r.Base<InteractableObject>();
        r.Field("m_TweenRotation", &Scizors::m_TweenRotation);
        r.RequireChild("Scizzors2");
    }

    void OnSceneStart() override;
    void ActionDown(engine::Vector3 mousePosition) override;
    void ActionUp(engine::Vector3 mousePosition) override;
    // Held scissors fire no hold partner events.
    void ActionStay(engine::Vector3) override {}
};
