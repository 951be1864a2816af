#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>

// The screen-flow content file "tovana_screen.json", read by member name.

// One screen of the flow: the key of its picture.
struct ScreenEntry {
    std::string onBoardingKey;
    TOVANA_RECORD(ScreenEntry, onBoardingKey)
};

struct ScreensData {
    ScreenEntry interrupt, learning, platform, safe, more_apps, rateme;
    TOVANA_RECORD(ScreensData, interrupt, learning, platform, safe, more_apps, rateme)
};

struct LangTranslation {
    ScreensData en_us, en_gb, da, sv, nb, es;
    TOVANA_RECORD(LangTranslation, en_us, en_gb, da, sv, nb, es)
};

struct ScreenObj {
    std::string id;
    std::string name;
    std::string game;
    int version = 0;
    LangTranslation languages;
    TOVANA_RECORD(ScreenObj, id, name, game, version, languages)
};
