#include "props/RegisterPropsComponents.h"

#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "props/ambulance/Ambulance.h"
#include "props/ambulance/AmbulanceLight.h"
#include "props/ambulance/AmbulanceWheels.h"
#include "props/ambulance/BackgroundCars.h"
#include "props/ambulance/BreathMaskCar.h"
#include "props/ambulance/CarBackdoors.h"
#include "props/ambulance/CarBedAnimationSnapper.h"
#include "props/ambulance/CarDrivingWheel.h"
#include "props/ambulance/CarFrontDoor.h"
#include "props/ambulance/CarSlidingDoor.h"
#include "props/ambulance/Dirt.h"
#include "props/ambulance/DirtPositions.h"
#include "props/ambulance/Driver.h"
#include "props/ambulance/GarageTrigger.h"
#include "props/ambulance/SkateRide.h"
#include "props/ambulance/SnapperBackSeat.h"
#include "props/ambulance/SnapperStretchers.h"
#include "props/ambulance/StrechersSnapper.h"
#include "props/ambulance/Stretchers.h"
#include "props/ambulance/StretchersAnimationSnapper.h"
#include "props/ambulance/WheelChair.h"
#include "props/diagnostics/ResonanceBedSnapper.h"
#include "props/diagnostics/ResonanceButton.h"
#include "props/diagnostics/ResonanceChairHorizontal.h"
#include "props/furniture/Curtains.h"
#include "props/furniture/Curtains2.h"
#include "props/furniture/Drawer.h"
#include "props/furniture/DrawerOpen.h"
#include "props/furniture/ElevatorButton.h"
#include "props/furniture/FridgeDoor.h"
#include "props/furniture/GlassDoorSound.h"
#include "props/furniture/Radio.h"
#include "props/furniture/Shelf.h"
#include "props/furniture/ShelvesDoorTwoColl.h"
#include "props/furniture/ShelvesDoubleDoor.h"
#include "props/furniture/TVScreen.h"
#include "props/furniture/TVToggle.h"
#include "props/furniture/ToggleDoors.h"
#include "props/furniture/ToggleLamp.h"

void RegisterPropsComponents(engine::TypeRegistry& r) {
    engine::RegisterEnumNames<ResonanceChairHorizontal::MoveDirection>(
        {{"Down", ResonanceChairHorizontal::MoveDirection::Down}, {"Up", ResonanceChairHorizontal::MoveDirection::Up}});
    r.Add<ResonanceButton>("ResonanceButton");
    r.Add<ResonanceChairHorizontal>("ResonanceChairHorizontal");
    r.Add<ResonanceBedSnapper>("ResonanceBedSnapper");

    // furniture: lift buttons, appliances, doors, drawers, curtains and shelves
    r.Add<ElevatorButton>("ElevatorButton");
    r.Add<Radio>("Radio");
    r.Add<ToggleLamp>("ToggleLamp");
    r.Add<TVToggle>("TVToggle");
    r.Add<TVScreen>("TVScreen");
    r.Add<FridgeDoor>("FridgeDoor");
    r.Add<ToggleDoors>("ToggleDoors");
    r.Add<Drawer>("Drawer");
    r.Add<DrawerOpen>("DrawerOpen");
    r.Add<Curtains>("Curtains");
    r.Add<Curtains2>("Curtains2");
    r.Add<Shelf>("Shelf");
    r.Add<ShelvesDoorTwoColl>("ShelvesDoorTwoColl");
    r.Add<ShelvesDoubleDoor>("ShelvesDoubleDoor");
    r.Add<GlassDoorSound>("GlassDoorSound");

    // ambulance: the cycle, doors, seats and stretchers, dirt, background traffic and ride-on toys
    r.Add<Ambulance>("Ambulance");
    r.Add<CarBedAnimationSnapper>("CarBedAnimationSnapper");
    r.Add<AmbulanceLight>("AmbulanceLight");
    r.Add<AmbulanceWheels>("AmbulanceWheels");
    r.Add<GarageTrigger>("GarageTrigger");
    r.Add<CarSlidingDoor>("CarSlidingDoor");
    r.Add<CarFrontDoor>("CarFrontDoor");
    r.Add<CarBackdoors>("CarBackdoors");
    r.Add<CarDrivingWheel>("CarDrivingWheel");
    r.Add<Driver>("Driver");
    r.Add<SnapperBackSeat>("SnapperBackSeat");
    r.Add<SnapperStretchers>("SnapperStretchers");
    r.Add<Stretchers>("Stretchers");
    r.Add<StrechersSnapper>("StrechersSnapper");
    r.Add<StretchersAnimationSnapper>("StretchersAnimationSnapper");
    r.Add<BreathMaskCar>("BreathMaskCar");
    r.Add<DirtPositions>("DirtPositions");
    r.Add<Dirt>("Dirt");
    r.Add<BackgroundCars>("BackgroundCars");
    r.Add<WheelChair>("WheelChair");
    r.Add<SkateRide>("SkateRide");
}

void ResetPropsStatics() {}
