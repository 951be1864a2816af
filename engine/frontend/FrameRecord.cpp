#include "engine/frontend/FrameRecord.h"

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine::frontend {

bool FrameRecord::Op::operator==(const Op& o) const {
    return kind == o.kind && texture == o.texture && rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w &&
           rect.h == o.rect.h && colour.r == o.colour.r && colour.g == o.colour.g && colour.b == o.colour.b &&
           colour.a == o.colour.a && begin == o.begin && count == o.count && indexBegin == o.indexBegin &&
           indexCount == o.indexCount && blend == o.blend;
}

void FrameRecord::Begin(SDL_Renderer* renderer, int width, int height) {
    renderer_ = renderer;
    width_ = width;
    height_ = height;
    ops_.clear();
    vertices_.clear();
    indices_.clear();
    shown_.clear();
    changed_ = false;
}

void FrameRecord::ClearTarget() { ops_.push_back({Kind::ClearTarget, nullptr, {}, {}, 0, 0, 0, 0, SDL_BLENDMODE_NONE}); }

void FrameRecord::Clip(const SDL_Rect* clip) {
    ops_.push_back({clip ? Kind::Clip : Kind::NoClip, nullptr, clip ? *clip : SDL_Rect{}, {}, 0, 0, 0, 0, SDL_BLENDMODE_NONE});
}

void FrameRecord::Fill(const SDL_Rect& r, SDL_Color colour) {
    ops_.push_back({Kind::Fill, nullptr, r, colour, 0, 0, 0, 0, SDL_BLENDMODE_NONE});
}

void FrameRecord::Geometry(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* idx, int indexCount) {
    ops_.push_back({Kind::Geometry, texture, {}, {}, uint32_t(vertices_.size()), uint32_t(count),
                    uint32_t(indices_.size()), uint32_t(indexCount), SDL_BLENDMODE_NONE});
    vertices_.insert(vertices_.end(), v, v + count);
    indices_.insert(indices_.end(), idx, idx + indexCount);
}

void FrameRecord::Copy(SDL_Texture* texture, const SDL_Rect& dst, SDL_Color colour, SDL_BlendMode blend) {
    ops_.push_back({Kind::Copy, texture, dst, colour, 0, 0, 0, 0, blend});
}

void FrameRecord::Content(const void* source, uint64_t revision, uint64_t held, int width, int height) {
    shown_.push_back({source, revision, held, width, height});
}

bool FrameRecord::SameAs(const FrameRecord& o) const {
    if (changed_ || o.changed_ || renderer_ != o.renderer_ || width_ != o.width_ || height_ != o.height_) return false;
    if (ops_ != o.ops_ || shown_ != o.shown_ || indices_ != o.indices_ || vertices_.size() != o.vertices_.size())
        return false;
    return vertices_.empty() || std::memcmp(vertices_.data(), o.vertices_.data(), vertices_.size() * sizeof(SDL_Vertex)) == 0;
}

void FrameRecord::Replay(SDL_Surface* pixels) const {
    SDL_Renderer* r = renderer_;
    if (!r) return;
    const SDL_Rect* clip = nullptr;
    SDL_Rect clipRect{};
    for (const Op& op : ops_) {
        switch (op.kind) {
        case Kind::ClearTarget:
            SDL_RenderSetClipRect(r, nullptr);
            clip = nullptr;
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);  // untextured geometry blends too
            break;
        case Kind::Clip:
            clipRect = op.rect;
            clip = &clipRect;
            SDL_RenderSetClipRect(r, clip);
            break;
        case Kind::NoClip:
            clip = nullptr;
            SDL_RenderSetClipRect(r, nullptr);
            break;
        case Kind::Fill:
            if (op.colour.a == 255) {
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(r, op.colour.r, op.colour.g, op.colour.b, 255);
                SDL_RenderFillRect(r, &op.rect);
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            } else {
                BlendFill(r, pixels, op.rect, op.colour, clip);
            }
            break;
        case Kind::Geometry:
            SDL_RenderGeometry(r, op.texture, vertices_.data() + op.begin, int(op.count), indices_.data() + op.indexBegin,
                               int(op.indexCount));
            break;
        case Kind::Copy: {
            const SDL_Color c = op.colour;
            const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
            if (tinted) {
                SDL_SetTextureColorMod(op.texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(op.texture, c.a);
            }
            SDL_SetTextureBlendMode(op.texture, op.blend);
            SDL_RenderCopy(r, op.texture, nullptr, &op.rect);
            if (tinted) {
                SDL_SetTextureColorMod(op.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(op.texture, 255);
            }
            break;
        }
        }
    }
}

void FrameRecord::BlendFill(SDL_Renderer* renderer, SDL_Surface* pixels, const SDL_Rect& r, SDL_Color c,
                            const SDL_Rect* clip) const {
    SDL_Rect out{0, 0, width_, height_}, area;
    if (!pixels || pixels->format->BytesPerPixel != 4 || !pixels->format->Amask || SDL_MUSTLOCK(pixels) ||
        !SDL_IntersectRect(&r, clip ? clip : &out, &area) || !SDL_IntersectRect(&area, &out, &area)) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer, &r);
        return;
    }
    // Blending one colour over the picture, row by row in its own pixels (the renderer's general fill is slow).
    SDL_RenderFlush(renderer);
    const uint32_t a = c.a, keep = 255 - a;
    // (colour * a + pixel * (255 - a)) / 255 rounded, two channels at a time in 16-bit lanes. The colour's
    // alpha is 255 so that the picture's alpha goes the same way as SDL's blend (a + alpha * (255 - a)).
    const uint32_t colourPixel = SDL_MapRGBA(pixels->format, c.r, c.g, c.b, 255);
    const uint32_t addEven = (colourPixel & 0x00FF00FFu) * a + 0x00800080u;
    const uint32_t addOdd = ((colourPixel >> 8) & 0x00FF00FFu) * a + 0x00800080u;
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels->pixels) +
                                                    size_t(y) * size_t(pixels->pitch)) + area.x;
        int x = 0;
#ifdef __SSE2__
        // Four pixels at a time, each channel in a 16-bit lane.
        const __m128i zero = _mm_setzero_si128(), k = _mm_set1_epi16(short(keep));
        const __m128i add = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(int(colourPixel)), zero),
                                                          _mm_set1_epi16(short(a))),
                                          _mm_set1_epi16(128));
        for (; x + 4 <= area.w; x += 4) {
            __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), k), add);
            __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), k), add);
            lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
            hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < area.w; ++x) {
            uint32_t px = row[x];
            uint32_t even = (px & 0x00FF00FFu) * keep + addEven;
            uint32_t odd = ((px >> 8) & 0x00FF00FFu) * keep + addOdd;
            even = ((even + ((even >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
            odd = (odd + ((odd >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
            row[x] = even | odd;
        }
    }
}

}  // namespace engine::frontend
