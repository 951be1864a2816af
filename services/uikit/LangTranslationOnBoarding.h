#pragma once

#include "services/uikit/PageData.h"
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

// One onboarding screen in one language.
struct ScreensDataOnBoarding {
    std::string videourl;
    std::string imageurl;
    std::string headertext;
    std::vector<std::string> bodytext;
    TOVANA_RECORD(ScreensDataOnBoarding, videourl, imageurl, headertext, bodytext)
};

// An onboarding screen per language, read from JSON by member name (a missing member stays empty).
struct LangTranslationOnBoarding {
    ScreensDataOnBoarding en_us, en_gb, da, sv, nb, es;
    TOVANA_RECORD(LangTranslationOnBoarding, en_us, en_gb, da, sv, nb, es)

    // As PageDataLanguages::ForLanguage.
    const ScreensDataOnBoarding& ForLanguage(DeviceLanguage language) const {
        return PickLanguage(*this, language);
    }
};
