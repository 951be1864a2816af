#pragma once

// STUB: the raised-arm prop that hands reach for. Receivers test for the class and read its pressed state;
// its own pose comes with the mount variants.

#include "world/characters/MountRefactor.h"

class ArmsUpMount : public MountRefactor {
public:
    bool m_DontFlip = false;
    bool m_UseMirroring = true;

    static void Reflect(engine::Reflector<ArmsUpMount>& r) {
        r.Base<MountRefactor>();
        r.Field("m_DontFlip", &ArmsUpMount::m_DontFlip);
        r.Field("m_UseMirroring", &ArmsUpMount::m_UseMirroring);
    }
};
