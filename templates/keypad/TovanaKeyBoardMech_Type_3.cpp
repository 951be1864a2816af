/*
 * Makes the keypad type left to right: append, compare as a prefix, erase at the end.
 */
#include "templates/keypad/TovanaKeyBoardMech_Type_3.h"

void TovanaKeyBoardMech_Type_3::Enter(const std::string& label) {
    typed_ += label;
    if (typed_.size() < Answer.size() && Answer[typed_.size()] == ',') typed_ += ',';
}

bool TovanaKeyBoardMech_Type_3::Matches() const {
    if (typed_.size() > Answer.size()) return false;
    return Answer.compare(0, typed_.size(), typed_) == 0;
}

void TovanaKeyBoardMech_Type_3::Erase() {
    if (typed_.empty()) return;
    const bool comma = typed_.back() == ',';
    std::string t = typed_.substr(0, typed_.size() - 1);
    // With answer "12,3", a wrong 5 after "1" becomes "15,"; comma and digit both go, leaving "1".
    if (comma && !t.empty()) t.pop_back();
    SetTyped(t);
}
