/*
 * Keeps one process-wide list of layer names whose index is the draw order. Lookups pass through
 * EnsureLoaded, which reads the manifest once per asset root.
 */
#include "engine/render/SortingLayer.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

struct Layers {
    std::vector<std::string> names;
    std::string root;
    bool loaded = false;
};

Layers& L() {
    static Layers l;
    return l;
}

void Normalise(std::vector<std::string>& names) {
    // {"Back", "Front"} becomes {"Default", "Back", "Front"}, which moves "Back" to value 1.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
}

void EnsureLoaded() {
    Layers& l = L();
    std::string root = Runtime::HasCurrent() ? Runtime::Current().Settings().assetRoot : std::string("assets");
    // A runtime with another asset root triggers a reload, which also discards names given to
    // SetLayers.
    if (l.loaded && l.root == root) return;
    // Set before reading, so a missing file is not tried again on each lookup; the list is then
    // just "Default".
    l.loaded = true;
    l.root = root;
    l.names.clear();
    std::string path = root + "/manifests/sorting-layers.json";
    if (auto text = Files::ReadFile(path)) {
        // With exceptions off, malformed text yields a discarded value, which is no object and so
        // ends in the error below.
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        const nlohmann::json* list = doc.is_object() && doc.contains("sortingLayers") ? &doc["sortingLayers"] : nullptr;
        if (!list || !list->is_array()) {
            Debug::LogError("Sorting layers " + path + " has no \"sortingLayers\" list of names");
        } else {
            for (const auto& n : *list)
                if (n.is_string()) l.names.push_back(n.get<std::string>());
        }
    }
    Normalise(l.names);
}

}  // namespace

const std::vector<std::string>& SortingLayer::GetLayers() {
    EnsureLoaded();
    return L().names;
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    const auto& names = GetLayers();
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : int(it - names.begin());
}

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // Loading first records the current root; otherwise the next lookup would load the file over
    // the new names.
    EnsureLoaded();
    Normalise(names);
    L().names = std::move(names);
}

void SortingLayer::Reset() { L() = Layers{}; }

}  // namespace engine
