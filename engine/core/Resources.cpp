/*
 * Turns a relative path into a cached template object or a file's text. Load wraps
 * LoadTemplateOrThrow, turning its exceptions into a log and null, while LoadText reads from disk
 * on each call. The root folder, template cache and stack of loads in progress live in the runtime
 * state, so they are shared by all callers.
 */
#include "engine/core/Resources.h"

#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {
RuntimeState& S() { return detail::CurrentState(); }

// Resource paths are relative and never leave the resources folder.
bool SafeResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    while (true) {
        // "ui/menu" passes as "ui" then "menu"; "a/" and "a//b" fail on an empty segment.
        size_t slash = path.find('/', start);
        std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        for (unsigned char c : seg)
            if (c < 0x20) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}
}  // namespace

namespace detail {
GameObject* LoadTemplateOrThrow(const std::string& path) {
    RuntimeState& s = S();
    auto it = s.templates.find(path);
    if (it != s.templates.end() && it->second) return it->second;
    if (!SafeResourcePath(path))
        throw SceneLoadError("template path " + detail::QuoteForMessage(path) + " is not a resource path");
    // The cache is filled only after a load finishes, so if a loads b and b asks for a, this stack
    // is what stops the recursion.
    if (std::find(s.templateStack.begin(), s.templateStack.end(), path) != s.templateStack.end())
        throw SceneLoadError("template " + detail::QuoteForMessage(path) + " includes itself");
    s.templateStack.push_back(path);
    GameObject* go = nullptr;
    try {
        go = SceneLoader::LoadTemplateFile(s.resourcesRoot + "/" + path + ".json");
    } catch (...) {
        // Left on the stack, a failed path would be reported as including itself on the next try.
        s.templateStack.pop_back();
        throw;
    }
    s.templateStack.pop_back();
    s.templates[path] = go;
    return go;
}
}  // namespace detail

GameObject* Resources::Load(const std::string& path) {
    try {
        return detail::LoadTemplateOrThrow(path);
    } catch (const std::exception& e) {
        Debug::LogError("Resources.Load(" + detail::QuoteForMessage(path) + ") failed: " + e.what());
        return nullptr;
    }
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (!SafeResourcePath(path)) return std::nullopt;
    const std::string base = S().resourcesRoot + "/" + path;
    std::error_code ec;
    // First readable match wins; an unreadable file falls through to the next extension.
    for (const char* ext : {".json", ".txt", ""})
        if (std::filesystem::is_regular_file(base + ext, ec))
            if (auto t = Files::ReadFile(base + ext)) return t;
    return std::nullopt;
}

// Templates already cached keep being returned from the old root until UnloadAll.
void Resources::SetRoot(const std::string& dir) { S().resourcesRoot = dir; }
std::string Resources::GetRoot() { return S().resourcesRoot; }

void Resources::UnloadAll() {
    RuntimeState& s = S();
    // The cache is emptied before anything is destroyed, so callbacks run by the destruction can't
    // get a dying template from it.
    auto all = s.templates;
    s.templates.clear();
    for (auto& [p, go] : all)
        if (go) DestroyImmediate(go);
}

}  // namespace engine
