#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "world/core/InteractableObject.h"

class SnapperHolder;

// Makes a prop snappable into a SnapperHolder; props and garments react to being placed or taken out.
class Snapper : public InteractableObject {
public:
    // The holder it sits in, or none.
    engine::Ref<SnapperHolder> m_Parent;
    // Added to the holder's offset when it is placed.
    engine::Vector3 m_Offset{};

    static void Reflect(engine::Reflector<Snapper>& r) {
        r.Base<InteractableObject>();
        r.Field("m_Offset", &Snapper::m_Offset);
    }

    virtual void OnSnapped(SnapperHolder* sh) { (void)sh; }
    virtual void OnReleased(SnapperHolder* sh) { (void)sh; }
};
