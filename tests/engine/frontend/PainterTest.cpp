// What the offscreen painter leaves out must never show: backgrounds under opaque walls, clear panels; its own
// blend against the renderer's; dust particles.
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/frontend/ArtLibrary.h"
#include "engine/frontend/Fonts.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/Painter.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

// The screen is 2340 x 1080 and the camera's view 10 units high: 108 pixels a unit, (0, 0) at the centre.
constexpr float kUnit = 108.0f;

struct Rgb {
    int r, g, b;
};

struct Shot {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    Rgb At(int x, int y) const {  // screen pixels from the top left
        size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
};

Shot Draw(frontend::Frontend& fe) {
    fe.Draw();
    Shot s;
    EXPECT_TRUE(fe.ReadPixels(s.px, s.w, s.h));
    return s;
}

Camera* MakeCamera(Color background, Rect rect = {0, 0, 1, 1}) {
    GameObject* go = GameObject::Create("Camera");
    go->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(background);
    cam->SetRect(rect);
    return cam;
}

// An opaque box (a placeholder picture) `w` x `h` units centred at (x, y).
SpriteRenderer* Box(const std::string& name, float x, float y, float w, float h) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->size = {w * 100, h * 100};
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition({x, y, 0});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    return sr;
}

bool IsColour(Rgb p, Rgb c) { return std::abs(p.r - c.r) <= 2 && std::abs(p.g - c.g) <= 2 && std::abs(p.b - c.b) <= 2; }

struct CoverCase {
    const char* name;
    float x, y, w, h;  // the opaque box, in units
    Rect view;         // the camera's viewport
    std::vector<std::pair<int, int>> background, covered, bars;  // screen points
};

class HiddenFills : public ::testing::TestWithParam<CoverCase> {};

// The camera's background and the black around its view show wherever the box leaves them, whatever part of
// them the box hides.
TEST_P(HiddenFills, ShowWhereNothingCoversThem) {
    const CoverCase& c = GetParam();
    engine::testing::TestRuntime rt;
    MakeCamera({0, 0, 1, 1}, c.view);
    Box("Wall_Test", c.x, c.y, c.w, c.h);
    rt.Frame();
    frontend::Frontend fe;
    ASSERT_TRUE(fe.OpenOffscreen(1.0f));
    for (int frame = 0; frame < 2; ++frame) {  // the second frame draws from kept copies
        Shot s = Draw(fe);
        for (auto [x, y] : c.background) EXPECT_TRUE(IsColour(s.At(x, y), {0, 0, 255})) << x << "," << y;
        for (auto [x, y] : c.covered) EXPECT_FALSE(IsColour(s.At(x, y), {0, 0, 255})) << x << "," << y;
        for (auto [x, y] : c.bars) EXPECT_TRUE(IsColour(s.At(x, y), {0, 0, 0})) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frontend, HiddenFills,
    ::testing::Values(
        // Rows 0 to 810 hidden (y from -2.5 to 5 units), the bottom band shows.
        CoverCase{"TopBand", 0, 1.25f, 30, 7.5f, {0, 0, 1, 1}, {{100, 1000}, {2300, 1070}}, {{100, 400}, {2300, 20}}, {}},
        CoverCase{"All", 0, 0, 30, 12, {0, 0, 1, 1}, {}, {{5, 5}, {1170, 540}, {2335, 1075}}, {}},
        CoverCase{"LeftBand", -8, 0, 10, 12, {0, 0, 1, 1}, {{1500, 540}, {2300, 10}}, {{100, 540}, {300, 1070}}, {}},
        CoverCase{"Middle", 0, 0, 4, 4, {0, 0, 1, 1}, {{10, 10}, {2330, 1070}, {1170, 200}}, {{1170, 540}}, {}},
        // A camera over the middle half: black beside it even though the box covers all of its view.
        CoverCase{"NarrowView", 0, 0, 30, 12, {0.25f, 0, 0.5f, 1}, {}, {{1170, 540}}, {{100, 540}, {2300, 540}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A panel that is wholly clear (a touch catcher) changes no pixel.
TEST(Painter, AClearPanelChangesNothing) {
    engine::testing::TestRuntime rt;
    MakeCamera({0.2f, 0.6f, 0.3f, 1});
    Box("Prop_Test", 1, 0, 3, 2);
    rt.Frame();
    frontend::Frontend fe;
    ASSERT_TRUE(fe.OpenOffscreen(0.5f));
    Shot before = Draw(fe);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Blocker", canvas->GetTransform());
    panel->AddComponent<RectTransform>()->SetSizeDelta({2340, 1080});
    panel->AddComponent<Image>()->SetColor({1, 1, 1, 0});
    rt.Frame();
    EXPECT_EQ(Draw(fe).px, before.px);
}

// Translucent and tinted pictures over a busy background: the painter's own blend into the picture's pixels
// gives what the renderer's blend gives, to a step of rounding.
TEST(Painter, OwnBlendMatchesTheRenderers) {
    engine::testing::TestRuntime rt;
    MakeCamera({0.9f, 0.8f, 0.1f, 1});
    Box("Stripe_A", -4, 0, 3, 9);
    Box("Stripe_B", 3, 1, 2, 6)->color = {0.5f, 0.8f, 1, 1};  // opaque, tinted
    SpriteRenderer* glass = Box("Glass_Test", -2.3f, 0.37f, 6.2f, 3.1f);
    glass->color = {1, 1, 1, 0.45f};
    SpriteRenderer* tinted = Box("Tinted_Test", 2.15f, -1.6f, 5.3f, 2.2f);
    tinted->color = {0.3f, 0.9f, 0.5f, 0.7f};
    auto* speck = GameObject::Create("Speck")->AddComponent<ParticleSystem>();  // a picture with soft edges
    speck->GetTransform()->SetPosition({0.4f, -0.3f, 0});
    speck->main.startSize = 3.3f;
    speck->main.startSpeed = 0.0f;
    speck->emission.enabled = false;
    speck->Emit(1);
    rt.Frame();

    frontend::Fonts fonts("/usr/share/fonts/truetype/dejavu");
    frontend::ArtLibrary art("assets/art", fonts);
    auto drawn = [&](bool direct) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1170, 540, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        std::vector<uint8_t> px;
        {
            frontend::Painter painter(art, fonts);
            frontend::Letterbox box = frontend::Letterbox::Scaled(2340, 1080, 0.5f);
            for (int i = 0; i < 2; ++i) painter.Draw(renderer, box, 1170, 540, direct ? surface : nullptr);
            SDL_RenderFlush(renderer);
            px.assign(static_cast<uint8_t*>(surface->pixels),
                      static_cast<uint8_t*>(surface->pixels) + size_t(surface->pitch) * 540);
        }
        art.DropTextures(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return px;
    };
    std::vector<uint8_t> own = drawn(true), renderer = drawn(false);
    ASSERT_EQ(own.size(), renderer.size());
    int worst = 0;
    size_t differing = 0;
    for (size_t i = 0; i < own.size(); ++i) {
        int d = std::abs(int(own[i]) - int(renderer[i]));
        worst = std::max(worst, d);
        differing += d > 0;
    }
    EXPECT_LE(worst, 2);
    EXPECT_GT(differing, 0u) << "the same road drew both";  // the direct blend was taken
}

// Dust: specks in the start colour, as large as the start size in the emitter's scale, fading over their life.
TEST(Painter, ParticlesAreSpecksOfTheirStartColourThatFade) {
    engine::testing::TestRuntime rt;
    rt.SetFrameTime(0.1f);
    MakeCamera({0, 0, 0, 1});
    GameObject* dust = GameObject::Create("Dust");
    dust->GetTransform()->SetLocalScale({0.25f, 0.25f, 0.25f});
    auto* ps = dust->AddComponent<ParticleSystem>();
    ps->main.startColor = {1, 0.2f, 0.2f, 1};
    ps->main.startSize = 4.0f;  // one unit across at a quarter scale
    ps->main.startSpeed = 0.0f;
    ps->main.startLifetime = 1.0f;
    ps->emission.enabled = false;
    ps->Play();
    ps->Emit(1);
    rt.Frame();
    frontend::Frontend fe;
    ASSERT_TRUE(fe.OpenOffscreen(1.0f));
    Shot young = Draw(fe);
    Rgb centre = young.At(1170, 540);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, centre.r / 2);  // red, not white
    EXPECT_TRUE(IsColour(young.At(1170 + int(kUnit * 0.6f), 540), {0, 0, 0}));  // half a unit out: nothing
    rt.Frames(6);
    Rgb old = Draw(fe).At(1170, 540);
    EXPECT_LT(old.r, centre.r * 2 / 3);  // fading
    EXPECT_GT(old.r, 10);
    rt.Frames(5);
    EXPECT_TRUE(IsColour(Draw(fe).At(1170, 540), {0, 0, 0}));  // gone at the end of its life
}

}  // namespace

// A picture turned a quarter turn either way shows turned, not mirrored: its left half (red) goes below the
// centre on a turn to the left, above on a turn to the right; half a turn puts it on the right.
TEST(Painter, TurnedPicturesKeepTheirOrientation) {
    struct Case {
        float degrees;
        std::pair<int, int> redAt, blueAt;  // offsets from the centre in screen pixels (y down)
    };
    const Case cases[] = {{0, {-40, 0}, {40, 0}}, {90, {0, 40}, {0, -40}}, {-90, {0, -40}, {0, 40}}, {180, {40, 0}, {-40, 0}}, {45, {-28, 28}, {28, -28}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        engine::testing::TestRuntime rt;
        MakeCamera({1, 1, 1, 1});
        auto texture = std::make_shared<Texture2D>();
        texture->width = 64;
        texture->height = 64;
        texture->rgba.resize(64 * 64 * 4);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) texture->SetPixel(x, y, x < 32 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "Turned";
        sprite->size = {200, 200};
        sprite->texture = texture;
        GameObject* go = GameObject::Create("Turned");
        go->GetTransform()->SetEulerAngles({0, 0, c.degrees});
        go->AddComponent<SpriteRenderer>()->sprite = sprite;
        // The same picture on the interface, to the right.
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* ui = GameObject::Create("TurnedUi", canvas->GetTransform());
        ui->AddComponent<RectTransform>()->SetSizeDelta({216, 216});
        ui->GetTransform()->SetLocalPosition({600, 0, 0});
        ui->GetTransform()->SetLocalEulerAngles({0, 0, c.degrees});
        ui->AddComponent<Image>()->SetSprite(sprite);
        rt.Frame();
        frontend::Frontend fe;
        ASSERT_TRUE(fe.OpenOffscreen(1.0f));
        Shot s = Draw(fe);
        const int cx = s.w / 2, cy = s.h / 2;
        for (int x : {cx, cx + 600 * s.w / 2340}) {
            SCOPED_TRACE(x == cx ? "sprite" : "interface");
            Rgb red = s.At(x + c.redAt.first, cy + c.redAt.second), blue = s.At(x + c.blueAt.first, cy + c.blueAt.second);
            EXPECT_TRUE(red.r > 200 && red.b < 60) << red.r << "," << red.g << "," << red.b;
            EXPECT_TRUE(blue.b > 200 && blue.r < 60) << blue.r << "," << blue.g << "," << blue.b;
        }
    }
}

// The table's arrow (a right-pointing triangle on a round) on the interface, drawn by name: a quarter turn to
// the left points it up, so the triangle's broad base, and most of its dark, lies below the centre.
TEST(Painter, TurnedArtPointsWhereItIsTurned) {
    struct Case {
        float degrees;
        int moreDarkAt;  // 0 left, 1 right, 2 above, 3 below the centre
    };
    for (const Case& c : {Case{0, 0}, Case{90, 3}, Case{-90, 2}, Case{180, 1}}) {
        SCOPED_TRACE(c.degrees);
        engine::testing::TestRuntime rt;
        MakeCamera({1, 1, 1, 1});
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "Acc_ArrowNext";
        sprite->size = {200, 200};
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* ui = GameObject::Create("Arrow", canvas->GetTransform());
        ui->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
        ui->GetTransform()->SetLocalEulerAngles({0, 0, c.degrees});
        ui->AddComponent<Image>()->SetSprite(sprite);
        rt.Frame();
        frontend::FrontendSettings settings;
        settings.artFolder = "no-art-here";
        settings.artTable = std::string(HOSPITAL_SOURCE_DIR) + "/assets/art-table.json";
        frontend::Frontend fe(settings);
        ASSERT_TRUE(fe.OpenOffscreen(1.0f));
        Shot s = Draw(fe);
        int dark[4] = {};
        const int cx = s.w / 2, cy = s.h / 2;
        for (int y = cy - 90; y < cy + 90; ++y)
            for (int x = cx - 90; x < cx + 90; ++x) {
                Rgb q = s.At(x, y);
                if (q.r + q.g + q.b > 300) continue;
                ++dark[x < cx ? 0 : 1];
                ++dark[y < cy ? 2 : 3];
            }
        const int other = c.moreDarkAt ^ 1;
        EXPECT_GT(dark[c.moreDarkAt], dark[other] + 50) << dark[0] << " " << dark[1] << " " << dark[2] << " " << dark[3];
    }
}
