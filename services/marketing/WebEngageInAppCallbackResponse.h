/*
 * Plain records that mirror the nested JSON of an in-app message, from the root
 * WebEngageInAppCallbackResponse down to its actions, layout and colours.
 * TovanaWebEngageController fills the root in one read, and the nested records are held by value,
 * so assigning the root replaces the whole tree. Each struct repeats its fields in TOVANA_RECORD,
 * so a new field belongs in both places.
 */
#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

// The payload of a tapped in-app message as the marketing SDK hands it over; each field name is its JSON
// key and a missing key leaves the default. Kept, not read.

struct CustomDataForInApp {
    std::string actionEId;
    std::string actionText;
    std::string actionLink;
    std::string actionCategory;
    std::string actionTarget;
    bool isPrime = false;
    std::string type;
    // Zero is also the default, so a missing sdkId cannot be told from one sent as 0.
    int sdkId = 0;
    TOVANA_RECORD(CustomDataForInApp, actionEId, actionText, actionLink, actionCategory, actionTarget, isPrime, type,
                  sdkId)
};

struct ImageSteps {
    std::string s2;
    std::string s1;
    std::string s3;
    TOVANA_RECORD(ImageSteps, s2, s1, s3)
};

struct Portrait {
    int height = 0;
    TOVANA_RECORD(Portrait, height)
};

struct Landscape {
    int height = 0;
    TOVANA_RECORD(Landscape, height)
};

struct LayoutAttributes {
    int logoHeight = 0;
    int responsiveThreshold = 0;
    std::string exitAnimation;
    bool allowLandscape = false;
    std::string type;
    // The underscore spelling here and in image_steps is part of the JSON key, so renaming the
    // field to match its neighbours would stop it from being filled.
    std::string icon_url;
    ImageSteps image_steps;
    std::string close_text;
    Portrait portrait;
    int animDuration = 0;
    std::string entryAnimation;
    Landscape landscape;
    TOVANA_RECORD(LayoutAttributes, logoHeight, responsiveThreshold, exitAnimation, allowLandscape, type, icon_url,
                  image_steps, close_text, portrait, animDuration, entryAnimation, landscape)
};

struct Config {
    bool hideLogo = false;
    std::string backgroundColor;
    std::string descriptionColor;
    std::string fontFamily;
    TOVANA_RECORD(Config, hideLogo, backgroundColor, descriptionColor, fontFamily)
};

struct WebEngageInAppCallbackResponse {
    std::string id;
    std::string description;
    std::string layoutId;
    // Stays empty when the payload has no actions, so a reader must check before taking the first
    // one.
    std::vector<CustomDataForInApp> actions;
    bool showTitle = false;
    bool canMinimize = false;
    LayoutAttributes layoutAttributes;
    Config config;
    bool canClose = false;
    std::string notificationEncId;
    std::string direction;
    bool isActive = false;
    TOVANA_RECORD(WebEngageInAppCallbackResponse, id, description, layoutId, actions, showTitle, canMinimize,
                  layoutAttributes, config, canClose, notificationEncId, direction, isActive)
};
