#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::frontend {

// What a picture by art name looks like when no file of that name exists: a glyph of the colour emoji font,
// a drawn shape, or both (the glyph over the shape). Colours are either fixed or a slot of the drawn person's
// palette ("skin", "hair", "shirt", "trousers"), so the characters of one rig differ from each other.
struct ArtEntry {
    std::string match;   // the art name, or a pattern with "*" for any run of characters
    std::string emoji;   // UTF-8; empty for none
    std::string shape;   // a shape of ArtShapes; empty for none
    std::string text;    // a few characters drawn in the middle (digits on keys); empty for none
    SDL_Color textColour{40, 40, 50, 255};
    SDL_Color colour{235, 235, 235, 255};
    std::string paint;   // a palette slot that replaces `colour`; empty for none
    float emojiScale = 0.9f;  // the glyph's part of the picture's shorter side
    bool stretch = false;     // the glyph fills the picture instead of keeping its own shape
    bool monochrome = false;  // the glyph in light greys, so that the tint it is drawn with is its colour
    // Another shape while the object's animator is in a state (by name), or while one of its parameters
    // (a float or bool, by name) is set; the first that holds wins, states before parameters.
    std::vector<std::pair<std::string, std::string>> states;
    std::vector<std::pair<std::string, std::string>> parameters;
};

// The colours of one drawn person.
struct ArtPalette {
    SDL_Color skin{240, 200, 160, 255}, hair{90, 60, 40, 255}, shirt{80, 140, 220, 255}, trousers{60, 70, 110, 255};
};

// The art table of assets/ (one JSON file): entries in order, the first match wins (names without "*" are
// looked up directly); the rigs whose parts take a palette, named by the root's animator controller; and the
// palettes, one picked per person by the hash of the person's object name. A missing or broken file is reported
// once and every name is then unknown.
class ArtTable {
public:
    ArtTable() = default;
    // Reads `path`; false (logged) when it is missing or not a valid table.
    bool Load(const std::string& path);
    // Reads a table from its JSON text; false with `error` set when it is not valid.
    bool Parse(const std::string& text, std::string& error);

    // The entry for `name`, or null when the table does not know it.
    const ArtEntry* Find(const std::string& name) const;
    bool Empty() const { return entries_.empty(); }
    // Animator controller names whose object is a rig root (a person).
    const std::vector<std::string>& RigControllers() const { return rigs_; }
    // The palette of the person named `owner`.
    const ArtPalette& PaletteFor(const std::string& owner) const;
    size_t PaletteCount() const { return palettes_.size(); }
    int PaletteIndex(const std::string& owner) const;
    const ArtPalette& Palette(int index) const;

    // Whether `name` matches `pattern` ("*" matches any run of characters, also none).
    static bool Matches(const std::string& pattern, const std::string& name);

private:
    std::vector<ArtEntry> entries_;
    std::unordered_map<std::string, size_t> exact_;  // first entry of each name without "*"
    std::vector<size_t> patterns_;                   // entries with "*", in order
    std::vector<std::string> rigs_;
    std::vector<ArtPalette> palettes_;
    mutable std::unordered_map<std::string, const ArtEntry*> found_;
};

}  // namespace engine::frontend
