#include "props/RegisterPropsComponents.h"

#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "props/baby_care/Baby.h"
#include "props/baby_care/BabyBathInteraction.h"
#include "props/baby_care/BabyBathSnapperHolder.h"
#include "props/baby_care/BabyMouth.h"
#include "props/baby_care/BabySnapperHolder.h"
#include "props/baby_care/BathAnimationSnapperHolder.h"
#include "props/baby_care/Diapers.h"
#include "props/baby_care/DiapersSnapperHolder.h"
#include "props/baby_care/IncubatorLid.h"
#include "props/baby_care/IncubatorSnapperHolder.h"
#include "props/baby_care/Milk.h"
#include "props/baby_care/PampersSnapperHolder.h"
#include "props/baby_care/SootherMount.h"
#include "props/baby_care/SootherSnapperHolder.h"
#include "props/baby_care/Towel.h"
#include "props/baby_care/TowelSnapper.h"
#include "props/diagnostics/BabyScanner.h"
#include "props/diagnostics/EarTool.h"
#include "props/diagnostics/EchoscopeClicks.h"
#include "props/diagnostics/EyeBoardPowerPlug.h"
#include "props/diagnostics/EyeBoardToggle.h"
#include "props/diagnostics/HeightBarInteraction.h"
#include "props/diagnostics/HeightRuler.h"
#include "props/diagnostics/HeightRulerSnapper.h"
#include "props/diagnostics/ResonanceBedSnapper.h"
#include "props/diagnostics/ResonanceButton.h"
#include "props/diagnostics/ResonanceChairHorizontal.h"
#include "props/diagnostics/ScalesCharSnapperHolder.h"
#include "props/diagnostics/ScalesInteraction.h"
#include "props/diagnostics/ScalesSnapperHolder.h"
#include "props/diagnostics/ScanMonitorLines.h"
#include "props/diagnostics/Thermometer.h"
#include "props/furniture/Curtains.h"
#include "props/gym/ElectrickShock.h"
#include "props/gym/HeartBeatClip.h"
#include "props/gym/RunTrackButton.h"
#include "props/gym/RunTrackSnapper.h"
#include "props/gym/ShockMaskPulseDevice.h"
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

    // baby care: the baby, its holders, diapers, soother, milk and towel
    engine::RegisterEnumNames<BabyEmotion>({{"Idle", BabyEmotion::Idle},
                                            {"Smile", BabyEmotion::Smile},
                                            {"Open", BabyEmotion::Open},
                                            {"Eat", BabyEmotion::Eat}});
    r.Add<Baby>("Baby");
    r.Add<BabyMouth>("BabyMouth");
    r.Add<BabySnapperHolder>("BabySnapperHolder");
    r.Add<BabyBathSnapperHolder>("BabyBathSnapperHolder");
    r.Add<BathAnimationSnapperHolder>("BathAnimationSnapperHolder");
    r.Add<BabyBathInteraction>("BabyBathInteraction");
    r.Add<IncubatorLid>("IncubatorLid");
    r.Add<IncubatorSnapperHolder>("IncubatorSnapperHolder");
    r.Add<Diapers>("Diapers");
    r.Add<DiapersSnapperHolder>("DiapersSnapperHolder");
    r.Add<PampersSnapperHolder>("PampersSnapperHolder");
    r.Add<SootherMount>("SootherMount");
    r.Add<SootherSnapperHolder>("SootherSnapperHolder");
    r.Add<Milk>("Milk");
    r.Add<Towel>("Towel");
    r.Add<TowelSnapper>("TowelSnapper");

    // measuring: thermometer, height ruler and the three scales
    r.Add<Thermometer>("Thermometer");
    r.Add<HeightRuler>("HeightRuler");
    r.Add<HeightRulerSnapper>("HeightRulerSnapper");
    r.Add<HeightBarInteraction>("HeightBarInteraction");
    r.Add<ScalesCharSnapperHolder>("ScalesCharSnapperHolder");
    r.Add<ScalesSnapperHolder>("ScalesSnapperHolder");
    r.Add<ScalesInteraction>("ScalesInteraction");

    // examination: ultrasound probe and echoscope, monitor line, eye chart and ear tool
    r.Add<BabyScanner>("BabyScanner");
    r.Add<EchoscopeClicks>("EchoscopeClicks");
    r.Add<ScanMonitorLines>("ScanMonitorLines");
    r.Add<EyeBoardPowerPlug>("EyeBoardPowerPlug");
    r.Add<EyeBoardToggle>("EyeBoardToggle");
    r.Add<EarTool>("EarTool");

    // gym: treadmill, heart-rate clip, its cart and the defibrillator paddle
    r.Add<RunTrackButton>("RunTrackButton");
    r.Add<RunTrackSnapper>("RunTrackSnapper");
    r.Add<HeartBeatClip>("HeartBeatClip");
    r.Add<ShockMaskPulseDevice>("ShockMaskPulseDevice");
    r.Add<ElectrickShock>("ElectrickShock");
}

void ResetPropsStatics() {}
