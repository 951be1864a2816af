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

bool Painter::DrawRect(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color colour) {
    if (!software_) return false;  // other renderers draw triangles quickly
    // Corners in order around the rectangle, its edges on the axes, and the picture's edges on the same ones.
    auto rows = [&](int a, int b, int c, int d) {  // a-b and c-d horizontal edges; b-c and d-a vertical
        return p[a].y == p[b].y && p[c].y == p[d].y && p[b].x == p[c].x && p[d].x == p[a].x && uv[a].y == uv[b].y &&
               uv[c].y == uv[d].y && uv[b].x == uv[c].x && uv[d].x == uv[a].x;
    };
    if (!rows(0, 1, 2, 3) && !rows(1, 2, 3, 0)) return false;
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
    SDL_Texture* copy = Copy(texture, local, uv, box.w, box.h);
    if (!copy) return false;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(copy, &blend);
    if (opaque) blend = SDL_BLENDMODE_NONE;
    dst = box;
    Flush();
    record_.Copy(copy, dst, colour, blend);
    return true;
}

bool Painter::Visible(const SDL_Rect& r) const {
    if (r.w <= 0 || r.h <= 0) return false;
    SDL_Rect out{0, 0, outputW_, outputH_};
    const SDL_Rect& bounds = clipOn_ ? clip_ : out;
    return SDL_HasIntersection(&r, &bounds) == SDL_TRUE;
}

SDL_Texture* Painter::Copy(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], int w, int h) {
    if (w > 2 * outputW_ || h > 2 * outputH_) return nullptr;
    int access = 0;
    Uint32 format = 0;
    // A streaming texture (a video) changes in place: a copy of it would go stale.
    if (SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0 || access == SDL_TEXTUREACCESS_STREAMING)
        return nullptr;
    CopyKey key{texture, w, h, {}};
    for (int i = 0; i < 4; ++i) {
        key.place[size_t(i) * 4] = p[i].x;
        key.place[size_t(i) * 4 + 1] = p[i].y;
        key.place[size_t(i) * 4 + 2] = uv[i].x;
        key.place[size_t(i) * 4 + 3] = uv[i].y;
    }
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second.used = true;
        return it->second.copy;
    }
    // In the picture's own format the copy blends by the fast road; and a change of format makes the software
    // renderer scale by the same steps as it does when blending, so the copy matches a direct draw.
    Uint32 copyFormat = pixels_ ? pixels_->format->format : Uint32(SDL_PIXELFORMAT_ARGB8888);
    if (copyFormat == format) return nullptr;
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
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &scale);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
    SDL_SetTextureScaleMode(texture, scale);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureBlendMode(copy, mode);
    // The switch of target took the clip with it.
    SDL_RenderSetClipRect(renderer_, clipOn_ ? &clip_ : nullptr);
    copies_[key] = {copy, true};
    record_.Changed();  // a new texture, maybe where an old one was
    return copy;
}

void Painter::DropCopies() {
    for (auto& [key, c] : copies_) SDL_DestroyTexture(c.copy);
    copies_.clear();
}

void Painter::FillRect(const SDL_Rect& r, SDL_Color c) { record_.Fill(r, c); }

void Painter::Quad(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color colour) {
    if (DrawRect(texture, p, uv, colour)) return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {p[i], colour, uv[i]};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    Push(texture, v, 4, idx, 6);
}

void Painter::Draw(SDL_Renderer* renderer, const Letterbox& box, int outputWidth, int outputHeight, SDL_Surface* pixels) {
    Record(renderer, box, outputWidth, outputHeight, pixels);
    record_.Replay(pixels);
    std::swap(record_, last_);
}

bool Painter::DrawIfChanged(SDL_Renderer* renderer, const Letterbox& box, int outputWidth, int outputHeight,
                            SDL_Surface* pixels) {
    Record(renderer, box, outputWidth, outputHeight, pixels);
    if (record_.SameAs(last_)) return false;
    record_.Replay(pixels);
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
    // Copies not drawn this frame go: a sprite that changes size makes a new one each frame.
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            SDL_DestroyTexture(it->second.copy);
            it = copies_.erase(it);
        }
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
        record_.Fill(clipped, bg);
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
        float half = ps->main.startSize * 0.5f;
        SDL_Color colour = ToSdl(ps->main.startColor);
        SDL_Texture* dot = art_.Dot(renderer_);
        static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const Particle& p : ps->GetParticles()) {
            SDL_FPoint q[4] = {view.Apply(p.position + Vector3{-half, half, 0}), view.Apply(p.position + Vector3{half, half, 0}),
                               view.Apply(p.position + Vector3{half, -half, 0}), view.Apply(p.position + Vector3{-half, -half, 0})};
            if (AllFinite(q, 4)) Quad(dot, q, uv, colour);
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
    // One placeholder size for every picture in text: it is scaled to the line, and texts that grow and shrink
    // make no new pictures.
    SDL_Texture* art = art_.ByName(renderer_, picture.name, kTextPictureSide, kTextPictureSide);
    static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Color tint = picture.color;
    tint.a *= alpha;
    Quad(art, q, uv, ToSdl(tint));
}

}  // namespace engine::frontend
