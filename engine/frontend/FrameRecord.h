#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace engine::frontend {

// One frame as the painter draws it: the renderer operations in order, with what each picture they use showed
// (a texture whose pixels change in place). The painter records a frame, and a frame equal to the last one
// drawn is not drawn again; otherwise the painter draws the record's operations.
class FrameRecord {
public:
    // Forgets every operation; the record then stands for the output `width` x `height` of `renderer`.
    void Begin(SDL_Renderer* renderer, int width, int height);

    // The whole output black, no clip.
    void ClearTarget();
    // Later operations are clipped to `clip`; null: to nothing.
    void Clip(const SDL_Rect* clip);
    // An opaque colour replaces the pixels of `r`; any other blends over them.
    void Fill(const SDL_Rect& r, SDL_Color colour);
    // The opaque fill of a whole area (a camera's background), which what is drawn over it may make unneeded.
    void Background(const SDL_Rect& r, SDL_Color colour);
    // Triangles of `texture` (null: plain colour).
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount);
    // `texture` copied unscaled to `dst`, tinted by `colour`, with that blend mode (none: an opaque picture).
    // `pixels`: the texture's own pixels when kept, `inner` the part of them that is not clear.
    void Copy(SDL_Texture* texture, const SDL_Rect& dst, SDL_Color colour, SDL_BlendMode blend,
              const SDL_Surface* pixels = nullptr, SDL_Rect inner = {});
    // What a picture drawn this frame shows: its source, the counts that change with its pixels, and its size.
    void Content(const void* source, uint64_t revision, uint64_t held, int width, int height);
    // A texture drawn this frame was made or remade: the record equals no other.
    void Changed() { changed_ = true; }

    // Same output, same operations on the same textures showing the same pixels.
    bool SameAs(const FrameRecord& other) const;
    bool Empty() const { return ops_.empty(); }

    enum class Kind : uint8_t { ClearTarget, Clip, NoClip, Fill, Background, Geometry, Copy };
    struct Op {
        Kind kind;
        SDL_Texture* texture;
        SDL_Rect rect;
        SDL_Color colour;
        uint32_t begin, count, indexBegin, indexCount;
        SDL_BlendMode blend;
        const SDL_Surface* pixels;
        SDL_Rect inner;
        bool operator==(const Op& o) const;
    };
    const std::vector<Op>& Ops() const { return ops_; }
    const SDL_Vertex* Vertices(const Op& op) const { return vertices_.data() + op.begin; }
    const int* Indices(const Op& op) const { return indices_.data() + op.indexBegin; }

private:
    struct Shown {
        const void* source;
        uint64_t revision, held;
        int width, height;
        bool operator==(const Shown&) const = default;
    };

    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<Op> ops_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Shown> shown_;
    bool changed_ = false;
};

}  // namespace engine::frontend
