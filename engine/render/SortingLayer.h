#pragma once

#include <string>
#include <vector>

namespace engine {

// The project's sorting layers, drawn bottom first: "sortingLayers" in <asset root>/manifests/sorting-layers.json,
// read on first use. "Default" is always there (first when the file does not name it). Renderers name their
// layer in scene data; an unknown name is a load error.
class SortingLayer {
public:
    // Names bottom first.
    static const std::vector<std::string>& GetLayers();
    // Place of the layer in the draw order (0 = drawn first); -1 when the project has no such layer.
    static int GetLayerValueFromName(const std::string& name);
    static bool Exists(const std::string& name) { return GetLayerValueFromName(name) >= 0; }
    // Replaces the list (tests); "Default" is added first when missing.
    static void SetLayers(std::vector<std::string> names);
    // Forgets the list; the file is read again on the next use.
    static void Reset();
};

}  // namespace engine
