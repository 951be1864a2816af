/*
 * Fills the type registry it is given, pairing C++ component classes with the text names they are
 * looked up by, and then installs the separate lookup for template ids. Classes that run a
 * question and helper components they refer to, such as the clock face, go through the same kind
 * of call. The code keeps no state of its own: one call does the whole job, and the results live
 * in the registry and in TemplateRegistry.
 */
#include "templates/RegisterTemplatesComponents.h"

#include "templates/clock/TovanaClockHandler.h"
#include "templates/clock/TovanaClockTemplate.h"
#include "templates/color/Color1CTemplate.h"
#include "templates/color/Color2CTemplate.h"
#include "templates/color/ColorPatterButtonTemplate.h"
#include "templates/contract/TemplateRegistry.h"
#include "templates/contract/TemplateType.h"
#include "templates/contract/UnsupportedTemplate.h"
#include "templates/dragdrop/TovanaDragDropObject.h"
#include "templates/dragdrop/TovanaDragDropType_1.h"
#include "templates/dragdrop/TovanaDragDropType_2.h"
#include "templates/dragdrop/TovanaDragDropType_3.h"
#include "templates/dragdrop/TovanaDragDropType_4.h"
#include "templates/dragdrop/TovanaDragDropType_5.h"
#include "templates/dragdrop/TovanaDragDropType_6.h"
#include "templates/dragdrop/TovanaDragHandler.h"
#include "templates/dragdrop/TovanaDropHandler.h"
#include "templates/expression/Interactive_Mech.h"
#include "templates/expression/Interactive_MechQuestionText.h"
#include "templates/keypad/TovanaKeyBoardMech.h"
#include "templates/keypad/TovanaKeyBoardMechQuestionText.h"
#include "templates/keypad/TovanaKeyBoardMech_Type_2.h"
#include "templates/keypad/TovanaKeyBoardMech_Type_3.h"
#include "templates/linematch/TovanaLineDragHandler.h"
#include "templates/linematch/TovanaLineDrawObject.h"
#include "templates/linematch/TovanaLineDropHandler.h"
#include "templates/linematch/TovanaMatchLineTemplate.h"
#include "templates/slider/SliderTemplate.h"
#include "templates/tap/ButtonMechanismPanel.h"
#include "templates/tap/FourOptionGridPanel.h"
#include "templates/tap/GreateLessButtonTemplate.h"
#include "templates/tap/RowColumnButtonTemplate.h"
#include "templates/tap/TenOptionPanel.h"

#include "engine/core/TypeRegistry.h"

// The string is the lookup key and the template argument is the class, so the two can change
// separately. Renaming a class leaves its key alone, while editing a key cuts off data that still
// uses the old spelling; "GreateLessButtonTemplate" has to stay exactly as it is for that reason.
// A new component needs its header included above and an Add line here.
void RegisterTemplatesComponents(engine::TypeRegistry& r) {
    // Enum names go through a free function and not through r. The text "Type3" stands for
    // TemplateType::Type3 whatever number the enumerator has, so reordering the enum does not
    // disturb data that uses the names.
    engine::RegisterEnumNames<TemplateType>({{"Type1", TemplateType::Type1},
                                             {"Type2", TemplateType::Type2},
                                             {"Type3", TemplateType::Type3},
                                             {"Type4", TemplateType::Type4},
                                             {"Type5", TemplateType::Type5}});
    r.Add<UnsupportedTemplate>("UnsupportedTemplate");
    r.Add<ButtonMechanismPanel>("ButtonMechanismPanel");
    r.Add<SliderTemplate>("SliderTemplate");
    r.Add<TovanaKeyBoardMechQuestionText>("TovanaKeyBoardMechQuestionText");
    r.Add<TovanaKeyBoardMech>("TovanaKeyBoardMech");
    r.Add<TovanaKeyBoardMech_Type_2>("TovanaKeyBoardMech_Type_2");
    r.Add<TovanaKeyBoardMech_Type_3>("TovanaKeyBoardMech_Type_3");
    // The clock needs both classes: TovanaClockTemplate has a required field, tovanaClock, that
    // refers to a TovanaClockHandler.
    r.Add<TovanaClockHandler>("TovanaClockHandler");
    r.Add<TovanaClockTemplate>("TovanaClockTemplate");
    r.Add<TovanaDragDropObject>("TovanaDragDropObject");
    r.Add<TovanaDragHandler>("TovanaDragHandler");
    r.Add<TovanaDropHandler>("TovanaDropHandler");
    r.Add<TovanaDragDropType_1>("TovanaDragDropType_1");
    r.Add<TovanaDragDropType_2>("TovanaDragDropType_2");
    r.Add<TovanaDragDropType_3>("TovanaDragDropType_3");
    r.Add<TovanaDragDropType_4>("TovanaDragDropType_4");
    r.Add<TovanaDragDropType_5>("TovanaDragDropType_5");
    r.Add<TovanaLineDrawObject>("TovanaLineDrawObject");
    r.Add<TovanaLineDragHandler>("TovanaLineDragHandler");
    r.Add<TovanaLineDropHandler>("TovanaLineDropHandler");
    r.Add<TovanaMatchLineTemplate>("TovanaMatchLineTemplate");
    // Word blanks and the tap grids.
    r.Add<TovanaDragDropType_6>("TovanaDragDropType_6");
    r.Add<FourOptionGridPanel>("FourOptionGridPanel");
    r.Add<TenOptionPanel>("TenOptionPanel");
    r.Add<RowColumnButtonTemplate>("RowColumnButtonTemplate");
    r.Add<GreateLessButtonTemplate>("GreateLessButtonTemplate");
    // The colour templates.
    r.Add<Color1CTemplate>("Color1CTemplate");
    r.Add<Color2CTemplate>("Color2CTemplate");
    r.Add<ColorPatterButtonTemplate>("ColorPatterButtonTemplate");
    // Expression lines.
    r.Add<Interactive_MechQuestionText>("Interactive_MechQuestionText");
    r.Add<Interactive_Mech>("Interactive_Mech");
    // Takes no registry: template ids are kept apart from the class names above, so a template
    // that is to be chosen by id needs an entry there as well as an Add line here.
    TemplateRegistry::Install();
}
