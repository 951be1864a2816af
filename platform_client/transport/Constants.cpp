#include "platform_client/transport/Constants.h"

const TextMap<std::string>& Constants::ISOLanguages() {
    static const TextMap<std::string> table = [] {
        TextMap<std::string> t;
        const char* pairs[][2] = {
            {"Afrikaans", "af"}, {"Arabic", "ar"}, {"Basque", "eu"}, {"Belarusian", "be"}, {"Bulgarian", "bg"},
            {"Catalan", "ca"}, {"Chinese", "zh"}, {"Czech", "cs"}, {"Danish", "da"}, {"Dutch", "nl"},
            {"English", "en"}, {"Estonian", "et"}, {"Faroese", "fo"}, {"Finnish", "fi"}, {"French", "fr"},
            {"German", "de"}, {"Greek", "el"}, {"Hebrew", "he, iw"}, {"Icelandic", "is"}, {"Indonesian", "id, in"},
            {"Italian", "it"}, {"Japanese", "ja"}, {"Korean", "ko"}, {"Latvian", "lv"}, {"Lithuanian", "lt"},
            {"Norwegian", "no"}, {"Polish", "pl"}, {"Portuguese", "pt"}, {"Romanian", "ro"}, {"Russian", "ru"},
            {"Serbo-Croatian", "sh"}, {"Slovak", "sk"}, {"Slovenian", "sl"}, {"Spanish", "es"}, {"Swedish", "sv"},
            {"Thai", "th"}, {"Turkish", "tr"}, {"Ukrainian", "uk"}, {"Vietnamese", "vi"},
            {"ChineseSimplified", "zh"}, {"ChineseTraditional", "zh"}, {"Unknown", "en"}, {"Hungarian", "hu"}};
        for (auto& p : pairs) t[p[0]] = p[1];
        return t;
    }();
    return table;
}

std::string Constants::GetLanguage(std::string_view languageName) {
    const auto& table = ISOLanguages();
    auto it = table.find(std::string(languageName));
    return it != table.end() ? it->second : table.at("English");
}

void Constants::ResetStatics() {
    platformName.clear();
    sessionID.clear();
    dummyID.clear();
    isAppsgroupExist = false;
    ConvertedLang.clear();
    CurrentSDKVersion.clear();
    CurrentGameID.clear();
}
