/*
 * Builds display text from whole numbers, so neither locale nor float formatting can alter it.
 */
#include "props/PropText.h"

#include <cmath>
#include <cstdlib>

std::string prop_text::TwoDecimals(float value) {
    long long hundredths = std::llround(double(value) * 100.0);
    // The sign is kept apart because -5 / 100 is 0: -0.05 gives -5, then "-", "0.", "0", "5".
    std::string out = hundredths < 0 ? "-" : "";
    long long a = std::llabs(hundredths);
    out += std::to_string(a / 100) + ".";
    long long frac = a % 100;
    if (frac < 10) out += "0";
    out += std::to_string(frac);
    return out;
}

std::string prop_text::QueueNumber(int number) { return number == 11 ? "1 1" : std::to_string(number); }

std::string prop_text::Stars(int count) { return std::string(size_t(count > 0 ? count : 0), '*'); }

std::string prop_text::Price(int whole, int tenths) {
    return std::to_string(whole) + "." + std::to_string(tenths) + "9";
}
