/*
 * Rasterises small pictures on the CPU, straight into the pixels of an SDL surface. A shape
 * function describes its outlines as signed distance lambdas built from RoundRect, Ellipse,
 * Segment and the like, and hands them to Canvas, which turns the distance at a pixel's centre
 * into coverage and blends the colour there. Later fills lie over earlier ones, so the order of
 * calls in a shape function is its layering. Paint finds the function by name in Shapes() and runs
 * it on a Canvas around the caller's surface; BlendScaled shares only Canvas::Blend with that
 * path.
 */
#include "engine/frontend/ArtShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace engine::frontend {
namespace {

struct P {
    float x, y;
};

float Len(float x, float y) { return std::sqrt(x * x + y * y); }

// Below 1 the channel is multiplied, above 1 it moves towards 255 by the excess: 200 becomes 100
// at k = 0.5 and 227 at k = 1.5. The clamp keeps the cast to Uint8 in range, and alpha passes
// unchanged.
SDL_Color Shade(SDL_Color c, float k) {  // k < 1 darker, > 1 lighter (towards white)
    auto ch = [&](Uint8 v) {
        float f = k <= 1.0f ? float(v) * k : float(v) + (255.0f - float(v)) * (k - 1.0f);
        return Uint8(std::clamp(f, 0.0f, 255.0f));
    };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Scales the alpha the colour already has instead of replacing it: 255 at 0.35 gives 89, and a
// half transparent colour gets fainter still.
SDL_Color WithAlpha(SDL_Color c, float a) { return {c.r, c.g, c.b, Uint8(std::clamp(float(c.a) * a, 0.0f, 255.0f))}; }

// Signed distances in pixels: negative inside.
float RoundRect(P p, float cx, float cy, float hw, float hh, float r) {
    // The radius cannot exceed the half sizes, so a caller may ask for too much and gets fully
    // round ends.
    r = std::min({r, hw, hh});
    // qx and qy are measured from the box shrunk by r. Outside its corner the length term rounds
    // the edge, inside the larger (negative) one counts. For hw = 10, hh = 5, r = 2 the centre
    // gives qx = -8, qy = -3 and so -3 - 2 = -5, the way to the nearest edge.
    float qx = std::fabs(p.x - cx) - hw + r, qy = std::fabs(p.y - cy) - hh + r;
    return Len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}
float Ellipse(P p, float cx, float cy, float rx, float ry) {
    // The floor of half a pixel keeps the divisions below defined on very small pictures.
    rx = std::max(rx, 0.5f), ry = std::max(ry, 0.5f);
    float k = Len((p.x - cx) / rx, (p.y - cy) / ry);
    // Exact for a circle, an estimate otherwise: with rx = 20 and ry = 10, a point 22 to the right
    // has k = 1.1 and returns 1, though it lies 2 outside. Insets made by adding to this distance
    // are therefore wider along the long axis.
    return (k - 1.0f) * std::min(rx, ry);
}
float Segment(P p, P a, P b, float r) {
    float bx = b.x - a.x, by = b.y - a.y, px = p.x - a.x, py = p.y - a.y;
    float l = bx * bx + by * by;
    // t is the nearest place on the segment, held to its ends, which makes the caps round. From
    // (0,0) to (10,0), the point (13,4) has t = 1.3, held to 1, and a distance of 5 before r is
    // taken off. A segment of no length acts as a disc.
    float t = l > 0 ? std::clamp((px * bx + py * by) / l, 0.0f, 1.0f) : 0.0f;
    return Len(px - bx * t, py - by * t) - r;
}
// A stroke along the circle arc from angle a0 to a1 (radians in (-pi, pi], y down, a0 < a1).
float Arc(P p, float cx, float cy, float radius, float a0, float a1, float half) {
    float ang = std::atan2(p.y - cy, p.x - cx);
    // Within the angles the nearest stroke point is on the circle itself; elsewhere it is one of
    // the two ends, which gives round caps. As y points down, positive angles lie below the
    // centre.
    if (ang >= a0 && ang <= a1) return std::fabs(Len(p.x - cx, p.y - cy) - radius) - half;
    P e0{cx + radius * std::cos(a0), cy + radius * std::sin(a0)}, e1{cx + radius * std::cos(a1), cy + radius * std::sin(a1)};
    return std::min(Len(p.x - e0.x, p.y - e0.y), Len(p.x - e1.x, p.y - e1.y)) - half;
}
float Star(P p, float cx, float cy, float r) {
    // Five points: inside when within the star polygon; distance approximated by the polygon edges.
    P v[10];
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and steps by 36 degrees; even corners are the points, odd ones the
        // notches at 0.45 of the radius.
        float a = -1.5707963f + float(i) * 3.14159265f / 5.0f;
        float rr = (i % 2) ? r * 0.45f : r;
        v[i] = {cx + rr * std::cos(a), cy + rr * std::sin(a)};
    }
    float d = 1e9f;
    bool inside = false;
    // j trails i by one and starts at 9, so the edge that closes the outline is included.
    for (int i = 0, j = 9; i < 10; j = i++) {
        d = std::min(d, Segment(p, v[j], v[i], 0));
        // Even-odd test: a ray to the right flips `inside` at each edge it crosses. The comparison
        // of the y values comes first and also rules out horizontal edges, for which the division
        // would be by zero.
        if (((v[i].y > p.y) != (v[j].y > p.y)) && (p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x))
            inside = !inside;
    }
    return inside ? -d : d;
}

// Borrows the surface and does not own it, so it must not outlive it. Pixels are taken as four
// bytes in the order R, G, B, A; Paint checks the format before it makes one. The size is kept as
// floats so that shapes can use fractions of it.
class Canvas {
public:
    explicit Canvas(SDL_Surface* s) : s_(s), w_(float(s->w)), h_(float(s->h)) {}
    float W() const { return w_; }
    float H() const { return h_; }
    float Min() const { return std::min(w_, h_); }
    // Blends `colour` where the distance is below zero, with a pixel of soft edge.
    void Fill(const std::function<float(P)>& sdf, SDL_Color colour) {
        if (colour.a == 0) return;
        auto* px = static_cast<Uint8*>(s_->pixels);
        // The whole surface is visited however small the shape is, so the cost of a layer grows
        // with the picture's area.
        for (int y = 0; y < s_->h; ++y)
            for (int x = 0; x < s_->w; ++x) {
                // Sampled at the pixel's centre: distance 0 covers half, -0.5 or less covers
                // fully, 0.5 or more not at all.
                float cover = std::clamp(0.5f - sdf({float(x) + 0.5f, float(y) + 0.5f}), 0.0f, 1.0f);
                if (cover <= 0.0f) continue;
                // The pitch is the row length in bytes and may be more than four times the width,
                // so rows must be stepped by it.
                Blend(px + size_t(y) * size_t(s_->pitch) + size_t(x) * 4, colour, cover);
            }
    }
    // A vertical gradient from `top` to `bottom` inside the shape.
    void Gradient(const std::function<float(P)>& sdf, SDL_Color top, SDL_Color bottom) {
        auto* px = static_cast<Uint8*>(s_->pixels);
        for (int y = 0; y < s_->h; ++y) {
            // Runs over the height of the surface, not of the shape. Dividing by h - 1 gives the
            // last row exactly `bottom`; a single row takes `top` and avoids dividing by zero.
            float t = h_ > 1 ? float(y) / (h_ - 1) : 0.0f;
            SDL_Color c{Uint8(top.r + (bottom.r - top.r) * t), Uint8(top.g + (bottom.g - top.g) * t),
                        Uint8(top.b + (bottom.b - top.b) * t), Uint8(top.a + (bottom.a - top.a) * t)};
            for (int x = 0; x < s_->w; ++x) {
                float cover = std::clamp(0.5f - sdf({float(x) + 0.5f, float(y) + 0.5f}), 0.0f, 1.0f);
                if (cover > 0.0f) Blend(px + size_t(y) * size_t(s_->pitch) + size_t(x) * 4, c, cover);
            }
        }
    }
    // Fill plus a darker outline of `border` pixels inside the edge.
    void Outlined(const std::function<float(P)>& sdf, SDL_Color fill, float border, float dark = 0.62f) {
        // The whole shape goes down dark first and the fill covers all but the rim. With a
        // translucent fill the dark layer shows through it.
        Fill(sdf, Shade(fill, dark));
        // Adding to a distance moves the edge inwards by that much; where the shape is thinner
        // than two borders, the inner fill shrinks away and the dark colour remains.
        Fill([&](P p) { return sdf(p) + border; }, fill);
    }

    // Source-over blending for colours not multiplied by their alpha. Opaque white at half cover
    // over an empty pixel gives white with alpha 128; over opaque black it gives grey 128 with
    // alpha 255.
    static void Blend(Uint8* d, SDL_Color c, float cover) {
        float a = float(c.a) / 255.0f * cover, da = float(d[3]) / 255.0f;
        float out = a + da * (1.0f - a);
        // Nothing visible in either layer: leave the pixel, as mix would divide by zero.
        if (out <= 0.0f) return;
        auto mix = [&](Uint8 src, Uint8 dst) { return Uint8((float(src) * a + float(dst) * da * (1.0f - a)) / out + 0.5f); };
        d[0] = mix(c.r, d[0]);
        d[1] = mix(c.g, d[1]);
        d[2] = mix(c.b, d[2]);
        d[3] = Uint8(out * 255.0f + 0.5f);
    }

private:
    SDL_Surface* s_;
    float w_, h_;
};

using ShapeFn = void (*)(Canvas&, SDL_Color);

// Six percent of the shorter side, from 1 to 6 pixels: 50 gives 3, and from 100 on it stays at 6.
float Border(const Canvas& c) { return std::clamp(c.Min() * 0.06f, 1.0f, 6.0f); }

void Box(Canvas& c, SDL_Color col) {
    float r = c.Min() * 0.14f;
    c.Outlined([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2, c.H() / 2, r); }, col, Border(c));
}
void Tile(Canvas& c, SDL_Color col) {
    // Shadow and card are both b shorter than the picture: the shadow fills from y = b to the
    // bottom, the card from the top to H - b, so b pixels of shadow show below it.
    float r = c.Min() * 0.16f, b = Border(c);
    // A soft shadow under a light card with a quiet edge.
    c.Fill([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2 + b * 0.5f, c.W() / 2, c.H() / 2 - b * 0.5f, r); },
           {60, 60, 80, 90});
    c.Fill([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2 - b * 0.5f, c.W() / 2 - 0.5f, c.H() / 2 - b * 0.5f, r); },
           Shade(col, 0.8f));
    // Inset by b on the sides, top and bottom of the card, which leaves the darker fill before it
    // visible as the edge.
    c.Gradient([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2 - b * 0.5f, c.W() / 2 - b, c.H() / 2 - b * 1.5f, r); },
               Shade(col, 1.06f), col);
}
void Panel(Canvas& c, SDL_Color col) {
    // The cap of 40 is reached at a shorter side of 500; larger panels keep that corner.
    float r = std::min(c.Min() * 0.08f, 40.0f);
    c.Outlined([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2, c.H() / 2, r); }, col, Border(c) * 0.6f, 0.8f);
}
void Pill(Canvas& c, SDL_Color col) {
    c.Outlined([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2, c.H() / 2, c.Min() / 2); }, col, Border(c));
}
void Round(Canvas& c, SDL_Color col) {
    // Half a pixel in from the border leaves room for the soft edge, which would otherwise be cut
    // off at the picture's side.
    c.Outlined([&](P p) { return Ellipse(p, c.W() / 2, c.H() / 2, c.W() / 2 - 0.5f, c.H() / 2 - 0.5f); }, col, Border(c));
}
void Ring(Canvas& c, SDL_Color col) {
    // A frame that leaves the middle clear: a hint around what it points at, never over it.
    float t = std::clamp(c.Min() * 0.07f, 2.0f, 14.0f), r = c.Min() * 0.16f;
    auto outer = [&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2, c.H() / 2, r); };
    // max(d, -(d + w)) is the band between the edge and a depth of w. With a shorter side of 100,
    // t is 7: the faint halo reaches 12.6 pixels deep, and the full colour after it runs from 2.1
    // to 9.1, so halo shows on both sides.
    c.Fill([&](P p) { return std::max(outer(p), -(outer(p) + t * 1.8f)); }, WithAlpha(col, 0.35f));
    c.Fill([&](P p) { return std::max(outer(p) + t * 0.3f, -(outer(p) + t * 1.3f)); }, col);
}
void Glow(Canvas& c, SDL_Color col) {
    // Six nested ellipses, from full size down to a quarter, at 12% alpha. They add up towards the
    // middle, where an opaque colour ends a little over half opaque.
    for (int i = 0; i < 6; ++i) {
        float k = 1.0f - float(i) * 0.15f;
        c.Fill([&](P p) { return Ellipse(p, c.W() / 2, c.H() / 2, c.W() / 2 * k, c.H() / 2 * k); }, WithAlpha(col, 0.12f));
    }
}
// Paints nothing on purpose, but its name is in the table, so Known accepts it.
void Clear(Canvas&, SDL_Color) {}
void FillAll(Canvas& c, SDL_Color col) {
    // A constant distance of -1 means full coverage at each pixel.
    c.Fill([](P) { return -1.0f; }, col);
}
void Line(Canvas& c, SDL_Color col) {
    c.Fill([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2, c.H() / 2, c.H() / 2); }, col);
}
void Wall(Canvas& c, SDL_Color col) {
    c.Gradient([](P) { return -1.0f; }, Shade(col, 1.08f), col);
    float band = c.H() * 0.72f;
    // Negative below the band, so the lower part gets darker. At a height of 100 that begins at
    // 72, the rail on it covers 71 to 73, and the skirting drawn last starts at 97.
    c.Fill([&](P p) { return band - p.y; }, Shade(col, 0.88f));
    c.Fill([&](P p) { return std::fabs(p.y - band) - std::max(1.0f, c.H() * 0.008f); }, Shade(col, 0.7f));
    c.Fill([&](P p) { return (c.H() - c.H() * 0.03f) - p.y; }, Shade(col, 0.6f));
}
void Floor(Canvas& c, SDL_Color col) {
    c.Fill([](P) { return -1.0f; }, col);
    float plank = std::max(8.0f, c.H() * 1.6f);
    // The lower row is shifted by half a plank so that the joints are staggered. At a height of 50
    // a plank is 80 long: joints fall at 0, 80, 160 above and at 40, 120 below.
    c.Fill([&](P p) { return std::fabs(std::fmod(p.x + (p.y > c.H() / 2 ? plank / 2 : 0), plank)) - 1.0f; },
           Shade(col, 0.8f));
    c.Fill([&](P p) { return std::fabs(p.y - c.H() / 2) - 0.6f; }, Shade(col, 0.82f));
    c.Fill([&](P p) { return p.y - std::max(1.5f, c.H() * 0.08f); }, Shade(col, 1.15f));
}
void Ground(Canvas& c, SDL_Color col) {
    c.Fill([](P) { return -1.0f; }, col);
    c.Fill([&](P p) { return p.y - std::max(2.0f, c.H() * 0.12f); }, Shade(col, 0.75f));
}
void Counter(Canvas& c, SDL_Color col) {
    float top = std::max(2.0f, c.H() * 0.3f);
    c.Outlined([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2, c.H() / 2, c.Min() * 0.1f); }, col, Border(c));
    // The max cuts the strip to the counter's own outline, so its upper corners stay round. Being
    // drawn last, it also covers the outline there.
    c.Fill([&](P p) { return std::max(p.y - top, RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2, c.H() / 2, c.Min() * 0.1f)); },
           Shade(col, 0.75f));
}
void Shelf(Canvas& c, SDL_Color col) {
    c.Outlined([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2, c.H() / 2, c.Min() * 0.25f); }, col, Border(c));
}
void Door(Canvas& c, SDL_Color col) {
    // The box is the door's body and must come first, as the panels and the handle lie on it. For
    // 100 by 200, b is 12: the panels span x 18 to 82, one from y 32 to 88 and the other from 116
    // to 172.
    Box(c, col);
    float b = Border(c) * 2;
    c.Fill([&](P p) { return RoundRect(p, c.W() / 2, c.H() * 0.3f, c.W() / 2 - b * 1.5f, c.H() * 0.2f - b, b); }, Shade(col, 0.9f));
    c.Fill([&](P p) { return RoundRect(p, c.W() / 2, c.H() * 0.72f, c.W() / 2 - b * 1.5f, c.H() * 0.2f - b, b); }, Shade(col, 0.9f));
    c.Fill([&](P p) { return Ellipse(p, c.W() * 0.82f, c.H() * 0.52f, c.Min() * 0.06f, c.Min() * 0.06f); }, {90, 80, 60, 255});
}
void Window(Canvas& c, SDL_Color col) {
    float b = std::max(2.0f, c.Min() * 0.08f);
    c.Outlined([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2, c.H() / 2, b); }, col, Border(c));
    // The pane has its own fixed blues; `col` is only for the frame and the bars.
    c.Gradient([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2 - b, c.H() / 2 - b, b * 0.5f); },
               {150, 205, 250, 255}, {215, 240, 255, 255});
    // The smaller of the distances to the two centre lines joins both bars into one cross.
    c.Fill([&](P p) { return std::min(std::fabs(p.x - c.W() / 2), std::fabs(p.y - c.H() / 2)) - b * 0.4f; }, col);
}
void Screen(Canvas& c, SDL_Color col) {
    float b = std::max(2.0f, c.Min() * 0.1f);
    // The casing is a fixed dark grey, and `col` colours only the area inside it.
    c.Outlined([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2, c.H() / 2, b); }, {60, 64, 76, 255}, Border(c));
    c.Fill([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2 - b, c.H() / 2 - b, b * 0.4f); }, col);
}
void Bubble(Canvas& c, SDL_Color col) {
    // A speech bubble with its tail at the bottom left.
    float r = c.Min() * 0.25f, tail = c.H() * 0.2f;
    auto body = [&](P p) { return RoundRect(p, c.W() / 2, (c.H() - tail) / 2, c.W() / 2 - 1, (c.H() - tail) / 2 - 1, r); };
    // The tail starts inside the body, so the two join without a gap: at a height of 100 the body
    // ends at 79 and the tail's centre line starts at 70.
    auto tip = [&](P p) { return Segment(p, {c.W() * 0.25f, c.H() - tail * 1.5f}, {c.W() * 0.14f, c.H() - 1.5f}, tail * 0.28f); };
    c.Fill([&](P p) { return std::min(body(p), tip(p)); }, {110, 110, 130, 255});
    // Body and tail are united before the inset, so the outline follows the joined shape and does
    // not cut across where they meet.
    c.Fill([&](P p) { return std::min(body(p), tip(p)) + Border(c) * 0.6f; }, col);
}
void StarShape(Canvas& c, SDL_Color col) {
    // The centre sits below the middle because a star reaches a full radius up but only about 0.81
    // of it down. In a 100 pixel square the radius is 49 and the star spans about 5 to 94.
    c.Outlined([&](P p) { return Star(p, c.W() / 2, c.H() * 0.54f, c.Min() / 2 - 1); }, col, Border(c) * 0.6f);
}
void Heart(Canvas& c, SDL_Color col) {
    c.Fill([&](P p) {
        float x = (p.x - c.W() / 2) / (c.Min() * 0.5f), y = (p.y - c.H() * 0.42f) / (c.Min() * 0.5f);
        float a = x * x + y * y - 0.55f;
        return (a * a * a - x * x * y * y * y * 1.2f) * c.Min() * 0.6f;
    }, col);
}
void Cross(Canvas& c, SDL_Color col) {
    float t = c.Min() * 0.17f;
    c.Fill([&](P p) {
        // Both bars are sized by the shorter side, so the arms stay equal in a picture that is not
        // square.
        return std::min(RoundRect(p, c.W() / 2, c.H() / 2, t, c.Min() * 0.45f, t * 0.3f),
                        RoundRect(p, c.W() / 2, c.H() / 2, c.Min() * 0.45f, t, t * 0.3f));
    }, col);
}
void Drop(Canvas& c, SDL_Color col) {
    float r = c.Min() * 0.45f;
    c.Fill([&](P p) {
        float round = Ellipse(p, c.W() / 2, c.H() - r - 0.5f, r, r);
        float cone = Segment(p, {c.W() / 2, 0.5f}, {c.W() / 2, c.H() - r}, 0) - (p.y / std::max(1.0f, c.H() - r)) * r;
        return std::min(round, cone);
    }, col);
}
void Knob(Canvas& c, SDL_Color col) {
    // One radius from the shorter side keeps the knob a circle in any picture; the white disc is
    // left as a rim around `col`.
    float r = c.Min() / 2 - 0.5f;
    c.Fill([&](P p) { return Ellipse(p, c.W() / 2, c.H() / 2, r, r); }, {255, 255, 255, 255});
    c.Fill([&](P p) { return Ellipse(p, c.W() / 2, c.H() / 2, r * 0.68f, r * 0.68f); }, col);
}
void Pen(Canvas& c, SDL_Color col) {
    // A crayon pointing right, in the colour it paints (the picture's tint gives it).
    float tip = c.W() * 0.22f, half = c.H() * 0.36f, cy = c.H() / 2;
    auto body = [&](P p) { return RoundRect(p, (c.W() - tip) / 2, cy, (c.W() - tip) / 2 - 1, half, half * 0.35f); };
    auto cone = [&](P p) {
        // t runs from 0 where the body ends to 1 near the right side, and the half height shrinks
        // to 15%, a blunt point. At 200 by 50 the body ends at x = 155 and the half height goes
        // from 18 to 2.7.
        float t = std::clamp((p.x - (c.W() - tip - 1)) / tip, 0.0f, 1.0f);
        float edge = half * (1.0f - t * 0.85f);
        // The max keeps only what is within the taper, right of the body's end and left of the
        // picture's side.
        return std::max({std::fabs(p.y - cy) - edge, (c.W() - tip - 1) - p.x, p.x - (c.W() - 0.5f)});
    };
    c.Fill([&](P p) { return std::min(body(p), cone(p)); }, Shade(col, 0.55f));
    c.Fill([&](P p) { return std::min(body(p), cone(p)) + Border(c) * 0.5f; }, col);
    // A darker band from 20% to 30% of the width, cut to the inset body so that the outline stays
    // whole.
    c.Fill([&](P p) { return std::max(body(p) + Border(c) * 0.5f, std::fabs(p.x - c.W() * 0.25f) - c.W() * 0.05f); },
           Shade(col, 0.75f));
}
void Head(Canvas& c, SDL_Color col) {
    c.Fill([&](P p) { return Ellipse(p, c.W() / 2, c.H() / 2, c.W() / 2 - 0.5f, c.H() / 2 - 0.5f); }, Shade(col, 0.78f));
    // Radii one pixel smaller than the layer below leave a thin darker rim that does not grow with
    // the picture.
    c.Fill([&](P p) { return Ellipse(p, c.W() / 2, c.H() / 2, c.W() / 2 - 1.5f, c.H() / 2 - 1.5f); }, col);
    SDL_Color blush{240, 120, 120, 90};
    c.Fill([&](P p) { return Ellipse(p, c.W() * 0.24f, c.H() * 0.66f, c.W() * 0.1f, c.H() * 0.07f); }, blush);
    c.Fill([&](P p) { return Ellipse(p, c.W() * 0.76f, c.H() * 0.66f, c.W() * 0.1f, c.H() * 0.07f); }, blush);
}
void Eyes(Canvas& c, SDL_Color col) {
    // Limited by height and by width: at most 16% of the width around centres at 27% and 73%, so
    // the eyes neither touch nor leave the picture.
    float r = std::min(c.H() * 0.48f, c.W() * 0.16f);
    for (float x : {0.27f, 0.73f}) {
        c.Fill([&](P p) { return Ellipse(p, c.W() * x, c.H() / 2, r * 0.8f, r); }, col);
        // The glint is up and to the right in both eyes, not mirrored, as if lit from one side.
        c.Fill([&](P p) { return Ellipse(p, c.W() * x + r * 0.3f, c.H() / 2 - r * 0.35f, r * 0.3f, r * 0.3f); },
               {255, 255, 255, 230});
    }
}
void EyesClosed(Canvas& c, SDL_Color col) {
    float r = std::min(c.H() * 0.6f, c.W() * 0.16f), t = std::max(0.8f, r * 0.22f);
    // From 0.5 to about pi - 0.5 is the lower part of a circle, even on both sides, so the lids
    // hang down.
    for (float x : {0.27f, 0.73f})
        c.Fill([&](P p) { return Arc(p, c.W() * x, c.H() * 0.3f, r, 0.5f, 2.64f, t); }, col);
}
void Hair(Canvas& c, SDL_Color col) {
    // A band over the crown with short locks at the sides: the face below it stays clear.
    c.Fill([&](P p) {
        float band = RoundRect(p, c.W() / 2, c.H() * 0.32f, c.W() / 2 - 0.5f, c.H() * 0.32f, c.H() * 0.32f);
        // The locks overlap the band so that no gap opens: the band ends at 64% of the height, and
        // they run from 24% to 96%.
        float left = RoundRect(p, c.W() * 0.11f, c.H() * 0.6f, c.W() * 0.07f, c.H() * 0.36f, c.W() * 0.06f);
        float right = RoundRect(p, c.W() * 0.89f, c.H() * 0.6f, c.W() * 0.07f, c.H() * 0.36f, c.W() * 0.06f);
        return std::min({band, left, right});
    }, col);
    c.Fill([&](P p) { return Ellipse(p, c.W() * 0.35f, c.H() * 0.25f, c.W() * 0.12f, c.H() * 0.09f); }, Shade(col, 1.25f));
}
void Afro(Canvas& c, SDL_Color col) {
    c.Fill([&](P p) {
        float ang = std::atan2(p.y - c.H() / 2, p.x - c.W() / 2);
        // Nine bumps of 6% around the outline. The factor must be a whole number, or the outline
        // would jump where atan2 wraps from pi to -pi.
        float bump = 1.0f + 0.06f * std::sin(ang * 9.0f);
        return Ellipse(p, c.W() / 2, c.H() / 2, (c.W() / 2 - 1) * bump, (c.H() / 2 - 1) * bump);
    }, col);
}
void Beard(Canvas& c, SDL_Color col) {
    c.Fill([&](P p) {
        // The max with a negated distance cuts the second ellipse out of the first. At a height of
        // 100 the beard's middle runs from 50 to 100, with the face left clear above.
        return std::max(Ellipse(p, c.W() / 2, c.H() * 0.1f, c.W() / 2 - 0.5f, c.H() * 0.9f), -Ellipse(p, c.W() / 2, c.H() * 0.05f, c.W() * 0.3f, c.H() * 0.45f));
    }, col);
}
void Limb(Canvas& c, SDL_Color col) {
    // Square-ish ends, so that the two parts of an arm or a leg meet without a notch at the joint.
    float r = c.Min() * 0.35f;
    c.Fill([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2 - 0.5f, c.H() / 2 - 0.5f, r); }, Shade(col, 0.8f));
    // Only the width is inset further than in the rim layer, so the darker rim shows along the
    // sides and not across the ends, where it would draw a line over the joint.
    c.Fill([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2 - 1.5f, c.H() / 2 - 0.5f, r); }, col);
}
void Hand(Canvas& c, SDL_Color col) {
    c.Fill([&](P p) { return Ellipse(p, c.W() / 2, c.H() / 2, c.W() / 2 - 0.5f, c.H() / 2 - 0.5f); }, Shade(col, 0.8f));
    c.Fill([&](P p) { return Ellipse(p, c.W() / 2, c.H() / 2, c.W() / 2 - 1.5f, c.H() / 2 - 1.5f); }, col);
}
void Torso(Canvas& c, SDL_Color col) {
    float r = c.Min() * 0.3f;
    c.Fill([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2 - 0.5f, c.H() / 2 - 0.5f, r); }, Shade(col, 0.78f));
    c.Fill([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2 - 1.5f, c.H() / 2 - 1.5f, r); }, col);
}
void Trousers(Canvas& c, SDL_Color col) {
    float r = c.Min() * 0.2f;
    c.Fill([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2 - 0.5f, c.H() / 2 - 0.5f, r); }, Shade(col, 0.8f));
    c.Fill([&](P p) { return RoundRect(p, c.W() / 2, c.H() / 2, c.W() / 2 - 1.5f, c.H() / 2 - 1.5f, r); }, col);
}
// Mouths: a stroke or a filled shape in `col` (dark), with red or white inside where open.
float MouthStroke(const Canvas& c) { return std::max(0.8f, c.H() * 0.13f); }
void MouthNeutral(Canvas& c, SDL_Color col) {
    // The circle's centre is above the picture, and a short piece of a large arc looks nearly
    // flat: its ends lie at about 61% of the height and its middle at 70%.
    c.Fill([&](P p) { return Arc(p, c.W() / 2, -c.H() * 0.6f, c.H() * 1.3f, 1.2f, 1.94f, MouthStroke(c)); }, col);
}
void MouthSmile(Canvas& c, SDL_Color col) {
    c.Fill([&](P p) { return Arc(p, c.W() / 2, c.H() * 0.05f, c.W() * 0.36f, 0.35f, 2.79f, MouthStroke(c)); }, col);
}
void MouthSad(Canvas& c, SDL_Color col) {
    // Negative angles take the upper part of a circle centred below the picture, which turns the
    // corners of the mouth down.
    c.Fill([&](P p) { return Arc(p, c.W() / 2, c.H() * 1.15f, c.W() * 0.36f, -2.6f, -0.54f, MouthStroke(c)); }, col);
}
void MouthOpen(Canvas& c, SDL_Color col) {
    c.Fill([&](P p) { return Ellipse(p, c.W() / 2, c.H() / 2, c.W() * 0.3f, c.H() * 0.45f); }, col);
    c.Fill([&](P p) { return Ellipse(p, c.W() / 2, c.H() * 0.72f, c.W() * 0.18f, c.H() * 0.18f); }, {220, 90, 100, 255});
}
void MouthLaugh(Canvas& c, SDL_Color col) {
    // An ellipse cut flat at 10% of the height. The teeth reuse it with a 0.8 pixel inset, so a
    // dark lip stays around them.
    auto d = [&](P p) { return std::max(Ellipse(p, c.W() / 2, c.H() * 0.1f, c.W() * 0.42f, c.H() * 0.88f), c.H() * 0.1f - p.y); };
    c.Fill(d, col);
    c.Fill([&](P p) { return std::max(d(p) + 0.8f, p.y - c.H() * 0.32f); }, {255, 255, 255, 255});
    c.Fill([&](P p) { return Ellipse(p, c.W() / 2, c.H() * 0.8f, c.W() * 0.2f, c.H() * 0.16f); }, {220, 90, 100, 255});
}
void MouthWow(Canvas& c, SDL_Color col) {
    // Both radii come from the height, so the mouth stays nearly round in a wide picture.
    c.Fill([&](P p) { return Ellipse(p, c.W() / 2, c.H() / 2, c.H() * 0.42f, c.H() * 0.48f); }, col);
}
void MouthMad(Canvas& c, SDL_Color col) {
    float t = MouthStroke(c);
    c.Fill([&](P p) {
        return std::min(Segment(p, {c.W() * 0.22f, c.H() * 0.7f}, {c.W() * 0.5f, c.H() * 0.35f}, t),
                        Segment(p, {c.W() * 0.5f, c.H() * 0.35f}, {c.W() * 0.78f, c.H() * 0.7f}, t));
    }, col);
}
void MouthEat(Canvas& c, SDL_Color col) {
    c.Fill([&](P p) { return Ellipse(p, c.W() / 2, c.H() / 2, c.W() * 0.2f, c.H() * 0.35f); }, col);
}
void MouthShut(Canvas& c, SDL_Color col) {
    c.Fill([&](P p) { return Segment(p, {c.W() * 0.3f, c.H() / 2}, {c.W() * 0.7f, c.H() / 2}, MouthStroke(c)); }, col);
}

// Built on the first call and shared from then on. Names are matched exactly, and a new shape
// needs an entry here to be found by Known and Paint.
const std::map<std::string, ShapeFn>& Shapes() {
    static const std::map<std::string, ShapeFn> shapes{
        {"box", Box}, {"tile", Tile}, {"panel", Panel}, {"pill", Pill}, {"round", Round}, {"ring", Ring},
        {"glow", Glow}, {"clear", Clear}, {"fill", FillAll}, {"line", Line}, {"wall", Wall}, {"floor", Floor},
        {"ground", Ground}, {"counter", Counter}, {"shelf", Shelf}, {"door", Door}, {"window", Window},
        {"screen", Screen}, {"bubble", Bubble}, {"star", StarShape}, {"heart", Heart}, {"cross", Cross},
        {"drop", Drop}, {"knob", Knob}, {"pen", Pen}, {"head", Head}, {"eyes", Eyes}, {"eyes-closed", EyesClosed},
        {"hair", Hair}, {"afro", Afro}, {"beard", Beard}, {"limb", Limb}, {"hand", Hand}, {"torso", Torso},
        {"trousers", Trousers}, {"mouth-neutral", MouthNeutral}, {"mouth-smile", MouthSmile},
        {"mouth-sad", MouthSad}, {"mouth-open", MouthOpen}, {"mouth-laugh", MouthLaugh}, {"mouth-wow", MouthWow},
        {"mouth-mad", MouthMad}, {"mouth-eat", MouthEat}, {"mouth-shut", MouthShut},
    };
    return shapes;
}

}  // namespace

bool ArtShapes::Known(const std::string& shape) { return Shapes().count(shape) > 0; }

void ArtShapes::Paint(SDL_Surface* into, const std::string& shape, SDL_Color colour) {
    // Canvas writes bytes as R, G, B, A without looking at the format, so another layout is turned
    // away here and the surface stays as it was.
    if (!into || into->format->format != SDL_PIXELFORMAT_RGBA32) return;
    auto it = Shapes().find(shape);
    if (it == Shapes().end()) return;
    Canvas c(into);
    it->second(c, colour);
}

void ArtShapes::BlendScaled(SDL_Surface* into, const SDL_Surface* pic, const SDL_Rect& at) {
    // Empty rectangles and pictures are turned away before their sizes are used as divisors.
    if (!into || !pic || at.w <= 0 || at.h <= 0 || pic->w <= 0 || pic->h <= 0) return;
    if (into->format->format != SDL_PIXELFORMAT_RGBA32 || pic->format->format != SDL_PIXELFORMAT_RGBA32) return;
    const auto* src = static_cast<const Uint8*>(pic->pixels);
    auto* dst = static_cast<Uint8*>(into->pixels);
    // Source pixels per target pixel: 100 scaled to 40 gives 2.5, and a value below 1 means
    // enlarging.
    const float kx = float(pic->w) / float(at.w), ky = float(pic->h) / float(at.h);
    for (int y = 0; y < at.h; ++y) {
        int ty = at.y + y;
        // Clipping is done per row and column, so `at` may hang over any side without shifting the
        // part that shows.
        if (ty < 0 || ty >= into->h) continue;
        // The source rows and columns under this pixel, averaged with premultiplied alpha (a box filter, which
        // is what keeps a glyph scaled down smooth); at least one source pixel, so enlarging repeats pixels.
        int y0 = int(float(y) * ky), y1 = std::max(y0 + 1, std::min(pic->h, int(std::ceil(float(y + 1) * ky))));
        for (int x = 0; x < at.w; ++x) {
            int tx = at.x + x;
            if (tx < 0 || tx >= into->w) continue;
            // At 2.5, target column 0 averages source columns 0 to 2 and column 1 averages 2 to 4;
            // the shared column counts in full for both.
            int x0 = int(float(x) * kx), x1 = std::max(x0 + 1, std::min(pic->w, int(std::ceil(float(x + 1) * kx))));
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = y0; sy < y1; ++sy) {
                const Uint8* row = src + size_t(sy) * size_t(pic->pitch);
                for (int sx = x0; sx < x1; ++sx) {
                    const Uint8* s = row + size_t(sx) * 4;
                    float sa = float(s[3]) / 255.0f;
                    // Weighting by alpha keeps the hidden colour of transparent pixels from
                    // tinting the edges.
                    r += float(s[0]) * sa, g += float(s[1]) * sa, b += float(s[2]) * sa, a += sa;
                    ++n;
                }
            }
            // Nothing visible under this pixel, and the next step divides by a.
            if (a <= 0.0f || n == 0) continue;
            // Colour is divided by the alpha sum, alpha by the pixel count: one opaque red and one
            // transparent pixel give full red at alpha 128.
            SDL_Color c{Uint8(r / a + 0.5f), Uint8(g / a + 0.5f), Uint8(b / a + 0.5f), Uint8(a / float(n) * 255.0f + 0.5f)};
            Canvas::Blend(dst + size_t(ty) * size_t(into->pitch) + size_t(tx) * 4, c, 1.0f);
        }
    }
}

}  // namespace engine::frontend
