// The cross-promotion service on the older action road.
#include "platform_client/requests/CrossPromotionInterface.h"
#include "platform_client/requests/SetupManager.h"

#include "platform_client/transport/Backend.h"
#include "platform_client/transport/ITovanaImageLoader.h"
#include "platform_client/transport/TovanaBackend.h"
#include "platform_client/transport/TovanaCertificateHandler.h"
#include "platform_client/transport/TovanaLog.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/net/NetService.h"

#include <charconv>

namespace {
// Strings are returned as they are because dump() would put quotes around them; null gives empty
// text and the number 12 gives "12".
std::string TextOf(const Hashtable& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    return v.dump();
}

int WholeOf(const Hashtable& table, const char* key) {
    auto it = table.find(key);
    if (it == table.end()) return 0;
    if (it->is_number_integer()) return it->get<int>();
    const std::string t = TextOf(*it);
    int out = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    // from_chars stops quietly at the first foreign character, so the end is checked too: "5"
    // gives 5, while "5x" and the number 2.5 give 0.
    return ec == std::errc() && end == t.data() + t.size() ? out : 0;
}
}  // namespace

CrossPromotionManager::Request CrossPromotionManager::GetCrossPromotionGames() const {
    // Hashtable::object() makes an empty table; a default Hashtable would be null.
    return ExecuteRequest(SetupManager::GetBaseUrl() + "games", Hashtable::object(), "", true);
}

CrossPromotionManager::Request CrossPromotionManager::GetCrossPromotionGameImage(const std::string& iconURL) const {
    auto request = engine::net::Request::GetTexture(iconURL);
    request->SetCertificateHandler(std::make_shared<TovanaCertificateHandler>());
    TovanaBackend::ApplyRoadLimits(*request);
    // The certificate handler and the limits are set before this line because they have to be in
    // place when the request starts. The caller gets a request already under way and must wait for
    // it before reading the picture.
    request->Send(engine::net::NetService::CurrentClient());
    return request;
}

CrossPromotionManager::Request CrossPromotionManager::GetCrossPromotionSettings(const std::string& game,
                                                                               const std::string& platform,
                                                                               const std::string& userID,
                                                                               const std::string&,
                                                                               const std::string& ruleId,
                                                                               int day) const {
    Hashtable body = Hashtable::object();
    body["game"] = game;
    body["platform"] = platform;
    body["userId"] = userID;
    body["language"] = "en";
    body["ruleId"] = ruleId;
    body["day"] = day;
    return ExecuteRequest(SetupManager::GetBaseUrl() + "settings/get", body, "", true);
}

// The name is taken by value because the sequence goes on after the call returns, when a reference
// to the caller's string might no longer be valid.
engine::Sequence CrossPromotionInterface::GetCrossPromotionGames(std::string gameName) {
    auto request = CrossPromotionManager::Instance().GetCrossPromotionGames();
    engine::WaitUntil done = engine::net::WaitForRequest(request);
    co_await done;
    TovanaLog::write("Get CrossPromotion Games: " + request->GetText(), TovanaLogType::Debug);
    const auto decoded = LegacyJson::Decode(request->GetText());
    if (!LegacyAnswer::Succeeded(*request) || !decoded || !decoded->is_array()) {
        TovanaLog::write(request->GetError(), TovanaLogType::Warning);
        co_return;
    }
    std::vector<CrossPromotionGame> games;
    for (const auto& element : *decoded) {
        if (!element.is_object()) continue;  // not a game
        // A null default makes a missing field read as empty text through TextOf. A link "x?from="
        // with gameName "abc" becomes "x?from=abc", and a numeric id 7 becomes "7".
        const Hashtable none;
        games.push_back({TextOf(element.value("iconLink", none)), TextOf(element.value("link", none)) + gameName,
                         TextOf(element.value("name", none)), TextOf(element.value("id", none))});
    }
    // Raised once, after the loop, so listeners get the complete list in the backend's order.
    CrossPromotionGamesRecievedEvent.Raise(games);
}

engine::Sequence CrossPromotionInterface::GetCrossPromotionGameImage(std::string iconURL,
                                                                     std::shared_ptr<engine::Texture2D> texture) {
    std::shared_ptr<engine::Texture2D> picture;
    bool answered = false;
    if (ITovanaImageLoader* loader = ITovanaImageLoader::Current()) {
        // Holds an answered flag and the picture. The callback and the wait share ownership, so a
        // late answer still writes to live memory if the sequence has ended.
        auto result = std::make_shared<std::pair<bool, std::shared_ptr<engine::Texture2D>>>();
        loader->LoadImage(iconURL, 0, [result](std::shared_ptr<engine::Texture2D> p) { *result = {true, p}; });
        // Waits on the flag, not the picture: a failed load answers with null, and a wait for a
        // picture would then never finish.
        engine::WaitUntil loaded{[result] { return result->first; }};
        co_await loaded;
        picture = result->second;
        answered = picture != nullptr;
        if (!answered) TovanaLog::write("Cross promotion icon not loaded: " + iconURL, TovanaLogType::Warning);
    } else {
        auto request = CrossPromotionManager::Instance().GetCrossPromotionGameImage(iconURL);
        engine::WaitUntil done = engine::net::WaitForRequest(request);
        co_await done;
        picture = request->GetTexture();
        answered = picture != nullptr;
        if (!answered) TovanaLog::write(request->GetError().empty() ? "Cross promotion icon is no picture: " + iconURL
                                                                    : request->GetError(),
                                        TovanaLogType::Warning);
    }
    // The texture is touched only from here on, so a failure on either road leaves it alone; a
    // null texture is accepted and ends the work.
    if (!answered || !texture) co_return;
    // Fills the caller's object in place, so whoever already holds it gets the icon. Apply comes
    // last, once size and pixels agree.
    texture->width = picture->width;
    texture->height = picture->height;
    texture->rgba = picture->rgba;
    texture->Apply();
}

engine::Sequence CrossPromotionInterface::GetCrossPromotionSettings(std::string game, std::string platform,
                                                                    std::string userId, std::string language,
                                                                    std::string ruleId, int day) {
    auto request =
        CrossPromotionManager::Instance().GetCrossPromotionSettings(game, platform, userId, language, ruleId, day);
    engine::WaitUntil done = engine::net::WaitForRequest(request);
    co_await done;
    const auto table = LegacyAnswer::Table(request->GetText());
    if (!table || !table->contains("crosspromotionSettings")) co_return;
    TovanaLog::write("CROSS PROMOTION SETTINGS RECEIVED", TovanaLogType::Debug);
    // The table is const, and reading a missing key with [] is not allowed there, so the contains
    // test above must stay ahead of this line.
    const Hashtable& settings = (*table)["crosspromotionSettings"];
    if (!settings.is_object()) co_return;
    const auto active = settings.find("active");
    // Only a JSON true stores 1; a missing field, the number 1 or the text "true" stores 0. The
    // end test must come first, before the iterator is read.
    engine::PlayerPrefs::SetInt("crossPromotionActive", active != settings.end() && active->is_boolean() && active->get<bool>() ? 1 : 0);
    engine::PlayerPrefs::SetString("crossPromotionLink", TextOf(settings.value("link", Hashtable())));
    engine::PlayerPrefs::SetInt("crossPromotionDisplayLimit", WholeOf(settings, "maxTimesInDay"));
    engine::PlayerPrefs::SetInt("crossPromotionSessionInterval", WholeOf(settings, "afterAppSessionsCount"));
    TovanaLog::write("Calling cross Promo EVENTS", TovanaLogType::Debug);
    // Comes after the writes, so listeners can already read the stored values. They get the table
    // as received: a limit sent as "3" is still text there, while the stored one is the number 3.
    CrossPromotionSettingsReceivedEvent.Raise(settings);
}
