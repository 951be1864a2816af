#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace backend {

// Asset packages as the client reads them: a tar archive whose first entry is "manifest.json"
// ({"format": 1, "assets": [{"name", "type", "file", "size", "sha256"}]}), then the listed files.
// Made from names alone, so the repository holds no binaries.
class BundleMaker {
public:
    struct File {
        std::string name;   // the asset's name
        std::string type;   // "AudioClip", "Texture2D" or "GameObject"
        std::string file;   // the archive entry
        std::string bytes;
    };

    // The package of `files`, in order, with their sizes and SHA-256 in the manifest.
    static std::string Make(const std::vector<File>& files);
    // A short OGG Vorbis tone whose pitch comes from the name; the same bytes for the same name.
    static std::string ToneClip(const std::string& name, float seconds = 0.3f);
    // The voice-over package of one language: one clip "<sound>_<language>" per sound.
    static std::string VoiceOver(const std::vector<std::string>& sounds, const std::string& language);
    // A PNG sheet of counting cards, one square cell of `cell` pixels per count, left to right: white dots laid
    // out as on a die (two columns of four for eight), on a clear ground, so a text's colour tints them.
    static std::string DotSheet(const std::vector<int>& counts, int cell);
    // The sprite-sheet package: one sheet texture per entry of `sheets`, [{"name", "cell", "dots": [counts]}].
    static std::string SpriteSheets(const nlohmann::json& sheets);
    // The cross-promotion package: `advert`, an object in the template file format, as "CrossPromoAdvertisement".
    static std::string CrossPromotion(const nlohmann::json& advert);
};

}  // namespace backend
