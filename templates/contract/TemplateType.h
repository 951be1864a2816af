#pragma once

#include <optional>
#include <string>

// The sub-layouts a template may offer, named by the question's SdkSubTemplateIndentifier.
enum class TemplateType { Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3, Type5 = 4 };

// The value named exactly ("Type1" ... "Type5"); nullopt for anything else (numbers, other case, blanks).
inline std::optional<TemplateType> ParseTemplateType(const std::string& name) {
    static const char* const kNames[] = {"Type1", "Type2", "Type3", "Type4", "Type5"};
    for (int i = 0; i < 5; ++i)
        if (name == kNames[i]) return TemplateType(i);
    return std::nullopt;
}
