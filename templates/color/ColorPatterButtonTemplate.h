#pragma once

#include "templates/tap/ButtonTemplate.h"

// The colour-pattern template. It has no way to answer, so each question completes at once as not
// answered right (logged), and a compulsory set moves on instead of waiting for ever.
class ColorPatterButtonTemplate : public ButtonTemplate {
public:
    int maxOptionsvalue = 4;

    static void Reflect(engine::Reflector<ColorPatterButtonTemplate>& r);

    void SetupQuestion(QuestionDataJson dataJson) override;
    void ResetTemplate() override;
    void Reward() override {}

protected:
    int MaxOptions() const override { return maxOptionsvalue; }
    void CloseAnswerArea(float delay) override { (void)delay; }
};
