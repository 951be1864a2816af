#include "platform_client/transport/Constants.h"

#include "engine/net/Url.h"

std::string Constants::Escape(std::string_view value) { return engine::net::Url::Escape(value); }
std::string Constants::PlatformQuery() { return "&platform=" + Escape(platformName); }
std::string Constants::AddSessionID() { return "&sessionID=" + Escape(sessionID); }
std::string Constants::AddAppsGroupQuery() { return std::string("&appsgroup=") + (isAppsgroupExist ? "True" : "False"); }
std::string Constants::AddDummyDeviceID() { return "&did=" + Escape(dummyID); }
std::string Constants::StandardSuffix() {
    return PlatformQuery() + AddSessionID() + AddAppsGroupQuery() + AddDummyDeviceID();
}

namespace {
std::string ProductHead(std::string_view firstKey) {
    return std::string(firstKey) + Constants::Escape(Constants::ConvertedLang) + "&gameid=" +
           Constants::Escape(Constants::CurrentGameID) + "&version=" + Constants::Escape(Constants::CurrentSDKVersion);
}
}  // namespace

std::string Constants::ProductQuery(std::string_view firstKey) { return ProductHead(firstKey) + StandardSuffix(); }
std::string Constants::ProductQueryToSession(std::string_view firstKey) {
    return ProductHead(firstKey) + PlatformQuery() + AddSessionID();
}
std::string Constants::ProductQueryWithoutDevice(std::string_view firstKey) {
    return ProductHead(firstKey) + PlatformQuery() + AddSessionID() + AddAppsGroupQuery();
}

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
