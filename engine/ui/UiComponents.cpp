/*
 * Fills the type registry with the interface toolkit's component types and records text names for
 * the enums those components use. A single function does it in one straight run, with no branches
 * and no state of its own. Component types go into the registry passed in, while the enum names go
 * through RegisterEnumNames, which is not handed that registry. Each string spells its C++ type or
 * enumerator exactly, so the two can be checked against each other by eye.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// The strings are the names scene files use, so changing one cuts off files written with the old
// spelling even though the code still compiles. A new component needs both its include above and
// an Add line here.
void RegisterUiComponents(TypeRegistry& r) {
    r.Add<RectTransform>("RectTransform");
    r.Add<Canvas>("Canvas");
    r.Add<CanvasScaler>("CanvasScaler");
    r.Add<CanvasGroup>("CanvasGroup");
    r.Add<CanvasRenderer>("CanvasRenderer");
    r.Add<GraphicRaycaster>("GraphicRaycaster");
    r.Add<Image>("Image");
    r.Add<RawImage>("RawImage");
    r.Add<Text>("Text");
    r.Add<Mask>("Mask");
    r.Add<RectMask2D>("RectMask2D");
    r.Add<Button>("Button");
    r.Add<Toggle>("Toggle");
    r.Add<ToggleGroup>("ToggleGroup");
    r.Add<Slider>("Slider");
    r.Add<Scrollbar>("Scrollbar");
    r.Add<ScrollRect>("ScrollRect");
    r.Add<InputField>("InputField");
    // Names are paired with enumerators, not with numbers, so reordering the enum's declaration
    // leaves this mapping intact. A new enumerator gets no name until it is listed here.
    RegisterEnumNames<MovementType>({{"Unrestricted", MovementType::Unrestricted}, {"Elastic", MovementType::Elastic},
                                     {"Clamped", MovementType::Clamped}});
    RegisterEnumNames<ContentType>({{"Standard", ContentType::Standard}, {"Autocorrected", ContentType::Autocorrected},
                                    {"IntegerNumber", ContentType::IntegerNumber}, {"DecimalNumber", ContentType::DecimalNumber},
                                    {"Alphanumeric", ContentType::Alphanumeric}, {"Name", ContentType::Name},
                                    {"EmailAddress", ContentType::EmailAddress}, {"Password", ContentType::Password},
                                    {"Pin", ContentType::Pin}, {"Custom", ContentType::Custom}});
    // Concrete layout groups are added one by one. The base that VerticalLayoutGroup derives from,
    // HorizontalOrVerticalLayoutGroup, has no entry of its own here.
    r.Add<EventSystem>("EventSystem");
    r.Add<EventTrigger>("EventTrigger");
    r.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.Add<GridLayoutGroup>("GridLayoutGroup");
    r.Add<LayoutElement>("LayoutElement");
    r.Add<ContentSizeFitter>("ContentSizeFitter");

    // The choice made here reaches drawing and hit testing: UiService treats ScreenSpaceOverlay
    // canvases as overlay batches and handles the other two modes alike.
    RegisterEnumNames<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                   {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                   {"WorldSpace", RenderMode::WorldSpace}});
    // Nine names from three rows (Upper, Middle, Lower) and three columns (Left, Center, Right),
    // listed row by row, which makes a missing combination easy to spot.
    RegisterEnumNames<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
                                   {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                                   {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                                   {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
                                   {"LowerRight", TextAnchor::LowerRight}});
    RegisterEnumNames<ImageType>({{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced},
                                  {"Tiled", ImageType::Tiled}, {"Filled", ImageType::Filled}});
    RegisterEnumNames<GridConstraint>({{"Flexible", GridConstraint::Flexible},
                                       {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                       {"FixedRowCount", GridConstraint::FixedRowCount}});
    // These labels name event kinds, not components, so they are separate from the EventTrigger
    // entry above, and both are needed for a trigger to be described by name.
    RegisterEnumNames<EventTriggerType>({{"PointerEnter", EventTriggerType::PointerEnter},
                                         {"PointerExit", EventTriggerType::PointerExit},
                                         {"PointerDown", EventTriggerType::PointerDown},
                                         {"PointerUp", EventTriggerType::PointerUp},
                                         {"PointerClick", EventTriggerType::PointerClick},
                                         {"Drag", EventTriggerType::Drag},
                                         {"Drop", EventTriggerType::Drop},
                                         {"BeginDrag", EventTriggerType::BeginDrag},
                                         {"EndDrag", EventTriggerType::EndDrag}});
}

}  // namespace engine
