#pragma once

#include "templates/color/ColourPenTemplate.h"

#include <optional>

// The colour-count template: the child picks a pen (locked from the first coloured item on) and colours as
// many items as the answer says. The count is judged after a quiet time on the fixed step; one item too
// many is wrong. The first wrong answer clears every colour and sparkles the items still needed; the
// second colours the right number itself and finishes. Idle for 10 s after the reset, the items still
// needed sparkle once.
class Color1CTemplate : public ColourPenTemplate {
public:
    float thresholdTimeforHint = 2.0f;
    float hintTime = 0.0f;
    float hintTimeSec = 0.0f;
    bool startTimer = false;
    bool showHint = false;
    bool canChooseColor = true;
    float tappedTime = 0.0f;
    float timeIntervalToCheckCorrectAnswer = 1.5f;
    std::optional<engine::tween::TweenId> tweenId1, tweenId2, tweenId3, tweenId4;

    static void Reflect(engine::Reflector<Color1CTemplate>& r);

    // Items beyond the slots, no pen entry per pen, or a count to colour that is no whole number from 1 to
    // the number of items complete at once as unfit.
    void SetupQuestion(QuestionDataJson dataJson) override;
    void ResetTemplate() override;
    // The count is right.
    void RightAnswer(int index) override;
    // More items coloured than asked.
    void WrongAnswer(int index) override;
    // Item `index` was tapped: coloured with the chosen pen when it is not yet.
    void TapButtons(int index);
    void ShowHint();
    void CallCorrectAnswer() { RightAnswer(0); }
    // Every item uncoloured, the count and the timers restarted, answering on.
    void Reset();
    void Reward() override;

    int CountToColour() const { return rightIndex.empty() ? 0 : rightIndex.front(); }

protected:
    void FixedUpdate() override;
    bool CanChooseColor() const override { return canChooseColor; }
    std::string Coloured(const std::string& plain, const std::string& code) const override;

private:
    bool Coloured(int i) const;
    void ScaleItem(int i, float to, float seconds, float delay, std::function<void()> done = nullptr);
};
