#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

class AmbulanceLight;
class CarBedAnimationSnapper;
class CarFrontDoor;
class CarSlidingDoor;
class DirtPositions;
class Driver;
class TweenLocalPosition;
class TweenScale;

// The ambulance of floor 0's garage: when the last patient is off its stretchers, both doors are shut and a
// driver sits in, it drives out, waits off screen, takes a shelf character onto its stretchers and drives back.
// The cycle is a chain of delayed calls by name; pending ones are never cancelled.
class Ambulance : public engine::MonoBehaviour {
public:
    engine::Ref<DirtPositions> m_Dirt;
    engine::Ref<CarFrontDoor> m_frontDoor;
    engine::Ref<CarSlidingDoor> m_backDoor;
    engine::Ref<CarBedAnimationSnapper> m_stretchers;
    engine::Ref<Driver> m_driver;
    engine::Ref<AmbulanceLight> m_ambLight;
    bool m_InHospital = true;
    engine::Ref<TweenLocalPosition> m_TweenP;
    engine::Ref<TweenScale> m_TweenS;
    engine::Ref<engine::AudioSource> m_Audio;
    engine::Ref<engine::AudioSource> m_Beep;

    static void Reflect(engine::Reflector<Ambulance>& r);

    // The departure rule holds: in the garage, a character on the shelf, both doors shut, a driver, empty stretchers.
    bool CanDepart();
    void DriveOut();
    void CharacterToStretchers();
    void DriveIn();
    void BackAtHospital();
    // Parks the car off screen and schedules the patient (1 s) and the return (15 s); the scene chains it to the
    // end of the drive-out.
    void SetToLeft();
    void FirstEntry();
    void CheckState() {}

protected:
    void Start() override;
    // The departure rule, every physics step.
    void FixedUpdate() override;
};
