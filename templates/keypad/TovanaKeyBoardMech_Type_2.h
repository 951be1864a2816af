#pragma once

#include "templates/keypad/TovanaKeyBoardMech.h"

// The keypad template with three fixed question cells (top, sign, bottom) and a slower blink.
class TovanaKeyBoardMech_Type_2 : public TovanaKeyBoardMech {
public:
    engine::Ref<engine::Transform> QuestionSignHolder, QuestionHolderBottom;

    static void Reflect(engine::Reflector<TovanaKeyBoardMech_Type_2>& r);

protected:
    float BlinkStep() const override { return 0.5f; }
    void PlaceCells() override;
    std::string CheckQuestion(const QuestionDataJson& q) const override;
};
