#include "props/RegisterPropsComponents.h"

#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "props/beauty/ClothesMashineLogos.h"
#include "props/beauty/GlassesMount.h"
#include "props/beauty/JeweleryMount.h"
#include "props/beauty/JeweleryMountOnly.h"
#include "props/beauty/ShoeMount.h"
#include "props/beauty/ShoeTrigger.h"
#include "props/diagnostics/ResonanceBedSnapper.h"
#include "props/diagnostics/ResonanceButton.h"
#include "props/diagnostics/ResonanceChairHorizontal.h"
#include "props/diagnostics/XRayHandle.h"
#include "props/diagnostics/XRayPhoto.h"
#include "props/diagnostics/XRaySnapper.h"
#include "props/diagnostics/XrayBoard.h"
#include "props/diagnostics/XrayPrinter.h"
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
#include "props/treatment/DentistChairHeight.h"
#include "props/treatment/DentistChairRotate.h"
#include "props/treatment/DentistChairSnapper.h"
#include "props/treatment/DentistDrill.h"
#include "props/treatment/DentistLamp.h"
#include "props/treatment/DentistSpray.h"
#include "props/treatment/Dentist_Xray.h"
#include "props/treatment/LaserHeal.h"
#include "props/treatment/MouthOpen.h"
#include "props/treatment/MouthToothTrigger.h"
#include "props/treatment/SurgeryBedSnapper.h"
#include "props/treatment/SurgeryLamp.h"
#include "props/treatment/ToothBrush.h"
#include "props/treatment/ToothMount.h"
#include "props/treatment/Toothpaste.h"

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

    // medical kit: the kit, the bag, their tools, pills, boxes and scissors
    r.Add<MedKit>("MedKit");
    r.Add<MedKitMount>("MedKitMount");
    r.Add<MedicineBag>("MedicineBag");
    r.Add<InMedKitPosition>("InMedKitPosition");
    r.Add<InMedKitPositionHeartBeatTool>("InMedKitPositionHeartBeatTool");
    r.Add<InMedicineBagPosition>("InMedicineBagPosition");
    r.Add<InBagPosition>("InBagPosition");
    r.Add<MedsLeaf>("MedsLeaf");
    r.Add<MedsPill>("MedsPill");
    r.Add<OpenablePack>("OpenablePack");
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
    r.Add<XrayPrinter>("XrayPrinter");
    r.Add<XRayPhoto>("XRayPhoto");
    r.Add<XrayBoard>("XrayBoard");

    // dentist: chair buttons and slot, drill, spray, lamp and the dental X-ray
    engine::RegisterEnumNames<DentistChairHeight::MoveDirection>({{"Down", DentistChairHeight::MoveDirection::Down},
        {"None", DentistChairHeight::MoveDirection::None}, {"Up", DentistChairHeight::MoveDirection::Up}});
    engine::RegisterEnumNames<DentistChairRotate::MoveDirection>({{"Down", DentistChairRotate::MoveDirection::Down},
        {"None", DentistChairRotate::MoveDirection::None}, {"Up", DentistChairRotate::MoveDirection::Up}});
    r.Add<DentistChairHeight>("DentistChairHeight");
    r.Add<DentistChairRotate>("DentistChairRotate");
    r.Add<DentistChairSnapper>("DentistChairSnapper");
    r.Add<DentistDrill>("DentistDrill");
    r.Add<DentistSpray>("DentistSpray");
    r.Add<DentistLamp>("DentistLamp");
    r.Add<Dentist_Xray>("Dentist_Xray");

    // surgery: the laser lamp, the bed and the laser's healing
    r.Add<SurgeryLamp>("SurgeryLamp");
    r.Add<SurgeryBedSnapper>("SurgeryBedSnapper");
    r.Add<LaserHeal>("LaserHeal");

    // beauty wearables: jewellery, shoes, glasses and the logo machine
    r.Add<JeweleryMount>("JeweleryMount");
    r.Add<JeweleryMountOnly>("JeweleryMountOnly");
    r.Add<ShoeMount>("ShoeMount");
    r.Add<ShoeTrigger>("ShoeTrigger");
    r.Add<GlassesMount>("GlassesMount");
    r.Add<ClothesMashineLogos>("ClothesMashineLogos");
}

void ResetPropsStatics() {}
