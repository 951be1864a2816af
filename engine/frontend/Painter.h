#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/frontend/FrameRecord.h"
#include "engine/frontend/Letterbox.h"

#include <SDL2/SDL.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {
struct Texture2D;
class Camera;
class Component;
class GameObject;
struct CameraPass;
struct DrawItem;
struct UiBatch;
struct UIPictureInfo;
}  // namespace engine

namespace engine::frontend {

class ArtLibrary;
class Fonts;

// Draws the current runtime's frame from its draw list into an SDL renderer: each camera's pass (clear, then
// its world renderers back to front, then its camera and world-space canvases), then the screen-overlay
// canvases, all mapped from the engine's screen through a letterbox. Items it cannot draw (zero-size sprites,
// positions that are not numbers) are skipped and logged once each.
class Painter {
public:
    Painter(ArtLibrary& art, Fonts& fonts) : art_(art), fonts_(fonts) {}

    ~Painter() { DropCopies(); }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Draws into the whole output of `renderer` (`outputWidth` x `outputHeight` pixels); bars are black.
    // `pixels`: the surface a software renderer draws into, when there is one (blended fills are done there).
    void Draw(SDL_Renderer* renderer, const Letterbox& box, int outputWidth, int outputHeight,
              SDL_Surface* pixels = nullptr);
    // The same, unless the frame would be the same as the last one drawn (same output, same operations on
    // pictures that show the same pixels): then nothing is drawn and false returned.
    bool DrawIfChanged(SDL_Renderer* renderer, const Letterbox& box, int outputWidth, int outputHeight,
                       SDL_Surface* pixels = nullptr);
    // Forgets the picture copies made for the current renderer; before that renderer goes.
    void DropCopies();
    // Items drawn by the last Draw (world renderers and graphics).
    int GetDrawnCount() const { return drawn_; }
    // Whether boxes of art names the art table does not know carry their name (off by default; never over an
    // object's own text).
    void SetLabels(bool on) { labels_ = on; }

    // A 3D point to output pixels: origin + x, y, z columns (an orthographic view is affine).
    struct Projection {
        Vector3 origin, x, y, z;  // output x, y in .x, .y
        SDL_FPoint Apply(Vector3 p) const {
            return {origin.x + x.x * p.x + y.x * p.y + z.x * p.z, origin.y + x.y * p.x + y.y * p.y + z.y * p.z};
        }
    };

private:
    // Records the frame into record_.
    void Record(SDL_Renderer* renderer, const Letterbox& box, int outputWidth, int outputHeight, SDL_Surface* pixels);
    // Draws record_ into the renderer, and into `pixels_` directly where that is faster.
    void Replay();
    // The recorded copy `op` drawn: an opaque one copied, any other blended.
    void DrawCopy(const FrameRecord::Op& op);
    // A picture of a texture's own pixels, or what a drawn texture shows; both noted in the record.
    SDL_Texture* PixelsOf(const std::shared_ptr<Texture2D>& texture);
    SDL_Texture* TextureOf(const std::shared_ptr<Texture2D>& texture);
    void DrawPass(const CameraPass& pass);
    void DrawItem(const engine::DrawItem& item, const Projection& view);
    void DrawBatch(const UiBatch& batch);
    // Rich text: glyphs at the layout's quads (4 vertices a character, TL TR BR BL, already projected).
    void DrawGlyphs(std::string_view text, bool richText, const std::vector<SDL_FPoint>& quads, Color base,
                    int fontSize, bool bold, bool italic);
    // The caret of the focused field whose text this is, at character `index` of the laid-out `quads` (4 a
    // character); an empty text puts it where the alignment starts a line of `rect` (projected TL TR BR BL).
    void DrawCaret(const std::vector<SDL_FPoint>& quads, size_t index, int alignment, const SDL_FPoint rect[4],
                   Color colour);
    // A picture tag's art over its quad (TL TR BR BL, projected), tinted with its colour; `alpha` is the text's.
    void DrawPicture(const UIPictureInfo& picture, const SDL_FPoint q[4], float alpha);
    static constexpr int kTextPictureSide = 128;
    // Queues triangles with `texture` (null: plain colour); flushed when the texture or clip changes.
    void Push(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices, int indexCount);
    void Quad(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color colour);
    // An untransformed quad (edges on the axes, picture upright) drawn as a rectangle copy, much cheaper than
    // triangles; false when the quad is not one.
    bool DrawRect(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color colour);
    bool Visible(const SDL_Rect& r) const;
    // The quad `p` (in the copy's pixels) of `texture` drawn into a w x h copy, kept while it is drawn each
    // frame. Null where there should be no copy.
    struct CopyEntry;
    CopyEntry* Copy(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], int w, int h);
    // Blends `from` (straight alpha, the picture's format) tinted with `tint` into the software picture at `at`,
    // inside the clip; false when the picture cannot be written directly.
    bool BlendOnto(const SDL_Surface* from, const SDL_Rect& at, const SDL_Rect& inner, SDL_Color tint);
    // The smallest rectangle of `s` (4 bytes a pixel) holding every pixel that is not clear.
    static SDL_Rect InnerRect(const SDL_Surface* s);
    // Copies the opaque `from` into the software picture at `at`, inside the clip; false as above.
    bool CopyOnto(const SDL_Surface* from, const SDL_Rect& at);
    // Records a fill; DrawFill draws one.
    void FillRect(const SDL_Rect& r, SDL_Color colour);
    void DrawFill(const SDL_Rect& r, SDL_Color colour);
    // Fills of whole areas (the clear, a camera's background) wait in `pending_` until something else is drawn:
    // an opaque draw that covers one drops it. Cover: an opaque draw over `r` (clipped) comes next. Settle: the
    // waiting fills are drawn now.
    void Cover(const SDL_Rect& r);
    void Settle();
    void Flush();
    void SetClip(const SDL_Rect* clip);
    Projection ScreenToOutput() const;
    Projection CameraToOutput(const Camera* camera) const;
    bool ReportOnce(const Component* c, const std::string& why);
    // The picture of art `name` for the object `go` drawn over the quad `p` (projected): the art table's at the
    // size it covers on the output, in the look its animator and its person give it; else the box at `size`.
    SDL_Texture* ArtFor(GameObject* go, const std::string& name, Vector2 size, const SDL_FPoint p[4]);

    ArtLibrary& art_;
    Fonts& fonts_;
    SDL_Renderer* renderer_ = nullptr;
    Letterbox box_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool clipOn_ = false;
    SDL_Rect clip_{};
    SDL_Rect picture_{};
    SDL_Rect passClip_{};  // the current camera's view: its canvases draw inside it
    int drawn_ = 0;
    SDL_Surface* pixels_ = nullptr;
    int outputW_ = 0, outputH_ = 0;
    bool software_ = false;
    // A quad's picture drawn at its size: the texture, the copy's size, and the corners with their texture
    // coordinates.
    struct CopyKey {
        SDL_Texture* texture;
        int w, h;
        std::array<float, 16> place;
        bool operator<(const CopyKey& o) const { return std::tie(texture, w, h, place) < std::tie(o.texture, o.w, o.h, o.place); }
    };
    struct CopyEntry {
        SDL_Texture* copy = nullptr;
        SDL_Surface* pixels = nullptr;  // the copy's pixels, when the picture is a surface
        int idle = 0;  // frames since it was last drawn
        SDL_Rect inner{};  // the part of `pixels` that is not clear
    };
    static constexpr int kKeepCopyFrames = 120;
    static constexpr size_t kMaxCopies = 2000;
    std::map<CopyKey, CopyEntry> copies_;
    FrameRecord record_;  // the frame being drawn
    FrameRecord last_;    // the last frame drawn
    struct PendingFill {
        SDL_Rect rect;
        SDL_Color colour;
    };
    std::vector<PendingFill> pending_;
    std::unordered_set<int> reported_;
    bool labels_ = false;
    const Component* focusedText_ = nullptr;  // the text of the field that has the focus, during a Draw
    size_t caretIndex_ = 0;
};

}  // namespace engine::frontend
