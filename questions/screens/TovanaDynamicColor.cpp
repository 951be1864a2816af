/*
 * Parses colour texts through one shared object that holds no state.
 */
#include "questions/screens/TovanaDynamicColor.h"

#include "engine/core/ColorUtility.h"

TovanaDynamicColor& TovanaDynamicColor::GetInstance() {
    static TovanaDynamicColor instance;
    return instance;
}

engine::Color TovanaDynamicColor::GetColor(const std::string& colorString) const {
    engine::Color c{0.0f, 0.0f, 0.0f, 0.0f};
    // The "#" is added here, so "FF0000" parses as red.
    if (!engine::ColorUtility::TryParseHtmlString("#" + colorString, c)) return {0.0f, 0.0f, 0.0f, 0.0f};
    return c;
}
