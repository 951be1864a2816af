/*
 * Paints one answer cell and switches its selected, right and wrong looks on the background, text
 * and highlight it refers to. SetOptionUI prepares a cell: it clears the selection and, for Math,
 * has InitialiseColors load the palette before painting. The right and wrong looks later read the
 * same colour fields, so they depend on that load or on the values held by the scene. An empty
 * reference skips just its own part.
 */
#include "questions/screens/GridOptionUI.h"

#include "questions/screens/TovanaDynamicColor.h"

#include "services/localisation/LocalisationHandler.h"

#include "platform_client/account/TovanaDynamicJsonKeys.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

using namespace engine;

void GridOptionUI::Reflect(Reflector<GridOptionUI>& r) {
    r.Base<MonoBehaviour>();
    r.Field("bgImg", &GridOptionUI::bgImg);
    r.Field("highlightImg", &GridOptionUI::highlightImg);
    r.Field("text", &GridOptionUI::text);
    r.Field("scaleVal", &GridOptionUI::scaleVal);
    r.Field("duration", &GridOptionUI::duration);
    r.Field("bgColorEven", &GridOptionUI::bgColorEven);
    r.Field("bgColorOdd", &GridOptionUI::bgColorOdd);
    r.Field("fontColorEven", &GridOptionUI::fontColorEven);
    r.Field("fontColorOdd", &GridOptionUI::fontColorOdd);
    r.Field("highlightColor", &GridOptionUI::highlightColor);
    r.Field("bgColorCorrectAns", &GridOptionUI::bgColorCorrectAns);
    r.Field("bgColorWrongAns", &GridOptionUI::bgColorWrongAns);
    r.Field("isSelected", &GridOptionUI::isSelected);
}

void GridOptionUI::InitialiseColors() {
    const TovanaDynamicColor& colors = TovanaDynamicColor::GetInstance();
    // Each key is localised first, and the resulting string is what GetColor turns into a colour.
    auto remote = [&](const std::string& key) { return colors.GetColor(LocalisationHandler::Localise(key)); };
    bgColorEven = remote(TovanaDynamicJsonKeys::Grid_Math_DarkColor);
    bgColorOdd = remote(TovanaDynamicJsonKeys::Grid_Math_LightColor);
    fontColorEven = remote(TovanaDynamicJsonKeys::Grid_Math_LightColor);
    fontColorOdd = remote(TovanaDynamicJsonKeys::Grid_Math_DarkColor);
    bgColorCorrectAns = remote(TovanaDynamicJsonKeys::Grid_Math_AnswerCorrectColor);
    bgColorWrongAns = remote(TovanaDynamicJsonKeys::Grid_Math_AnswerWrongColor);
    highlightColor = remote(TovanaDynamicJsonKeys::Grid_Math_HighlightColor);
}

void GridOptionUI::SetOptionUI(bool isEven, bool isMath) {
    ShowSelection(false);
    // Leaving here also skips the palette load, so the right and wrong backgrounds keep their
    // scene values.
    if (!isMath) return;
    InitialiseColors();
    if (Image* bg = bgImg.Get()) bg->SetColor(isEven ? bgColorEven : bgColorOdd);
    if (Text* t = text.Get()) t->SetColor(isEven ? fontColorEven : fontColorOdd);
    if (Image* h = highlightImg.Get()) h->SetColor(highlightColor);
}

void GridOptionUI::ShowSelection(bool val) {
    isSelected = val;
    if (Image* h = highlightImg.Get()) h->GetGameObject()->SetActive(val);
}

void GridOptionUI::ShowCorrectAns() {
    if (Image* bg = bgImg.Get()) bg->SetColor(bgColorCorrectAns);
    // SetOptionUI switches the highlight object off, so the pulse is seen once ShowSelection(true)
    // has switched it on.
    AnimateHighlight();
}

void GridOptionUI::AnimateHighlight() {
    // With the defaults the scale runs to 0.9 in 0.5 s, then back in the next 0.5 s.
    if (Image* h = highlightImg.Get())
        tween::Tween::Scale(h->GetGameObject(), {scaleVal, scaleVal, scaleVal}, duration).SetPingPong(-1);
}

void GridOptionUI::ShowWrongAns() {
    if (Image* bg = bgImg.Get()) bg->SetColor(bgColorWrongAns);
}
