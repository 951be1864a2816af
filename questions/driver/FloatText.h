#pragma once

#include <string>

// The one text form of a float the question flow writes (reward texts, hint variables, the "contains 9"
// rule): at most 7 significant digits, no trailing zeros, "." whatever the locale ("0.1", "1.5", "3",
// "0.3333333"); an exponent only outside the plain range ("1e+07").
class FloatText {
public:
    static std::string Of(float value);
};
