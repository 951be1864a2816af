/*
 * Writes the script call that hands the page its data. GenerateDataToPass gathers the current
 * records and gives them to Build, which works from its arguments alone and turns them into one
 * function call around a JSON object.
 */
#include "app/web/TracingDataTransmission.h"

#include "app/home/TovanaHomeGameScreen.h"
#include "app/seams/IMascots.h"

#include "services/localisation/LocalisationHandler.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

namespace {

// Line and paragraph separators end a line in older script engines even inside a string literal.
std::string EscapeSeparators(std::string text) {
    const std::pair<const char*, const char*> separators[] = {{"\xE2\x80\xA8", "\\u2028"}, {"\xE2\x80\xA9", "\\u2029"}};
    // Works on the finished JSON text, where these characters can only stand inside strings. Three
    // raw bytes become six characters and the search resumes behind them, so "a", a separator and
    // "b" grow from 5 bytes to 8.
    for (auto [raw, escaped] : separators)
        for (size_t at = text.find(raw); at != std::string::npos; at = text.find(raw, at + 6)) text.replace(at, 3, escaped);
    return text;
}

std::string Localized(const std::string& key) {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    // Without the manager the key itself is shown as the text.
    return f ? f->LocalizeText(key) : key;
}

}  // namespace

std::string TracingDataTransmission::Build(const TracingMainScreenWebData& main, const LockedTracingData& locked,
                                           const std::string& jsonData, bool atRuntime) {
    // ordered_json keeps the order of insertion; plain json would sort the keys.
    nlohmann::ordered_json lockedJson;
    lockedJson["header"] = locked.header;
    lockedJson["body"] = locked.body;
    lockedJson["footer"] = locked.footer;
    nlohmann::ordered_json message;
    message["LockedData"] = std::move(lockedJson);
    message["Title"] = main.Title;
    message["LangCode"] = main.LangCode;
    message["MascotName"] = main.MascotName;
    message["Subjects"] = main.Subjects;
    message["balloonClicked"] = main.balloonClicked;
    // With exceptions off, bad input yields a discarded value, which is turned into null below.
    // Empty input takes the same way but without a warning.
    nlohmann::ordered_json gameData = nlohmann::ordered_json::parse(jsonData, nullptr, false);
    if (jsonData.empty() || gameData.is_discarded()) {
        if (!jsonData.empty()) engine::Debug::LogWarning("Tracing page: the progression is not JSON; sending null");
        gameData = nullptr;
    }
    message["GameData"] = std::move(gameData);
    // Invalid UTF-8 is replaced by U+FFFD, where the default handler would throw. Other non-ASCII
    // text is written raw, which is why the separators still need escaping.
    const std::string payload =
        EscapeSeparators(message.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    return (atRuntime ? "UnityReceiverRuntime(" : "TracingMainScreen(") + payload + ");";
}

TracingMainScreenWebData TracingDataTransmission::CurrentMainScreenData() {
    // MascotName is not set here, so it keeps the record's default.
    TracingMainScreenWebData data;
    IMascots* mascots = IMascots::Current();
    data.Title = mascots ? mascots->GetTitleName() : LocalisationHandler::Localise("PreSchool_MainMenu_Intro");
    SdkGameManager* account = SdkGameManager::Instance.Get();
    data.LangCode = account ? account->ConvertedLang() : std::string();
    data.Subjects = account ? account->PreSchoolType() : std::vector<std::string>{"ABC", "123"};
    TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get();
    data.balloonClicked = home && home->isLearningButtonCliked;
    return data;
}

LockedTracingData TracingDataTransmission::CurrentLockedData() {
    return {Localized("PreSchool_AlbumMenu_InfoPopUpHeader"), Localized("PreSchool_AlbumMenu_InfoPopUpBody"),
            Localized("PreSchool_AlbumMenu_InfoPopUpBottom")};
}

std::string TracingDataTransmission::GenerateDataToPass(const std::string& jsonData, bool atRuntime) {
    try {
        return Build(CurrentMainScreenData(), CurrentLockedData(), jsonData, atRuntime);
    } catch (const std::exception& e) {
        // A standard exception from gathering or building ends here, so callers must be ready for
        // an empty message.
        engine::Debug::LogError(std::string("GenerateDataToPass: ") + e.what());
        return {};
    }
}
