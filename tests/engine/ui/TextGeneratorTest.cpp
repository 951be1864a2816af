#include "engine/ui/TextGenerator.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 100 x 40 pixel box with its pivot at the top-left corner, so positions read as offsets from it.
TextGenerationSettings Box(int fontSize = 10) {
    TextGenerationSettings s;
    s.fontSize = fontSize;
    s.generationExtents = {100.0f, 40.0f};
    s.pivot = {0.0f, 1.0f};
    return s;
}

TEST(TextGenerator, FourVerticesPerCharacterAndEndCursor) {
    TextGenerator g;
    g.Populate("Hello", Box());
    ASSERT_EQ(g.characterCount(), 6);  // five letters and the end-of-text cursor
    EXPECT_EQ(g.vertices().size(), 20u);
    EXPECT_FLOAT_EQ(g.characters()[1].cursorPos.x, 5.0f);
    EXPECT_FLOAT_EQ(g.characters()[5].cursorPos.x, 25.0f);
    ASSERT_EQ(g.lineCount(), 1);
    EXPECT_FLOAT_EQ(g.lines()[0].height, 10.0f);
    // Quad of the second letter: top-left, top-right, bottom-right, bottom-left.
    EXPECT_FLOAT_EQ(g.vertices()[4].x, 5.0f);
    EXPECT_FLOAT_EQ(g.vertices()[5].x, 10.0f);
    EXPECT_FLOAT_EQ(g.vertices()[6].y, -10.0f);
}

TEST(TextGenerator, WrapsAtBlanksAndBreaksLongWords) {
    TextGenerator g;
    TextGenerationSettings s = Box();
    s.generationExtents.x = 30.0f;  // six glyphs per line
    g.Populate("aaaa bbbb", s);
    ASSERT_EQ(g.lineCount(), 2);
    EXPECT_EQ(g.lines()[1].startCharIdx, 5);
    EXPECT_FLOAT_EQ(g.characters()[5].cursorPos.x, 0.0f);
    EXPECT_FLOAT_EQ(g.characters()[5].cursorPos.y, -10.0f);

    g.Populate("abcdefgh", s);  // one word wider than the line
    ASSERT_EQ(g.lineCount(), 2);
    EXPECT_EQ(g.lines()[1].startCharIdx, 6);

    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    g.Populate("aaaa bbbb", s);
    EXPECT_EQ(g.lineCount(), 1);
}

TEST(TextGenerator, NewlineStartsALineAndTruncateDropsOverflowingLines) {
    TextGenerator g;
    TextGenerationSettings s = Box();
    s.generationExtents.y = 25.0f;  // room for two lines of 10
    g.Populate("a\nb\nc", s);
    EXPECT_EQ(g.lineCount(), 2);
    EXPECT_EQ(g.characterCount(), 5);  // "a\nb\n" and the end cursor
    s.verticalOverflow = VerticalWrapMode::Overflow;
    g.Populate("a\nb\nc", s);
    EXPECT_EQ(g.lineCount(), 3);
    EXPECT_FLOAT_EQ(g.lines()[2].topY, -20.0f);
}

TEST(TextGenerator, RichTagsTakeNoWidthButKeepTheirVertices) {
    TextGenerator g;
    g.Populate("<b>ab</b>", Box());
    EXPECT_EQ(g.vertices().size(), 36u);
    EXPECT_EQ(g.characterCountVisible(), 2);
    EXPECT_FLOAT_EQ(g.characters()[4].cursorPos.x, 5.0f);  // 'b' right after 'a'
    TextGenerationSettings plain = Box();
    plain.richText = false;
    g.Populate("<b>ab</b>", plain);
    EXPECT_FLOAT_EQ(g.characters()[4].cursorPos.x, 20.0f);
    g.Populate("<bold>x", Box());  // not a tag the toolkit knows: laid out as text
    EXPECT_EQ(g.characterCountVisible(), 7);
}

TEST(TextGenerator, AlignmentScaleAndBestFit) {
    TextGenerator g;
    TextGenerationSettings s = Box();
    s.textAnchor = TextAnchor::MiddleCenter;
    g.Populate("ab", s);  // 10 wide, 10 high, in 100 x 40
    EXPECT_FLOAT_EQ(g.characters()[0].cursorPos.x, 45.0f);
    EXPECT_FLOAT_EQ(g.lines()[0].topY, -15.0f);

    s = Box();
    s.scaleFactor = 2.0f;  // pixels per canvas unit
    g.Populate("ab", s);
    EXPECT_FLOAT_EQ(g.characters()[1].cursorPos.x, 10.0f);
    EXPECT_FLOAT_EQ(g.lines()[0].height, 20.0f);

    s = Box();
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 4;
    s.resizeTextMaxSize = 40;
    g.Populate("abcdefghij", s);  // ten glyphs of size/2 must fit 100 pixels
    EXPECT_EQ(g.fontSizeUsedForBestFit(), 20);
}

TEST(TextGenerator, CountsUtf8CodePointsAsCharacters) {
    TextGenerator g;
    g.Populate("\xC3\xA9t\xE2\x82\xAC", Box());  // e-acute, t, euro sign
    EXPECT_EQ(g.characterCount(), 4);
    EXPECT_EQ(TextGenerator::SplitCodePoints("\xFFz").size(), 2u);  // a stray byte is one character
}

TEST(TextGenerator, PreferredSizes) {
    TextGenerationSettings s = Box();
    EXPECT_FLOAT_EQ(TextGenerator::GetPreferredWidth("abcd\nab", s), 20.0f);
    s.generationExtents.x = 30.0f;
    EXPECT_FLOAT_EQ(TextGenerator::GetPreferredHeight("aaaa bbbb", s), 20.0f);
}

// Pictures in a 100 x 40 box at size 10: a picture is a 10 x 10 square, a letter 5 wide.
TEST(TextGenerator, PictureTagsAreOneSquareTintedWithTheirColour) {
    struct Case {
        const char* text;
        int pictureAt;      // code point of the picture, -1: none
        float x;            // its left edge
        const char* name;
        Color color;
        float after;        // where the next character, or the end cursor, starts
        int visible;
    };
    const Color white = Color::white();
    const Case cases[] = {
        {"<sprite name=apple>", 0, 0, "apple", white, 10, 1},
        {"a <sprite name=pear> b", 2, 10, "pear", white, 20, 3},
        {"<sprite name=apple color=#E53935>", 0, 0, "apple", {0xE5 / 255.f, 0x39 / 255.f, 0x35 / 255.f, 1}, 10, 1},
        {"<sprite name=apple color=#e53935>", 0, 0, "apple", {0xE5 / 255.f, 0x39 / 255.f, 0x35 / 255.f, 1}, 10, 1},
        {"<sprite color=#1E88E580 name=dots2>", 0, 0, "dots2", {0x1E / 255.f, 0x88 / 255.f, 0xE5 / 255.f, 0x80 / 255.f}, 10, 1},
        {"<size=30><sprite name=ball></size>x", 9, 0, "ball", white, 10, 2},
    };
    TextGenerator g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        g.Populate(c.text, Box());
        ASSERT_EQ(g.pictures().size(), 1u);
        const UIPictureInfo& p = g.pictures()[0];
        EXPECT_EQ(p.charIdx, c.pictureAt);
        EXPECT_EQ(p.name, c.name);
        EXPECT_NEAR(p.color.r, c.color.r, 1e-5f);
        EXPECT_NEAR(p.color.g, c.color.g, 1e-5f);
        EXPECT_NEAR(p.color.b, c.color.b, 1e-5f);
        EXPECT_NEAR(p.color.a, c.color.a, 1e-5f);
        const Vector3* q = &g.vertices()[size_t(p.charIdx) * 4];
        EXPECT_FLOAT_EQ(q[0].x, c.x);
        EXPECT_FLOAT_EQ(q[2].x - q[0].x, 10.0f);  // a square at the line's size
        EXPECT_FLOAT_EQ(q[0].y - q[2].y, 10.0f);
        int next = p.charIdx + p.length;
        EXPECT_FLOAT_EQ(g.characters()[size_t(next)].cursorPos.x, c.after);
        EXPECT_EQ(g.characterCountVisible(), c.visible);
    }
}

TEST(TextGenerator, BadPictureTagsStayText) {
    const char* bad[] = {
        "<sprite>",
        "<sprite name=>",
        "<sprite name=apple",
        "<sprite name=apple color=#E5393>",
        "<sprite name=apple color=#GGGGGG>",
        "<sprite name=apple index=3>",
        "<sprite name=apple name=pear>",
        "<sprite name=../apple>",
        "<sprite=apple>",
        "</sprite name=apple>",
        "<Sprite name=apple>",
    };
    TextGenerator g;
    TextGenerationSettings oneLine = Box();
    oneLine.horizontalOverflow = HorizontalWrapMode::Overflow;
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        g.Populate(text, oneLine);
        EXPECT_TRUE(g.pictures().empty());
        EXPECT_TRUE(TextGenerator::PictureTags(text, true).empty());
        size_t n = TextGenerator::SplitCodePoints(text).size();
        EXPECT_FLOAT_EQ(g.characters()[n].cursorPos.x, 5.0f * float(n));  // every character a letter's width
    }
    TextGenerationSettings plain = Box();
    plain.richText = false;
    g.Populate("<sprite name=apple>", plain);
    EXPECT_TRUE(g.pictures().empty());
    EXPECT_EQ(g.characterCountVisible(), 18);  // all but the blank
}

TEST(TextGenerator, PicturesWrapAsLettersAndTruncatedOnesAreLeftOut) {
    TextGenerator g;
    TextGenerationSettings s = Box();
    s.generationExtents = {30.0f, 15.0f};  // one line of 30 pixels
    g.Populate("ab <sprite name=a><sprite name=b>", s);
    ASSERT_EQ(g.pictures().size(), 0u);  // the pictures (20 wide) go to the second line, which is cut
    s.verticalOverflow = VerticalWrapMode::Overflow;
    g.Populate("ab <sprite name=a><sprite name=b>", s);
    ASSERT_EQ(g.lineCount(), 2);
    ASSERT_EQ(g.pictures().size(), 2u);
    EXPECT_FLOAT_EQ(g.vertices()[size_t(g.pictures()[1].charIdx) * 4].x, 10.0f);
    EXPECT_FLOAT_EQ(TextGenerator::GetPreferredWidth("a<sprite name=a>", Box()), 15.0f);
}

}  // namespace
