#pragma once

#include <SDL2/SDL.h>

#include <string>

namespace engine::frontend {

// Drawn pictures for the art table: shapes painted into RGBA pictures with smooth edges, and pictures scaled
// with their colours averaged (a glyph of the emoji font comes at one size only).
//
// Shapes: "box", "tile", "panel", "pill", "round", "ring", "glow", "clear", "fill", "wall", "floor", "ground",
// "counter", "shelf", "door", "window", "screen", "bubble", "star", "heart", "cross", "drop", "knob", "pen",
// "line", and a person's parts: "head", "eyes", "eyes-closed", "hair", "afro", "beard", "limb", "hand",
// "torso", "trousers", "mouth-neutral", "mouth-smile", "mouth-sad", "mouth-open", "mouth-laugh",
// "mouth-wow", "mouth-mad", "mouth-eat", "mouth-shut". An unknown shape draws nothing.
class ArtShapes {
public:
    // Paints `shape` in `colour` over the whole of `into` (RGBA32, blended over what is there).
    static void Paint(SDL_Surface* into, const std::string& shape, SDL_Color colour);
    static bool Known(const std::string& shape);
    // `picture` scaled into the rectangle `at` of `into` and blended over it (both RGBA32).
    static void BlendScaled(SDL_Surface* into, const SDL_Surface* picture, const SDL_Rect& at);
};

}  // namespace engine::frontend
