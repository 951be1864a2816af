#pragma once
#include <string>
#include <string_view>

// The platform's subject values and their text forms.
struct Subject {
    enum class SubjectType { Math = 0, Programming = 1, PreSchool = 2 };

    // Lower-cased and trimmed: "preschool" gives PreSchool; empty, "math" and every other text give Math.
    static SubjectType GetSubjectType(std::string_view subject);
    // "preschool" for PreSchool, "math" for every other value (Programming has no text of its own).
    static std::string GetStringFromSubjectType(SubjectType type);
};
