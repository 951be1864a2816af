// A canvas with masks and rich text, drawn offscreen, against a reference picture.
#include "Pictures.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/frontend/Frontend.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

RectTransform* Rect(const std::string& path, Vector2 pos, Vector2 size) {
    GameObject* go = engine::testing::SceneBuilder().Object(path);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

Image* ImageAt(const std::string& path, Vector2 pos, Vector2 size, Color c, const char* sprite = nullptr) {
    auto* img = Rect(path, pos, size)->GetGameObject()->AddComponent<Image>();
    img->SetColor(c);
    if (sprite) img->SetSprite(Assets::Get<Sprite>(sprite));
    return img;
}

Text* TextAt(const std::string& path, Vector2 pos, Vector2 size, const std::string& text, int fontSize) {
    auto* t = Rect(path, pos, size)->GetGameObject()->AddComponent<Text>();
    t->SetFontSize(fontSize);
    t->SetColor(Color::black());
    t->SetText(text);
    return t;
}

TEST(CanvasPicture, MasksAndRichText) {
    engine::testing::TestRuntime rt;
    auto card = std::make_shared<Sprite>();
    card->name = "Card_Placeholder";
    card->size = {600, 300};
    Assets::Add(card);

    GameObject* canvas = engine::testing::SceneBuilder().Object("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    ImageAt("Canvas/Backdrop", {0, 0}, {2340, 1080}, {0.93f, 0.93f, 0.88f, 1});

    // A scroll-view-like panel: its rectangle clips the long strip inside it.
    ImageAt("Canvas/Clip", {-700, 150}, {500, 400}, {0.8f, 0.85f, 1.0f, 1});
    canvas->GetTransform()->Find("Clip")->GetGameObject()->AddComponent<RectMask2D>();
    ImageAt("Canvas/Clip/Strip", {0, 0}, {1200, 120}, {0.2f, 0.5f, 0.9f, 1});
    TextAt("Canvas/Clip/Label", {0, -120}, {1200, 60}, "clipped to the panel: a long line of text", 40);

    // A mask with its own graphic hidden: only the card's part inside the circle's square shows.
    Image* maskImage = ImageAt("Canvas/Mask", {0, 150}, {300, 300}, Color::white());
    maskImage->GetGameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    ImageAt("Canvas/Mask/Card", {100, 60}, {600, 300}, Color::white(), "Card_Placeholder");

    // Rich text: bold, italic, colour and size, drawn at the layout's quads.
    TextAt("Canvas/Rich", {600, 150}, {900, 300},
           "Plain <b>bold</b> <i>italic</i>\n<color=#d02020>red</color> <size=70>big</size> <color=green>done</color>", 50);

    // A half-transparent group over a solid square.
    ImageAt("Canvas/Under", {-300, -300}, {300, 200}, {0.1f, 0.6f, 0.2f, 1});
    GameObject* group = engine::testing::SceneBuilder().Object("Canvas/Group");
    group->AddComponent<RectTransform>()->SetSizeDelta({2340, 1080});
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    ImageAt("Canvas/Group/Over", {-200, -300}, {300, 200}, {0.9f, 0.1f, 0.1f, 1});

    rt.Frames(2);
    frontend::Frontend fe;
    ASSERT_TRUE(fe.OpenOffscreen(0.5f));
    fe.Draw();
    std::string out = pictures::OutputPath("canvas-masks-text.png");
    ASSERT_TRUE(fe.WriteShot(out));
    pictures::ExpectMatchesReference("canvas-masks-text", out);
}

// Picture tags in a text: each one the art of its name in a square at the line's size, the coloured one tinted.
TEST(CanvasPicture, PictureTagsInText) {
    engine::testing::TestRuntime rt;
    GameObject* canvas = engine::testing::SceneBuilder().Object("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    ImageAt("Canvas/Backdrop", {0, 0}, {2340, 1080}, {0.93f, 0.93f, 0.88f, 1});
    TextAt("Canvas/Pictures", {0, 100}, {2000, 400},
           "plain <sprite name=apple> red <sprite name=apple color=#E53935>\n<size=40>small</size> "
           "<size=40><sprite name=pear></size> <sprite name=pear color=#1e88e5> <sprite name=pear color=#12>",
           120);
    rt.Frames(2);
    frontend::Frontend fe;
    ASSERT_TRUE(fe.OpenOffscreen(0.5f));
    fe.Draw();
    std::string out = pictures::OutputPath("text-pictures.png");
    ASSERT_TRUE(fe.WriteShot(out));
    pictures::ExpectMatchesReference("text-pictures", out);
}

TEST(CanvasPicture, OddItemsAreSkippedAndLoggedOnceWithoutStoppingTheFrame) {
    engine::testing::TestRuntime rt;
    auto flat = std::make_shared<Sprite>();
    flat->name = "Flat";
    flat->size = {0, 40};
    Assets::Add(flat);
    GameObject* canvas = engine::testing::SceneBuilder().Object("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    ImageAt("Canvas/Lost", {0, 0}, {200, 200}, Color::white())->GetTransform()->SetLocalPosition({std::nanf(""), 0, 0});
    ImageAt("Canvas/Flat", {0, 0}, {0, 0}, Color::white(), "Flat");
    TextAt("Canvas/Empty", {0, 0}, {200, 50}, "", 20);
    ImageAt("Canvas/Fine", {300, 0}, {200, 200}, Color::red());
    rt.Frame();
    frontend::Frontend fe;
    ASSERT_TRUE(fe.OpenOffscreen(0.25f));
    fe.Draw();
    fe.Draw();
    EXPECT_EQ(rt.CountLogs("Not drawn: Canvas/Lost"), 1);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(fe.ReadPixels(px, w, h));
    // The fine square is there: red at its centre, (1170 + 300, 540) on screen.
    size_t at = (size_t(540 / 4) * size_t(w) + size_t((1170 + 300) / 4)) * 4;
    EXPECT_GT(px[at], 200);
    EXPECT_LT(px[at + 1], 50);
}

// Pictures drawn at a scale are kept between frames: a kept one must never show an old size, place or tint.
TEST(CanvasPicture, KeptScaledPicturesFollowChanges) {
    engine::testing::TestRuntime rt;
    auto card = std::make_shared<Sprite>();
    card->name = "Card_Kept";
    card->size = {300, 200};
    Assets::Add(card);
    GameObject* canvas = engine::testing::SceneBuilder().Object("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    Image* img = ImageAt("Canvas/Card", {-100.25f, 40.5f}, {450, 300}, Color::white(), "Card_Kept");
    Transform* at = img->GetTransform();
    ImageAt("Canvas/Fade", {0, 0}, {2340, 1080}, {0, 0, 0, 0.3f});
    rt.Frames(2);
    auto pixels = [](frontend::Frontend& fe) {
        fe.Draw();
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(fe.ReadPixels(px, w, h));
        return px;
    };
    frontend::Frontend kept;
    ASSERT_TRUE(kept.OpenOffscreen(0.5f));
    std::vector<uint8_t> first = pixels(kept);
    EXPECT_EQ(pixels(kept), first);  // drawn again from what was kept

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool shows = true;  // whether the picture must change
    };
    const Change changes[] = {
        {"size", [&] { at->SetLocalScale({1.3f, 0.7f, 1}); }},
        {"place", [&] { at->SetLocalPosition({310.75f, -80.5f, 0}); }},
        {"tint", [&] { img->SetColor({1, 0.5f, 0.2f, 0.6f}); }},
        // Kept copies are found again by the whole pixels they land on: fractions of a pixel either way.
        {"a fraction of a pixel", [&] { at->SetLocalPosition({310.9f, -80.3f, 0}); }, false},
        {"back", [&] { at->SetLocalPosition({310.75f, -80.5f, 0}); }, false},
        {"another fraction", [&] { at->SetLocalPosition({311.3f, -80.9f, 0}); }, false},
    };
    std::vector<uint8_t> before = first;
    for (const Change& c : changes) {
        c.apply();
        rt.Frames(2);
        std::vector<uint8_t> now = pixels(kept);
        frontend::Frontend fresh;
        ASSERT_TRUE(fresh.OpenOffscreen(0.5f));
        EXPECT_EQ(now, pixels(fresh)) << c.what;
        if (c.shows) {
            EXPECT_NE(now, before) << c.what;
        }
        before = now;
    }
}

}  // namespace
