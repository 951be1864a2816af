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

}  // namespace
