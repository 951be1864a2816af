// The dropper.

#include "props/laboratory/DrippingObject.h"

#include "engine/core/Transform.h"
#include "world/tweens/TweenRotation.h"

using namespace engine;

void DrippingObject::Reflect(Reflector<DrippingObject>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Angle", &DrippingObject::m_Angle);
    r.RequireChild("Particle");
}

// Looks the child up on first use and keeps it; while the reference is null, each call searches
// again. Returns null when the child or its particle system is absent, so callers test the result.
ParticleSystem* DrippingObject::Particles() {
    if (!m_Particles.Get()) {
        Transform* t = GetTransform()->Find("Particle");
        m_Particles = t ? t->GetGameObject()->GetComponent<ParticleSystem>() : nullptr;
    }
    return m_Particles.Get();
}

void DrippingObject::OnSceneStart() {
    InteractableObject::OnSceneStart();
    Particles();
}

void DrippingObject::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // The stream starts together with the 0.2 s turn, not after it.
    TweenRotation::Begin(GetGameObject(), kTurnTime, Vector3{0, 0, m_Angle});
    if (ParticleSystem* p = Particles()) p->Play();
}

void DrippingObject::ActionUp(Vector3 mousePosition) {
    InteractableObject::ActionUp(mousePosition);
    // The turn back goes to zero angles, not to the rotation the dropper had before it was picked
    // up.
    TweenRotation::Begin(GetGameObject(), kTurnTime, Vector3{});
    if (ParticleSystem* p = Particles()) p->Stop();
}
