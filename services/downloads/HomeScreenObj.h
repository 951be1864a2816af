#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

// The home-screen games file "HomeScreenGames.json", read by member name. The per-language details are
// kept as they came: the home screen reads them, the download handler only hands them over.
struct HomeScreenObj {
    std::string id;
    int version = 0;
    JsonAny en_us, en_gb, da, sv, nb, es;
    std::vector<std::string> platforms;
    TOVANA_RECORD(HomeScreenObj, id, version, en_us, en_gb, da, sv, nb, es, platforms)
};
