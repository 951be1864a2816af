#pragma once

#include "engine/core/Color.h"

#include <string>

// Turns a remote colour text (hexadecimal, without its "#") into a colour.
class TovanaDynamicColor {
public:
    static TovanaDynamicColor& GetInstance();
    // Transparent black (all four components 0) for a text that does not parse.
    engine::Color GetColor(const std::string& colorString) const;
};
