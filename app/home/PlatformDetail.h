#pragma once
#include "app/home/GamesData.h"

#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

// One platform's games in the home-screen games file: this game and the others.
struct PlatformDetail {
    std::string id;
    GamesData currentGame;
    std::vector<GamesData> games;
    TOVANA_RECORD(PlatformDetail, id, currentGame, games)
};
