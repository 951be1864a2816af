#include "props/PropText.h"

#include <cmath>
#include <cstdlib>

std::string prop_text::TwoDecimals(float value) {
    long long hundredths = std::llround(double(value) * 100.0);
    std::string out = hundredths < 0 ? "-" : "";
    long long a = std::llabs(hundredths);
    out += std::to_string(a / 100) + ".";
    long long frac = a % 100;
    if (frac < 10) out += "0";
    out += std::to_string(frac);
    return out;
}
