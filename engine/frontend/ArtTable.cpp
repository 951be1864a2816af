/*
 * Reads the JSON art table and answers which entry a picture name uses and which palette a person
 * gets. Load passes a file's text to Parse, which builds everything in locals and replaces the
 * members only once the whole text has proved valid, so a failed read keeps the table as it was.
 * Find joins a direct lookup of plain names with an ordered scan of patterns and remembers its
 * answers. Those answers point into entries_, so a pointer from Find is good only until the next
 * successful Parse.
 */
#include "engine/frontend/ArtTable.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::frontend {
namespace {

// Depends only on the bytes, so a name gives the same value in each run and build, which std::hash
// does not promise. Unsigned overflow wraps by definition, and unsigned char keeps bytes above 127
// independent of the platform's char.
uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa".
bool ParseColour(const std::string& s, SDL_Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    Uint8 v[4] = {0, 0, 0, 255};
    // Digit pairs at 1, 3, 5 and 7 go to slots 0 to 3: "#ff8000" gives 255, 128, 0 and keeps the
    // preset alpha 255. `out` is written only when all digits are good.
    for (size_t i = 1; i + 1 < s.size(); i += 2) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        v[(i - 1) / 2] = Uint8(hi * 16 + lo);
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

void ReadPairs(const nlohmann::json& j, const char* key, std::vector<std::pair<std::string, std::string>>& out) {
    if (!j.contains(key)) return;
    // The library's default object type sorts its keys, so the pairs arrive in key order and not
    // in the file's. A value that is not a string throws, which Parse catches.
    for (auto& [k, v] : j.at(key).items()) out.emplace_back(k, v.get<std::string>());
}

}  // namespace

bool ArtTable::Matches(const std::string& pattern, const std::string& name) {
    // Iterative glob with one backtrack point: linear enough for art names.
    size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p, ++n;
        } else if (star != std::string::npos) {
            // Mismatch after a star: let that star take one more character and try again. "a*bc"
            // on "abbc" first fails at the second b, then matches with the star holding one b.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool ArtTable::Load(const std::string& path) {
    auto text = Files::ReadFile(path);
    if (!text) {
        Debug::LogWarning("No art table at " + path + ": drawing plain boxes");
        return false;
    }
    std::string error;
    if (!Parse(*text, error)) {
        Debug::LogWarning("The art table " + path + " is not valid (" + error + "): drawing plain boxes");
        return false;
    }
    return true;
}

bool ArtTable::Parse(const std::string& text, std::string& error) {
    std::vector<ArtEntry> entries;
    std::vector<std::string> rigs;
    std::vector<ArtPalette> palettes;
    // Missing keys, wrong types and the errors thrown below all end in the one catch, before any
    // member has changed.
    try {
        nlohmann::json j = nlohmann::json::parse(text);
        for (const auto& e : j.at("pictures")) {
            ArtEntry a;
            a.match = e.at("match").get<std::string>();
            a.emoji = e.value("emoji", "");
            a.shape = e.value("shape", "");
            if (e.contains("colour") && !ParseColour(e.at("colour").get<std::string>(), a.colour))
                throw std::runtime_error("bad colour for " + a.match);
            a.text = e.value("text", "");
            if (e.contains("textColour") && !ParseColour(e.at("textColour").get<std::string>(), a.textColour))
                throw std::runtime_error("bad text colour for " + a.match);
            a.paint = e.value("paint", "");
            a.emojiScale = std::clamp(e.value("emojiScale", 0.9f), 0.05f, 1.0f);
            a.stretch = e.value("stretch", false);
            a.monochrome = e.value("monochrome", false);
            ReadPairs(e, "states", a.states);
            ReadPairs(e, "parameters", a.parameters);
            if (a.match.empty() || (a.emoji.empty() && a.shape.empty() && a.text.empty()))
                throw std::runtime_error("an entry needs a match and an emoji, a shape or a text");
            entries.push_back(std::move(a));
        }
        if (j.contains("rigs"))
            for (const auto& r : j.at("rigs")) rigs.push_back(r.get<std::string>());
        if (j.contains("palettes"))
            for (const auto& p : j.at("palettes")) {
                ArtPalette pal;
                // slots and names run in parallel and must keep the same order. A colour left out
                // keeps the ArtPalette default.
                SDL_Color* slots[4] = {&pal.skin, &pal.hair, &pal.shirt, &pal.trousers};
                const char* names[4] = {"skin", "hair", "shirt", "trousers"};
                for (int i = 0; i < 4; ++i)
                    if (p.contains(names[i]) && !ParseColour(p.at(names[i]).get<std::string>(), *slots[i]))
                        throw std::runtime_error(std::string("bad palette colour ") + names[i]);
                palettes.push_back(pal);
            }
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    entries_ = std::move(entries);
    rigs_ = std::move(rigs);
    palettes_ = std::move(palettes);
    exact_.clear();
    patterns_.clear();
    // The remembered pointers lead into the old entries and must go together with them.
    found_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        // try_emplace keeps the first index of a repeated name, as the first match wins; patterns_
        // comes out in ascending order, which Find relies on.
        if (entries_[i].match.find('*') == std::string::npos) exact_.try_emplace(entries_[i].match, i);
        else patterns_.push_back(i);
    }
    return true;
}

const ArtEntry* ArtTable::Find(const std::string& name) const {
    if (auto it = found_.find(name); it != found_.end()) return it->second;
    size_t best = entries_.size();
    if (auto it = exact_.find(name); it != exact_.end()) best = it->second;
    for (size_t i : patterns_) {
        // A pattern counts only if it stands before the exact entry. With that at 5 and patterns
        // at 2 and 7, only 2 is tested.
        if (i >= best) break;
        if (Matches(entries_[i].match, name)) {
            best = i;
            break;
        }
    }
    const ArtEntry* e = best < entries_.size() ? &entries_[best] : nullptr;
    // Misses are remembered too, as null. This writes to found_ in a const method, so threads must
    // not call Find on one table at the same time.
    found_.emplace(name, e);
    return e;
}

int ArtTable::PaletteIndex(const std::string& owner) const {
    // -1 stands for no palettes and avoids a modulo by zero; Palette answers it with the default
    // colours.
    if (palettes_.empty()) return -1;
    return int(Hash(owner) % uint32_t(palettes_.size()));
}

const ArtPalette& ArtTable::Palette(int index) const {
    static const ArtPalette fallback;
    if (index < 0 || size_t(index) >= palettes_.size()) return fallback;
    return palettes_[size_t(index)];
}

const ArtPalette& ArtTable::PaletteFor(const std::string& owner) const { return Palette(PaletteIndex(owner)); }

}  // namespace engine::frontend
