#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

// The sounds of the robot's arms, bound to its body's animation events.
class RobotSounds : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<RobotSounds>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Method("PlayShow", &RobotSounds::PlayShow);
        r.Method("PlayHide", &RobotSounds::PlayHide);
    }

    // The RobotExtend and RobotContract sounds of the world's sound manager.
    void PlayShow();
    void PlayHide();
};
