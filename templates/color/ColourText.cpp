/*
 * Builds coloured option texts by adding a colour attribute to rich-text tags, and turns colours
 * into hexadecimal codes.
 */
#include "templates/color/ColourText.h"

#include <algorithm>
#include <cstdio>

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // Resumes after the inserted text; since that text contains ">" itself, searching it again
    // would never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

std::string ColourText::CountColoured(const std::string& plain, const std::string& code) {
    // Drops the last character, taken to be the ">": "<b>" with code "red" gives "<b color=red>".
    const std::string head = plain.empty() ? plain : plain.substr(0, plain.size() - 1);
    return head + " color=" + code + ">";
}

std::string ColourText::PickColoured(const std::string& plain, const std::string& code) {
    std::string out = plain;
    ReplaceAll(out, ">", " color=" + code + ">");
    // Undoes the first pass on line breaks: "<b>7<br>" with "red" ends as "<b color=red>7<br>".
    ReplaceAll(out, "<br color=" + code + ">", "<br>");
    return out;
}

int ColourText::ToByte(float channel) { return int(std::clamp(channel, 0.0f, 1.0f) * 255.0f); }

std::string ColourText::ToRGBHex(const engine::Color& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", ToByte(c.r), ToByte(c.g), ToByte(c.b));
    return text;
}
