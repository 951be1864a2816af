#pragma once
#include <string>
#include <string_view>

// The platform's gender values and their text forms.
struct Gender {
    enum class GenderType { Unknown = 0, Male = 1, Female = 2 };

    // Lower-cased and trimmed: "male" and "female" give their values; empty and any other text give Unknown.
    static GenderType GetGenderType(std::string_view gender);
    // "female", "male", or "unknown" for every other value.
    static std::string GetStringFromGenderType(GenderType type);
};
