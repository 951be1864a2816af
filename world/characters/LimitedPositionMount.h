#pragma once

// STUB: the tethered mount (drip, heart clip, breath mask). Only the field the receivers read is here; the
// tether, its home tween and the elevator rule come with the mount variants.

#include "world/characters/MountRefactor.h"

#include <string>

class LimitedPositionMount : public MountRefactor {
public:
    // Two tethered props of different groups never stay on one character together.
    std::string m_MountGroup;

    static void Reflect(engine::Reflector<LimitedPositionMount>& r) {
        r.Base<MountRefactor>();
        r.Field("m_MountGroup", &LimitedPositionMount::m_MountGroup);
    }
};
