#pragma once

#include "engine/core/Assets.h"
#include "engine/frontend/ArtTable.h"

#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace engine::frontend {

class Fonts;
class PictureSlots;
class RowCopier;

// How a picture of the art table is drawn this time: another shape than the entry's (a closed eye), the drawn
// person's palette, and for a name the table does not know, whether its box carries the name.
struct ArtLook {
    std::string shape;  // empty: the entry's
    int palette = -1;   // -1: the entry's own colour
    bool label = false;
    bool captioned = false;  // the object shows a text of its own: the entry's characters are left out
    bool operator<(const ArtLook& o) const {
        return std::tie(shape, palette, label, captioned) < std::tie(o.shape, o.palette, o.label, o.captioned);
    }
    bool operator==(const ArtLook& o) const {
        return shape == o.shape && palette == o.palette && label == o.label && captioned == o.captioned;
    }
};

// Pictures by art name. `<art folder>/<name>.png` is drawn when it exists and loads; otherwise the art table's
// picture of the name (an emoji, a drawn shape, a few characters); otherwise a placeholder box in a colour from
// the name's hash with a darker border, and the name as a label when asked. A missing art folder is reported
// once, a file that does not load once per name; both then use the table or placeholders. Textures are cached
// per renderer.
class ArtLibrary {
public:
    static constexpr int kMaxPlaceholderSide = 1024;
    static constexpr int kMaxLabelPixels = 72;

    // `tablePath`: the art table (empty: none, every name is a box).
    ArtLibrary(std::string artFolder, Fonts& fonts, std::string tablePath = "");
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // The picture for art `name` meant to be `width` x `height` pixels (the placeholder's size; a file keeps its own).
    SDL_Texture* ByName(SDL_Renderer* renderer, const std::string& name, int width, int height,
                        const ArtLook& look = {});
    // The table's entry that draws `name`: null when a file of that name wins or the table does not know it.
    const ArtEntry* Drawn(const std::string& name);
    const ArtTable& Table() const { return table_; }
    // Whether a picture made by name has no pixel that lets what is behind it show.
    bool IsOpaque(SDL_Texture* texture) const { return texture && opaque_.count(texture) > 0; }
    // A texture of `texture`'s own pixels, uploaded again when its revision or size changes.
    SDL_Texture* FromPixels(SDL_Renderer* renderer, const std::shared_ptr<Texture2D>& texture);
    // What a drawn texture shows: art by name for manifest textures, else its pixels.
    SDL_Texture* ForTexture(SDL_Renderer* renderer, const std::shared_ptr<Texture2D>& texture);
    // A soft round dot, for particles.
    SDL_Texture* Dot(SDL_Renderer* renderer);

    // The placeholder's colours: fill and border, from the name's hash.
    static SDL_Color FillColour(const std::string& name);
    static SDL_Color BorderColour(const std::string& name);
    // A placeholder picture (RGBA), labelled with the name or not; the caller frees it.
    SDL_Surface* MakePlaceholder(const std::string& name, int width, int height, bool label = true);
    // The table's picture of `entry` (RGBA) at `width` x `height`; the caller frees it.
    SDL_Surface* MakePicture(const ArtEntry& entry, const ArtLook& look, int width, int height);
    // Forgets the textures made for `renderer`.
    void DropTextures(SDL_Renderer* renderer);

private:
    SDL_Surface* LoadFile(const std::string& name);
    bool HasFile(const std::string& name);

    std::string folder_;
    Fonts& fonts_;
    ArtTable table_;
    bool folderChecked_ = false;
    bool folderPresent_ = false;
    std::set<std::string> badFiles_;
    std::map<std::tuple<SDL_Renderer*, std::string, int, int, ArtLook>, SDL_Texture*> named_;
    // Sizes asked for that are drawn with a kept picture of another size (not owned).
    std::map<std::tuple<SDL_Renderer*, std::string, int, int, ArtLook>, SDL_Texture*> resized_;
    std::map<std::string, bool> files_;  // whether a file of the name exists
    std::set<SDL_Texture*> opaque_;
    struct PixelTexture {
        std::weak_ptr<Texture2D> source;
        uint64_t revision = 0;
        int width = 0, height = 0;
        SDL_Texture* texture = nullptr;
        // Streaming textures lent, locked, to a video's decoder through the texture's held pictures (PictureSlots)
        // while they are not drawn; `shown` is the one drawn, holding the picture of `shownTicket`.
        struct Slot {
            SDL_Texture* texture = nullptr;
            bool lent = false;
        };
        std::shared_ptr<PictureSlots> lentTo;
        std::vector<Slot> slots;
        int slotWidth = 0, slotHeight = 0;
        int shown = -1;
        uint64_t shownTicket = 0;
    };
    // The texture of the held picture `tex` shows (the last one drawn while the next is not in yet), lending the
    // other slots; null when none is drawn yet.
    SDL_Texture* FromLent(SDL_Renderer* renderer, PixelTexture& p, const Texture2D& tex, PictureSlots& slots);
    // Takes every slot back from the decoder (waiting for a picture being written) and unlocks it; destroys the
    // slots' textures unless `keep`.
    static void EndLending(PixelTexture& p, bool keep);
    static void Destroy(PixelTexture& p);
    // A new pixel texture takes over the texture (and lent slots) of one whose source is gone, when their sizes
    // match (a video screen opened again makes a new texture of the same size); the other gone ones are destroyed.
    void TakeOverGone(SDL_Renderer* renderer, PixelTexture& into, int width, int height);
    std::map<std::pair<SDL_Renderer*, const Texture2D*>, PixelTexture> pixels_;
    std::map<SDL_Renderer*, SDL_Texture*> dots_;
    std::unique_ptr<RowCopier> copier_;  // made on the first large upload
};

}  // namespace engine::frontend
