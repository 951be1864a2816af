#pragma once

#include "props/medical_kit/InMedKitPosition.h"

// A kit tool whose sprite changes while pressed: stored in a holder, it shows its resting sprite again.
class InMedKitPositionHeartBeatTool : public InMedKitPosition {
public:
    static void Reflect(engine::Reflector<InMedKitPositionHeartBeatTool>& r) { r.Base<InMedKitPosition>(); }

    // The sprite switcher of the object answers "SetInitSprite" by name; without one nothing changes.
    void OnSnapped(SnapperHolder* sh) override {
        Snapper::OnSnapped(sh);
        GetGameObject()->SendMessage("SetInitSprite");
    }
};
