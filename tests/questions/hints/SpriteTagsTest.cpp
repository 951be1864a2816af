// Picture tokens of the older question texts turned into inline sprite tags.
#include "questions/hints/TovanaSpriteManager.h"

#include "engine/core/Assets.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

std::string Tag(const std::string& asset, const std::string& sprite) { return TovanaSpriteManager::Tag(asset, sprite); }

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// A sprite asset of named sprites, 8 pixels each side from the left.
std::shared_ptr<TovanaSpriteAsset> Asset(const std::string& name, const std::vector<std::string>& sprites) {
    auto a = std::make_shared<TovanaSpriteAsset>();
    a->name = name;
    int x = 0;
    for (const auto& s : sprites) a->sprites.push_back({s, x, 0, 8, 8}), x += 8;
    return a;
}

class SpriteTags : public ::testing::Test {
protected:
    void SetUp() override {
        TovanaSpriteManager::ResetStatics();
        // An asset name holding the letter Y and a money word: a tag inserted once is never rewritten.
        TovanaSpriteManager::_spriteAssets = std::vector<std::shared_ptr<TovanaSpriteAsset>>{
            Asset("fruits", {"fruitMedium1", "fruitMedium2", "fruitMedium3"}), Asset("dice", {"diceLarge3", "diceLarge12"}),
            Asset("moneyONEsheet", {"TEN", "analogClock", "analogClockHandBig"})};
    }
    void TearDown() override {
        TovanaSpriteManager::ResetStatics();
        engine::Assets::Clear();
    }

    std::string Format(const std::string& text, std::vector<std::string> categories, TextMap<std::string> vars = {}) {
        Question q;
        q.varVals = std::move(vars);
        return TovanaSpriteManager::FormatQuestionText(text, &categories, q);
    }

    engine::testing::TestRuntime rt;
};

TEST_F(SpriteTags, MultiplierLetterRepeatsThePicture) {
    const std::string one = Tag("fruits", "fruitMedium1");
    struct Case {
        const char* x;
        std::string expected;
    };
    for (const Case& c : {Case{"3", "a " + Repeat(one, 3) + " b"}, Case{"0", "a  b"}, Case{"-2", "a  b"},
                          Case{"2.5", "a " + one + " b"}, Case{"100000", "a " + Repeat(one, 100) + " b"}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Format("a XPICTURE0 b", {"fruitMedium+"}, {{"X", c.x}}), c.expected);
    }
}

TEST_F(SpriteTags, StandardUniqueAndRememberedPictures) {
    const Question none;
    EXPECT_EQ(Format("PICTURE0", {"fruitMedium+"}), Tag("fruits", "fruitMedium1"));
    for (int i = 0; i < 20; ++i) {
        TovanaSpriteManager::ResetForNextQuestion(true, none);
        EXPECT_NE(Format("PICTURE0", {"fruitMedium*"}), Tag("fruits", "fruitMedium1"));
    }
    // One slot asked twice in one question shows one picture.
    TovanaSpriteManager::ResetForNextQuestion(true, none);
    const std::string first = Format("PICTURE0", {"fruitMedium"});
    EXPECT_EQ(Format("PICTURE0", {"fruitMedium"}), first);
    // A missing category is a blank placeholder and one error line.
    EXPECT_EQ(Format("PICTURE4", {"fruitMedium"}), Tag("EMPTYsmall", "BLANKsmall"));
    EXPECT_TRUE(rt.HasLog("category: True")) << rt.LogText();
}

TEST_F(SpriteTags, PackagesTakeTheCountBeforeThem) {
    EXPECT_EQ(Format("has 3PACKAGE0.", {"diceLarge"}), "has " + Tag("dice", "diceLarge3") + ".");
    EXPECT_EQ(Format("has 12PACKAGE0.", {"diceLarge"}), "has " + Tag("dice", "diceLarge12") + ".");
    EXPECT_EQ(Format("PACKAGE0", {"diceLarge"}), Tag("EMPTYsmall", "BLANKsmall"));
}

TEST_F(SpriteTags, InsertedTagsAreNeverRewritten) {
    // "Y" of the text becomes the value, the one inside the blank's asset name stays; the money tag's asset
    // name holds "moneyONE" and is not taken for another coin; the big hand is not a clock face.
    EXPECT_EQ(Format("Y BLANKsmall moneyTEN moneyONE analogClockHandBig", {}, {{"Y", "4"}}),
              "4 " + Tag("EMPTYsmall", "BLANKsmall") + " " + Tag("moneyONEsheet", "TEN") + " " +
                  Tag("EMPTYsmall", "ONE") + " " + Tag("moneyONEsheet", "analogClockHandBig"));
}

TEST_F(SpriteTags, DownloadedSheetJoinsTheAssetOfItsNameAndTextsDrawFromIt) {
    auto texture = std::make_shared<engine::Texture2D>();
    texture->width = 16, texture->height = 8;
    EXPECT_FALSE(engine::Assets::FindTextSprite("diceLarge3"));  // drawn as art until the sheet comes
    TovanaSpriteManager::DownloadedSpritesheetAssetbundle({{"dice", texture}, {"notes", nullptr}, {"stray", texture}});
    const auto& dice = *(*TovanaSpriteManager::_spriteAssets)[1];
    EXPECT_EQ(dice.spriteSheet, texture);
    EXPECT_EQ(dice.material.textures.at("_MainTex"), texture);
    EXPECT_EQ((*TovanaSpriteManager::_spriteAssets)[0]->spriteSheet, nullptr);
    EXPECT_TRUE(rt.HasLog("Sprite image downloaded: notes")) << rt.LogText();

    engine::TextSpriteHit hit = engine::Assets::FindTextSprite("diceLarge12");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.glyph->x, 8);
    EXPECT_EQ(hit.asset->spriteSheet, texture);
    EXPECT_FALSE(engine::Assets::FindTextSprite("fruitMedium1"));  // its asset has no sheet
    // A rectangle outside its sheet is not drawn from it.
    (*TovanaSpriteManager::_spriteAssets)[1]->sprites[1].x = 12;
    EXPECT_FALSE(engine::Assets::FindTextSprite("diceLarge12"));
}

}  // namespace
