/*
 * Stores a frame as a list of operations plus vertex and index arrays they share, so that it can
 * be compared with another frame before anything is drawn. Begin must open each frame, since the
 * other calls append. Operations compare textures by pointer, so Content and Changed carry what a
 * pointer cannot tell.
 */
#include "engine/frontend/FrameRecord.h"

#include <cstring>

namespace engine::frontend {

// Written out because SDL's plain C structs have no operator== of their own.
bool FrameRecord::Op::operator==(const Op& o) const {
    return kind == o.kind && texture == o.texture && rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w &&
           rect.h == o.rect.h && colour.r == o.colour.r && colour.g == o.colour.g && colour.b == o.colour.b &&
           colour.a == o.colour.a && begin == o.begin && count == o.count && indexBegin == o.indexBegin &&
           indexCount == o.indexCount && blend == o.blend && pixels == o.pixels;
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

void FrameRecord::ClearTarget() { ops_.push_back({Kind::ClearTarget, nullptr, {}, {}, 0, 0, 0, 0, SDL_BLENDMODE_NONE, nullptr, {}}); }

void FrameRecord::Clip(const SDL_Rect* clip) {
    // No clip is stored with a zero rectangle, so two such operations compare equal.
    ops_.push_back({clip ? Kind::Clip : Kind::NoClip, nullptr, clip ? *clip : SDL_Rect{}, {}, 0, 0, 0, 0, SDL_BLENDMODE_NONE, nullptr, {}});
}

void FrameRecord::Fill(const SDL_Rect& r, SDL_Color colour) {
    ops_.push_back({Kind::Fill, nullptr, r, colour, 0, 0, 0, 0, SDL_BLENDMODE_NONE, nullptr, {}});
}

void FrameRecord::Geometry(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* idx, int indexCount) {
    // The offsets are taken before the arrays grow: after a first call with 4 vertices and 6
    // indices, the second gets begin 4 and indexBegin 6. Index values are kept as given, relative
    // to the operation's own vertices.
    ops_.push_back({Kind::Geometry, texture, {}, {}, uint32_t(vertices_.size()), uint32_t(count),
                    uint32_t(indices_.size()), uint32_t(indexCount), SDL_BLENDMODE_NONE, nullptr, {}});
    vertices_.insert(vertices_.end(), v, v + count);
    indices_.insert(indices_.end(), idx, idx + indexCount);
}

void FrameRecord::Background(const SDL_Rect& r, SDL_Color colour) {
    ops_.push_back({Kind::Background, nullptr, r, colour, 0, 0, 0, 0, SDL_BLENDMODE_NONE, nullptr, {}});
}

void FrameRecord::Copy(SDL_Texture* texture, const SDL_Rect& dst, SDL_Color colour, SDL_BlendMode blend,
                       const SDL_Surface* pixels, SDL_Rect inner) {
    ops_.push_back({Kind::Copy, texture, dst, colour, 0, 0, 0, 0, blend, pixels, inner});
}

void FrameRecord::Content(const void* source, uint64_t revision, uint64_t held, int width, int height) {
    // A picture redrawn in place keeps its texture pointer; a revision going from 7 to 8 is what
    // makes the frames differ.
    shown_.push_back({source, revision, held, width, height});
}

bool FrameRecord::SameAs(const FrameRecord& o) const {
    if (changed_ || o.changed_ || renderer_ != o.renderer_ || width_ != o.width_ || height_ != o.height_) return false;
    if (ops_ != o.ops_ || shown_ != o.shown_ || indices_ != o.indices_ || vertices_.size() != o.vertices_.size())
        return false;
    // Sizes are already equal here. The comparison is bitwise, so 0.0 and -0.0 count as different,
    // which costs no more than a redraw.
    return vertices_.empty() || std::memcmp(vertices_.data(), o.vertices_.data(), vertices_.size() * sizeof(SDL_Vertex)) == 0;
}

}  // namespace engine::frontend
