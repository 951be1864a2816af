/*
 * Turns hex colour text into a Color, checking every digit before the length picks the short or
 * long form, and assigning the output only once all of it has parsed.
 */
#include "engine/core/ColorUtility.h"

namespace engine {

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(const std::string& htmlString, Color& color) {
    if (htmlString.size() < 2 || htmlString[0] != '#') return false;
    const std::string digits = htmlString.substr(1);
    for (char c : digits)
        if (Hex(c) < 0) return false;
    float channel[4] = {0, 0, 0, 1};
    if (digits.size() == 3 || digits.size() == 4) {
        // Times 17 repeats the digit: 'f' gives 255 and '8' gives 136, the same as "88".
        for (size_t i = 0; i < digits.size(); ++i) channel[i] = float(Hex(digits[i]) * 17) / 255.0f;
    } else if (digits.size() == 6 || digits.size() == 8) {
        // Two digits per channel, high one first: "80" is 8 * 16 + 0 = 128, about 0.502.
        for (size_t i = 0; i < digits.size() / 2; ++i)
            channel[i] = float(Hex(digits[2 * i]) * 16 + Hex(digits[2 * i + 1])) / 255.0f;
    } else {
        return false;
    }
    color = Color{channel[0], channel[1], channel[2], channel[3]};
    return true;
}

}  // namespace engine
