/*
 * Ties each prop class to the text name under which scene data asks for it, through one run of
 * calls on the registry the caller passes in. Add takes the class as its template argument and the
 * name as a string, which in every call repeats the class identifier letter for letter. Four enums
 * also get tables of value names through RegisterEnumNames, which is not handed the registry, and
 * a single scene check is added as a function address. What a prop does stays in its own class;
 * Ambulance, for instance, lists its fields and timed methods in its Reflect.
 */
#include "props/RegisterPropsComponents.h"

#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "props/beauty/ClothesMashineLogos.h"
#include "props/beauty/GlassesMount.h"
#include "props/beauty/JeweleryMount.h"
#include "props/beauty/JeweleryMountOnly.h"
#include "props/beauty/ShoeMount.h"
#include "props/beauty/ShoeTrigger.h"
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
#include "props/diagnostics/XRayHandle.h"
#include "props/diagnostics/XRayPhoto.h"
#include "props/diagnostics/XRaySnapper.h"
#include "props/diagnostics/XrayBoard.h"
#include "props/diagnostics/XrayPrinter.h"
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
#include "props/beauty/ChairDryer.h"
#include "props/beauty/HairDryer.h"
#include "props/beauty/HairDryerMovable.h"
#include "props/beauty/HairSpray.h"
#include "props/beauty/Magazine.h"
#include "props/beauty/Parfume.h"
#include "props/beauty/PhoneTop.h"
#include "props/beauty/ShakerMount.h"
#include "props/beauty/Smartphone.h"
#include "props/diagnostics/BabyScanner.h"
#include "props/diagnostics/EarTool.h"
#include "props/diagnostics/EchoscopeClicks.h"
#include "props/diagnostics/EyeBoardPowerPlug.h"
#include "props/diagnostics/EyeBoardToggle.h"
#include "props/diagnostics/HeightBarInteraction.h"
#include "props/diagnostics/HeightRuler.h"
#include "props/diagnostics/HeightRulerSnapper.h"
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
#include "props/gym/Circle.h"
#include "props/gym/WeightLiftingMount.h"
#include "props/gym/YogaBall.h"
#include "props/gym/YogaBallSnapper.h"
#include "props/gym/YogaCarpetSnapper.h"
#include "props/kitchen/FillWaterToGlass.h"
#include "props/kitchen/FillableMouth.h"
#include "props/kitchen/FillableWater.h"
#include "props/kitchen/FillableWaterGlass.h"
#include "props/kitchen/TeaPot.h"
#include "props/laboratory/BloodBag.h"
#include "props/laboratory/BloodTransfer.h"
#include "props/kitchen/CanEatFood.h"
#include "props/kitchen/FlameResizer.h"
#include "props/kitchen/FoodExchanger.h"
#include "props/kitchen/HamburgerOven.h"
#include "props/kitchen/PicaBake.h"
#include "props/kitchen/Plate.h"
#include "props/kitchen/PotatoSnapper.h"
#include "props/kitchen/Rice.h"
#include "props/kitchen/RollingPin.h"
#include "props/kitchen/Tomato.h"
#include "props/laboratory/DocSnapper.h"
#include "props/laboratory/DripLiquid.h"
#include "props/laboratory/DripMount.h"
#include "props/laboratory/DrippingObject.h"
#include "props/laboratory/MicroPlate.h"
#include "props/laboratory/MicroScope.h"
#include "props/laboratory/Pen.h"
#include "props/robot/RobotMusicBar.h"
#include "props/service/FireExtinguisher.h"
#include "props/service/Fish.h"
#include "props/service/ToyMashineController.h"
#include "props/service/CoffeMashine.h"
#include "props/service/DrinkBoxGroup.h"
#include "props/service/DrinksMashineButton.h"
#include "props/service/WaterDispenser.h"
#include "props/service/WaterMashineSnapperHolder.h"
#include "props/service/WendingResuply.h"
#include "props/robot/RobotMusicChange.h"
#include "props/robot/RobotVacum.h"
#include "props/robot/RobotVacumSnap.h"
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
#include "props/medical_kit/InBagPosition.h"
#include "props/medical_kit/InMedKitPosition.h"
#include "props/medical_kit/InMedKitPositionHeartBeatTool.h"
#include "props/medical_kit/InMedicineBagPosition.h"
#include "props/medical_kit/MedKit.h"
#include "props/medical_kit/MedKitMount.h"
#include "props/medical_kit/MedicineBag.h"
#include "props/medical_kit/MedsLeaf.h"
#include "props/medical_kit/MedsPill.h"
#include "props/medical_kit/OpenablePack.h"
#include "props/medical_kit/Scizors.h"
#include "props/treatment/BandAidSnapper.h"
#include "props/treatment/BandageMount.h"
#include "props/treatment/CastClothesSnapper.h"
#include "props/treatment/DentistChairHeight.h"
#include "props/treatment/DentistChairRotate.h"
#include "props/treatment/DentistChairSnapper.h"
#include "props/treatment/DentistDrill.h"
#include "props/treatment/DentistLamp.h"
#include "props/treatment/DentistSpray.h"
#include "props/treatment/Dentist_Xray.h"
#include "props/treatment/GlovesMount.h"
#include "props/treatment/LaserHeal.h"
#include "props/treatment/LegCastMount.h"
#include "props/treatment/MouthOpen.h"
#include "props/treatment/MouthToothTrigger.h"
#include "props/treatment/NoseDrops.h"
#include "props/treatment/SurgeryBedSnapper.h"
#include "props/treatment/SurgeryLamp.h"
#include "props/treatment/ToothBrush.h"
#include "props/treatment/ToothMount.h"
#include "props/treatment/Toothpaste.h"
#include "props/washroom/Broom.h"
#include "props/washroom/HandDryer.h"
#include "props/washroom/RecyclingBin.h"
#include "props/washroom/SnapperToiletSeat.h"
#include "props/washroom/ToiletAnimSnapper.h"
#include "props/washroom/WCDoor.h"
#include "props/washroom/WCLight.h"
#include "props/washroom/WCToiletToggle.h"
#include "props/washroom/WC_Flush.h"
#include "props/washroom/WC_Sink.h"
#include "props/washroom/WC_Trash.h"
#include "props/service/ATM.h"
#include "props/service/Cash.h"
#include "props/service/CashDrawer.h"
#include "props/service/ChairSnapperLaptop.h"
#include "props/service/Laptop.h"
#include "props/service/MoneyMountOnly.h"
#include "props/service/NrDispenser.h"
#include "props/service/Printer.h"
#include "props/service/ShopCart.h"

// A new prop needs two edits here: the include of its header, because Add is instantiated with the
// class itself, and an Add line with the name scenes use. The name is plain text that the language
// does not compare with the class, so a wrong string still compiles and shows up only when a scene
// asks for the type.
void RegisterPropsComponents(engine::TypeRegistry& r) {
    // Pairs each text with its enumerator. MoveDirection is nested in its class, so this table
    // covers the resonance chair alone; the two dentist chair classes have MoveDirection enums of
    // their own and need their own tables. This one has two names, "Down" and "Up", with no
    // "None".
    engine::RegisterEnumNames<ResonanceChairHorizontal::MoveDirection>(
        {{"Down", ResonanceChairHorizontal::MoveDirection::Down}, {"Up", ResonanceChairHorizontal::MoveDirection::Up}});
    // From here on the string is the contract with scene data. The C++ class can be renamed as
    // long as the string stays; changing the string means changing the scenes that contain it.
    r.Add<ResonanceButton>("ResonanceButton");
    r.Add<ResonanceChairHorizontal>("ResonanceChairHorizontal");
    r.Add<ResonanceBedSnapper>("ResonanceBedSnapper");

    // furniture: lift buttons, appliances, doors, drawers, curtains and shelves
    r.Add<ElevatorButton>("ElevatorButton");
    r.Add<Radio>("Radio");
    r.Add<ToggleLamp>("ToggleLamp");
    // TVToggle and TVScreen are separate types under separate names, so registering one does not
    // cover the other.
    r.Add<TVToggle>("TVToggle");
    r.Add<TVScreen>("TVScreen");
    r.Add<FridgeDoor>("FridgeDoor");
    r.Add<ToggleDoors>("ToggleDoors");
    // Drawer is also the beginning of "DrawerOpen" on the next line. They are two classes with two
    // headers, and each needs its full name.
    r.Add<Drawer>("Drawer");
    r.Add<DrawerOpen>("DrawerOpen");
    r.Add<Curtains>("Curtains");
    // Differs from the line above by one digit in both the class and the string. Swapping the two
    // strings would compile and give scene objects the other class.
    r.Add<Curtains2>("Curtains2");
    r.Add<Shelf>("Shelf");
    // The two shelf door classes are easy to mix up: this one ends in TwoColl, the next has Double
    // in the middle. Keep class and string together when moving either line.
    r.Add<ShelvesDoorTwoColl>("ShelvesDoorTwoColl");
    r.Add<ShelvesDoubleDoor>("ShelvesDoubleDoor");
    r.Add<GlassDoorSound>("GlassDoorSound");

    // medical kit: the kit, the bag, their tools, pills, boxes and scissors
    r.Add<MedKit>("MedKit");
    r.Add<MedKitMount>("MedKitMount");
    r.Add<MedicineBag>("MedicineBag");
    // Four position classes follow with close names: two for the MedKit, one for the MedicineBag,
    // and InBagPosition, whose name says only "Bag". Each has its own header and entry, so a scene
    // must use the exact one.
    r.Add<InMedKitPosition>("InMedKitPosition");
    r.Add<InMedKitPositionHeartBeatTool>("InMedKitPositionHeartBeatTool");
    r.Add<InMedicineBagPosition>("InMedicineBagPosition");
    r.Add<InBagPosition>("InBagPosition");
    r.Add<MedsLeaf>("MedsLeaf");
    r.Add<MedsPill>("MedsPill");
    r.Add<OpenablePack>("OpenablePack");
    // The spelling of the string is part of the key: tidying it here alone would leave scenes
    // asking for "Scizors" without a match.
    r.Add<Scizors>("Scizors");

    // tooth care: the mouth, the teeth receiver, brush, tube and teeth
    r.Add<MouthOpen>("MouthOpen");
    r.Add<MouthToothTrigger>("MouthToothTrigger");
    r.Add<ToothBrush>("ToothBrush");
    r.Add<Toothpaste>("Toothpaste");
    r.Add<ToothMount>("ToothMount");

    // X-ray room: table, arm handle, printer, photos and the light board
    r.Add<XRaySnapper>("XRaySnapper");
    r.Add<XRayHandle>("XRayHandle");
    // The capital R varies within this group: XRaySnapper, XRayHandle and XRayPhoto have it,
    // XrayPrinter and XrayBoard do not. Copy the case exactly when writing scene data or a new
    // line.
    r.Add<XrayPrinter>("XrayPrinter");
    r.Add<XRayPhoto>("XRayPhoto");
    r.Add<XrayBoard>("XrayBoard");

    // dentist: chair buttons and slot, drill, spray, lamp and the dental X-ray
    engine::RegisterEnumNames<DentistChairHeight::MoveDirection>({{"Down", DentistChairHeight::MoveDirection::Down},
        {"None", DentistChairHeight::MoveDirection::None}, {"Up", DentistChairHeight::MoveDirection::Up}});
    // This looks like a copy of the table above but belongs to another type: DentistChairRotate
    // has its own MoveDirection, and names given to the height enum do not reach it. The texts are
    // "Down", "None" and "Up" here too, although the class is the rotating one, so data for it
    // uses those words.
    engine::RegisterEnumNames<DentistChairRotate::MoveDirection>({{"Down", DentistChairRotate::MoveDirection::Down},
        {"None", DentistChairRotate::MoveDirection::None}, {"Up", DentistChairRotate::MoveDirection::Up}});
    r.Add<DentistChairHeight>("DentistChairHeight");
    r.Add<DentistChairRotate>("DentistChairRotate");
    r.Add<DentistChairSnapper>("DentistChairSnapper");
    r.Add<DentistDrill>("DentistDrill");
    r.Add<DentistSpray>("DentistSpray");
    r.Add<DentistLamp>("DentistLamp");
    // The underscore is part of both class and string, unlike in the other Dentist names.
    r.Add<Dentist_Xray>("Dentist_Xray");

    // surgery: the laser lamp, the bed and the laser's healing
    r.Add<SurgeryLamp>("SurgeryLamp");
    r.Add<SurgeryBedSnapper>("SurgeryBedSnapper");
    r.Add<LaserHeal>("LaserHeal");

    // beauty wearables: jewellery, shoes, glasses and the logo machine
    r.Add<JeweleryMount>("JeweleryMount");
    // A class of its own beside JeweleryMount, with its own header; the suffix "Only" is all that
    // separates the two names.
    r.Add<JeweleryMountOnly>("JeweleryMountOnly");
    r.Add<ShoeMount>("ShoeMount");
    // ShoeTrigger and ShoeMount are registered apart, so a scene object can name either one.
    r.Add<ShoeTrigger>("ShoeTrigger");
    r.Add<GlassesMount>("GlassesMount");
    r.Add<ClothesMashineLogos>("ClothesMashineLogos");

    // dressings: the body cast, leg casts, bandages, plasters, gloves and nose drops
    r.Add<CastClothesSnapper>("CastClothesSnapper");
    r.Add<LegCastMount>("LegCastMount");
    r.Add<BandageMount>("BandageMount");
    r.Add<BandAidSnapper>("BandAidSnapper");
    r.Add<GlovesMount>("GlovesMount");
    r.Add<NoseDrops>("NoseDrops");

    // washroom: door, light, lid, flush, sink, dryer, bins, broom and toilet seats
    r.Add<WCDoor>("WCDoor");
    r.Add<WCLight>("WCLight");
    r.Add<WCToiletToggle>("WCToiletToggle");
    // Three washroom names carry an underscore after WC (WC_Flush, WC_Sink, WC_Trash), while
    // WCDoor, WCLight and WCToiletToggle do not.
    r.Add<WC_Flush>("WC_Flush");
    r.Add<WC_Sink>("WC_Sink");
    r.Add<HandDryer>("HandDryer");
    r.Add<WC_Trash>("WC_Trash");
    r.Add<RecyclingBin>("RecyclingBin");
    r.Add<Broom>("Broom");
    r.Add<SnapperToiletSeat>("SnapperToiletSeat");
    r.Add<ToiletAnimSnapper>("ToiletAnimSnapper");
    // The one call on the registry that adds no type. It hands over the address of the
    // RecyclingBin function without calling it, so nothing is checked while props are being
    // registered.
    r.AddSceneCheck(&RecyclingBin::PeopleNotRecyclable);

    // baby care: the baby, its holders, diapers, soother, milk and towel
    engine::RegisterEnumNames<BabyEmotion>({{"Idle", BabyEmotion::Idle},
                                            {"Smile", BabyEmotion::Smile},
                                            {"Open", BabyEmotion::Open},
                                            {"Eat", BabyEmotion::Eat}});
    // The emotion table just above names four values: Idle, Smile, Open and Eat. BabyEmotion is
    // written without a class in front, so unlike the MoveDirection enums it is not nested in the
    // prop it is listed with. An emotion added to the enum needs its own pair there before data
    // can use it by name.
    r.Add<Baby>("Baby");
    r.Add<BabyMouth>("BabyMouth");
    r.Add<BabySnapperHolder>("BabySnapperHolder");
    // Bath classes come in three forms: this holder, BathAnimationSnapperHolder, which lacks the
    // Baby prefix, and BabyBathInteraction.
    r.Add<BabyBathSnapperHolder>("BabyBathSnapperHolder");
    r.Add<BathAnimationSnapperHolder>("BathAnimationSnapperHolder");
    r.Add<BabyBathInteraction>("BabyBathInteraction");
    r.Add<IncubatorLid>("IncubatorLid");
    r.Add<IncubatorSnapperHolder>("IncubatorSnapperHolder");
    r.Add<Diapers>("Diapers");
    r.Add<DiapersSnapperHolder>("DiapersSnapperHolder");
    // Pampers and Diapers holders are different classes, each with its own entry.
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
    // ScalesCharSnapperHolder and ScalesSnapperHolder differ only by "Char"; they are separate
    // classes, and ScalesInteraction is a third.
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

    // gym: yoga carpet, yoga ball and seat, dumbbells and hula hoop
    r.Add<YogaCarpetSnapper>("YogaCarpetSnapper");
    r.Add<YogaBallSnapper>("YogaBallSnapper");
    r.Add<YogaBall>("YogaBall");
    r.Add<WeightLiftingMount>("WeightLiftingMount");
    r.Add<Circle>("Circle");

    // salon: hood dryer and chair, perfume, hand dryer and colour spray
    r.Add<ChairDryer>("ChairDryer");
    r.Add<HairDryer>("HairDryer");
    r.Add<Parfume>("Parfume");
    // Not a variant setting of HairDryer but another class, so changing a scene object from one to
    // the other means changing its type name.
    r.Add<HairDryerMovable>("HairDryerMovable");
    r.Add<HairSpray>("HairSpray");

    // hand-held: desk phone receiver, smartphone, magazine and shaker
    r.Add<PhoneTop>("PhoneTop");
    r.Add<Smartphone>("Smartphone");
    r.Add<Magazine>("Magazine");
    r.Add<ShakerMount>("ShakerMount");

    // robot attachments: vacuum hose and head, music player and level meter
    r.Add<RobotVacum>("RobotVacum");
    // RobotVacumSnap is registered beside RobotVacum because each component needs its own entry,
    // even where two belong to one attachment.
    r.Add<RobotVacumSnap>("RobotVacumSnap");
    r.Add<RobotMusicChange>("RobotMusicChange");
    r.Add<RobotMusicBar>("RobotMusicBar");

    // pouring: jugs, glasses and pots, the teapot and the drinking mouth
    r.Add<FillWaterToGlass>("FillWaterToGlass");
    // FillableWater, FillableWaterGlass and FillableMouth share a prefix but are looked up by the
    // whole name.
    r.Add<FillableWater>("FillableWater");
    r.Add<FillableWaterGlass>("FillableWaterGlass");
    r.Add<TeaPot>("TeaPot");
    r.Add<FillableMouth>("FillableMouth");

    // waiting-area toys: toy car button, fire extinguisher and hook, aquarium fish
    r.Add<ToyMashineController>("ToyMashineController");
    r.Add<FireExtinguisher>("FireExtinguisher");
    // This class has no include named after it; its declaration has to arrive through one of the
    // headers above, so removing an include that seems to serve only one class can break this
    // line.
    r.Add<FireExtinguisherHolder>("FireExtinguisherHolder");
    // The three fish are separate types and have no headers named after them; the list includes
    // only Fish.h for fish. There is no entry called "Fish", so scene data has to name one of the
    // three.
    r.Add<FishMad>("FishMad");
    r.Add<FishOctopus>("FishOctopus");
    r.Add<FishSmall>("FishSmall");

    // laboratory: slides, microscope, pen and document folder
    r.Add<MicroPlate>("MicroPlate");
    r.Add<MicroScope>("MicroScope");
    r.Add<Pen>("Pen");
    r.Add<DocSnapper>("DocSnapper");
    // laboratory: the drip stand, blood bags, drip container and dropper
    r.Add<DripMount>("DripMount");
    r.Add<BloodTransfer>("BloodTransfer");
    r.Add<BloodBag>("BloodBag");
    r.Add<DripLiquid>("DripLiquid");
    r.Add<DrippingObject>("DrippingObject");

    // ambulance: the cycle, doors, seats and stretchers, dirt, background traffic and ride-on toys
    r.Add<Ambulance>("Ambulance");
    // This is the type behind Ambulance::m_stretchers, despite the Stretchers class registered
    // below. Its AddPatient is defined beside the ambulance cycle, not in a source file of its
    // own.
    r.Add<CarBedAnimationSnapper>("CarBedAnimationSnapper");
    r.Add<AmbulanceLight>("AmbulanceLight");
    r.Add<AmbulanceWheels>("AmbulanceWheels");
    // Starts the ambulance's first arrival, through its m_Car field, about a second after a camera
    // first sees it.
    r.Add<GarageTrigger>("GarageTrigger");
    // The ambulance uses this class for m_backDoor, although a class called CarBackdoors is
    // registered two lines down.
    r.Add<CarSlidingDoor>("CarSlidingDoor");
    r.Add<CarFrontDoor>("CarFrontDoor");
    r.Add<CarBackdoors>("CarBackdoors");
    // The ambulance looks for a child object named "Car_DrivingWheel", with an underscore. That is
    // an object name in the scene hierarchy and has nothing to do with this type name.
    r.Add<CarDrivingWheel>("CarDrivingWheel");
    r.Add<Driver>("Driver");
    r.Add<SnapperBackSeat>("SnapperBackSeat");
    r.Add<SnapperStretchers>("SnapperStretchers");
    r.Add<Stretchers>("Stretchers");
    // Spelled without the first "t", while the next entry, StretchersAnimationSnapper, has it.
    // Both strings have to stay as they are to match their scenes.
    r.Add<StrechersSnapper>("StrechersSnapper");
    r.Add<StretchersAnimationSnapper>("StretchersAnimationSnapper");
    r.Add<BreathMaskCar>("BreathMaskCar");
    // Ambulance::m_Dirt refers to this class, whose RecreateDirt runs on each drive in, and not to
    // Dirt on the next line.
    r.Add<DirtPositions>("DirtPositions");
    r.Add<Dirt>("Dirt");
    r.Add<BackgroundCars>("BackgroundCars");
    r.Add<WheelChair>("WheelChair");
    r.Add<SkateRide>("SkateRide");

    // kitchen: the food machine, the fire, pizza oven and grill, rice, plates, ketchup, rolling pin, potatoes
    r.Add<CanEatFood>("CanEatFood");
    r.Add<FoodExchanger>("FoodExchanger");
    r.Add<FlameResizer>("FlameResizer");
    r.Add<PicaBake>("PicaBake");
    r.Add<HamburgerOven>("HamburgerOven");
    r.Add<Rice>("Rice");
    r.Add<Plate>("Plate");
    r.Add<Tomato>("Tomato");
    r.Add<RollingPin>("RollingPin");
    r.Add<PotatoSnapper>("PotatoSnapper");
    // drink and water machines: water dispenser, coffee machine and its cup place, drinks slots and button,
    // food vending stock
    r.Add<WaterDispenser>("WaterDispenser");
    r.Add<WaterMashineSnapperHolder>("WaterMashineSnapperHolder");
    // "Mashine" is spelled this way in five registered names across the list, this one included; a
    // search for the usual spelling finds none of them.
    r.Add<CoffeMashine>("CoffeMashine");
    r.Add<DrinkBoxGroup>("DrinkBoxGroup");
    r.Add<DrinksMashineButton>("DrinksMashineButton");
    r.Add<WendingResuply>("WendingResuply");
    // reception and shop: cash machine and notes, register and drawer, ticket dispenser, printer, laptop
    // and its chair, shop cart
    r.Add<ATM>("ATM");
    // MoneyMountOnly, Cash and CashDrawer each have an entry beside the ATM, so registering the
    // machine alone would not make them available to scenes.
    r.Add<MoneyMountOnly>("MoneyMountOnly");
    r.Add<Cash>("Cash");
    r.Add<CashDrawer>("CashDrawer");
    r.Add<NrDispenser>("NrDispenser");
    r.Add<Printer>("Printer");
    r.Add<Laptop>("Laptop");
    r.Add<ChairSnapperLaptop>("ChairSnapperLaptop");
    r.Add<ShopCart>("ShopCart");
}

void ResetPropsStatics() {}
