/*
 * Reads and writes files under the application's persistent data path, and lists the JSON
 * manifests of an asset folder. Relative names go through DataPath, which checks them one segment
 * at a time with SafeJoin; a refused name comes back as nullopt or false. ReadFile and
 * WriteFileAtomic take full paths and do no such check. Text and bytes share the same route, so
 * both are stored unchanged.
 */
#include "engine/core/Files.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> Files::SafeJoin(const std::string& dir, const std::string& name) {
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    // Refuses two dots anywhere in the name, so "a..b" is turned down as well.
    if (name.find("..") != std::string::npos) return std::nullopt;
    // The unsigned type matters: with a signed char, bytes from 0x80 up, as in UTF-8 names, would
    // be negative and fail the control character test.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return std::nullopt;
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::optional<std::string> Files::DataPath(const std::string& relative) {
    std::string path = Application::GetPersistentDataPath();
    size_t start = 0;
    if (relative.empty()) return std::nullopt;
    // "saves/a.txt" is joined as "saves", then "a.txt". A leading, trailing or doubled slash makes
    // an empty segment, which SafeJoin refuses.
    while (true) {
        size_t slash = relative.find('/', start);
        std::string seg = relative.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        auto joined = SafeJoin(path, seg);
        if (!joined) return std::nullopt;
        path = *joined;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return path;
}

std::optional<std::string> Files::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool Files::WriteFileAtomic(const std::string& path, const std::string& data) {
    std::error_code ec;
    std::filesystem::path p(path);
    // An error here is not checked, because a missing folder makes the open below fail.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    // Written beside the target so the rename stays within one file system and replaces the old
    // file in one step; until then the old content is untouched.
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Debug::LogError("Cannot write " + path);
        return false;
    }
    size_t off = 0;
    while (off < data.size()) {
        // write may take only part of the data, so the loop goes on from the offset reached.
        ssize_t n = ::write(fd, data.data() + off, data.size() - off);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            Debug::LogError("Cannot write " + path);
            return false;
        }
        off += size_t(n);
    }
    // Flushed before the rename, so that after a crash the final name does not refer to data that
    // never reached the disk.
    bool ok = ::fsync(fd) == 0;
    // close comes first in the test so the descriptor is released even when fsync failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        Debug::LogError("Cannot write " + path);
        return false;
    }
    return true;
}

std::optional<std::string> Files::ReadText(const std::string& relative) {
    auto p = DataPath(relative);
    if (!p) return std::nullopt;
    return ReadFile(*p);
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const std::string& relative) {
    auto t = ReadText(relative);
    if (!t) return std::nullopt;
    return std::vector<uint8_t>(t->begin(), t->end());
}

bool Files::WriteText(const std::string& relative, const std::string& text) {
    auto p = DataPath(relative);
    if (!p) {
        Debug::LogError("Refused file name \"" + relative + "\"");
        return false;
    }
    return WriteFileAtomic(*p, text);
}

bool Files::WriteBytes(const std::string& relative, const std::vector<uint8_t>& bytes) {
    return WriteText(relative, std::string(bytes.begin(), bytes.end()));
}

bool Files::Exists(const std::string& relative) {
    auto p = DataPath(relative);
    std::error_code ec;
    return p && std::filesystem::exists(*p, ec);
}

bool Files::Delete(const std::string& relative) {
    auto p = DataPath(relative);
    std::error_code ec;
    return p && std::filesystem::remove(*p, ec);
}

std::vector<std::string> Files::ManifestFiles(const std::string& assetRoot) {
    std::vector<std::string> files;
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::path(assetRoot) / "manifests";
    if (!std::filesystem::is_directory(dir, ec)) return files;
    for (auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") files.push_back(e.path().string());
    // Directory order is unspecified; sorting gives the same list on each run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace engine
