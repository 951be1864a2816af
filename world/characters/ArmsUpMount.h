#pragma once

#include "world/characters/MountRefactor.h"

// A raised-arm prop that the hands reach for (ear tool, hair spray, perfume): its pose mirrors itself on the
// left hand; it heals nothing.
class ArmsUpMount : public MountRefactor {
public:
    // Show the x scale negated on the right hand.
    bool m_DontFlip = false;
    bool m_UseMirroring = true;

    static void Reflect(engine::Reflector<ArmsUpMount>& r);

    // The pose: mirrored in z angle, x scale and x position on the receiver named exactly "LeftArm3 1" (with
    // mirroring), else as set (x scale negated with m_DontFlip); colliders of a permanent prop off.
    void ApplyMountVisual(CharacterTrigger* ct) override;
};
