#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>

// The home screen's texts of one language in the home-screen games file "HomeScreenGames.json".
struct HomeScreenDetails {
    std::string freeAppsText;
    std::string moreAppsText;
    std::string childPerformText;
    std::string loggedInText;
    TOVANA_RECORD(HomeScreenDetails, freeAppsText, moreAppsText, childPerformText, loggedInText)
};
