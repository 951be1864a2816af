#pragma once

#include "platform_client/transport/JsonRecord.h"
#include "services/localisation/DeviceLanguage.h"

#include <string>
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

    // The member of a device language; a language without a member of its own reads en_us.
    const PageDataLanguage& ForLanguage(DeviceLanguage language) const;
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

// Picks the member of a six-language record by device language (shared by the page records).
template <class L>
const auto& PickLanguage(const L& record, DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::EN_GB: return record.en_gb;
        case DeviceLanguage::SV: return record.sv;
        case DeviceLanguage::NB: return record.nb;
        case DeviceLanguage::DA: return record.da;
        case DeviceLanguage::ES: return record.es;
        default: return record.en_us;
    }
}

inline const PageDataLanguage& PageDataLanguages::ForLanguage(DeviceLanguage language) const {
    return PickLanguage(*this, language);
}
