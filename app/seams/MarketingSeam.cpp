/*
 * Turns a screen name into a Screens value and raises it on the two static events.
 */
#include "app/seams/MarketingSeam.h"

#include "engine/core/Debug.h"

#include <cctype>
#include <utility>
#include <vector>

void MarketingSeam::HandleScreen(const std::string& screenName) {
    // The keys must be lower case, because they are compared with the lowered name:
    // "In_GameScreen" becomes "in_gamescreen" and gives value 10.
    static const std::vector<std::pair<std::string, Screens>> kNames = {
        {"hardgameforceupdatescreen", Screens::HardGameForceUpdateScreen},
        {"softgameforceupdatescreen", Screens::SoftGameForceUpdateScreen},
        {"in_gamescreen", Screens::In_GameScreen},
        {"videoscreen", Screens::VideoScreen},
        {"gamerecommendation", Screens::GameRecommendation},
        {"learningcontent", Screens::LearningContent},
        {"none", Screens::none}};
    std::string lower = screenName;
    // std::tolower is undefined for negative values, so each char goes through unsigned char
    // first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Screens screen = Screens::none;
    // Tells a real "none" from an unmatched name: both raise Screens::none, but just the unmatched
    // one is logged.
    bool known = false;
    for (const auto& [name, value] : kNames)
        if (name == lower) screen = value, known = true;
    if (!known) engine::Debug::Log("HandleScreen: not a screen name, using none");
    tovanaWebEngageNotificationHandler.Raise(screen);
    tovanaWebEngageNotfiData.Raise(true);
}
