#pragma once

#include "templates/dragdrop/TovanaDragDropTemplate.h"

#include "engine/ui/Text.h"

// Slots that need a tile show a question mark, the others their value; tiles show picture and value. The
// "increase" and "decrease" sub-layouts show the slots' pictures above instead. Judged by index.
class TovanaDragDropType_1 : public TovanaDragDropTemplate {
public:
    bool isUsingTextMesh = false;
    engine::Ref<engine::Text> text1, text2;
    std::vector<engine::Ref<engine::GameObject>> increaseOB, decreaseOb;

    static void Reflect(engine::Reflector<TovanaDragDropType_1>& r);

    void TovanaDragDropType_1_checkCorrectAnswer(engine::GameObject* tile, engine::GameObject* slot) { Judge(tile, slot); }
    void SetIncreaseAndDecreaseElements();
    void RightAnswer(engine::GameObject* optionObject) override;
    void WrongAnswer(engine::GameObject* optionObject) override;

protected:
    void ExtraPreparation() override { SetIncreaseAndDecreaseElements(); }
    void ExtraTexts() override;
    void FillSlot(int i) override;
    void FillTile(int i) override;
    bool JudgeShowsBlocker() const override { return false; }
    void Hint() override;
    void AutoSolve() override;
    float ClosingStagger() const override { return 0.3f; }
    engine::Vector3 ClosingScale() const override { return {-1.0f, 0.0f, 0.0f}; }
    void OnCheckCorrectAnswer(engine::GameObject* tile, engine::GameObject* slot) override {
        TovanaDragDropType_1_checkCorrectAnswer(tile, slot);
    }

private:
    bool SubLayout() const { return isIncrease || isDecrease; }
};
