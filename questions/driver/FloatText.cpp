/*
 * Formats a float with std::to_chars, cutting the string at the returned end.
 */
#include "questions/driver/FloatText.h"

#include <charconv>

std::string FloatText::Of(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}
