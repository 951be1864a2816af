#pragma once

#include "templates/tap/ButtonTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

// What the two colouring templates share: the colour pens, the chosen pen, each option's own uncoloured
// text (taken at set-up and put back whenever an option is uncoloured, so no option ever shows another's
// text or loses part of its own), and the closing of pens and answer area.
class ColourPenTemplate : public ButtonTemplate {
public:
    std::vector<engine::Ref<engine::Button>> colorButtons;  // each pen has a TweenPanel and a canvas group
    std::vector<engine::Ref<engine::Text>> colorButtonsText;
    std::vector<std::string> colorsofButton;                 // the pens' colour codes of this question
    int selectedColorIndex = -1;

    static void Reflect(engine::Reflector<ColourPenTemplate>& r);

    // A pen was tapped: it grows, the one chosen before shrinks back.
    void SetColor(int colorIndex);

protected:
    // Whether the pens may still change.
    virtual bool CanChooseColor() const { return true; }
    // Option text coloured with `code`, made from its uncoloured text.
    virtual std::string Coloured(const std::string& plain, const std::string& code) const = 0;

    // Why the question's pens do not fit the template's; empty when they do.
    std::string PensUnfit(const QuestionDataJson& q) const;
    // Labels, colours and listeners of the pens; keeps every option's uncoloured text.
    void FillPens(const QuestionDataJson& q);
    // Pens back to their rest: none chosen, shown, full size and opacity.
    void ResetPens();
    // Option `i` in the chosen pen's colour, or back to its own text.
    void ColourSlot(int i);
    void UncolourSlot(int i);
    const std::string& PlainText(int i) const;
    // Each pen closes after `after` s with the next show delay of the running closing count.
    void ClosePens(float after);
    // Each slot not removed closes after `after` s with the next show delay of the closing count.
    void CloseSlots(float after);
    // After `delay` the answer area's width goes to 0 and it fades out (0.3 s each); the question completes
    // when the fade ends. The ids of the two tweens go to `widthId` and `fadeId` when given.
    void ShrinkAnswerArea(float delay, std::optional<engine::tween::TweenId>* widthId = nullptr,
                          std::optional<engine::tween::TweenId>* fadeId = nullptr);
    void CloseAnswerArea(float delay) override { ShrinkAnswerArea(delay); }

    std::vector<std::string> plainTexts_;
};
