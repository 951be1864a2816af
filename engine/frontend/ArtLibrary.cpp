#include "engine/frontend/ArtLibrary.h"

#include "engine/core/Debug.h"
#include "engine/frontend/ArtShapes.h"
#include "engine/frontend/Fonts.h"
#include "engine/frontend/PictureMemory.h"
#include "engine/frontend/PictureSlots.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::frontend {

// Copies a large picture's rows in bands, one on the calling thread and the others on a few helpers: a single core
// copies a video picture in about a third of a millisecond, which the main thread would pay for every picture.
class RowCopier {
public:
    RowCopier() {
        unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        count_ = int(std::min(4u, cores));
        for (int i = 1; i < count_; ++i) helpers_.emplace_back([this] { Help(); });
    }
    ~RowCopier() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : helpers_) t.join();
    }
    RowCopier(const RowCopier&) = delete;
    RowCopier& operator=(const RowCopier&) = delete;

    // `rows` rows of `row` bytes from `src` (rows packed) to `dst` (rows `pitch` apart); returns once all are copied.
    void Copy(uint8_t* dst, size_t pitch, const uint8_t* src, size_t row, int rows) {
        std::unique_lock lock(mutex_);
        job_ = {dst, pitch, src, row, rows};
        next_ = 0;
        finished_ = 0;
        ++generation_;
        lock.unlock();
        wake_.notify_all();
        lock.lock();
        while (next_ < kBands) {  // the helpers that are slow to wake leave their bands to this thread
            int i = next_++;
            lock.unlock();
            CopyBand(job_, i);
            lock.lock();
            ++finished_;
        }
        done_.wait(lock, [&] { return finished_ == kBands; });
    }

private:
    struct Job {
        uint8_t* dst = nullptr;
        size_t pitch = 0;
        const uint8_t* src = nullptr;
        size_t row = 0;
        int rows = 0;
    };

    void CopyBand(const Job& j, int band) const {
        int per = (j.rows + kBands - 1) / kBands;
        int y0 = std::min(j.rows, band * per), y1 = std::min(j.rows, y0 + per);
        if (j.pitch == j.row)
            std::memcpy(j.dst + size_t(y0) * j.row, j.src + size_t(y0) * j.row, size_t(y1 - y0) * j.row);
        else
            for (int y = y0; y < y1; ++y) std::memcpy(j.dst + size_t(y) * j.pitch, j.src + size_t(y) * j.row, j.row);
    }

    void Help() {
        std::unique_lock lock(mutex_);
        uint64_t seen = 0;
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || (generation_ != seen && next_ < kBands); });
            if (stop_) return;
            seen = generation_;
            while (next_ < kBands) {
                int i = next_++;
                Job j = job_;
                lock.unlock();
                CopyBand(j, i);
                lock.lock();
                if (++finished_ == kBands) done_.notify_all();
            }
        }
    }

    // Bands several times the threads: a helper that is slow to wake, or loses its core, holds up little.
    static constexpr int kBands = 16;
    int count_ = 1;
    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    Job job_;  // the copy under way, its bands claimed and finished (under mutex_)
    uint64_t generation_ = 0;
    int next_ = 0, finished_ = 0;
    bool stop_ = false;
};

namespace {

constexpr size_t kBandedCopyBytes = 512 * 1024;  // smaller pictures copy quickly enough on one thread

// A texture that changes every frame (a video's).
SDL_Texture* StreamingTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

SDL_Color Hsv(float hue, float s, float v) {
    float c = v * s, x = c * (1.0f - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1.0f)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (hue < 60) r = c, g = x;
    else if (hue < 120) r = x, g = c;
    else if (hue < 180) g = c, b = x;
    else if (hue < 240) g = x, b = c;
    else if (hue < 300) r = x, b = c;
    else r = c, b = x;
    auto u = [m](float f) { return Uint8(std::clamp((f + m) * 255.0f + 0.5f, 0.0f, 255.0f)); };
    return {u(r), u(g), u(b), 255};
}

// Names are identifiers, never paths: anything else is drawn as a placeholder.
// Every pixel fully covers (RGBA32 pictures only; any other is taken as not opaque).
bool Opaque(const SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[size_t(x) * 4 + 3] != 255) return false;
    }
    return true;
}

bool PlainName(const std::string& n) {
    if (n.empty() || n == "." || n == ".." || n.find("..") != std::string::npos) return false;
    for (unsigned char c : n)
        if (c == '/' || c == '\\' || c < 0x20) return false;
    return true;
}

}  // namespace

ArtLibrary::ArtLibrary(std::string artFolder, Fonts& fonts, std::string tablePath)
    : folder_(std::move(artFolder)), fonts_(fonts) {
    InstallPictureMemory();  // a video's textures then come from memory its decoder faulted in
    if (!tablePath.empty()) table_.Load(tablePath);
}

ArtLibrary::~ArtLibrary() {
    for (auto& [k, t] : named_) SDL_DestroyTexture(t);
    for (auto& [k, p] : pixels_) Destroy(p);
    for (auto& [k, t] : dots_) SDL_DestroyTexture(t);
}

void ArtLibrary::EndLending(PixelTexture& p, bool keep) {
    for (size_t i = 0; i < p.slots.size(); ++i) {
        auto& s = p.slots[i];
        if (s.lent) {
            if (p.lentTo) p.lentTo->Reclaim(&p, int(i));
            SDL_UnlockTexture(s.texture);
            s.lent = false;
        }
        if (!keep && s.texture) SDL_DestroyTexture(s.texture);
    }
    if (!keep) {
        p.slots.clear();
        p.shown = -1;
        p.shownTicket = 0;
    }
    p.lentTo.reset();
}

void ArtLibrary::Destroy(PixelTexture& p) {
    EndLending(p, false);
    if (p.texture) SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
}

SDL_Texture* ArtLibrary::FromLent(SDL_Renderer* renderer, PixelTexture& p, const Texture2D& tex, PictureSlots& slots) {
    const bool resized = p.slotWidth != tex.width || p.slotHeight != tex.height;
    if (p.lentTo.get() != &slots || resized) {
        EndLending(p, !resized);
        p.lentTo = std::static_pointer_cast<PictureSlots>(tex.held);
        p.slotWidth = tex.width;
        p.slotHeight = tex.height;
        p.slots.resize(PictureSlots::kPerTexture);
    }
    if (tex.heldPicture != 0 && tex.heldPicture != p.shownTicket) {
        int id = slots.TakeShown(&p, tex.heldPicture);
        if (id >= 0 && id < int(p.slots.size()) && p.slots[size_t(id)].lent) {
            SDL_UnlockTexture(p.slots[size_t(id)].texture);  // written: drawn from now on
            p.slots[size_t(id)].lent = false;
            p.shown = id;
            p.shownTicket = tex.heldPicture;
        }
    }
    // The slots not drawn go (back) to the decoder; a missing one is made, one a call, so no frame makes them all.
    bool made = false;
    for (size_t i = 0; i < p.slots.size(); ++i) {
        auto& s = p.slots[i];
        if (!s.texture) {
            if (made) continue;
            made = true;
            if (!(s.texture = StreamingTexture(renderer, tex.width, tex.height))) continue;
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (!s.lent && int(i) != p.shown && SDL_LockTexture(s.texture, nullptr, &pixels, &pitch) == 0) {
            s.lent = true;
            slots.Lend(&p, int(i), static_cast<uint8_t*>(pixels), size_t(pitch), tex.width, tex.height);
        }
    }
    return p.shown >= 0 ? p.slots[size_t(p.shown)].texture : nullptr;
}

SDL_Color ArtLibrary::FillColour(const std::string& name) {
    uint32_t h = Hash(name);
    return Hsv(float(h % 360u), 0.35f + float((h >> 9) % 20u) / 100.0f, 0.90f);
}

SDL_Color ArtLibrary::BorderColour(const std::string& name) {
    uint32_t h = Hash(name);
    return Hsv(float(h % 360u), 0.6f, 0.40f);
}

SDL_Surface* ArtLibrary::MakePlaceholder(const std::string& name, int width, int height, bool withLabel) {
    int w = std::max(1, width), h = std::max(1, height);
    float k = 1.0f;  // texture pixels per art pixel
    if (w > kMaxPlaceholderSide || h > kMaxPlaceholderSide) {
        k = float(kMaxPlaceholderSide) / float(std::max(w, h));
        w = std::max(1, int(float(w) * k));
        h = std::max(1, int(float(h) * k));
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_Color fill = FillColour(name), border = BorderColour(name);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, border.r, border.g, border.b, 255));
    int b = std::clamp(std::min(w, h) / 24, 1, 6);
    SDL_Rect inner{b, b, w - 2 * b, h - 2 * b};
    if (inner.w > 0 && inner.h > 0) SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, fill.r, fill.g, fill.b, 255));
    // The name, as large as fits.
    int room = w - 4 * b, roomH = h - 4 * b;
    if (withLabel && room > 4 && roomH > 4) {
        // At most kMaxLabelPixels of the art's own pixels high, so a large picture keeps a modest label.
        int cap = std::max(6, int(float(kMaxLabelPixels) * k));
        int px = std::clamp(std::min(roomH / 2, int(float(room) * 1.7f / float(std::max<size_t>(1, name.size())))), 6, cap);
        SDL_Surface* label = fonts_.RenderText(name, px, true);
        if (label && (label->w > room || label->h > roomH)) {
            float k = std::min(float(room) / float(label->w), float(roomH) / float(label->h));
            int smaller = std::max(6, int(float(px) * k));
            SDL_FreeSurface(label);
            label = fonts_.RenderText(name, smaller, true);
        }
        if (label) {
            SDL_SetSurfaceColorMod(label, 25, 25, 25);
            SDL_SetSurfaceBlendMode(label, SDL_BLENDMODE_BLEND);
            SDL_Rect at{(w - label->w) / 2, (h - label->h) / 2, label->w, label->h};
            SDL_BlitSurface(label, nullptr, s, &at);
            SDL_FreeSurface(label);
        }
    }
    return s;
}

SDL_Surface* ArtLibrary::LoadFile(const std::string& name) {
    if (!folderChecked_) {
        folderChecked_ = true;
        std::error_code ec;
        folderPresent_ = std::filesystem::is_directory(folder_, ec);
        if (!folderPresent_) Debug::Log("No art folder at " + folder_ + ": drawing placeholders");
    }
    if (!folderPresent_ || !PlainName(name) || badFiles_.count(name)) return nullptr;
    std::string path = folder_ + "/" + name + ".png";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        badFiles_.insert(name);
        Debug::LogWarning("Art " + path + " does not load (" + IMG_GetError() + "): drawing a placeholder");
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

bool ArtLibrary::HasFile(const std::string& name) {
    if (auto it = files_.find(name); it != files_.end()) return it->second;
    if (!folderChecked_) {
        folderChecked_ = true;
        std::error_code ec;
        folderPresent_ = std::filesystem::is_directory(folder_, ec);
        if (!folderPresent_) Debug::Log("No art folder at " + folder_ + ": drawing the art table's pictures");
    }
    std::error_code ec;
    bool has = folderPresent_ && PlainName(name) && std::filesystem::is_regular_file(folder_ + "/" + name + ".png", ec);
    files_[name] = has;
    return has;
}

const ArtEntry* ArtLibrary::Drawn(const std::string& name) {
    if (table_.Empty() || HasFile(name)) return nullptr;
    return table_.Find(name);
}

SDL_Surface* ArtLibrary::MakePicture(const ArtEntry& e, const ArtLook& look, int width, int height) {
    int w = std::max(1, width), h = std::max(1, height);
    if (w > kMaxPlaceholderSide || h > kMaxPlaceholderSide) {
        float k = float(kMaxPlaceholderSide) / float(std::max(w, h));
        w = std::max(1, int(float(w) * k));
        h = std::max(1, int(float(h) * k));
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Color colour = e.colour;
    if (look.palette >= 0 && !e.paint.empty()) {
        const ArtPalette& p = table_.Palette(look.palette);
        if (e.paint == "skin") colour = p.skin;
        else if (e.paint == "hair") colour = p.hair;
        else if (e.paint == "shirt") colour = p.shirt;
        else if (e.paint == "trousers") colour = p.trousers;
    }
    const std::string& shape = look.shape.empty() ? e.shape : look.shape;
    if (!shape.empty()) ArtShapes::Paint(s, shape, colour);
    if (const SDL_Surface* glyph = fonts_.Emoji(e.emoji)) {
        SDL_Rect at{0, 0, w, h};
        if (!e.stretch) {
            // The glyph keeps its own shape, as large as its part of the shorter side allows, in the middle.
            float k = std::min(float(w) / float(glyph->w), float(h) / float(glyph->h)) * e.emojiScale;
            at.w = std::max(1, int(std::lround(float(glyph->w) * k)));
            at.h = std::max(1, int(std::lround(float(glyph->h) * k)));
            at.x = (w - at.w) / 2;
            at.y = (h - at.h) / 2;
        }
        if (e.monochrome) {
            SDL_Surface* grey = SDL_DuplicateSurface(const_cast<SDL_Surface*>(glyph));
            if (grey) {
                auto* px = static_cast<Uint8*>(grey->pixels);
                for (int y = 0; y < grey->h; ++y)
                    for (int x = 0; x < grey->w; ++x) {
                        Uint8* q = px + size_t(y) * size_t(grey->pitch) + size_t(x) * 4;
                        float lum = (0.3f * float(q[0]) + 0.59f * float(q[1]) + 0.11f * float(q[2])) / 255.0f;
                        q[0] = q[1] = q[2] = Uint8(std::clamp(120.0f + 150.0f * lum, 0.0f, 255.0f));
                    }
                ArtShapes::BlendScaled(s, grey, at);
                SDL_FreeSurface(grey);
            }
        } else {
            ArtShapes::BlendScaled(s, glyph, at);
        }
    }
    if (!e.text.empty() && !look.captioned) {
        int px = std::clamp(int(float(h) * 0.6f), 6, 256);
        if (SDL_Surface* label = fonts_.RenderText(e.text, px, true)) {
            if (label->w > w * 9 / 10) {
                int smaller = std::max(6, px * w * 9 / 10 / std::max(1, label->w));
                SDL_FreeSurface(label);
                label = fonts_.RenderText(e.text, smaller, true);
            }
            if (label) {
                SDL_SetSurfaceColorMod(label, e.textColour.r, e.textColour.g, e.textColour.b);
                SDL_SetSurfaceBlendMode(label, SDL_BLENDMODE_BLEND);
                SDL_Rect at{(w - label->w) / 2, (h - label->h) / 2, label->w, label->h};
                SDL_BlitSurface(label, nullptr, s, &at);
                SDL_FreeSurface(label);
            }
        }
    }
    return s;
}

SDL_Texture* ArtLibrary::ByName(SDL_Renderer* renderer, const std::string& name, int width, int height,
                                const ArtLook& look) {
    auto key = std::make_tuple(renderer, name, width, height, look);
    if (auto it = named_.find(key); it != named_.end()) return it->second;
    if (auto it = resized_.find(key); it != resized_.end()) return it->second;
    SDL_Surface* s = HasFile(name) ? LoadFile(name) : nullptr;
    if (!s)
        if (const ArtEntry* e = table_.Empty() ? nullptr : table_.Find(name)) {
            // A table picture up to twice the size asked for is drawn smaller. One that has to grow (a button
            // scaling in) is made twice the size, so growing makes a few pictures, not one a frame.
            bool smaller = false;
            for (auto it = named_.lower_bound(std::make_tuple(renderer, name, 0, 0, ArtLook{}));
                 it != named_.end() && std::get<0>(it->first) == renderer && std::get<1>(it->first) == name; ++it) {
                if (!(std::get<4>(it->first) == look)) continue;
                int w = std::get<2>(it->first), h = std::get<3>(it->first);
                if (w >= width && h >= height && w <= 2 * width && h <= 2 * height) {
                    resized_[key] = it->second;
                    return it->second;
                }
                smaller = true;
            }
            if (smaller) {
                width = std::min(2 * width, kMaxPlaceholderSide);
                height = std::min(2 * height, kMaxPlaceholderSide);
            }
            s = MakePicture(*e, look, width, height);
        }
    if (!s) s = MakePlaceholder(name, width, height, look.label);
    SDL_Texture* t = s ? SDL_CreateTextureFromSurface(renderer, s) : nullptr;
    if (t && Opaque(s)) opaque_.insert(t);
    if (s) SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto made = std::make_tuple(renderer, name, width, height, look);
    if (auto it = named_.find(made); it != named_.end()) {  // made at a size already kept
        if (t) opaque_.erase(t), SDL_DestroyTexture(t);
        t = it->second;
    } else {
        named_[made] = t;
    }
    if (made != key) resized_[key] = t;
    return t;
}

SDL_Texture* ArtLibrary::FromPixels(SDL_Renderer* renderer, const std::shared_ptr<Texture2D>& tex) {
    if (!tex || tex->width <= 0 || tex->height <= 0) return nullptr;
    const bool hasPixels = tex->rgba.size() >= size_t(tex->width) * size_t(tex->height) * 4;
    // A video's texture is sized before its first picture comes: its renderer texture is made then, so the frame
    // that shows the first picture does not pay for it. Nothing is drawn until the pixels come.
    if (!hasPixels && !tex->rowsFromTop) return nullptr;
    auto [slot, added] = pixels_.try_emplace({renderer, tex.get()});
    PixelTexture& p = slot->second;
    if (added) TakeOverGone(renderer, p, tex->width, tex->height);
    auto* slots = tex->rowsFromTop ? dynamic_cast<PictureSlots*>(tex->held.get()) : nullptr;
    if (slots) {
        p.source = tex;
        SDL_Texture* lent = FromLent(renderer, p, *tex, *slots);
        // A held picture is drawn from its slot; pixels of the texture's own (a picture the decoder wrote into
        // a buffer when no slot was free) are uploaded as below.
        if (tex->heldPicture != 0 || !hasPixels) return lent;
    } else if (p.lentTo) {
        EndLending(p, false);
    }
    bool same = hasPixels && p.texture && p.source.lock() == tex && p.revision == tex->GetRevision() &&
                p.width == tex->width && p.height == tex->height;
    if (same) return p.texture;
    if (p.texture && (p.width != tex->width || p.height != tex->height)) {
        SDL_DestroyTexture(p.texture);
        p.texture = nullptr;
    }
    if (!p.texture && !(p.texture = StreamingTexture(renderer, tex->width, tex->height))) return nullptr;
    if (!hasPixels) {
        p.source = tex;
        p.revision = 0;  // uploaded once the pixels come
        p.width = tex->width;
        p.height = tex->height;
        return nullptr;
    }
    // Engine rows run from the bottom unless the texture says otherwise; SDL's from the top. Rows already from the
    // top (a video picture) go to the renderer straight from the texture's buffer; a renderer that keeps the pixels
    // on the graphics card then makes no copy of its own on the way.
    const size_t row = size_t(tex->width) * 4;
    const size_t bytes = row * size_t(tex->height);
    void* locked = nullptr;
    int lockedPitch = 0;
    if (tex->rowsFromTop && bytes >= kBandedCopyBytes && IsSoftware(renderer) &&
        SDL_LockTexture(p.texture, nullptr, &locked, &lockedPitch) == 0) {
        // A software renderer's streaming texture is its own pixels: copied into in bands, on a few cores.
        if (!copier_) copier_ = std::make_unique<RowCopier>();
        copier_->Copy(static_cast<uint8_t*>(locked), size_t(lockedPitch), tex->rgba.data(), row, tex->height);
        SDL_UnlockTexture(p.texture);
    } else if (tex->rowsFromTop) {
        SDL_UpdateTexture(p.texture, nullptr, tex->rgba.data(), int(row));
    } else {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(p.texture, nullptr, &pixels, &pitch) == 0) {
            auto* out = static_cast<uint8_t*>(pixels);
            for (int y = 0; y < tex->height; ++y)
                std::memcpy(out + size_t(y) * size_t(pitch), tex->rgba.data() + size_t(tex->height - 1 - y) * row, row);
            SDL_UnlockTexture(p.texture);
        }
    }
    p.source = tex;
    p.revision = tex->GetRevision();
    p.width = tex->width;
    p.height = tex->height;
    return p.texture;
}

void ArtLibrary::TakeOverGone(SDL_Renderer* renderer, PixelTexture& into, int width, int height) {
    for (auto it = pixels_.begin(); it != pixels_.end();) {
        PixelTexture& old = it->second;
        if (it->first.first != renderer || &old == &into || !old.source.expired()) {
            ++it;
            continue;
        }
        if (!into.texture && old.texture && old.width == width && old.height == height) {
            into.texture = old.texture;
            into.width = width;
            into.height = height;
            old.texture = nullptr;
        }
        if (into.slots.empty() && !old.slots.empty() && old.slotWidth == width && old.slotHeight == height) {
            EndLending(old, true);
            into.slots = std::move(old.slots);
            old.slots.clear();
            into.slotWidth = width;
            into.slotHeight = height;
        }
        Destroy(old);
        it = pixels_.erase(it);
    }
}

SDL_Texture* ArtLibrary::ForTexture(SDL_Renderer* renderer, const std::shared_ptr<Texture2D>& tex) {
    if (!tex) return nullptr;
    if (tex->byName) return ByName(renderer, tex->name, std::max(1, tex->width), std::max(1, tex->height));
    return FromPixels(renderer, tex);
}

SDL_Texture* ArtLibrary::Dot(SDL_Renderer* renderer) {
    if (auto it = dots_.find(renderer); it != dots_.end()) return it->second;
    const int n = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* t = nullptr;
    if (s) {
        auto* px = static_cast<uint8_t*>(s->pixels);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
                // A bright speck with a soft glow that is gone well before the edge, as dust or a spark looks.
                float r = std::sqrt(dx * dx + dy * dy);
                float a = std::clamp(1.0f - r, 0.0f, 1.0f);
                a = r < 0.12f ? 1.0f : a * a * a * a;
                uint8_t* p = px + y * s->pitch + x * 4;
                p[0] = p[1] = p[2] = 255;
                p[3] = uint8_t(a * 255.0f + 0.5f);
            }
        t = SDL_CreateTextureFromSurface(renderer, s);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
    }
    dots_[renderer] = t;
    return t;
}

void ArtLibrary::DropTextures(SDL_Renderer* renderer) {
    for (auto it = resized_.begin(); it != resized_.end();)
        it = std::get<0>(it->first) == renderer ? resized_.erase(it) : std::next(it);
    for (auto it = named_.begin(); it != named_.end();) {
        if (std::get<0>(it->first) == renderer) {
            opaque_.erase(it->second);
            SDL_DestroyTexture(it->second);
            it = named_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = pixels_.begin(); it != pixels_.end();) {
        if (it->first.first == renderer) {
            Destroy(it->second);
            it = pixels_.erase(it);
        } else {
            ++it;
        }
    }
    if (auto it = dots_.find(renderer); it != dots_.end()) {
        SDL_DestroyTexture(it->second);
        dots_.erase(it);
    }
}

}  // namespace engine::frontend
