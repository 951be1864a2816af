#pragma once

#include "world/characters/Snapper.h"

// A snapper that leaves its holder for its floor's root when touched.
class FlagSnapper : public Snapper {
public:
    static void Reflect(engine::Reflector<FlagSnapper>& r) { r.Base<Snapper>(); }

    void ActionDown(engine::Vector3 mousePosition) override;
};
