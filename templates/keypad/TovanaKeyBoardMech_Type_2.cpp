/*
 * Spreads the first three question entries over three separate holders and leaves typing, checking
 * and completion to the base keypad.
 */
#include "templates/keypad/TovanaKeyBoardMech_Type_2.h"

using namespace engine;

void TovanaKeyBoardMech_Type_2::Reflect(Reflector<TovanaKeyBoardMech_Type_2>& r) {
    r.Base<TovanaKeyBoardMech>();
    r.Field("QuestionSignHolder", &TovanaKeyBoardMech_Type_2::QuestionSignHolder);
    r.Field("QuestionHolderBottom", &TovanaKeyBoardMech_Type_2::QuestionHolderBottom);
    r.RequireField("QuestionSignHolder", &TovanaKeyBoardMech_Type_2::QuestionSignHolder);
    r.RequireField("QuestionHolderBottom", &TovanaKeyBoardMech_Type_2::QuestionHolderBottom);
}

std::string TovanaKeyBoardMech_Type_2::CheckQuestion(const QuestionDataJson& q) const {
    // PlaceCells reads entries 0 to 2 without a range test, so fewer must be refused here. Further
    // entries are accepted but not shown.
    if (q.QuestionData.size() < 3) return "three QuestionData cells needed, got " + std::to_string(q.QuestionData.size());
    return TovanaKeyBoardMech::CheckQuestion(q);
}

void TovanaKeyBoardMech_Type_2::PlaceCells() {
    // The delays keep the base class's 0.5 s rhythm, which SetupQuestion relies on when it times
    // the input.
    PlaceCell(QuestionHolder.Get(), 0, 0.5f);
    PlaceCell(QuestionSignHolder.Get(), 1, 1.0f);
    PlaceCell(QuestionHolderBottom.Get(), 2, 1.5f);
}
