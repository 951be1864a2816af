#include "platform_client/entities/Gender.h"
#include "platform_client/entities/Subject.h"

#include <cctype>

namespace {
std::string LowerTrimmed(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    std::string out(text.substr(b, e - b));
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

Subject::SubjectType Subject::GetSubjectType(std::string_view subject) {
    return LowerTrimmed(subject) == "preschool" ? SubjectType::PreSchool : SubjectType::Math;
}

std::string Subject::GetStringFromSubjectType(SubjectType type) {
    return type == SubjectType::PreSchool ? "preschool" : "math";
}

Gender::GenderType Gender::GetGenderType(std::string_view gender) {
    std::string g = LowerTrimmed(gender);
    if (g == "male") return GenderType::Male;
    if (g == "female") return GenderType::Female;
    return GenderType::Unknown;
}

std::string Gender::GetStringFromGenderType(GenderType type) {
    switch (type) {
        case GenderType::Female: return "female";
        case GenderType::Male: return "male";
        default: return "unknown";
    }
}
