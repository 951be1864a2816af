// What the art table's pictures do on a canvas drawn offscreen: names only with labels on and never over an
// object's own text (nor a picture's own characters), and a picture file of the name winning over the table.
#include "Pictures.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/frontend/Frontend.h"
#include "engine/net/ImageCodec.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Returns the transform rather than the object, so callers go through GetGameObject() to put an
// Image or Text on the same object.
RectTransform* Rect(const std::string& path, Vector2 pos, Vector2 size) {
    auto* rt = engine::testing::SceneBuilder().Object(path)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// Registers a sprite the first time its name is asked for and finds it in Assets after that, so
// both Lift_Button_1 objects share one. The sprite gets a name and a size but no pixels here,
// which leaves the name to decide what is drawn.
Image* ImageNamed(const std::string& path, Vector2 pos, const char* sprite) {
    auto s = Assets::Get<Sprite>(sprite);
    if (!s) {
        s = std::make_shared<Sprite>();
        s->name = sprite;
        s->size = {400, 300};
        Assets::Add(s);
    }
    auto* img = Rect(path, pos, {400, 300})->GetGameObject()->AddComponent<Image>();
    img->SetSprite(s);
    return img;
}

struct Drawn {
    engine::net::RgbaImage picture;
    // Pixels inside the 400 x 300 rectangle centred `pos` from the screen's centre that are nearly black.
    size_t DarkIn(Vector2 pos) const {
        size_t n = 0;
        // Canvas y points up while picture rows go down, hence the minus. At scale 1 the centre is
        // (1170, 540): pos (-600, 200) gives x0 = 370 and y0 = 190, so columns 370 to 769 and rows
        // 190 to 489 are read. Nothing is clamped, so the whole rectangle must lie on the picture.
        int x0 = int(1170 + pos.x - 200), y0 = int(540 - pos.y - 150);
        for (int y = y0; y < y0 + 300; ++y)
            for (int x = x0; x < x0 + 400; ++x) {
                const uint8_t* p = &picture.rgba[(size_t(y) * size_t(picture.width) + size_t(x)) * 4];
                // All three channels must be below 60, so the pale backdrop and the white captions
                // add nothing to the count.
                n += p[0] < 60 && p[1] < 60 && p[2] < 60;
            }
        return n;
    }
    // The picture's colour (red, green, blue) at the centre of that rectangle.
    std::vector<uint8_t> At(Vector2 pos) const {
        // Rows are packed at four bytes a pixel: (0, -250) reads row 790, column 1170.
        size_t i = (size_t(540 - pos.y) * size_t(picture.width) + size_t(1170 + pos.x)) * 4;
        return {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]};
    }
};

// Each call builds its own Frontend over the current scene, so one test can compare settings. The
// checks are EXPECT because gtest's ASSERT macros do not compile in a function that returns a
// value.
Drawn Draw(bool labels, const std::string& artFolder = "no-art-here") {
    frontend::FrontendSettings s;
    s.artFolder = artFolder;
    s.artTable = std::string(HOSPITAL_SOURCE_DIR) + "/assets/art-table.json";
    s.labels = labels;
    frontend::Frontend fe(s);
    EXPECT_TRUE(fe.OpenOffscreen(1.0f));
    fe.Draw();
    Drawn d;
    EXPECT_TRUE(fe.ReadPixels(d.picture.rgba, d.picture.width, d.picture.height));
    return d;
}

class ArtPictures : public ::testing::Test {
protected:
    // The member rt is declared further down but is constructed before this body runs, so the
    // runtime exists when the first object is made.
    ArtPictures() {
        GameObject* canvas = engine::testing::SceneBuilder().Object("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* back = Rect("Canvas/Back", {0, 0}, {2340, 1080})->GetGameObject()->AddComponent<Image>();
        back->SetColor({0.9f, 0.9f, 0.95f, 1});
        ImageNamed("Canvas/Bare", {-600, 200}, "Unknown_Bare");
        ImageNamed("Canvas/Captioned", {0, 200}, "Unknown_Captioned");
        auto* caption = Rect("Canvas/Captioned/Caption", {0, 0}, {400, 300})->GetGameObject()->AddComponent<Text>();
        caption->SetText("9");
        caption->SetFontSize(60);
        caption->SetColor(Color::white());
        ImageNamed("Canvas/Known", {600, 200}, "Tpl_Option_0");
        ImageNamed("Canvas/Ball", {0, -250}, "Prop_Ball");
        // A key whose picture has a digit of its own, bare and under a caption of the object's.
        ImageNamed("Canvas/Key", {-600, -250}, "Lift_Button_1");
        ImageNamed("Canvas/CaptionedKey", {600, -250}, "Lift_Button_1");
        auto* keyCaption = Rect("Canvas/CaptionedKey/Caption", {0, 0}, {400, 300})->GetGameObject()->AddComponent<Text>();
        keyCaption->SetText("Up");
        keyCaption->SetFontSize(60);
        keyCaption->SetColor(Color::white());
    }
    engine::testing::TestRuntime rt;
};

TEST_F(ArtPictures, NamesOnlyWithLabelsAndNeverOverTextOrAPicture) {
    Drawn off = Draw(false), on = Draw(true);
    EXPECT_EQ(off.DarkIn({-600, 200}), 0u) << "a box carries no name unless asked";
    EXPECT_GT(on.DarkIn({-600, 200}), 100u) << "with labels on, a bare box carries its name";
    EXPECT_EQ(on.DarkIn({0, 200}), 0u) << "a name over the object's own caption";
    EXPECT_EQ(on.DarkIn({600, 200}), 0u) << "a name over a picture of the table";
    EXPECT_GT(off.DarkIn({-600, -250}), 100u) << "the key's own digit";
    // The same sprite without a caption shows its digit in the check above. The caption "Up" is
    // white, so it adds no dark pixels of its own.
    EXPECT_EQ(off.DarkIn({600, -250}), 0u) << "the picture's digit over the object's caption";
}

TEST_F(ArtPictures, AFileOfTheNameWinsOverTheTable) {
    // Sampled with the default folder name, so a PNG left in the output folder by an earlier run
    // cannot reach it.
    std::vector<uint8_t> table = Draw(false).At({0, -250});
    std::string folder = std::string(HOSPITAL_TEST_OUTPUT) + "/art-file-wins";
    std::filesystem::create_directories(folder);
    engine::net::RgbaImage red;
    red.width = red.height = 8;
    red.rgba.assign(8 * 8 * 4, 0);
    // Green and blue stay 0 and alpha becomes 255, an opaque red of 250. The limits of 230 and 20
    // below leave some room around it.
    for (size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = 250, red.rgba[i + 3] = 255;
    pictures::WritePng(folder + "/Prop_Ball.png", red);
    std::vector<uint8_t> file = Draw(false, folder).At({0, -250});
    EXPECT_GT(file[0], 230);
    EXPECT_LT(file[1], 20);
    // The two limits alone would also pass if the table's own ball were red.
    EXPECT_NE(file, table) << "the table's ball, not the file";
}

}  // namespace
