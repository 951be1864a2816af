#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Small helpers for files under the persistent data folder. Relative paths are checked segment by segment
// with SafeJoin, so nothing reaches outside the folder.
class Files {
public:
    // dir + "/" + name, or nullopt when name is empty, ".", "..", or holds "/", "\\" or control characters.
    static std::optional<std::string> SafeJoin(const std::string& dir, const std::string& name);
    // The data folder path of "a/b/c", every segment checked; nullopt when a segment is refused.
    static std::optional<std::string> DataPath(const std::string& relative);

    static std::optional<std::string> ReadText(const std::string& relative);
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& relative);
    // Written to a temporary file and renamed, so a crash leaves the old or the new content; creates folders.
    static bool WriteText(const std::string& relative, const std::string& text);
    static bool WriteBytes(const std::string& relative, const std::vector<uint8_t>& bytes);
    static bool Exists(const std::string& relative);
    static bool Delete(const std::string& relative);

    // Same, on absolute paths.
    static std::optional<std::string> ReadFile(const std::string& path);
    static bool WriteFileAtomic(const std::string& path, const std::string& data);
    // The "*.json" files of `assetRoot`/manifests, sorted by path; none when the folder is missing.
    static std::vector<std::string> ManifestFiles(const std::string& assetRoot);
};

}  // namespace engine
