#pragma once

#include "templates/color/ColourPenTemplate.h"

#include <optional>
#include <string>

// The colour-pick template: with a pen chosen, the child colours the right options. A wrong option is
// coloured for a moment and then gets its own text back. The second wrong tap starts the hint; its
// voice-over comes at 5 s and the automatic answer finishes the question at 7 s, unless the child colours
// the remaining right options before.
class Color2CTemplate : public ColourPenTemplate {
public:
    std::optional<engine::tween::TweenId> tweenId1, tweenId2, tweenId3;
    std::string ButtonText;  // the uncoloured text of the last wrongly coloured option

    static void Reflect(engine::Reflector<Color2CTemplate>& r);

    // Options that do not fit the slots, no right option, or no pen entry per pen complete at once as unfit.
    void SetupQuestion(QuestionDataJson dataJson) override;
    void ResetTemplate() override;
    void RightAnswer(int index) override;
    void WrongAnswer(int index) override;
    void CallAutoAnswer();
    void Reward() override;

protected:
    std::string Coloured(const std::string& plain, const std::string& code) const override;

private:
    std::vector<bool> coloured_;
    int lastWrong_ = -1;  // the option whose shake tweenId2 is
};
