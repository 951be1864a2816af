#pragma once

#include "props/washroom/SnapperToiletSeat.h"

// A toilet seat without a door.
class ToiletAnimSnapper : public AnimationSnapper {
public:
    static void Reflect(engine::Reflector<ToiletAnimSnapper>& r) { r.Base<AnimationSnapper>(); }

    void PlaySnapSound() override { PlayToiletSnapSound(this); }
};
