/*
 * Hides the lower panel and reports each question to the session as unfit instead of presenting
 * it; ResetTemplate leaves can_Click false, so no answering is opened between questions.
 */
#include "templates/color/ColorPatterButtonTemplate.h"

using namespace engine;

void ColorPatterButtonTemplate::Reflect(Reflector<ColorPatterButtonTemplate>& r) {
    r.Base<ButtonTemplate>();
    r.Field("maxOptionsvalue", &ColorPatterButtonTemplate::maxOptionsvalue);
}

void ColorPatterButtonTemplate::ResetTemplate() {
    ResetCommon();
    can_Click = false;
}

void ColorPatterButtonTemplate::SetupQuestion(QuestionDataJson dataJson) {
    if (GameObject* l = lowerPanel.Get()) l->SetActive(false);
    session_.Unfit(this, *this, dataJson, "colour-pattern questions cannot be answered");
}
