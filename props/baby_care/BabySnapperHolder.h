#pragma once

#include "props/baby_care/Baby.h"
#include "world/characters/SnapperHolder.h"

#include <string>

// A baby holder (scales, bath, incubator, toilet): the baby snapped in takes the holder's pose bool and
// face; a holder with m_RemoveDiapers takes the baby's diaper off, which falls.
class BabySnapperHolder : public SnapperHolder {
public:
    static constexpr const char* kToiletName = "BabyToilet";

    // The face the baby makes when snapped in.
    BabyEmotion m_BabyEmotion = BabyEmotion::Idle;
    // The bool of the held object's animator that is on while it is held.
    std::string m_AnimationState;
    bool m_RemoveDiapers = false;

    static void Reflect(engine::Reflector<BabySnapperHolder>& r);

    // A preset baby takes the pose at once, without its snap or baby sound.
    void OnSceneStart() override;
    // The baby's sound 0.1 s later (not for the start snap), the base snap sound, and in "BabyToilet" one of
    // the three toilet sounds (also for the start snap). A failure is logged; the snap stays done.
    void PlaySnapSound() override;
    void OnSnapped(Snapper* g) override;
    void OnReleased(Snapper* g) override;

    // The held baby makes m_BabyEmotion; nothing when the holder holds no baby.
    void PlayBabySound();

    // The Baby on the held object, or null.
    Baby* HeldBaby();
};
