#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace engine::frontend {

// One frame as the painter draws it: the renderer operations in order, with what each picture they use showed
// (a texture whose pixels change in place). The painter records a frame, and a frame equal to the last one
// drawn is not drawn again; otherwise the record is replayed into the renderer.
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
    // Triangles of `texture` (null: plain colour).
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount);
    // `texture` copied unscaled to `dst`, tinted by `colour`, with that blend mode.
    void Copy(SDL_Texture* texture, const SDL_Rect& dst, SDL_Color colour, SDL_BlendMode blend);
    // What a picture drawn this frame shows: its source, the counts that change with its pixels, and its size.
    void Content(const void* source, uint64_t revision, uint64_t held, int width, int height);
    // A texture drawn this frame was made or remade: the record equals no other.
    void Changed() { changed_ = true; }

    // Same output, same operations on the same textures showing the same pixels.
    bool SameAs(const FrameRecord& other) const;
    // Draws the operations into the renderer; `pixels`: the surface a software renderer draws into, where blended
    // fills are done directly.
    void Replay(SDL_Surface* pixels) const;
    bool Empty() const { return ops_.empty(); }

private:
    enum class Kind : uint8_t { ClearTarget, Clip, NoClip, Fill, Geometry, Copy };
    struct Op {
        Kind kind;
        SDL_Texture* texture;
        SDL_Rect rect;
        SDL_Color colour;
        uint32_t begin, count, indexBegin, indexCount;
        SDL_BlendMode blend;
        bool operator==(const Op& o) const;
    };
    struct Shown {
        const void* source;
        uint64_t revision, held;
        int width, height;
        bool operator==(const Shown&) const = default;
    };
    void BlendFill(SDL_Renderer* renderer, SDL_Surface* pixels, const SDL_Rect& r, SDL_Color colour,
                   const SDL_Rect* clip) const;

    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<Op> ops_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Shown> shown_;
    bool changed_ = false;
};

}  // namespace engine::frontend
