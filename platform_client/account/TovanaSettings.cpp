#include "platform_client/account/TovanaSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

TovanaSettings::CustomInterfaceEntity::CustomInterfaceEntity(std::string name, InterfaceType interfaceType,
                                                             std::optional<std::string> imagePath,
                                                             engine::Color imageTint,
                                                             std::optional<std::string> fontPath,
                                                             engine::Color fontTint)
    : Name(std::move(name)),
      CustomInterfaceType(interfaceType),
      CustomImagePath(imagePath.value_or("")),
      CustomImageTint(imageTint),
      CustomFontPath(fontPath.value_or("")),
      CustomFontTint(fontTint),
      UsesImage(imagePath.has_value()),
      UsesFont(fontPath.has_value()) {}

TovanaSettings::CustomSentence::CustomSentence(std::string englishSentence, std::string danishSentence,
                                               std::string norwegianSentence, std::string swedishSentence)
    : EnglishSentence(std::move(englishSentence)),
      DanishSentence(std::move(danishSentence)),
      NorwegianSentence(std::move(norwegianSentence)),
      SwedishSentence(std::move(swedishSentence)) {}

std::string TovanaSettings::CustomSentence::GetLocalisedSentence(std::string_view language) const {
    const std::string& picked = language == "Danish"      ? DanishSentence
                                : language == "Norwegian" ? NorwegianSentence
                                : language == "Swedish"   ? SwedishSentence
                                                          : EnglishSentence;
    std::string out;
    out.reserve(picked.size());
    for (size_t i = 0; i < picked.size(); ++i) {
        if (picked[i] == '\\' && i + 1 < picked.size() && picked[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += picked[i];
        }
    }
    return out;
}

void TovanaSettings::SetupAvatarLists() {
    if (Avatars) return;
    struct Default { const char* name; const char* path; int gender; };
    const Default defaults[] = {
        {"Ella", "Tovana/Avatars/Mindcove - Avatar A", 0}, {"Noah", "Tovana/Avatars/Mindcove - Avatar B", 1},
        {"Liam", "Tovana/Avatars/Mindcove - Avatar C", 1}, {"Maja", "Tovana/Avatars/Mindcove - Avatar D", 0},
        {"Sofia", "Tovana/Avatars/Mindcove - Avatar E", 0}, {"Oscar", "Tovana/Avatars/Mindcove - Avatar F", 1}};
    Avatars.emplace();
    for (const Default& d : defaults) {
        QuestionEntity e(d.name, d.path);
        e.gender = d.gender;
        Avatars->push_back(std::move(e));
    }
}

std::shared_ptr<TovanaSettings> TovanaSettings::LoadFromResources() {
    auto text = engine::Resources::LoadText(ResourcePath);
    if (!text) {
        engine::Debug::LogError("Settings resource \"" + ResourcePath + "\" is missing");
        return nullptr;
    }
    try {
        return std::make_shared<TovanaSettings>(RecordJson::ReadExact<TovanaSettings>(*text));
    } catch (const JsonReadError& e) {
        // The reader's message names a field and a type, never a value.
        engine::Debug::LogError("Settings resource \"" + ResourcePath + "\" is not valid: " + e.what());
        return nullptr;
    }
}
