#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

// The payload of a tapped push message as the marketing SDK hands it over; each field name is its JSON
// key and a missing key leaves the default. Only userData.customData is read.

struct CustomData {
    std::string key;
    std::string value;
    TOVANA_RECORD(CustomData, key, value)
};

struct Alert {
    std::string title;
    std::string body;
    TOVANA_RECORD(Alert, title, body)
};

struct Aps {
    int ContentAvailable = 0;
    Alert alert;
    int MutableContent = 0;
    std::string category;
    std::string sound;
    TOVANA_RECORD(Aps, ContentAvailable, alert, MutableContent, category, sound)
};

struct MainCta {
    std::string ctaId;
    std::string deeplink;
    TOVANA_RECORD(MainCta, ctaId, deeplink)
};

struct CtaList {
    MainCta mainCta;
    TOVANA_RECORD(CtaList, mainCta)
};

struct ExpandableDetails {
    std::string message;
    std::string style;
    std::string image;
    int ratingScale = 0;
    std::string category;
    TOVANA_RECORD(ExpandableDetails, message, style, image, ratingScale, category)
};

struct UserData {
    std::string source;
    Aps aps;
    std::vector<CustomData> customData;
    std::string experiment_id;
    std::string notification_id;
    std::string license_code;
    std::vector<CtaList> cta_list;
    ExpandableDetails expandableDetails;
    TOVANA_RECORD(UserData, source, aps, customData, experiment_id, notification_id, license_code, cta_list,
                  expandableDetails)
};

struct WebEngagePushCallbackResponse {
    UserData userData;
    std::string deeplink;
    TOVANA_RECORD(WebEngagePushCallbackResponse, userData, deeplink)
};
