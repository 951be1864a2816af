/*
 * Replaces the text a label is given with its remote text, keeping the former text when the lookup
 * yields an empty string.
 */
#include "services/localisation/LocaliseText.h"

#include "services/localisation/LocalisationHandler.h"

void LocaliseText::SetText(const std::string& text) {
    if (text.empty()) {
        engine::Text::SetText("");
    } else {
        std::string localised = LocalisationHandler::Localise(text);
        if (!localised.empty()) engine::Text::SetText(localised);
    }
    SetAllDirty();
}

void LocaliseText::Start() { SetText(GetText()); }
