#pragma once

#include "world/characters/Snapper.h"

// A sticking plaster: it turns over onto its holder and straightens when taken off.
class BandAidSnapper : public Snapper {
public:
    static void Reflect(engine::Reflector<BandAidSnapper>& r) { r.Base<Snapper>(); }

    void OnSnapped(SnapperHolder* sh) override;
    void OnReleased(SnapperHolder* sh) override;
};
