#pragma once
#include <optional>
#include <string>

// How the onboarding reads an age text as a whole number. The backend's ages are ranges ("6-7"); a range
// reads as its first number. Blanks around the text are ignored; a text without a leading number has none.
class OnboardingAge {
public:
    static constexpr int kFallbackAge = 4;  // an unreadable age becomes "4"
    static std::optional<int> Parse(const std::string& text);
};
