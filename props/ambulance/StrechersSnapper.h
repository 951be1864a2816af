#pragma once

#include "world/characters/Snapper.h"

// The part of the wheeled stretchers that snaps into the car's stretchers place; its object must carry the
// Stretchers (a SceneError otherwise).
class StrechersSnapper : public Snapper {
public:
    static void Reflect(engine::Reflector<StrechersSnapper>& r) { r.Base<Snapper>(); }

    void OnSnapped(SnapperHolder* holder) override;
    void OnReleased(SnapperHolder* holder) override;
};
