#pragma once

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
        std::string type;   // "AudioClip" or "Texture2D"
        std::string file;   // the archive entry
        std::string bytes;
    };

    // The package of `files`, in order, with their sizes and SHA-256 in the manifest.
    static std::string Make(const std::vector<File>& files);
    // A short OGG Vorbis tone whose pitch comes from the name; the same bytes for the same name.
    static std::string ToneClip(const std::string& name, float seconds = 0.3f);
    // The voice-over package of one language: one clip "<sound>_<language>" per sound.
    static std::string VoiceOver(const std::vector<std::string>& sounds, const std::string& language);
};

}  // namespace backend
