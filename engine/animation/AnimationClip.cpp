/*
 * Keeps a process-wide library of animation clips, looked up by name and filled on demand from the
 * asset manifests under the current root. Find and Add both call EnsureLoaded first, which reads
 * the manifests once per root. Clips are shared as pointers to const, so a holder keeps its clip
 * even after the library replaces or clears it.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/MonoBehaviour.h"  // LifecycleHooks, needed by reflection
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

namespace engine {

void AnimationClip::Reflect(Reflector<AnimationClip>& r) {
    r.Field("name", &AnimationClip::name);
    r.Field("length", &AnimationClip::length);
    r.Field("curves", &AnimationClip::curves);
    r.Field("sprites", &AnimationClip::sprites);
}

// One key in either kind of track is enough; tracks without keys don't count.
bool AnimationClip::HasKeys() const {
    for (const auto& c : curves)
        if (!c.keys.empty()) return true;
    for (const auto& s : sprites)
        if (!s.keys.empty()) return true;
    return false;
}

namespace {
struct Library {
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    std::string loadedRoot;
    bool loaded = false;
};

Library& Lib() {
    static Library l;
    return l;
}

void ReadManifest(const std::string& path, Library& lib) {
    auto text = Files::ReadFile(path);
    if (!text) return;  // the asset manifests report unreadable files
    nlohmann::json doc;
    // The standard parser is the fallback when the quick one fails. With exceptions off, broken
    // text yields a discarded value, which the object check below turns into a quiet return.
    if (!detail::ParseJsonQuick(*text, doc)) doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("animations")) return;
    const nlohmann::json& list = doc["animations"];
    if (!list.is_array()) {
        Debug::LogError("Asset manifest " + path + ": \"animations\" is not a list");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        detail::LoadContext ctx;
        ctx.file = path;
        // Names the entry for error messages, such as "animations[3]" for the fourth.
        ctx.objectPath = {"animations[" + std::to_string(i) + "]"};
        AnimationClip clip;
        try {
            detail::OpsFor<AnimationClip>().read(list[i], &clip, ctx);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Asset manifest animation skipped: ") + e.what());
            // One malformed entry is logged and dropped, and the rest of the list still loads.
            continue;
        }
        if (clip.name.empty()) {
            Debug::LogError("Asset manifest " + path + ": animations[" + std::to_string(i) + "] has no name");
            continue;
        }
        std::string name = clip.name;  // the right side of an assignment runs first
        // A repeated name replaces the earlier clip, so the last one read wins.
        lib.clips[name] = std::make_shared<const AnimationClip>(std::move(clip));
    }
}

void EnsureLoaded() {
    Library& lib = Lib();
    // Without a running runtime the root falls back to "assets"; a runtime with a different root
    // later triggers another load.
    std::string root = Runtime::HasCurrent() ? Runtime::Current().Settings().assetRoot : std::string("assets");
    if (lib.loaded && lib.loadedRoot == root) return;
    // A root without manifests counts as loaded too, so failed lookups don't read the files again.
    lib.loaded = true;
    lib.loadedRoot = root;
    for (auto& f : Files::ManifestFiles(root)) ReadManifest(f, lib);
}
}  // namespace

std::shared_ptr<const AnimationClip> AnimationClips::Find(const std::string& name) {
    EnsureLoaded();
    auto& clips = Lib().clips;
    auto it = clips.find(name);
    // An unknown name gives null, which callers must check.
    return it == clips.end() ? nullptr : it->second;
}

void AnimationClips::Add(AnimationClip clip) {
    // Loading first lets the added clip replace a manifest clip of the same name; otherwise a
    // later load could overwrite it.
    EnsureLoaded();
    // Copied before the move below, which may empty clip.name.
    std::string name = clip.name;
    Lib().clips[name] = std::make_shared<const AnimationClip>(std::move(clip));
}

void AnimationClips::Clear() {
    Library& lib = Lib();
    lib.clips.clear();
    // Makes the next Find or Add read the manifests again; clips given through Add are not
    // restored by that.
    lib.loaded = false;
    lib.loadedRoot.clear();
}

}  // namespace engine
