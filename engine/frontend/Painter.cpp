#include "engine/frontend/Painter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/frontend/ArtLibrary.h"
#include "engine/frontend/Fonts.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UiService.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine::frontend {
namespace {

Uint8 Byte(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
bool Finite(SDL_FPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool AllFinite(const SDL_FPoint* p, int n) {
    for (int i = 0; i < n; ++i)
        if (!Finite(p[i])) return false;
    return true;
}
float Dist(SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

Color MaterialColour(const std::vector<std::shared_ptr<Material>>& slots) {
    if (slots.empty() || !slots[0]) return Color::white();
    return MaterialProperties::GetColor(*slots[0]);
}

uint32_t DecodeUtf8(std::string_view cp) {
    auto b = [&](size_t i) { return uint32_t(static_cast<unsigned char>(cp[i])); };
    if (cp.size() == 1) return b(0);
    if (cp.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    if (cp.size() == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    if (cp.size() == 4) return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    return 0xFFFD;
}

// The camera a non-overlay canvas draws with.
Camera* CanvasCamera(Canvas* canvas) {
    Canvas* root = canvas->GetRootCanvas();
    Camera* c = root->GetWorldCamera();
    return c ? c : Camera::GetMain();
}

// Table pictures are made at the size they cover, in steps of an eighth, so a picture that grows or shrinks makes
// a few sizes, not one a frame.
int SizeStep(float pixels) {
    if (!(pixels >= 1.0f)) return 1;
    pixels = std::min(pixels, float(ArtLibrary::kMaxPlaceholderSide));
    float step = std::pow(1.125f, std::ceil(std::log(pixels) / std::log(1.125f) - 1e-4f));
    return std::max(1, int(std::lround(step)));
}

// Whether the object shows a text of its own (a label over it would hide it).
bool ShowsText(GameObject* go) {
    for (Text* t : go->GetComponentsInChildren<Text>())
        if (t->IsActiveAndEnabled() && !t->GetText().empty()) return true;
    for (TextMesh* t : go->GetComponentsInChildren<TextMesh>())
        if (!t->text.empty() && t->GetGameObject()->IsActiveInHierarchy()) return true;
    return false;
}

bool ParameterSet(Animator& a, const std::string& name) {
    int i = a.controller.FindParameter(name);
    if (i < 0) return false;
    switch (a.controller.parameters[size_t(i)].type) {
    case AnimatorControllerParameterType::Float: return a.GetFloat(name) > 0.5f;
    case AnimatorControllerParameterType::Int: return a.GetInteger(name) != 0;
    default: return a.GetBool(name);
    }
}

}  // namespace

SDL_Texture* Painter::ArtFor(GameObject* go, const std::string& name, Vector2 size, const SDL_FPoint p[4]) {
    const ArtEntry* e = art_.Drawn(name);
    ArtLook look;
    if (!e) {
        look.label = labels_ && go && !ShowsText(go);
        return art_.ByName(renderer_, name, int(std::lround(size.x)), int(std::lround(size.y)), look);
    }
    look.captioned = go && !e->text.empty() && ShowsText(go);
    if (go && (!e->states.empty() || !e->parameters.empty()))
        if (Animator* a = go->GetComponent<Animator>(); a && a->HasController()) {
            std::string state = a->GetCurrentAnimatorStateInfo(0).name;
            for (const auto& [when, shape] : e->states)
                if (state == when) {
                    look.shape = shape;
                    break;
                }
            if (look.shape.empty())
                for (const auto& [when, shape] : e->parameters)
                    if (ParameterSet(*a, when)) {
                        look.shape = shape;
                        break;
                    }
        }
    if (go && !e->paint.empty() && !art_.Table().RigControllers().empty()) {
        // The person this part belongs to: the nearest object above whose animator plays a rig.
        const auto& rigs = art_.Table().RigControllers();
        for (Transform* t = go->GetTransform(); t; t = t->GetParent()) {
            Animator* a = t->GetGameObject()->GetComponent<Animator>();
            if (a && std::find(rigs.begin(), rigs.end(), a->controller.name) != rigs.end()) {
                look.palette = art_.Table().PaletteIndex(t->GetGameObject()->GetName());
                break;
            }
        }
    }
    return art_.ByName(renderer_, name, SizeStep(Dist(p[0], p[1])), SizeStep(Dist(p[0], p[3])), look);
}

bool Painter::ReportOnce(const Component* c, const std::string& why) {
    if (!reported_.insert(c->GetInstanceID()).second) return false;
    GameObject* go = c->GetGameObject();
    Debug::LogWarning("Not drawn: " + (go ? go->GetPath() : std::string("?")) + " " + why);
    return true;
}

Painter::Projection Painter::ScreenToOutput() const {
    float s = box_.scale;
    return {{box_.offsetX, box_.offsetY + box_.logicalHeight * s, 0}, {s, 0, 0}, {0, -s, 0}, {0, 0, 0}};
}

Painter::Projection Painter::CameraToOutput(const Camera* cam) const {
    Projection screen = ScreenToOutput();
    auto at = [&](Vector3 w) {
        Vector3 p = cam->WorldToScreenPoint(w);
        SDL_FPoint o = screen.Apply({p.x, p.y, 0});
        return Vector3{o.x, o.y, 0};
    };
    Vector3 o = at({0, 0, 0});
    return {o, at({1, 0, 0}) - o, at({0, 1, 0}) - o, at({0, 0, 1}) - o};
}

void Painter::Flush() {
    if (!indices_.empty())
        record_.Geometry(batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void Painter::SetClip(const SDL_Rect* clip) {
    bool on = clip != nullptr;
    if (on == clipOn_ && (!on || (clip->x == clip_.x && clip->y == clip_.y && clip->w == clip_.w && clip->h == clip_.h)))
        return;
    Flush();
    clipOn_ = on;
    if (on) clip_ = *clip;
    record_.Clip(on ? clip : nullptr);
}

void Painter::Push(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* idx, int indexCount) {
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    int base = int(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + count);
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + idx[i]);
}

namespace {
// A picture a quarter turn round: its edges lie on the axes (to a rounding of the turn), but across the
// screen's rows it runs down its own columns. The software renderer draws some of these unturned or mirrored.
bool QuarterTurned(const SDL_FPoint p[4], const SDL_FPoint uv[4]) {
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    auto turned = [&](int a, int b, int c, int d) {
        return near(p[a].y, p[b].y) && near(p[c].y, p[d].y) && near(p[b].x, p[c].x) && near(p[d].x, p[a].x) &&
               uv[a].x == uv[b].x && uv[c].x == uv[d].x && uv[b].y == uv[c].y && uv[d].y == uv[a].y &&
               uv[a].y != uv[b].y;
    };
    return turned(0, 1, 2, 3) || turned(1, 2, 3, 0);
}
}  // namespace

bool Painter::DrawRect(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color colour) {
    if (!software_) return false;  // other renderers draw triangles quickly
    // Corners in order around the rectangle, its edges on the axes, and the picture's edges on the same ones.
    auto rows = [&](int a, int b, int c, int d) {  // a-b and c-d horizontal edges; b-c and d-a vertical
        return p[a].y == p[b].y && p[c].y == p[d].y && p[b].x == p[c].x && p[d].x == p[a].x && uv[a].y == uv[b].y &&
               uv[c].y == uv[d].y && uv[b].x == uv[c].x && uv[d].x == uv[a].x;
    };
    if (!rows(0, 1, 2, 3) && !rows(1, 2, 3, 0) && !QuarterTurned(p, uv)) return false;
    float minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
    float minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
    // A pixel is drawn when its centre is inside, as with triangles (a centre on the left or top edge is in).
    auto first = [](float v) { return int(std::ceil(v - 0.5f)); };
    int x0 = first(minX), y0 = first(minY);
    SDL_Rect dst{x0, y0, first(maxX) - x0, first(maxY) - y0};
    if (!Visible(dst)) return true;
    if (!texture) {
        Flush();
        FillRect(dst, colour);
        return true;
    }
    // Scaling while blending is the slow road of a software renderer: the quad is drawn once, unblended, into
    // a copy at the same fraction of a pixel, and that copy is blended unscaled each frame. The copy has a
    // clear pixel of margin around, so a quad's edge between pixels keeps its fraction.
    // An opaque picture drawn opaque (a wall, a floor) fills its pixels exactly and is copied without
    // blending: a full-screen blend costs several times a plain copy.
    const bool opaque = colour.a == 255 && art_.IsOpaque(texture);
    SDL_Rect box = opaque ? dst : SDL_Rect{dst.x - 1, dst.y - 1, dst.w + 2, dst.h + 2};
    SDL_FPoint local[4];
    for (int i = 0; i < 4; ++i) {
        if (opaque)
            local[i] = {p[i].x - minX < maxX - p[i].x ? 0.0f : float(box.w), p[i].y - minY < maxY - p[i].y ? 0.0f : float(box.h)};
        else
            local[i] = {p[i].x - float(box.x), p[i].y - float(box.y)};
    }
    CopyEntry* entry = Copy(texture, local, uv, box.w, box.h);
    if (!entry) return false;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(entry->copy, &blend);
    if (opaque) blend = SDL_BLENDMODE_NONE;
    dst = box;
    Flush();
    record_.Copy(entry->copy, dst, colour, blend, entry->pixels, entry->inner);
    return true;
}

bool Painter::Visible(const SDL_Rect& r) const {
    if (r.w <= 0 || r.h <= 0) return false;
    SDL_Rect out{0, 0, outputW_, outputH_};
    const SDL_Rect& bounds = clipOn_ ? clip_ : out;
    return SDL_HasIntersection(&r, &bounds) == SDL_TRUE;
}

bool Painter::CopyOnto(const SDL_Surface* from, const SDL_Rect& at) {
    if (!pixels_ || SDL_MUSTLOCK(pixels_) || pixels_->format->format != from->format->format ||
        from->format->BytesPerPixel != 4)
        return false;
    SDL_Rect out{0, 0, outputW_, outputH_}, area;
    if (!SDL_IntersectRect(&at, clipOn_ ? &clip_ : &out, &area) || !SDL_IntersectRect(&area, &out, &area)) return true;
    SDL_RenderFlush(renderer_);
    // Row by row with plain stores: what is drawn next over the wall finds its pixels in the cache.
    for (int y = 0; y < area.h; ++y)
        std::memcpy(static_cast<uint8_t*>(pixels_->pixels) + size_t(area.y + y) * size_t(pixels_->pitch) + size_t(area.x) * 4,
                    static_cast<const uint8_t*>(from->pixels) + size_t(area.y - at.y + y) * size_t(from->pitch) +
                        size_t(area.x - at.x) * 4,
                    size_t(area.w) * 4);
    return true;
}

SDL_Rect Painter::InnerRect(const SDL_Surface* s) {
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        for (int x = 0; x < s->w; ++x)
            if (row[x] & s->format->Amask) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = y;
            }
    }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool Painter::BlendOnto(const SDL_Surface* from, const SDL_Rect& at, const SDL_Rect& inner, SDL_Color tint) {
    if (!pixels_ || SDL_MUSTLOCK(pixels_) || pixels_->format->format != from->format->format ||
        from->format->BytesPerPixel != 4 || pixels_->format->Amask != 0xFF000000u)
        return false;
    // Only the part of the copy that is not clear is blended: the rest leaves the picture as it is.
    SDL_Rect out{0, 0, outputW_, outputH_}, area, shown{at.x + inner.x, at.y + inner.y, inner.w, inner.h};
    if (!SDL_IntersectRect(&shown, clipOn_ ? &clip_ : &out, &area) || !SDL_IntersectRect(&area, &out, &area)) return true;
    SDL_RenderFlush(renderer_);  // what the renderer holds goes under
    const int sx = area.x - at.x, sy = area.y - at.y;
    // A tint multiplies each channel first, as the renderer's colour and alpha modulation does (x * m / 255).
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    const uint32_t mods[4] = {tint.b, tint.g, tint.r, tint.a};  // the picture's byte order, BGRA
    for (int y = 0; y < area.h; ++y) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from->pixels) +
                                                                size_t(sy + y) * size_t(from->pitch)) + sx;
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels_->pixels) +
                                                    size_t(area.y + y) * size_t(pixels_->pitch)) + area.x;
        int x = 0;
#ifdef __SSE2__
        // Four pixels at a time in 16-bit lanes: colour (d * (256 - a) + s * a) >> 8, alpha
        // (a * 256 + da * (255 - a)) >> 8; a clear pixel leaves the picture as it is and an opaque one replaces it.
        const __m128i zero = _mm_setzero_si128(), alphaBytes = _mm_set1_epi32(int(0xFF000000u));
        const __m128i c256 = _mm_set1_epi16(256), alphaLane = _mm_set_epi16(1, 0, 0, 0, 1, 0, 0, 0);
        const __m128i alphaLane256 = _mm_set_epi16(256, 0, 0, 0, 256, 0, 0, 0);
        const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
        const __m128i mod16 = _mm_set_epi16(short(tint.a), short(tint.r), short(tint.g), short(tint.b), short(tint.a),
                                            short(tint.r), short(tint.g), short(tint.b));
        const __m128i one16 = _mm_set1_epi16(1);
        auto modulate = [&](__m128i v8) {  // floor(v * m / 255) for v * m <= 65025
            __m128i v = _mm_mullo_epi16(v8, mod16);
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one16), _mm_srli_epi16(v, 8)), 8);
        };
        for (; x + 4 <= area.w; x += 4) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
            if (tinted)
                s = _mm_packus_epi16(modulate(_mm_unpacklo_epi8(s, zero)), modulate(_mm_unpackhi_epi8(s, zero)));
            __m128i a = _mm_and_si128(s, alphaBytes);
            int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(a, zero));
            if (clear == 0xFFFF) continue;
            int full = _mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaBytes));
            if (full == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), s);
                continue;
            }
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            auto half = [&](__m128i s8, __m128i d8) {
                __m128i a16 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s8, 0xFF), 0xFF);  // each pixel's alpha
                __m128i m1 = _mm_sub_epi16(_mm_sub_epi16(c256, a16), alphaLane);
                __m128i m2 = _mm_or_si128(_mm_and_si128(a16, colourLanes), alphaLane256);
                __m128i sv = _mm_or_si128(_mm_and_si128(s8, colourLanes), _mm_andnot_si128(colourLanes, a16));
                return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d8, m1), _mm_mullo_epi16(sv, m2)), 8);
            };
            __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
            __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
            __m128i mixed = _mm_packus_epi16(lo, hi);
            __m128i keepD = _mm_cmpeq_epi32(a, zero), takeS = _mm_cmpeq_epi32(a, alphaBytes);
            mixed = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(keepD, takeS), mixed),
                                 _mm_or_si128(_mm_and_si128(keepD, d), _mm_and_si128(takeS, s)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), mixed);
        }
#endif
        for (; x < area.w; ++x) {
            uint32_t sp = src[x];
            if (tinted) {
                uint32_t m = 0;
                for (int c = 0; c < 4; ++c) m |= (((sp >> (c * 8)) & 0xFF) * mods[c] / 255) << (c * 8);
                sp = m;
            }
            uint32_t a = sp >> 24;
            if (a == 0) continue;
            if (a == 255) {
                row[x] = sp;
                continue;
            }
            uint32_t dp = row[x], outPixel = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                uint32_t sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                outPixel |= ((dc * (256 - a) + sc * a) >> 8) << shift;
            }
            outPixel |= ((a * 256 + (dp >> 24) * (255 - a)) >> 8) << 24;
            row[x] = outPixel;
        }
    }
    return true;
}

Painter::CopyEntry* Painter::Copy(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], int w, int h) {
    if (w > 2 * outputW_ || h > 2 * outputH_) return nullptr;
    int access = 0;
    Uint32 format = 0;
    // A streaming texture (a video) changes in place: a copy of it would go stale.
    if (SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0 || access == SDL_TEXTUREACCESS_STREAMING)
        return nullptr;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    int tl = 0, br = 0;
    for (int i = 1; i < 4; ++i) {
        if (p[i].x + p[i].y < p[tl].x + p[tl].y) tl = i;
        if (p[i].x + p[i].y > p[br].x + p[br].y) br = i;
    }
    float u0 = std::min(uv[tl].x, uv[br].x), u1 = std::max(uv[tl].x, uv[br].x);
    float v0 = std::min(uv[tl].y, uv[br].y), v1 = std::max(uv[tl].y, uv[br].y);
    SDL_Rect src{int(std::lround(u0 * float(tw))), int(std::lround(v0 * float(th))), 0, 0};
    src.w = std::max(1, int(std::lround(u1 * float(tw))) - src.x);
    src.h = std::max(1, int(std::lround(v1 * float(th))) - src.y);
    SDL_FRect dst{p[tl].x, p[tl].y, p[br].x - p[tl].x, p[br].y - p[tl].y};
    int flip = (uv[tl].x > uv[br].x ? SDL_FLIP_HORIZONTAL : 0) | (uv[tl].y > uv[br].y ? SDL_FLIP_VERTICAL : 0);
    double angle = 0.0;
    int tr = 0;  // the top right corner
    for (int i = 1; i < 4; ++i)
        if (p[i].x - p[i].y > p[tr].x - p[tr].y) tr = i;
    if (uv[tl].x == uv[tr].x && uv[tl].y != uv[tr].y) {
        // A quarter turn: rightwards the picture runs along v, downwards along u. The copy is drawn into the
        // rectangle of the turned size round the same centre, turned clockwise by the angle after the flip.
        const bool downIsPlusU = uv[br].x > uv[tr].x, rightIsPlusV = uv[tr].y > uv[tl].y;
        angle = downIsPlusU == rightIsPlusV ? 90.0 : (downIsPlusU ? 90.0 : 270.0);
        flip = downIsPlusU == rightIsPlusV ? (downIsPlusU ? SDL_FLIP_VERTICAL : SDL_FLIP_HORIZONTAL) : 0;
        const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
        dst = {cx - dst.h / 2, cy - dst.w / 2, dst.h, dst.w};
    }
    // The renderer copies to whole pixels (its position and size cut to integers): copies that land on the same
    // ones are the same, so a sprite that bobs by fractions of a pixel comes back to copies it made before.
    CopyKey key{texture, w, h, {}};
    const int whole[9] = {src.x, src.y, src.w, src.h, int(dst.x), int(dst.y), int(dst.w), int(dst.h), flip + 4 * int(angle)};
    for (int i = 0; i < 9; ++i) key.place[size_t(i)] = float(whole[i]);
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second.idle = 0;
        return &it->second;
    }
    // In the picture's own format the copy blends by the fast road; and a change of format makes the software
    // renderer scale by the same steps as it does when blending, so the copy matches a direct draw.
    Uint32 copyFormat = pixels_ ? pixels_->format->format : Uint32(SDL_PIXELFORMAT_ARGB8888);
    if (copyFormat == format && angle == 0.0) return nullptr;  // a turned one is never drawn directly
    SDL_Texture* copy = SDL_CreateTexture(renderer_, copyFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    Flush();
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // One scaled copy of the picture's rectangle, not two triangles: the software renderer's triangles leave
    // a seam along their shared edge and miss rows at the quad's edges, which a window's renderer does not.
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &scale);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
    SDL_SetTextureScaleMode(texture, scale);
    // The copy's pixels, for blending it into the picture without the renderer's general blend.
    SDL_Surface* own = pixels_ ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, copyFormat) : nullptr;
    if (own && SDL_RenderReadPixels(renderer_, nullptr, copyFormat, own->pixels, own->pitch) != 0) {
        SDL_FreeSurface(own);
        own = nullptr;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureBlendMode(copy, mode);
    // The switch of target took the clip with it.
    SDL_RenderSetClipRect(renderer_, clipOn_ ? &clip_ : nullptr);
    CopyEntry& made = copies_[key];
    made = {copy, own, 0, {0, 0, w, h}};
    if (own) made.inner = InnerRect(own);
    record_.Changed();  // a new texture, maybe where an old one was
    return &made;
}

void Painter::Cover(const SDL_Rect& r) {
    if (pending_.empty()) return;
    SDL_Rect out{0, 0, outputW_, outputH_}, area;
    if (!SDL_IntersectRect(&r, clipOn_ ? &clip_ : &out, &area)) return;
    // What the opaque draw hides of a waiting fill is not filled: the fill loses a band the draw spans across
    // (a wall over the top of the view), or goes when the draw hides it all. What is left and under the draw
    // goes first (it was asked for first).
    std::erase_if(pending_, [&](PendingFill& f) {
        SDL_Rect& r = f.rect;
        if (area.x <= r.x && area.x + area.w >= r.x + r.w) {  // spans its width
            int top = std::max(r.y, area.y), bottom = std::min(r.y + r.h, area.y + area.h);
            if (top < bottom) {
                if (top == r.y) r = {r.x, bottom, r.w, r.y + r.h - bottom};
                else if (bottom == r.y + r.h) r.h = top - r.y;
            }
        } else if (area.y <= r.y && area.y + area.h >= r.y + r.h) {  // spans its height
            int left = std::max(r.x, area.x), right = std::min(r.x + r.w, area.x + area.w);
            if (left < right) {
                if (left == r.x) r = {right, r.y, r.x + r.w - right, r.h};
                else if (right == r.x + r.w) r.w = left - r.x;
            }
        }
        return r.w <= 0 || r.h <= 0;
    });
    // Fills apart from the draw may wait on: the draw does not touch their pixels.
    for (const PendingFill& f : pending_)
        if (SDL_HasIntersection(&f.rect, &area)) {
            Settle();
            break;
        }
}

void Painter::Settle() {
    if (pending_.empty()) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (const PendingFill& f : pending_) {
        SDL_SetRenderDrawColor(renderer_, f.colour.r, f.colour.g, f.colour.b, f.colour.a);
        SDL_RenderFillRect(renderer_, &f.rect);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, clipOn_ ? &clip_ : nullptr);
    pending_.clear();
}

void Painter::DropCopies() {
    for (auto& [key, c] : copies_) {
        SDL_DestroyTexture(c.copy);
        SDL_FreeSurface(c.pixels);
    }
    copies_.clear();
}

void Painter::FillRect(const SDL_Rect& r, SDL_Color c) { record_.Fill(r, c); }

void Painter::DrawFill(const SDL_Rect& r, SDL_Color c) {
    if (c.a == 255) {
        Cover(r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer_, &r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Rect out{0, 0, outputW_, outputH_}, area;
    if (!pixels_ || pixels_->format->BytesPerPixel != 4 || !pixels_->format->Amask || SDL_MUSTLOCK(pixels_) ||
        !SDL_IntersectRect(&r, clipOn_ ? &clip_ : &out, &area) || !SDL_IntersectRect(&area, &out, &area)) {
        Settle();
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &r);
        return;
    }
    // Blending one colour over the picture, row by row in its own pixels (the renderer's general fill is slow).
    Settle();
    SDL_RenderFlush(renderer_);
    const uint32_t a = c.a, keep = 255 - a;
    // (colour * a + pixel * (255 - a)) / 255 rounded, two channels at a time in 16-bit lanes. The colour's
    // alpha is 255 so that the picture's alpha goes the same way as SDL's blend (a + alpha * (255 - a)).
    const uint32_t colourPixel = SDL_MapRGBA(pixels_->format, c.r, c.g, c.b, 255);
    const uint32_t addEven = (colourPixel & 0x00FF00FFu) * a + 0x00800080u;
    const uint32_t addOdd = ((colourPixel >> 8) & 0x00FF00FFu) * a + 0x00800080u;
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels_->pixels) +
                                                    size_t(y) * size_t(pixels_->pitch)) + area.x;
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

void Painter::Quad(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color colour) {
    if (colour.a == 0) return;  // blends to what is there (a clear panel that only catches touches)
    if (DrawRect(texture, p, uv, colour)) return;
    // A turned quad that could not be copied goes to the renderer starting at its picture's first corner,
    // the order in which the software renderer turns it right.
    int start = 0;
    if (software_ && QuarterTurned(p, uv))
        for (int i = 1; i < 4; ++i)
            if (uv[i].x + uv[i].y < uv[start].x + uv[start].y) start = i;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {p[(start + i) % 4], colour, uv[(start + i) % 4]};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    Push(texture, v, 4, idx, 6);
}

void Painter::Draw(SDL_Renderer* renderer, const Letterbox& box, int outputWidth, int outputHeight, SDL_Surface* pixels) {
    Record(renderer, box, outputWidth, outputHeight, pixels);
    Replay();
    std::swap(record_, last_);
}

bool Painter::DrawIfChanged(SDL_Renderer* renderer, const Letterbox& box, int outputWidth, int outputHeight,
                            SDL_Surface* pixels) {
    Record(renderer, box, outputWidth, outputHeight, pixels);
    if (record_.SameAs(last_)) return false;
    Replay();
    std::swap(record_, last_);
    return true;
}

SDL_Texture* Painter::PixelsOf(const std::shared_ptr<Texture2D>& texture) {
    if (texture)
        record_.Content(texture.get(), texture->GetRevision(), texture->heldPicture, texture->width, texture->height);
    return art_.FromPixels(renderer_, texture);
}

SDL_Texture* Painter::TextureOf(const std::shared_ptr<Texture2D>& texture) {
    if (texture)
        record_.Content(texture.get(), texture->GetRevision(), texture->heldPicture, texture->width, texture->height);
    return art_.ForTexture(renderer_, texture);
}

void Painter::Record(SDL_Renderer* renderer, const Letterbox& box, int outputWidth, int outputHeight, SDL_Surface* pixels) {
    if (renderer != renderer_) DropCopies();
    record_.Begin(renderer, outputWidth, outputHeight);
    renderer_ = renderer;
    pixels_ = pixels;
    outputW_ = outputWidth;
    outputH_ = outputHeight;
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
                (info.flags & SDL_RENDERER_TARGETTEXTURE);
    box_ = box;
    drawn_ = 0;
    batchTexture_ = nullptr;
    clipOn_ = true;  // forces the first SetClip through
    SetClip(nullptr);
    record_.ClearTarget();
    // Edges rounded on their own, as the interface's triangles fill up to them: a rounded size could leave a row
    // of the camera's clear colour below or beside the picture.
    const int left = int(std::lround(box.offsetX)), top = int(std::lround(box.offsetY));
    picture_ = {left, top, int(std::lround(box.offsetX + box.PictureWidth())) - left,
                int(std::lround(box.offsetY + box.PictureHeight())) - top};

    focusedText_ = nullptr;
    if (InputField* f = InputField::GetFocused()) {
        focusedText_ = f->GetTextComponent();
        caretIndex_ = size_t(f->GetCaretPosition()) + TextGenerator::SplitCodePoints(f->GetComposition()).size();
    }

    Runtime& rt = Runtime::Current();
    const std::vector<CameraPass>& passes = rt.Service<DrawList>().Build();
    const std::vector<UiBatch>& batches = rt.Service<UiService>().Batches();
    for (const CameraPass& pass : passes) {
        DrawPass(pass);
        for (const UiBatch& b : batches) {
            Canvas* c = b.canvas.Get();
            if (c && !b.overlay && CanvasCamera(c) == pass.camera) DrawBatch(b);
        }
        Flush();
    }
    SetClip(&picture_);
    for (const UiBatch& b : batches)
        if (b.overlay) DrawBatch(b);
    Flush();
    SetClip(nullptr);
    // Copies not drawn for a while go: a sprite that grows makes a new one each frame, one that bobs a few.
    const int keep = copies_.size() > kMaxCopies ? 1 : kKeepCopyFrames;
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (++it->second.idle <= keep) {
            ++it;
        } else {
            SDL_DestroyTexture(it->second.copy);
            SDL_FreeSurface(it->second.pixels);
            it = copies_.erase(it);
        }
    }
}

void Painter::Replay() {
    using Kind = FrameRecord::Kind;
    for (const FrameRecord::Op& op : record_.Ops()) {
        switch (op.kind) {
        case Kind::ClearTarget:
            clipOn_ = false;
            SDL_RenderSetClipRect(renderer_, nullptr);
            // The black of the bars, and of a picture no camera covers, waits to see whether the first fills
            // cover it.
            pending_.assign(1, {{0, 0, outputW_, outputH_}, {0, 0, 0, 255}});
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // untextured geometry blends too
            break;
        case Kind::Clip:
            clipOn_ = true;
            clip_ = op.rect;
            SDL_RenderSetClipRect(renderer_, &clip_);
            break;
        case Kind::NoClip:
            clipOn_ = false;
            SDL_RenderSetClipRect(renderer_, nullptr);
            break;
        case Kind::Fill: DrawFill(op.rect, op.colour); break;
        case Kind::Background:
            Cover(op.rect);
            pending_.push_back({op.rect, op.colour});
            break;
        case Kind::Geometry:
            Settle();
            SDL_RenderGeometry(renderer_, op.texture, record_.Vertices(op), int(op.count), record_.Indices(op),
                               int(op.indexCount));
            break;
        case Kind::Copy: DrawCopy(op); break;
        }
    }
    Settle();
}

void Painter::DrawCopy(const FrameRecord::Op& op) {
    const bool opaque = op.blend == SDL_BLENDMODE_NONE;
    if (opaque) Cover(op.rect);
    else Settle();
    const SDL_Color c = op.colour;
    const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
    if (op.pixels && (opaque && !tinted ? CopyOnto(op.pixels, op.rect) : BlendOnto(op.pixels, op.rect, op.inner, c)))
        return;
    if (tinted) {
        SDL_SetTextureColorMod(op.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(op.texture, c.a);
    }
    SDL_SetTextureBlendMode(op.texture, op.blend);
    SDL_RenderCopy(renderer_, op.texture, nullptr, &op.rect);
    if (tinted) {
        SDL_SetTextureColorMod(op.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(op.texture, 255);
    }
}

void Painter::DrawPass(const CameraPass& pass) {
    Camera* cam = pass.camera;
    if (!cam) return;
    Rect px = cam->GetPixelRect();
    float s = box_.scale;
    const int left = int(std::lround(box_.offsetX + px.x * s));
    const int top = int(std::lround(box_.offsetY + (box_.logicalHeight - px.y - px.height) * s));
    SDL_Rect view{left, top, int(std::lround(box_.offsetX + (px.x + px.width) * s)) - left,
                  int(std::lround(box_.offsetY + (box_.logicalHeight - px.y) * s)) - top};
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&view, &picture_, &clipped)) clipped = SDL_Rect{0, 0, 0, 0};
    passClip_ = clipped;
    if (clipped.w <= 0 || clipped.h <= 0) return;
    SetClip(&clipped);
    if (cam->GetClearFlags() == CameraClearFlags::SolidColor) {
        Flush();
        SDL_Color bg = ToSdl(cam->GetBackgroundColor());
        bg.a = 255;
        record_.Background(clipped, bg);  // a wall over the whole view makes it unneeded
    }
    Projection view3 = CameraToOutput(cam);
    for (const engine::DrawItem& item : pass.items) DrawItem(item, view3);
}

void Painter::DrawItem(const engine::DrawItem& item, const Projection& view) {
    Component* c = item.component;
    Transform* t = c->GetTransform();
    const Matrix4x4& m = t->GetLocalToWorldMatrix();
    auto project = [&](Vector3 local) { return view.Apply(m.MultiplyPoint3x4(local)); };
    switch (item.kind) {
    case DrawKind::Sprite: {
        auto* sr = static_cast<SpriteRenderer*>(c);
        const auto& sp = sr->sprite;
        if (!sp) return;
        Vector2 size = sp->GetWorldSize();
        if (!(size.x > 0.0f && size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
            ReportOnce(c, "has a sprite of no size (" + sp->name + ")");
            return;
        }
        float x0 = -sp->pivot.x * size.x, x1 = x0 + size.x, y0 = -sp->pivot.y * size.y, y1 = y0 + size.y;
        float fx = sr->flipX ? -1.0f : 1.0f, fy = sr->flipY ? -1.0f : 1.0f;
        SDL_FPoint p[4] = {project({x0 * fx, y1 * fy, 0}), project({x1 * fx, y1 * fy, 0}), project({x1 * fx, y0 * fy, 0}),
                           project({x0 * fx, y0 * fy, 0})};
        if (!AllFinite(p, 4)) {
            ReportOnce(c, "has corners that are not numbers");
            return;
        }
        SDL_Texture* tex = sp->texture && !sp->texture->byName ? PixelsOf(sp->texture)
                                                               : ArtFor(c->GetGameObject(), sp->name, sp->size, p);
        static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Quad(tex, p, uv, ToSdl(Mul(sr->color, MaterialColour(sr->materials))));
        break;
    }
    case DrawKind::Mesh: {
        auto* mr = static_cast<MeshRenderer*>(c);
        auto* filter = c->GetGameObject()->GetComponent<MeshFilter>();
        const auto mesh = filter ? filter->GetSharedMesh() : nullptr;
        if (!mesh) return;
        const auto& verts = mesh->GetVertices();
        const auto& uvs = mesh->GetUV();
        const auto& tris = mesh->GetTriangles();
        std::shared_ptr<Material> mat = mr->materials.empty() ? nullptr : mr->materials[0];
        SDL_Texture* tex = mat ? TextureOf(MaterialProperties::GetTexture(*mat)) : nullptr;
        Vector2 off = mat ? MaterialProperties::GetTextureOffset(*mat) : Vector2{};
        SDL_Color colour = ToSdl(MaterialColour(mr->materials));
        std::vector<SDL_Vertex> v(verts.size());
        for (size_t i = 0; i < verts.size(); ++i) {
            Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{};
            v[i] = {project(verts[i]), colour, {uv.x + off.x, 1.0f - (uv.y + off.y)}};
            if (!Finite(v[i].position)) {
                ReportOnce(c, "has vertices that are not numbers");
                return;
            }
        }
        if (!tris.empty()) Push(tex, v.data(), int(v.size()), tris.data(), int(tris.size()));
        break;
    }
    case DrawKind::Line:
    case DrawKind::Trail: {
        std::vector<Vector3> pts;
        float w0, w1;
        Color c0, c1;
        bool world = true, loop = false;
        Color tint = Color::white();
        if (item.kind == DrawKind::Line) {
            auto* lr = static_cast<LineRenderer*>(c);
            size_t n = std::min(lr->positions.size(), size_t(lr->GetPositionCount()));
            pts.assign(lr->positions.begin(), lr->positions.begin() + long(n));
            w0 = lr->startWidth * lr->widthMultiplier;
            w1 = lr->endWidth * lr->widthMultiplier;
            c0 = lr->startColor;
            c1 = lr->endColor;
            world = lr->useWorldSpace;
            loop = lr->loop;
            tint = MaterialColour(lr->materials);
        } else {
            auto* tr = static_cast<TrailRenderer*>(c);
            pts = tr->GetPositions();
            std::reverse(pts.begin(), pts.end());  // the trail starts at its object
            w0 = tr->startWidth * tr->widthMultiplier;
            w1 = tr->endWidth * tr->widthMultiplier;
            c0 = tr->startColor;
            c1 = tr->endColor;
            tint = MaterialColour(tr->materials);
        }
        if (pts.size() < 2) return;
        if (!world)
            for (Vector3& p : pts) p = m.MultiplyPoint3x4(p);
        if (loop) pts.push_back(pts.front());
        size_t n = pts.size();
        for (size_t i = 0; i + 1 < n; ++i) {
            float ta = float(i) / float(n - 1), tb = float(i + 1) / float(n - 1);
            Vector3 a = pts[i], b = pts[i + 1];
            Vector3 d{b.x - a.x, b.y - a.y, 0};
            float len = std::hypot(d.x, d.y);
            if (!(len > 0.0f)) continue;
            Vector3 nrm{-d.y / len, d.x / len, 0};
            float wa = (w0 + (w1 - w0) * ta) * 0.5f, wb = (w0 + (w1 - w0) * tb) * 0.5f;
            SDL_FPoint q[4] = {view.Apply(a + nrm * wa), view.Apply(b + nrm * wb), view.Apply(b - nrm * wb),
                               view.Apply(a - nrm * wa)};
            if (!AllFinite(q, 4)) {
                ReportOnce(c, "has points that are not numbers");
                return;
            }
            SDL_Color ca = ToSdl(Mul(Color::Lerp(c0, c1, ta), tint)), cb = ToSdl(Mul(Color::Lerp(c0, c1, tb), tint));
            SDL_Vertex v[4] = {{q[0], ca, {0, 0}}, {q[1], cb, {0, 0}}, {q[2], cb, {0, 0}}, {q[3], ca, {0, 0}}};
            static const int idx[6] = {0, 1, 2, 0, 2, 3};
            Push(nullptr, v, 4, idx, 6);
        }
        break;
    }
    case DrawKind::Particles: {
        auto* ps = static_cast<ParticleSystem*>(c);
        // A particle is as large as its start size in the emitter's scale (an effect made at a quarter scale
        // has quarter-size dust), in its start colour, and fades out over its life.
        float half = ps->main.startSize * 0.5f;
        Vector3 ax = m.MultiplyVector({half, 0, 0}), ay = m.MultiplyVector({0, half, 0});
        Color start = ps->main.startColor;
        float life = ps->main.startLifetime;
        SDL_Texture* dot = art_.Dot(renderer_);
        static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const Particle& p : ps->GetParticles()) {
            Color colour = start;
            colour.a *= life > 0.0f ? std::clamp(1.0f - p.age / life, 0.0f, 1.0f) : 1.0f;
            if (!(colour.a * 255.0f >= 0.5f)) continue;
            SDL_FPoint q[4] = {view.Apply(p.position - ax + ay), view.Apply(p.position + ax + ay),
                               view.Apply(p.position + ax - ay), view.Apply(p.position - ax - ay)};
            if (AllFinite(q, 4)) Quad(dot, q, uv, ToSdl(colour));
        }
        break;
    }
    case DrawKind::Text: {
        auto* tm = static_cast<TextMesh*>(c);
        if (tm->text.empty()) return;
        TextGenerationSettings s;
        s.fontSize = tm->fontSize > 0 ? tm->fontSize : 13;
        s.lineSpacing = tm->lineSpacing;
        s.textAnchor = tm->anchor;
        s.horizontalOverflow = HorizontalWrapMode::Overflow;
        s.verticalOverflow = VerticalWrapMode::Overflow;
        s.richText = tm->richText;
        TextGenerator gen;
        gen.Populate(tm->text, s);
        // One pixel of layout is a tenth of the character size in world units.
        float unit = tm->characterSize * 0.1f;
        std::vector<SDL_FPoint> quads;
        quads.reserve(gen.vertices().size());
        for (const Vector3& v : gen.vertices()) quads.push_back(project({v.x * unit, v.y * unit, tm->offsetZ}));
        DrawGlyphs(tm->text, tm->richText, quads, tm->color, s.fontSize, false, false);
        break;
    }
    }
    ++drawn_;
}

void Painter::DrawBatch(const UiBatch& batch) {
    Canvas* canvas = batch.canvas.Get();
    if (!canvas) return;
    Projection proj;
    if (batch.overlay) {
        proj = ScreenToOutput();
    } else {
        Camera* cam = CanvasCamera(canvas);
        if (!cam) return;
        proj = CameraToOutput(cam);
    }
    bool nested = !canvas->IsRootCanvas();
    for (const UiDrawEntry& e : batch.entries) {
        Graphic* g = e.graphic.Get();
        if (!g || !g->IsActiveAndEnabled()) continue;
        GameObject* go = g->GetGameObject();
        if (Mask* mask = go->GetComponent<Mask>(); mask && mask->IsEnabled() && !mask->GetShowMaskGraphic()) continue;
        // Masks above: draw only inside every one of their rectangles.
        SDL_Rect clip = batch.overlay ? picture_ : passClip_;
        bool visible = true;
        for (int i = e.clipBegin; i < e.clipEnd && visible; ++i) {
            RectTransform* r = batch.clips[size_t(i)].rect.Get();
            if (!r) continue;
            auto corners = r->GetWorldCorners();
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const Vector3& cw : corners) {
                SDL_FPoint p = proj.Apply(cw);
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) continue;
            SDL_Rect mr{int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1) - std::floor(x0)),
                        int(std::ceil(y1) - std::floor(y0))};
            SDL_Rect out;
            visible = SDL_IntersectRect(&clip, &mr, &out) == SDL_TRUE;
            clip = out;
        }
        if (!visible) continue;
        SetClip(&clip);
        float alpha = (nested || e.groupEnd > e.groupBegin) ? CanvasGroup::EffectiveAlpha(go) : 1.0f;
        Color tint = g->GetTintColor();
        tint.a *= alpha;
        const Matrix4x4& m = g->GetTransform()->GetLocalToWorldMatrix();
        if (auto* text = dynamic_cast<Text*>(g)) {
            const std::vector<UIVertex>& mesh = g->GetMesh();
            std::vector<SDL_FPoint> quads;
            quads.reserve(mesh.size());
            for (const UIVertex& v : mesh) quads.push_back(proj.Apply(m.MultiplyPoint3x4(v.position)));
            FontStyle st = text->GetFontStyle();
            DrawGlyphs(text->GetLaidOutText(), text->IsSupportRichText(), quads, Mul(text->GetColor(), tint),
                       text->GetFontSize(), st == FontStyle::Bold || st == FontStyle::BoldAndItalic,
                       st == FontStyle::Italic || st == FontStyle::BoldAndItalic);
            if (text == focusedText_)
                if (RectTransform* rt = text->GetRectTransform()) {
                    auto c = rt->GetWorldCorners();  // BL TL TR BR
                    SDL_FPoint r[4] = {proj.Apply(c[1]), proj.Apply(c[2]), proj.Apply(c[3]), proj.Apply(c[0])};
                    DrawCaret(quads, caretIndex_, int(text->GetAlignment()), r, Mul(text->GetColor(), tint));
                }
            ++drawn_;
            continue;
        }
        SDL_Texture* tex = nullptr;
        Rect uvRect{0, 0, 1, 1};
        const std::vector<UIVertex>& mesh = g->GetMesh();
        if (auto* image = dynamic_cast<Image*>(g)) {
            if (auto sp = image->GetOverrideSprite()) {
                if (sp->texture && !sp->texture->byName) {
                    tex = PixelsOf(sp->texture);
                } else {
                    // The picture covers the graphic's rectangle.
                    SDL_FPoint q[4] = {};
                    if (RectTransform* rt = g->GetRectTransform()) {
                        auto corners = rt->GetWorldCorners();  // BL TL TR BR
                        q[0] = proj.Apply(corners[1]), q[1] = proj.Apply(corners[2]), q[2] = proj.Apply(corners[3]),
                        q[3] = proj.Apply(corners[0]);
                    }
                    tex = ArtFor(go, sp->name, sp->size, q);
                }
            }
        } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
            tex = TextureOf(raw->GetTexture());
            uvRect = raw->GetUvRect();
        }
        bool bad = false;
        for (size_t q = 0; q + 3 < mesh.size(); q += 4) {
            SDL_FPoint p[4], uv[4];
            Color col = Mul(mesh[q].color, tint);
            for (int k = 0; k < 4; ++k) {
                const UIVertex& v = mesh[q + size_t(k)];
                p[k] = proj.Apply(m.MultiplyPoint3x4(v.position));
                uv[k] = {uvRect.x + v.uv0.x * uvRect.width, 1.0f - (uvRect.y + v.uv0.y * uvRect.height)};
            }
            if (!AllFinite(p, 4)) {
                bad = true;
                continue;
            }
            Quad(tex, p, uv, ToSdl(col));
        }
        if (bad) ReportOnce(g, "has corners that are not numbers");
        ++drawn_;
    }
}

void Painter::DrawCaret(const std::vector<SDL_FPoint>& quads, size_t index, int alignment, const SDL_FPoint rect[4],
                        Color colour) {
    if (!AllFinite(rect, 4)) return;
    float height = Dist(rect[0], rect[3]);
    if (!(height > 1.0f)) return;
    size_t count = quads.size() / 4;
    float x;
    if (count == 0) {
        int column = alignment % 3;  // left, centre, right
        x = column == 0 ? rect[0].x + height * 0.1f : column == 1 ? (rect[0].x + rect[1].x) / 2 : rect[1].x - height * 0.1f;
    } else {
        x = index < count ? quads[index * 4].x : quads[(count - 1) * 4 + 1].x;
    }
    float mid = (rect[0].y + rect[3].y) / 2, half = height * 0.32f;
    float w = std::max(2.0f, height * 0.035f);
    SDL_FPoint p[4] = {{x - w / 2, mid - half}, {x + w / 2, mid - half}, {x + w / 2, mid + half}, {x - w / 2, mid + half}};
    static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    colour.a = 1.0f;
    Quad(nullptr, p, uv, ToSdl(colour));
}

void Painter::DrawGlyphs(std::string_view text, bool richText, const std::vector<SDL_FPoint>& quads, Color base,
                         int fontSize, bool bold, bool italic) {
    std::vector<std::string_view> cps = TextGenerator::SplitCodePoints(text);
    std::vector<bool> tags = TextGenerator::RichTextTagMask(text, richText);
    std::vector<Color> colours{base};
    std::vector<float> sizes{1.0f};
    int boldDepth = bold ? 1 : 0, italicDepth = italic ? 1 : 0;
    std::string tag;
    size_t count = std::min(cps.size(), quads.size() / 4);
    std::vector<UIPictureInfo> pictures = TextGenerator::PictureTags(text, richText);
    auto picture = pictures.begin();
    for (size_t i = 0; i < cps.size(); ++i) {
        if (picture != pictures.end() && size_t(picture->charIdx) == i) {
            if (i < count) DrawPicture(*picture, &quads[i * 4], base.a);
            i += size_t(picture->length) - 1;
            ++picture;
            continue;
        }
        if (tags[i]) {
            tag.append(cps[i]);
            if (cps[i] != ">") continue;
            // A whole tag: <b>, </b>, <i>, <color=...>, <size=...>, <material=...> (no effect when drawn).
            std::string body = tag.substr(1, tag.size() - 2);
            tag.clear();
            bool closing = !body.empty() && body[0] == '/';
            if (closing) body.erase(0, 1);
            std::string name = body.substr(0, body.find('='));
            std::string value = body.find('=') == std::string::npos ? "" : body.substr(body.find('=') + 1);
            if (name == "b") boldDepth += closing ? (boldDepth > 0 ? -1 : 0) : 1;
            if (name == "i") italicDepth += closing ? (italicDepth > 0 ? -1 : 0) : 1;
            if (name == "color") {
                Color c;
                if (closing && colours.size() > 1) colours.pop_back();
                else if (!closing && TextGenerator::ParseColour(value, c)) colours.push_back({c.r, c.g, c.b, c.a * base.a});
            }
            if (name == "size") {
                if (closing && sizes.size() > 1) sizes.pop_back();
                else if (!closing && fontSize > 0) sizes.push_back(std::clamp(float(std::atof(value.c_str())) / float(fontSize), 0.05f, 20.0f));
            }
            continue;
        }
        if (i >= count) break;
        uint32_t cp = DecodeUtf8(cps[i]);
        if (cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r') continue;
        const SDL_FPoint* q = &quads[i * 4];  // TL TR BR BL
        float cellW = Dist(q[0], q[1]), cellH = Dist(q[0], q[3]);
        if (!(cellW > 0.5f && cellH > 0.5f) || !AllFinite(q, 4)) continue;
        float ratio = sizes.back();
        int px = int(std::lround(cellH * 0.86f * ratio));
        if (px < 2) continue;
        int gw = 0, gh = 0;
        SDL_Texture* glyph = fonts_.Glyph(renderer_, cp, px, boldDepth > 0, italicDepth > 0, gw, gh);
        if (!glyph || gw <= 0 || gh <= 0) continue;
        SDL_FPoint u{(q[1].x - q[0].x) / cellW, (q[1].y - q[0].y) / cellW};
        SDL_FPoint v{(q[3].x - q[0].x) / cellH, (q[3].y - q[0].y) / cellH};
        float dw = std::min(float(gw), cellW), dh = float(gh);
        // Centred in its cell, standing on the cell's bottom edge.
        SDL_FPoint o{q[3].x - v.x * dh + u.x * (cellW - dw) * 0.5f, q[3].y - v.y * dh + u.y * (cellW - dw) * 0.5f};
        SDL_FPoint p[4] = {o, {o.x + u.x * dw, o.y + u.y * dw}, {o.x + u.x * dw + v.x * dh, o.y + u.y * dw + v.y * dh},
                           {o.x + v.x * dh, o.y + v.y * dh}};
        static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Quad(glyph, p, uv, ToSdl(colours.back()));
    }
}

void Painter::DrawPicture(const UIPictureInfo& picture, const SDL_FPoint q[4], float alpha) {
    if (!(Dist(q[0], q[1]) > 0.5f && Dist(q[0], q[3]) > 0.5f) || !AllFinite(q, 4)) return;
    Color tint = picture.color;
    tint.a *= alpha;
    // A sheet of text pictures that holds the name wins over the art of that name.
    if (TextSpriteHit hit = Assets::FindTextSprite(picture.name)) {
        const Texture2D& sheet = *hit.asset->spriteSheet;
        if (SDL_Texture* tex = PixelsOf(hit.asset->spriteSheet)) {
            const auto& g = *hit.glyph;
            const float u0 = float(g.x) / float(sheet.width), u1 = float(g.x + g.width) / float(sheet.width);
            const float v0 = float(g.y) / float(sheet.height), v1 = float(g.y + g.height) / float(sheet.height);
            const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            Quad(tex, q, uv, ToSdl(tint));
            return;
        }
    }
    // One placeholder size for every picture in text: it is scaled to the line, and texts that grow and shrink
    // make no new pictures.
    SDL_Texture* art = art_.ByName(renderer_, picture.name, kTextPictureSide, kTextPictureSide);
    static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Quad(art, q, uv, ToSdl(tint));
}

}  // namespace engine::frontend
