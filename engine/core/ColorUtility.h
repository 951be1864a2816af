#pragma once

#include "engine/core/Color.h"

#include <string>

namespace engine {

// Colours written as text.
class ColorUtility {
public:
    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits of either case; a missing alpha is opaque) into
    // `color`. False for anything else, leaving `color` as it was.
    static bool TryParseHtmlString(const std::string& htmlString, Color& color);
};

}  // namespace engine
