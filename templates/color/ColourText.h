#pragma once

#include "engine/core/Color.h"

#include <string>

// Colouring an option means giving its rich-text tag a colour attribute. These build the coloured text from
// the option's own uncoloured text, so putting that text back always restores it exactly.
struct ColourText {
    // The count template's form: the tag's closing ">" becomes " color=<code>>".
    static std::string CountColoured(const std::string& plain, const std::string& code);
    // The pick template's form: every ">" becomes " color=<code>>", and line breaks stay plain "<br>".
    static std::string PickColoured(const std::string& plain, const std::string& code);
    // A colour channel clamped to 0..1, times 255, cut to a whole number.
    static int ToByte(float channel);
    // "#RRGGBB" in upper-case hexadecimal; alpha is left out.
    static std::string ToRGBHex(const engine::Color& c);
};
