#pragma once

#include "world/characters/AnimationSnapper.h"

class WCDoor;

// The holder's snap sound, then one of the three toilet noises at random.
void PlayToiletSnapSound(SnapperHolder* seat);

// The cubicle toilet's seat: nobody sits down while the cubicle door is shut.
class SnapperToiletSeat : public AnimationSnapper {
public:
    engine::Ref<WCDoor> m_Door;

    static void Reflect(engine::Reflector<SnapperToiletSeat>& r);

    // Goes ahead only while the door is open.
    void SnapDelegate(Snapper* go, bool init) override;
    void PlaySnapSound() override { PlayToiletSnapSound(this); }
};
