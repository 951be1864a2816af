#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Pixels in RGBA8, row by row from the bottom (from the top when `rowsFromTop`: video pictures as decoded). A
// texture from a manifest is art by name (`byName`): the front end draws the art file or placeholder of that name;
// any other texture is drawn from its pixels, uploaded again whenever its revision changes.
// Memory a front end keeps a texture's pictures in rather than in `rgba` (a video's, converted straight into the
// renderer's own textures); what it is, only the front end knows.
struct HeldPictures {
    virtual ~HeldPictures() = default;
};

struct Texture2D {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool byName = false;
    bool rowsFromTop = false;
    // Set by the front end: while `heldPicture` is not 0 the picture shown is that one of `held`, and `rgba` is
    // empty (engine code reading pixels finds none).
    std::shared_ptr<HeldPictures> held;
    uint64_t heldPicture = 0;

    // Transparent black outside the texture or when it has no pixels.
    Color GetPixel(int x, int y) const;
    // Also counts as a change (see GetRevision).
    void SetPixel(int x, int y, Color c);
    // Marks the pixels as changed after writing `rgba` directly, so a drawn copy is refreshed.
    void Apply() { ++revision_; }
    uint64_t GetRevision() const { return revision_; }

private:
    uint64_t revision_ = 0;
};

struct Sprite {
    std::string name;
    Vector2 size{};                 // pixels
    Vector2 pivot{0.5f, 0.5f};      // normalised
    float pixelsPerUnit = 100.0f;
    std::shared_ptr<Texture2D> texture;

    // Size in world units.
    Vector2 GetWorldSize() const { return pixelsPerUnit > 0 ? size / pixelsPerUnit : Vector2{}; }
};

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
    int frequency = 44100;
    int channels = 1;
    int GetSamples() const { return int(length * float(frequency)); }
};

// Copyable: a renderer makes its own instance copy.
struct Material {
    std::string name;
    std::string shader;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colours;
    std::map<std::string, std::shared_ptr<Texture2D>> textures;
    std::map<std::string, Vector2> textureOffsets;
    int renderQueue = 2000;
};

struct TextAsset {
    std::string name;
    std::string text;
};

// A sheet of pictures that the picture tags of texts name (`<sprite name=dots3>`): named rectangles on one
// texture. Until it has its sheet (a download brings one) its pictures are drawn by name like any other art.
struct TextSpriteAsset {
    struct Glyph {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;  // pixels, from the sheet's top-left corner
    };
    std::string name;
    std::vector<Glyph> sprites;
    std::shared_ptr<Texture2D> spriteSheet;
    Material material;  // the text renderer's sprite shader, the sheet as "_MainTex"

    // The glyph named `sprite`, or null.
    const Glyph* Find(const std::string& sprite) const;
};

// Where a picture tag's sprite is drawn from: a sheet and the glyph's rectangle on it.
struct TextSpriteHit {
    std::shared_ptr<TextSpriteAsset> asset;
    const TextSpriteAsset::Glyph* glyph = nullptr;
    explicit operator bool() const { return glyph != nullptr; }
};

// Named assets from the manifests (every assets/manifests/*.json under the asset root, read on first use):
// {"textures": [{name, width, height}], "sprites": [{name, size:[w,h], pivot:[x,y], pixelsPerUnit, texture}],
//  "clips": [{name, length, frequency, channels}], "materials": [{name, shader, floats, colours, textures,
//  textureOffsets, renderQueue}], "texts": [{name, text}]}.
class Assets {
public:
    // Null when no asset of that kind has the name.
    template <class T>
    static std::shared_ptr<T> Get(const std::string& name);
    // Adds or replaces an asset (tests, downloads).
    static void Add(std::shared_ptr<Texture2D> a);
    static void Add(std::shared_ptr<Sprite> a);
    static void Add(std::shared_ptr<AudioClip> a);
    static void Add(std::shared_ptr<Material> a);
    static void Add(std::shared_ptr<TextAsset> a);
    // A sheet whose pictures texts may show; a later asset of the same name replaces it.
    static void Add(std::shared_ptr<TextSpriteAsset> a);
    // The first sprite asset, in the order they were added, that has its sheet and a glyph named `sprite` lying
    // inside the sheet; empty when none has.
    static TextSpriteHit FindTextSprite(const std::string& sprite);
    // Takes the asset out when the entry of its name still holds that same object (packages unloading).
    static void Remove(const std::shared_ptr<AudioClip>& a);
    static void Remove(const std::shared_ptr<Texture2D>& a);
    // Forgets everything; manifests are read again on the next Get.
    static void Clear();
    // Reads one manifest file now; false with an error log when it is unreadable or malformed.
    static bool LoadManifest(const std::string& path);
};

template <> std::shared_ptr<Texture2D> Assets::Get<Texture2D>(const std::string& name);
template <> std::shared_ptr<Sprite> Assets::Get<Sprite>(const std::string& name);
template <> std::shared_ptr<AudioClip> Assets::Get<AudioClip>(const std::string& name);
template <> std::shared_ptr<Material> Assets::Get<Material>(const std::string& name);
template <> std::shared_ptr<TextAsset> Assets::Get<TextAsset>(const std::string& name);

}  // namespace engine
