/*
 * Reads an optional sign and the leading digits, and ignores whatever follows them.
 */
#include "accounts/onboarding/OnboardingAge.h"

#include <cctype>

std::optional<int> OnboardingAge::Parse(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long value = 0;
    std::size_t digits = 0;
    // Nine digits at most keep the value within 999999999, which fits a 32-bit int; the cast is
    // needed because isdigit is undefined for negative chars.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 9; ++i, ++digits)
        value = value * 10 + (text[i] - '0');
    if (digits == 0) return std::nullopt;
    return int(negative ? -value : value);
}
