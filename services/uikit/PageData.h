#pragma once

#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <string_view>
#include <vector>

// The onboarding's page records, read from JSON by member name (a missing member stays empty).

struct PageDataLanguage {
    std::string imageurl;   // address of the page's picture
    std::string text;
    TOVANA_RECORD(PageDataLanguage, imageurl, text)
};

struct PageDataLanguages {
    PageDataLanguage en_us, en_gb, da, sv, nb, es;
    TOVANA_RECORD(PageDataLanguages, en_us, en_gb, da, sv, nb, es)

    // The member of a device language, by the language value's name ("EN_GB", "DA"); any language
    // without a member of its own reads en_us.
    const PageDataLanguage& ForLanguage(std::string_view deviceLanguage) const;
};

struct PanelScreen {
    PageDataLanguages languages;
    int interestid = 0;
    int subjectId = 0;
    int Planid = 0;
    TOVANA_RECORD(PanelScreen, languages, interestid, subjectId, Planid)
};

struct PageData {
    std::vector<PanelScreen> Data;
    TOVANA_RECORD(PageData, Data)
};

// Picks the member of a six-language record by device language name (shared by the page records).
template <class L>
const auto& PickLanguage(const L& record, std::string_view deviceLanguage) {
    if (deviceLanguage == "EN_GB") return record.en_gb;
    if (deviceLanguage == "SV") return record.sv;
    if (deviceLanguage == "NB") return record.nb;
    if (deviceLanguage == "DA") return record.da;
    if (deviceLanguage == "ES") return record.es;
    return record.en_us;
}

inline const PageDataLanguage& PageDataLanguages::ForLanguage(std::string_view deviceLanguage) const {
    return PickLanguage(*this, deviceLanguage);
}
