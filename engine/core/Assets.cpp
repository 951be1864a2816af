/*
 * Keeps one process-wide table per kind of asset, keyed by name, and fills it from JSON manifests
 * the first time an asset is looked up by Get or added by name. Lookups and named additions first
 * make sure the current asset root has been read, then work on the shared store; removal and text
 * sprite sheets use the store as it is. Sprites and materials link to their textures when a
 * manifest is read, by pointer, so textures must be loaded before them. The pixel accessors of
 * Texture2D are here too.
 */
#include "engine/core/Assets.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/SceneLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace engine {

Color Texture2D::GetPixel(int x, int y) const {
    // The size test also covers a texture whose `rgba` is empty. Widening to size_t before
    // multiplying keeps large dimensions from overflowing int.
    if (x < 0 || y < 0 || x >= width || y >= height || rgba.size() < size_t(width) * size_t(height) * 4) return {0, 0, 0, 0};
    // Callers count y from the bottom, so top-first storage is mirrored: in a 4x3 texture, (1, 0)
    // becomes row 2 and byte offset (2 * 4 + 1) * 4 = 36, against 4 when stored bottom-first.
    if (rowsFromTop) y = height - 1 - y;
    size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    // Missing storage is allocated on the first write; the bytes it adds are zero, so untouched
    // pixels read as transparent black.
    if (rgba.size() < size_t(width) * size_t(height) * 4) rgba.resize(size_t(width) * size_t(height) * 4);
    if (rowsFromTop) y = height - 1 - y;
    size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
    ++revision_;
    // Clamps before converting, as a float outside the byte range must not be cast; adding 0.5
    // rounds to nearest, so 0.5 gives 127.5 + 0.5 = 128.
    auto b = [](float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    rgba[i] = b(c.r);
    rgba[i + 1] = b(c.g);
    rgba[i + 2] = b(c.b);
    rgba[i + 3] = b(c.a);
}

namespace {
// `loadedRoot` means something only while `loaded` is true. A texture entry may be null, when a
// sprite or material named a texture not yet loaded; lookups then give null just as for an absent
// name.
struct Store {
    std::map<std::string, std::shared_ptr<Texture2D>> textures;
    std::map<std::string, std::shared_ptr<Sprite>> sprites;
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    std::map<std::string, std::shared_ptr<Material>> materials;
    std::map<std::string, std::shared_ptr<TextAsset>> texts;
    std::vector<std::shared_ptr<TextSpriteAsset>> textSprites;  // in the order added
    std::string loadedRoot;
    bool loaded = false;
};
Store& St() {
    static Store s;
    return s;
}

using nlohmann::json;

// Anything but an array of exactly two numbers gives `def` instead of throwing, so a missing or
// misshapen pair doesn't end the manifest's load.
Vector2 Vec2(const json& j, Vector2 def) {
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) return {j[0].get<float>(), j[1].get<float>()};
    return def;
}

void EnsureLoaded() {
    Store& s = St();
    std::string root = Runtime::HasCurrent() ? Runtime::Current().Settings().assetRoot : std::string("assets");
    // A changed root loads its manifests on top of what is there: entries of the old root stay
    // unless a new one has the same name.
    if (s.loaded && s.loadedRoot == root) return;
    // Set before reading, and the results of LoadManifest are ignored, so a manifest that fails is
    // not tried again at every lookup.
    s.loaded = true;
    s.loadedRoot = root;
    for (auto& f : Files::ManifestFiles(root)) Assets::LoadManifest(f);
}

template <class T>
std::shared_ptr<T> Find(std::map<std::string, std::shared_ptr<T>>& m, const std::string& name) {
    EnsureLoaded();
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}
}  // namespace

bool Assets::LoadManifest(const std::string& path) {
    auto text = Files::ReadFile(path);
    if (!text) {
        Debug::LogError("Asset manifest " + path + " cannot be read");
        return false;
    }
    json doc;
    // The quick parser may decline a text; the full parser then decides, with exceptions off, so
    // bad JSON comes back as a discarded value.
    if (!detail::ParseJsonQuick(*text, doc)) doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogError("Asset manifest " + path + " is not a JSON object");
        return false;
    }
    Store& s = St();
    // Entries are stored one by one, so when a missing name or wrong type throws, those read
    // before it remain although the result is false.
    try {
        for (const auto& t : doc.value("textures", json::array())) {
            auto a = std::make_shared<Texture2D>();
            a->name = t.at("name").get<std::string>();
            a->width = t.value("width", 0);
            a->height = t.value("height", 0);
            // Opaque white filler, 4 bytes a pixel: 2x2 gives 16 bytes. A negative dimension
            // counts as 0, since cast to size_t it would ask for a huge buffer.
            a->rgba.assign(size_t(std::max(0, a->width)) * size_t(std::max(0, a->height)) * 4, 255);
            a->byName = true;
            s.textures[a->name] = a;
        }
        for (const auto& t : doc.value("sprites", json::array())) {
            auto a = std::make_shared<Sprite>();
            a->name = t.at("name").get<std::string>();
            a->size = Vec2(t.value("size", json()), {});
            a->pivot = Vec2(t.value("pivot", json()), {0.5f, 0.5f});
            a->pixelsPerUnit = t.value("pixelsPerUnit", 100.0f);
            // Links the texture object itself, so it must come from this manifest or one read
            // earlier; an unknown name leaves the link null.
            if (t.contains("texture")) a->texture = s.textures[t["texture"].get<std::string>()];
            s.sprites[a->name] = a;
        }
        for (const auto& t : doc.value("clips", json::array())) {
            auto a = std::make_shared<AudioClip>();
            a->name = t.at("name").get<std::string>();
            a->length = t.value("length", 0.0f);
            a->frequency = t.value("frequency", 44100);
            a->channels = t.value("channels", 1);
            s.clips[a->name] = a;
        }
        for (const auto& t : doc.value("materials", json::array())) {
            auto a = std::make_shared<Material>();
            a->name = t.at("name").get<std::string>();
            a->shader = t.value("shader", std::string());
            a->renderQueue = t.value("renderQueue", 2000);
            // Each table is held in a local: items() of the temporary that value() returns would dangle.
            const json floats = t.value("floats", json::object());
            const json colours = t.value("colours", json::object());
            const json textures = t.value("textures", json::object());
            const json offsets = t.value("textureOffsets", json::object());
            for (auto& [k, v] : floats.items()) a->floats[k] = v.get<float>();
            for (auto& [k, v] : colours.items()) {
                // Channels the array leaves out stay 1: [0.5, 0] becomes (0.5, 0, 1, 1).
                Color c{1, 1, 1, 1};
                for (size_t i = 0; i < 4 && i < v.size(); ++i) c[int(i)] = v[i].get<float>();
                a->colours[k] = c;
            }
            for (auto& [k, v] : textures.items()) a->textures[k] = s.textures[v.get<std::string>()];
            for (auto& [k, v] : offsets.items()) a->textureOffsets[k] = Vec2(v, {});
            s.materials[a->name] = a;
        }
        for (const auto& t : doc.value("texts", json::array())) {
            auto a = std::make_shared<TextAsset>();
            a->name = t.at("name").get<std::string>();
            a->text = t.value("text", std::string());
            s.texts[a->name] = a;
        }
    } catch (const json::exception& e) {
        Debug::LogError("Asset manifest " + path + " is malformed: " + e.what());
        return false;
    }
    return true;
}

template <> std::shared_ptr<Texture2D> Assets::Get<Texture2D>(const std::string& n) { return Find(St().textures, n); }
template <> std::shared_ptr<Sprite> Assets::Get<Sprite>(const std::string& n) { return Find(St().sprites, n); }
template <> std::shared_ptr<AudioClip> Assets::Get<AudioClip>(const std::string& n) { return Find(St().clips, n); }
template <> std::shared_ptr<Material> Assets::Get<Material>(const std::string& n) { return Find(St().materials, n); }
template <> std::shared_ptr<TextAsset> Assets::Get<TextAsset>(const std::string& n) { return Find(St().texts, n); }

// Loading first matters: a manifest read later would overwrite an added asset of the same name.
// Sprites and materials already linked to a replaced texture keep the old object.
void Assets::Add(std::shared_ptr<Texture2D> a) { EnsureLoaded(); if (a) St().textures[a->name] = a; }
void Assets::Add(std::shared_ptr<Sprite> a) { EnsureLoaded(); if (a) St().sprites[a->name] = a; }
void Assets::Add(std::shared_ptr<AudioClip> a) { EnsureLoaded(); if (a) St().clips[a->name] = a; }
void Assets::Add(std::shared_ptr<Material> a) { EnsureLoaded(); if (a) St().materials[a->name] = a; }
void Assets::Add(std::shared_ptr<TextAsset> a) { EnsureLoaded(); if (a) St().texts[a->name] = a; }

void Assets::Add(std::shared_ptr<TextSpriteAsset> a) {
    // Keeps null out of the list, whose elements are dereferenced unchecked here and in
    // FindTextSprite.
    if (!a) return;
    auto& list = St().textSprites;
    auto same = std::find_if(list.begin(), list.end(), [&a](const auto& b) { return b->name == a->name; });
    // Replacing in place keeps the sheet's position, and with it its priority in FindTextSprite.
    if (same != list.end()) *same = std::move(a);
    else list.push_back(std::move(a));
}

const TextSpriteAsset::Glyph* TextSpriteAsset::Find(const std::string& sprite) const {
    for (const Glyph& g : sprites)
        if (g.name == sprite) return &g;
    return nullptr;
}

TextSpriteHit Assets::FindTextSprite(const std::string& sprite) {
    for (const auto& asset : St().textSprites) {
        const Texture2D* sheet = asset->spriteSheet.get();
        if (!sheet) continue;
        const TextSpriteAsset::Glyph* g = asset->Find(sprite);
        // A glyph reaching past its sheet is passed over and the search goes on: x 60 with width 8
        // needs a sheet at least 68 wide.
        if (g && g->x >= 0 && g->y >= 0 && g->width > 0 && g->height > 0 && g->x + g->width <= sheet->width &&
            g->y + g->height <= sheet->height)
            return {asset, g};
    }
    return {};
}

void Assets::Remove(const std::shared_ptr<AudioClip>& a) {
    auto& m = St().clips;
    // Comparing pointers, not just names, spares a newer asset that has since taken the name.
    if (auto it = a ? m.find(a->name) : m.end(); it != m.end() && it->second == a) m.erase(it);
}
void Assets::Remove(const std::shared_ptr<Texture2D>& a) {
    auto& m = St().textures;
    if (auto it = a ? m.find(a->name) : m.end(); it != m.end() && it->second == a) m.erase(it);
}

// Also resets `loaded`, which is what makes the next lookup read the manifests again. Assets still
// held elsewhere live on through their shared pointers.
void Assets::Clear() { St() = Store{}; }

}  // namespace engine
