#pragma once

#include "templates/dragdrop/TovanaDragDropTemplate.h"

#include "engine/ui/Text.h"

// Question-mark slots that any right tile fits. With one slot to fill a wrong tile is closed, and from the
// second wrong drop the right tile sparkles and counts as right when pressed; one closing per question.
class TovanaDragDropType_5 : public TovanaDragDropTemplate {
public:
    bool isUsingTextMesh = false;
    engine::Ref<engine::Text> questionTextOb;

    // The upper picture of every slot: picture 5 of the sheet "All-in-one-(512x512)" at size 300.
    static constexpr const char* kUpperPicture = "<size=300><sprite=\"All-in-one-(512x512)\" index=5>";

    static void Reflect(engine::Reflector<TovanaDragDropType_5>& r) {
        r.Base<TovanaDragDropTemplate>();
        r.Field("isUsingTextMesh", &TovanaDragDropType_5::isUsingTextMesh);
        r.Field("questionTextOb", &TovanaDragDropType_5::questionTextOb);
    }

    void TovanaDragDropType_1_checkCorrectAnswer(engine::GameObject* tile, engine::GameObject* slot) { Judge(tile, slot); }
    void RightAnswer(engine::GameObject* optionObject) override;
    void WrongAnswer(engine::GameObject* optionObject) override;
    void ResetTemplate() override;

protected:
    bool ShowsBlockerAtSetup() const override { return false; }
    void ExtraTexts() override;
    void FillSlot(int i) override;
    void FillTile(int i) override;
    bool IsRightDrop(const TovanaDragDropObject& tile, const TovanaDragDropObject&) const override { return tile.isCorrect; }
    void RightJudged(TovanaDragDropObject& slot) override { slot.SetBaseQuestionMarkEnable(false); }
    bool ClosingShowsBlockerLate() const override { return true; }
    void OneSlotWrong(engine::GameObject* tile) override;
    void Hint() override;
    void AutoSolve() override;
    float ClosingStagger() const override { return 0.5f; }
    engine::Vector3 ClosingScale() const override { return {0.0f, 0.0f, 0.0f}; }
    void OnCheckCorrectAnswer(engine::GameObject* tile, engine::GameObject* slot) override {
        TovanaDragDropType_1_checkCorrectAnswer(tile, slot);
    }
};
