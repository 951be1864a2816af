// The art table: which entry draws a name, the shipped table's own soundness, and the shipped art names it
// does not know yet (listed, not asserted: the list only shrinks).
#include "engine/frontend/ArtShapes.h"
#include "engine/frontend/ArtTable.h"
#include "engine/frontend/Fonts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using engine::frontend::ArtShapes;
using engine::frontend::ArtTable;

namespace {

std::string Assets() { return std::string(HOSPITAL_SOURCE_DIR) + "/assets"; }

// A file that cannot be opened gives an empty string, not an error, so a wrong path shows up in
// the parse that follows.
std::string Read(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ArtTable, TheFirstMatchingEntryWinsExactNamesAndPatternsAlike) {
    ArtTable t;
    std::string error;
    // Order matters here: "Tpl_*" stands before the exact "Tpl_Option_0", so that name gets "tile"
    // and never reaches its own entry. "Tpl_Sparkle" stands before the pattern and keeps "ring".
    ASSERT_TRUE(t.Parse(R"({"pictures": [
        {"match": "Tpl_Sparkle", "shape": "ring"},
        {"match": "Tpl_*", "shape": "tile"},
        {"match": "Tpl_Option_0", "shape": "box"},
        {"match": "*_Wheel", "shape": "round"},
        {"match": "Bed_Frame", "emoji": "x"},
        {"match": "Bed_*", "shape": "box"}
    ]})", error)) << error;
    struct Row { const char* name; const char* shape; };
    // An empty shape has two meanings in these rows. "Wheel" matches nothing, as "*_Wheel" needs
    // the underscore, while "Bed_Frame" does match, but an entry that has an emoji and no shape.
    for (Row r : {Row{"Tpl_Sparkle", "ring"}, Row{"Tpl_Option_0", "tile"}, Row{"Tpl_", "tile"},
                  Row{"Ambulance_Wheel", "round"}, Row{"Wheel", ""}, Row{"Bed_Frame", ""}, Row{"Bed_Side", "box"}}) {
        SCOPED_TRACE(r.name);
        const auto* e = t.Find(r.name);
        if (std::string(r.name) == "Wheel") {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->shape, r.shape);
    }
    EXPECT_EQ(t.Find("Unknown"), nullptr);
}

TEST(ArtTable, PatternsMatchAnyRunIncludingNone) {
    struct Row { const char* pattern; const char* name; bool match; };
    // In "aXbYbZc" the stars can take "X" and "YbZ", so a repeated letter must not end the match
    // too early. "acb" fails because nothing may follow the final c, and in "**x" both stars take
    // nothing.
    for (Row r : {Row{"*", "", true}, Row{"a*b*c", "abc", true}, Row{"a*b*c", "aXbYbZc", true},
                  Row{"a*b*c", "acb", false}, Row{"Shirt_*_Body", "Shirt_Red_Body", true},
                  Row{"Shirt_*_Body", "Shirt_Red_Sleeve1", false}, Row{"**x", "x", true}}) {
        SCOPED_TRACE(std::string(r.pattern) + " " + r.name);
        EXPECT_EQ(ArtTable::Matches(r.pattern, r.name), r.match);
    }
}

TEST(ArtTable, ABrokenTableIsRefusedWhole) {
    ArtTable t;
    std::string error;
    ASSERT_TRUE(t.Parse(R"({"pictures": [{"match": "A", "shape": "box"}]})", error));
    // Four ways to be refused: an entry with nothing but a match, a key the table does not know,
    // JSON cut short, and no "pictures" list.
    for (const char* bad : {R"({"pictures": [{"match": "B"}]})", R"({"pictures": [{"match": "B", "shape": "box",
                            "colour": "red"}]})", R"({"pictures": [)", R"({"nothing": []})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(t.Parse(bad, error));
        EXPECT_FALSE(error.empty());
        // "A" came from the good table parsed first, so finding it shows that a failed Parse
        // leaves the earlier entries in place.
        EXPECT_NE(t.Find("A"), nullptr) << "the table read before stays";
    }
}

TEST(ArtTable, APersonKeepsOnePaletteAndPeopleDiffer) {
    ArtTable t;
    std::string error;
    ASSERT_TRUE(t.Parse(R"({"pictures": [], "palettes": [{"skin": "#ffffff"}, {"skin": "#000000"}, {"skin": "#808080"}]})", error));
    EXPECT_EQ(t.PaletteIndex("Visitor"), t.PaletteIndex("Visitor"));
    std::set<int> seen;
    // Six names over three palettes must share some, so the check asks for more than one index,
    // not for a different one each.
    for (const char* n : {"Patient_Flu", "Visitor", "Patient_BrokenArmRight", "Patient_WC", "Shelf_Ada", "GymVisitor"})
        seen.insert(t.PaletteIndex(n));
    EXPECT_GT(seen.size(), 1u);
}

// Every shape the shipped table names is one that draws, and every emoji it names is in the font: a typo would
// otherwise draw nothing at all.
TEST(ArtTable, TheShippedTableDrawsEveryEntry) {
    ArtTable t;
    std::string error;
    ASSERT_TRUE(t.Parse(Read(Assets() + "/art-table.json"), error)) << error;
    // The same file is parsed again as plain JSON because the test has to visit the entries
    // themselves, while the table is asked by name.
    auto j = nlohmann::json::parse(Read(Assets() + "/art-table.json"));
    engine::frontend::Fonts fonts("/usr/share/fonts/truetype/dejavu");
    fonts.SetEmojiFont("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    for (const auto& e : j.at("pictures")) {
        std::string match = e.at("match");
        SCOPED_TRACE(match);
        for (const char* key : {"shape"})
            if (e.contains(key)) EXPECT_TRUE(ArtShapes::Known(e.at(key).get<std::string>())) << e.at(key);
        // Both keys map a condition to a shape name, so it is the value of each pair that must be
        // known, not its key.
        for (const char* key : {"states", "parameters"})
            if (e.contains(key))
                for (auto& [when, shape] : e.at(key).items()) EXPECT_TRUE(ArtShapes::Known(shape.get<std::string>())) << shape;
        if (e.contains("emoji")) {
            const SDL_Surface* s = fonts.Emoji(e.at("emoji").get<std::string>());
            // ASSERT rather than EXPECT, as the width is read through the pointer next. A missing
            // emoji therefore ends the test at that entry, whereas an unknown shape is reported
            // and the loop goes on.
            ASSERT_NE(s, nullptr) << "the emoji font does not draw it";
            EXPECT_GT(s->w, 40) << "drawn as a narrow fallback glyph, not an emoji";
        }
    }
}

// The art names of the shipped manifests that the table does not draw: printed so that the list can be worked
// down, never a failure.
TEST(ArtTable, ShippedNamesTheTableDoesNotKnow) {
    ArtTable t;
    std::string error;
    ASSERT_TRUE(t.Parse(Read(Assets() + "/art-table.json"), error)) << error;
    // Sets, so a name found in several manifests counts once and the printed list comes out
    // sorted.
    std::set<std::string> names, unknown;
    for (const auto& f : std::filesystem::directory_iterator(Assets() + "/manifests")) {
        if (f.path().extension() != ".json") continue;
        auto j = nlohmann::json::parse(Read(f.path().string()));
        // A manifest may lack either list; at() throws on a missing key, so contains() is asked
        // first.
        for (const char* kind : {"sprites", "textures"})
            if (j.contains(kind))
                for (const auto& s : j.at(kind)) names.insert(s.at("name").get<std::string>());
    }
    // A name counts as known if a table entry matches it or if the art folder has a PNG of exactly
    // that name.
    for (const std::string& n : names)
        if (!t.Find(n) && !std::filesystem::exists(Assets() + "/art/" + n + ".png")) unknown.insert(n);
    std::string list;
    for (const std::string& n : unknown) list += " " + n;
    // Each name in the list brings its own leading space, so the format has none after the colon.
    std::printf("%zu of %zu shipped art names are drawn as labelled boxes:%s\n", unknown.size(), names.size(),
                list.c_str());
    // RecordProperty also puts the count in gtest's report file, where it can be followed without
    // reading the output.
    RecordProperty("UnknownArtNames", int(unknown.size()));
}

}  // namespace
