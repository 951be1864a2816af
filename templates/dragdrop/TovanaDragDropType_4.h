/*
 * Declares a drag-drop type that keeps the base's judging: JudgeKey and IsRightDrop are not
 * overridden, so indexData decides, and the blocker shows during judging. Each drop reaches Judge
 * through OnCheckCorrectAnswer and the named handler.
 */
#pragma once

#include "templates/dragdrop/TovanaDragDropTemplate.h"

// Slots hold an invisible picture of the tile they need; the second wrong drop shows it faintly. Judged by
// index.
class TovanaDragDropType_4 : public TovanaDragDropTemplate {
public:
    bool isUsingBlankSprite = false;

    static void Reflect(engine::Reflector<TovanaDragDropType_4>& r) {
        r.Base<TovanaDragDropTemplate>();
        r.Field("isUsingBlankSprite", &TovanaDragDropType_4::isUsingBlankSprite);
    }

    void TovanaDragDropType_2_checkCorrectAnswer(engine::GameObject* tile, engine::GameObject* slot) { Judge(tile, slot); }
    void RightAnswer(engine::GameObject* optionObject) override;
    void WrongAnswer(engine::GameObject* optionObject) override;
    void ResetTemplate() override;

protected:
    void FillSlot(int i) override;
    void FillTile(int i) override;
    void Hint() override;
    void AutoSolve() override;
    // With a closing scale of zero, the panels shrink away completely instead of keeping one axis.
    float ClosingStagger() const override { return 0.5f; }
    engine::Vector3 ClosingScale() const override { return {0.0f, 0.0f, 0.0f}; }
    void OnCheckCorrectAnswer(engine::GameObject* tile, engine::GameObject* slot) override {
        TovanaDragDropType_2_checkCorrectAnswer(tile, slot);
    }
};
