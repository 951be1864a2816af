#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine::frontend {

// DejaVu Sans at the pixel sizes asked for, with bold and italic faces. A missing font file is reported once and
// text is then simply not drawn. Glyph pictures are white on transparent, cached per renderer as textures.
class Fonts {
public:
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 256;

    // `folder` holds DejaVuSans.ttf and its bold/oblique faces.
    explicit Fonts(std::string folder);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool Available();
    // Size clamped to [kMinPixels, kMaxPixels]; null when the font cannot be opened.
    TTF_Font* Get(int pixels, bool bold, bool italic);
    // A glyph as a texture for `renderer` (null for blanks and when no font); its size in pixels.
    SDL_Texture* Glyph(SDL_Renderer* renderer, uint32_t codePoint, int pixels, bool bold, bool italic, int& w, int& h);
    // Text rendered white on transparent (null when no font or empty).
    SDL_Surface* RenderText(const std::string& utf8, int pixels, bool bold = false);
    // Forgets the textures made for `renderer` (before it is destroyed).
    void DropTextures(SDL_Renderer* renderer);

    // The colour emoji font (a font of bitmaps at one size); a missing file is reported once and no emoji drawn.
    void SetEmojiFont(std::string path) { emojiPath_ = std::move(path); }
    // `utf8` drawn with the emoji font at its own size (RGBA32, kept by this object); null when it cannot be.
    const SDL_Surface* Emoji(const std::string& utf8);

private:
    std::string folder_;
    std::string emojiPath_;
    TTF_Font* emojiFont_ = nullptr;
    bool emojiTried_ = false;
    std::map<std::string, SDL_Surface*> emoji_;
    bool initialised_ = false;
    bool reported_ = false;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
    struct GlyphTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    std::map<std::tuple<SDL_Renderer*, uint32_t, int, bool, bool>, GlyphTexture> glyphs_;
};

}  // namespace engine::frontend
