#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>

// A game of the recommendation content; nothing fills or reads it yet.
struct GamesData {
    std::string id;
    std::string iconfilename;
    std::string iconlink;
    std::string gameurl;
    int priority = 0;
    TOVANA_RECORD(GamesData, id, iconfilename, iconlink, gameurl, priority)
};
