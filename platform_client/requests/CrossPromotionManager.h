#pragma once
#include "platform_client/transport/AManager.h"

#include <memory>
#include <string>

// Builder of the cross-promotion service's requests on the older action road; each answers the started
// request (P = SetupManager::GetBaseUrl()).
class CrossPromotionManager : public AManager<CrossPromotionManager> {
public:
    using Request = std::shared_ptr<engine::net::Request>;
    // POST P "games" with an empty table.
    Request GetCrossPromotionGames() const;
    // A plain picture GET of the icon address, with the platform's standard certificate validation and none
    // of the older road's headers: the address is another host, and the account password stays home.
    Request GetCrossPromotionGameImage(const std::string& iconURL) const;
    // POST P "settings/get" with "game", "platform", "userId", "language" (always "en"), "ruleId", "day".
    Request GetCrossPromotionSettings(const std::string& game, const std::string& platform, const std::string& userID,
                                      const std::string& language, const std::string& ruleId, int day) const;
};
