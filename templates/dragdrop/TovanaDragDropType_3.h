#pragma once

#include "templates/dragdrop/TovanaDragDropTemplate.h"

// Slots and tiles show pictures; a drop is right when the pictures are the same. No hint before the
// template solves it at the third wrong drop.
class TovanaDragDropType_3 : public TovanaDragDropTemplate {
public:
    static void Reflect(engine::Reflector<TovanaDragDropType_3>& r) { r.Base<TovanaDragDropTemplate>(); }

    void TovanaDragDropType_1_checkCorrectAnswer(engine::GameObject* tile, engine::GameObject* slot) { Judge(tile, slot); }
    void RightAnswer(engine::GameObject* optionObject) override;
    void WrongAnswer(engine::GameObject* optionObject) override;
    void ResetTemplate() override;

protected:
    bool ShowsBlockerAtSetup() const override { return false; }
    void FillSlot(int i) override;
    void FillTile(int i) override;
    const std::string& JudgeKey(const TovanaDragDropObject& o) const override { return o.textMeshData; }
    void Hint() override { TouchBlockerEnable(false); }
    void AutoSolve() override;
    float ClosingStagger() const override { return 0.4f; }
    engine::Vector3 ClosingScale() const override { return {1.0f, 0.0f, 0.0f}; }
    void OnCheckCorrectAnswer(engine::GameObject* tile, engine::GameObject* slot) override {
        TovanaDragDropType_1_checkCorrectAnswer(tile, slot);
    }
};
