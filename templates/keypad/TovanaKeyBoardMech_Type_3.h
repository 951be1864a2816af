#pragma once

#include "templates/keypad/TovanaKeyBoardMech.h"

// The keypad template typed from the left, with the answer's commas put in by themselves.
class TovanaKeyBoardMech_Type_3 : public TovanaKeyBoardMech {
public:
    static void Reflect(engine::Reflector<TovanaKeyBoardMech_Type_3>& r) { r.Base<TovanaKeyBoardMech>(); }

protected:
    void Enter(const std::string& label) override;
    bool Matches() const override;
    void Erase() override;
};
