#pragma once
#include "platform_client/requests/CrossPromotionManager.h"
#include "platform_client/transport/JsonHelper.h"
#include "platform_client/transport/MonoInterface.h"

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"

#include <memory>
#include <string>
#include <vector>

// Entry class of the cross-promotion service: the maker's other games, their icons and the promotion's
// settings. Its operations return sequences that the caller starts on a component of its own. The start-up
// does not create it: a screen that uses it calls CreateInstance first.
class CrossPromotionInterface : public MonoInterface<CrossPromotionInterface> {
public:
    // One promoted game.
    struct CrossPromotionGame {
        std::string IconLink;
        std::string Link;  // the backend's link with the asking game's name appended
        std::string Name;
        std::string Id;
    };

    engine::Event<const std::vector<CrossPromotionGame>&> CrossPromotionGamesRecievedEvent;
    engine::Event<const Hashtable&> CrossPromotionSettingsReceivedEvent;

    static void Reflect(engine::Reflector<CrossPromotionInterface>& r) { r.Base<engine::MonoBehaviour>(); }

    // Asks for the games; an answer that is a list raises CrossPromotionGamesRecievedEvent with every game (an
    // empty list too). A transport error or another answer is logged as a warning and raises nothing.
    engine::Sequence GetCrossPromotionGames(std::string gameName);
    // Loads the icon into `texture` (its size and pixels), through the services' picture downloads when they
    // run, else with its own plain GET. A failure is logged and leaves the texture as it was.
    engine::Sequence GetCrossPromotionGameImage(std::string iconURL, std::shared_ptr<engine::Texture2D> texture);
    // Asks for the settings; an answer with a "crosspromotionSettings" table stores "crossPromotionActive"
    // (1 or 0), "crossPromotionLink", "crossPromotionDisplayLimit" and "crossPromotionSessionInterval" (whole
    // numbers, from numbers or texts; 0 when missing or not a number) and raises
    // CrossPromotionSettingsReceivedEvent with that table. Any other answer changes nothing.
    engine::Sequence GetCrossPromotionSettings(std::string game, std::string platform, std::string userId,
                                               std::string language, std::string ruleId, int day);
};
