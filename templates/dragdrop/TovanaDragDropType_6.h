#pragma once

#include "templates/dragdrop/TovanaDragDropTemplate.h"

// Fill the blanks with words: each slot shows a text and a blank line, the words come one tile at a time in
// the tiles' order, and each right drop brings the next. The second wrong drop shows every answer faintly in
// its blank, the third shows them in full and ends the question. Judged by index.
class TovanaDragDropType_6 : public TovanaDragDropTemplate {
public:
    int currentOptionCounter = 0;

    static constexpr const char* kShortBlank = "---------------";
    static constexpr const char* kLongBlank = "----------------------------------------------------------";

    static void Reflect(engine::Reflector<TovanaDragDropType_6>& r) { r.Base<TovanaDragDropTemplate>(); }

    // The blank under a slot text: a short line under a long text, a long line under a short one.
    static const char* BlankFor(const std::string& text);

    void TovanaDragDropType_1_checkCorrectAnswer(engine::GameObject* tile, engine::GameObject* slot);
    void RightAnswer(engine::GameObject* optionObject) override;
    void WrongAnswer(engine::GameObject* optionObject) override;
    void ResetTemplate() override;

protected:
    engine::Sequence SetUpQuestionsAnswer() override;
    std::string ExtraUnfit() const override;
    bool ClosingSwellsSlots() const override { return true; }
    void FillSlot(int i) override;
    void FillTile(int i) override;
    void RightJudged(TovanaDragDropObject& slot) override;
    void OneSlotWrong(engine::GameObject* tile) override;
    void Hint() override;
    void AutoSolve() override;
    float ClosingStagger() const override { return 0.5f; }
    engine::Vector3 ClosingScale() const override { return {0.0f, 0.0f, 0.0f}; }
    void OnCheckCorrectAnswer(engine::GameObject* tile, engine::GameObject* slot) override {
        TovanaDragDropType_1_checkCorrectAnswer(tile, slot);
    }

private:
    // Shows the next tile while tiles are left; false when none was.
    bool ShowNextTile();
    engine::Ref<engine::GameObject> judgedSlot_;
};
