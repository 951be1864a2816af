/*
 * Opens SDL_ttf fonts on first use and keeps what it makes: fonts by size and style, glyph
 * textures by renderer, and emoji surfaces by string. Get starts the library, so Glyph, RenderText
 * and Emoji all go through it before they render. Failures are cached as null too, so a missing
 * face or glyph is not tried again for the same key.
 */
#include "engine/frontend/Fonts.h"

#include "engine/core/Debug.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>

namespace engine::frontend {

Fonts::Fonts(std::string folder) : folder_(std::move(folder)) {}

// Fonts are closed before TTF_Quit, which must come last. Glyph textures still cached are
// destroyed here, so a renderer that goes first needs DropTextures before it.
Fonts::~Fonts() {
    for (auto& [key, e] : emoji_)
        if (e) SDL_FreeSurface(e);
    if (emojiFont_) TTF_CloseFont(emojiFont_);
    for (auto& [key, g] : glyphs_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (initialised_) TTF_Quit();
}

bool Fonts::Available() { return Get(16, false, false) != nullptr; }

TTF_Font* Fonts::Get(int pixels, bool bold, bool italic) {
    // Clamped before the key is built: sizes 300 and 256 share one entry, and 2 becomes 4.
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    auto key = std::make_tuple(pixels, bold, italic);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!initialised_) {
        if (TTF_Init() != 0) {
            // The flag is shared with the missing-file warning below, so one object logs at most
            // one of the two.
            if (!reported_) Debug::LogWarning(std::string("Fonts unavailable (") + TTF_GetError() + "): text is not drawn");
            reported_ = true;
            fonts_[key] = nullptr;
            return nullptr;
        }
        initialised_ = true;
    }
    const char* face = bold ? (italic ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Bold.ttf")
                            : (italic ? "DejaVuSans-Oblique.ttf" : "DejaVuSans.ttf");
    std::string path = folder_ + "/" + face;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixels);
    if (!f && (bold || italic)) {
        // A missing face: the regular one with a synthetic style.
        f = TTF_OpenFont((folder_ + "/DejaVuSans.ttf").c_str(), pixels);
        if (f) TTF_SetFontStyle(f, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    }
    if (!f && !reported_) {
        reported_ = true;
        Debug::LogWarning("No font at " + path + ": text is not drawn");
    }
    fonts_[key] = f;
    return f;
}

SDL_Texture* Fonts::Glyph(SDL_Renderer* renderer, uint32_t cp, int pixels, bool bold, bool italic, int& w, int& h) {
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    auto key = std::make_tuple(renderer, cp, pixels, bold, italic);
    auto it = glyphs_.find(key);
    // A failed render is stored as well, with a null texture and size 0 x 0, so blanks cost one
    // attempt.
    if (it == glyphs_.end()) {
        GlyphTexture g;
        if (TTF_Font* f = Get(pixels, bold, italic)) {
            SDL_Color white{255, 255, 255, 255};
            if (SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, white)) {
                g.texture = SDL_CreateTextureFromSurface(renderer, s);
                if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
                g.w = s->w;
                g.h = s->h;
                SDL_FreeSurface(s);
            }
        }
        it = glyphs_.emplace(key, g).first;
    }
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
}

// Nothing is cached here: each call makes a new surface, which the caller must free, unlike the
// one Emoji returns.
SDL_Surface* Fonts::RenderText(const std::string& utf8, int pixels, bool bold) {
    if (utf8.empty()) return nullptr;
    TTF_Font* f = Get(pixels, bold, false);
    if (!f) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), white);
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

const SDL_Surface* Fonts::Emoji(const std::string& utf8) {
    if (utf8.empty()) return nullptr;
    if (auto it = emoji_.find(utf8); it != emoji_.end()) return it->second;
    // The font is opened once, at the first non-empty string, so SetEmojiFont has to come before
    // that.
    if (!emojiTried_) {
        emojiTried_ = true;
        // Get is called for its side effect of starting SDL_ttf. A missing DejaVu file alone does
        // not stop emoji, because initialised_ is then true.
        if (!Get(16, false, false) && !initialised_) return nullptr;  // TTF_Init failed (reported)
        // The font's bitmaps are drawn at their own size (109 pixels); pictures scale them.
        if (!emojiPath_.empty()) emojiFont_ = TTF_OpenFont(emojiPath_.c_str(), 109);
        if (!emojiFont_) Debug::LogWarning("No emoji font at " + emojiPath_ + ": pictures are drawn without emoji");
    }
    SDL_Surface* out = nullptr;
    if (emojiFont_) {
        SDL_Color white{255, 255, 255, 255};
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(emojiFont_, utf8.c_str(), white)) {
            out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
        }
    }
    emoji_[utf8] = out;
    return out;
}

void Fonts::DropTextures(SDL_Renderer* renderer) {
    for (auto it = glyphs_.begin(); it != glyphs_.end();) {
        if (std::get<0>(it->first) == renderer) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // erase returns the next entry, so the iterator advances by itself only when nothing
            // was removed.
            it = glyphs_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::frontend
