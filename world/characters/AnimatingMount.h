#pragma once

// STUB: the pose-holding mount (phones, magazines, weights). Receivers only test for the class; its pose
// bool and animation lock come with the mount variants.

#include "world/characters/MountRefactor.h"

#include <string>

class AnimatingMount : public MountRefactor {
public:
    bool m_LockingAnimation = false;
    std::string m_AnimationStateName;

    static void Reflect(engine::Reflector<AnimatingMount>& r) {
        r.Base<MountRefactor>();
        r.Field("m_LockingAnimation", &AnimatingMount::m_LockingAnimation);
        r.Field("m_AnimationStateName", &AnimatingMount::m_AnimationStateName);
    }
};
