#pragma once

#include "templates/dragdrop/TovanaDragDropTemplate.h"

// Each slot shows its value, each tile only its picture; the second wrong drop shows the slots' pictures
// faintly. Judged by index.
class TovanaDragDropType_2 : public TovanaDragDropTemplate {
public:
    static void Reflect(engine::Reflector<TovanaDragDropType_2>& r) { r.Base<TovanaDragDropTemplate>(); }

    void TovanaDragDropType_2_checkCorrectAnswer(engine::GameObject* tile, engine::GameObject* slot) { Judge(tile, slot); }
    void RightAnswer(engine::GameObject* optionObject) override;
    void WrongAnswer(engine::GameObject* optionObject) override;

protected:
    void FillSlot(int i) override;
    void FillTile(int i) override;
    void Hint() override;
    void AutoSolve() override;
    float ClosingStagger() const override { return 0.5f; }
    engine::Vector3 ClosingScale() const override { return {0.0f, 0.0f, 0.0f}; }
    void OnCheckCorrectAnswer(engine::GameObject* tile, engine::GameObject* slot) override {
        TovanaDragDropType_2_checkCorrectAnswer(tile, slot);
    }
};
