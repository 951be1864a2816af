#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The kinds of asset a package can hold, written in its manifest as "AudioClip", "Texture2D" and "GameObject".
enum class AssetBundleAssetType { AudioClip, Texture2D, GameObject };

class AssetBundle;
class GameObject;

// The load of one kind of asset from an open package. It is never done in the frame it was asked in: the
// runtime finishes it at the network stage of a later frame, so a sequence can wait for IsDone. A finished
// request either holds every asset of that kind (each also added to engine::Assets under its name) or an
// error naming the entry that failed, and then no asset at all: nothing is added.
class AssetBundleRequest {
public:
    bool IsDone() const { return done_; }
    // Empty unless the load failed.
    const std::string& GetError() const { return error_; }
    AssetBundleAssetType GetType() const { return type_; }
    // The loaded assets in manifest order; empty until done or after a failure. A request holds assets of
    // its own type only.
    const std::vector<std::shared_ptr<AudioClip>>& GetClips() const { return clips_; }
    const std::vector<std::shared_ptr<Texture2D>>& GetTextures() const { return textures_; }
    // Object templates: inactive, outside every scene, to be instantiated. A template stays until its package
    // is unloaded with its loaded objects.
    const std::vector<Ref<GameObject>>& GetObjects() const { return objects_; }
    // A finished request without assets and with the reason, for callers that could not open a package.
    static std::shared_ptr<AssetBundleRequest> Failed(AssetBundleAssetType type, std::string error);

private:
    friend class AssetBundle;
    friend struct AssetBundleLoads;
    AssetBundleAssetType type_ = AssetBundleAssetType::AudioClip;
    bool done_ = false;
    std::string error_;
    std::vector<std::shared_ptr<AudioClip>> clips_;
    std::vector<std::shared_ptr<Texture2D>> textures_;
    std::vector<Ref<GameObject>> objects_;
    std::string only_;  // a named load: the one asset of this name
    std::shared_ptr<const AssetBundle> bundle_;  // kept open until the load ends
    int askedFrame_ = 0;
};

// An asset package: a tar archive whose first entry is "manifest.json",
//   {"format": 1, "assets": [{"name", "type": "AudioClip" | "Texture2D" | "GameObject", "file", "size", "sha256"}]},
// followed by the files it lists (OGG Vorbis clips, PNG pictures, object templates in the template file format).
// Packages come from outside, so opening one checks everything before anything is kept: the caps below, plain
// names (no "/", "\", "..", control characters, nothing absolute), regular files only (no links, devices or
// folders), every listed file present once with its size and SHA-256, and no file the manifest does not list.
// Any failure names the entry and the cause, and nothing is opened. Decoding the assets waits for the loads.
// An object brings pictures, texts and buttons, never behaviour: only the interface parts of
// ObjectComponentTypes, no persistent calls and no templates of the app's resources.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    static constexpr std::size_t kMaxEntries = 1024;                  // archive entries, manifest included
    static constexpr std::uint64_t kMaxManifestBytes = 1u << 20;
    static constexpr std::uint64_t kMaxEntryBytes = 16u << 20;
    static constexpr std::uint64_t kMaxTotalBytes = 128u << 20;       // all entries together
    static constexpr int kFormat = 1;
    // The component types an object of a package may carry.
    static const std::vector<std::string>& ObjectComponentTypes();

    // Opens the package file at `path`; null with `error` set when it is missing, larger than the caps
    // allow, or fails any check above.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string& error);
    // The same for package bytes already in memory (a download).
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::vector<std::uint8_t>& bytes, std::string& error);

    // Starts loading every asset of `type` (see AssetBundleRequest). A package that was unloaded gives a
    // request that fails. Needs a current runtime, whose frames finish the load.
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(AssetBundleAssetType type) const;
    // The same for the one asset of `type` named `name`; the request fails when the package holds none.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name, AssetBundleAssetType type) const;
    // Closes the package: its bytes go. With `unloadAllLoadedObjects` the assets loaded from it also leave
    // engine::Assets (those a later load replaced stay); without it they stay. Repeatable.
    void Unload(bool unloadAllLoadedObjects);

    // The names of the manifest's assets, in its order.
    std::vector<std::string> GetAllAssetNames() const;
    bool IsUnloaded() const { return unloaded_; }

    // The manifest word of a type ("AudioClip", "Texture2D", "GameObject").
    static const char* TypeName(AssetBundleAssetType type);

    // Decodes one asset now (used by the request); false with `error` for bytes that are not the type.
    static bool DecodeClip(const std::string& name, const std::vector<std::uint8_t>& bytes,
                           std::shared_ptr<AudioClip>& out, std::string& error);
    static bool DecodeTexture(const std::string& name, const std::vector<std::uint8_t>& bytes,
                              std::shared_ptr<Texture2D>& out, std::string& error);
    // Builds the template (inactive, outside every scene) after checking it holds interface parts only.
    static bool DecodeObject(const std::string& name, const std::vector<std::uint8_t>& bytes, Ref<GameObject>& out,
                             std::string& error);

    struct Entry {
        std::string name;
        AssetBundleAssetType type = AssetBundleAssetType::AudioClip;
        std::string file;
        std::vector<std::uint8_t> bytes;
    };

private:
    friend struct AssetBundleLoads;
    AssetBundle() = default;
    static std::shared_ptr<AssetBundle> Open(const std::uint8_t* data, std::size_t size, std::string& error);

    std::vector<Entry> entries_;  // manifest order
    bool unloaded_ = false;
    mutable std::vector<std::weak_ptr<AudioClip>> loadedClips_;
    mutable std::vector<std::weak_ptr<Texture2D>> loadedTextures_;
    mutable std::vector<Ref<GameObject>> loadedObjects_;
};

}  // namespace engine
