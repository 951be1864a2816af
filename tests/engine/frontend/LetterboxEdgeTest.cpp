// The game's picture letterboxed into windows of every shape: the camera's clear and the interface over it end on
// the same pixel rows and columns, so no row of the camera's colour shows at an edge of the picture.
#include "engine/core/GameObject.h"
#include "engine/frontend/ArtLibrary.h"
#include "engine/frontend/Fonts.h"
#include "engine/frontend/Letterbox.h"
#include "engine/frontend/Painter.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

TEST(LetterboxEdge, NoRowOrColumnOfTheCameraShowsBesideTheInterface) {
    engine::testing::TestRuntime rt;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({1, 0, 1, 1});  // pink, to be covered everywhere
    GameObject* canvas = engine::testing::SceneBuilder().Object("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* backdrop = engine::testing::SceneBuilder().Object("Canvas/Backdrop");
    auto* rect = backdrop->AddComponent<RectTransform>();
    // Anchors at opposite corners and no extra size stretch the backdrop over the whole canvas, so
    // it should cover all that the camera clears.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    backdrop->AddComponent<Image>()->SetColor(Color::white());
    rt.Frame();

    frontend::Fonts fonts("/usr/share/fonts/truetype/dejavu");
    frontend::ArtLibrary art(std::string(HOSPITAL_SOURCE_DIR) + "/assets/art", fonts);
    frontend::Painter painter(art, fonts);
    // Most of these give the picture a fractional edge: 500 x 1000 makes it 230.77 rows high,
    // starting at row 384.6. The last window is wider than the picture's shape and has its bars at
    // the sides; the others have them above and below.
    for (auto [w, h] : {std::pair{500, 1000}, {500, 999}, {1001, 700}, {800, 600}, {2560, 1440}, {3000, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        painter.Draw(renderer, frontend::Letterbox::Fit(2340, 1080, float(w), float(h)), w, h, surface);
        // SDL may batch drawing commands; the surface holds the finished picture only after the
        // flush.
        SDL_RenderFlush(renderer);
        int pink = 0, white = 0;
        for (int y = 0; y < h; ++y) {
            // Rows are `pitch` bytes apart, which may be more than w * 4.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                                size_t(y) * size_t(surface->pitch));
            for (int x = 0; x < w; ++x) {
                // ARGB8888 keeps alpha in the top byte, which the mask drops.
                const uint32_t rgb = row[x] & 0xffffff;
                pink += rgb == 0xff00ff;
                white += rgb == 0xffffff;
            }
        }
        EXPECT_EQ(pink, 0);
        // Guards against passing on an empty picture. The narrowest case, 500 x 1000, is still
        // about 23% picture; black bars count as neither colour.
        EXPECT_GT(white, w * h / 5);
        // Textures belong to their renderer, while the painter, art and fonts outlive it, so their
        // copies go first. The surface goes last because the renderer draws into it.
        painter.DropCopies();
        art.DropTextures(renderer);
        fonts.DropTextures(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}

}  // namespace
