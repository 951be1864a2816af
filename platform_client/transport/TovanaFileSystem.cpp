/*
 * Writes downloaded bytes to disk and loads the assets of stored packages. WriteDataInFile wraps
 * the throwing steps CreateDirectory and WriteAllData and turns their exceptions into a false
 * result with a message. LoadBundle opens a package at once, then leaves the waiting, the callback
 * and the closing to the coroutine LoadBundleSequence.
 */
#include "platform_client/transport/TovanaFileSystem.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using engine::Debug;
namespace fs = std::filesystem;

namespace {
// For log text only; file operations use the path as it was given.
std::string Backslashed(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}
}  // namespace

bool TovanaFileSystem::WriteDataInFile(const std::vector<std::uint8_t>& data, const std::string& path,
                                       std::string* error) {
    try {
        if (!IsDirectoryExist(path)) CreateDirectory(path);
        WriteAllData(path, data);
        return true;
    } catch (const std::exception& e) {
        Debug::LogWarning("Failed To Save Data to: " + Backslashed(path));
        Debug::LogWarning(std::string("Error: ") + e.what());
        if (error) *error = e.what();
        return false;
    }
}

// Looks at the parent of the path: "a/b/c.bin" asks for "a/b". A bare "c.bin" has no folder part
// and counts as present. The error_code form makes a failed lookup answer false instead of
// throwing.
bool TovanaFileSystem::IsDirectoryExist(const std::string& directoryPath) const {
    std::error_code ec;
    const fs::path folder = fs::path(directoryPath).parent_path();
    return folder.empty() || fs::is_directory(folder, ec);
}

void TovanaFileSystem::CreateDirectory(const std::string& directoryPath) {
    const fs::path folder = fs::path(directoryPath).parent_path();
    if (!folder.empty()) fs::create_directories(folder);
    Debug::Log("Directory Path With Name is  " + directoryPath);
}

void TovanaFileSystem::WriteAllData(const std::string& directoryPath, const std::vector<std::uint8_t>& data) {
    Debug::Log("Write All Data into File " + Backslashed(directoryPath));
    // Opening with trunc discards the old content at once, so a later failure leaves a partial
    // file. A caller that must keep the old file writes under another name and renames afterwards,
    // as TovanaMediaDownload does for sound packages.
    std::ofstream out(directoryPath, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot open " + directoryPath + " for writing");
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // The stream buffers its output, so an error such as a full disk may surface only when close
    // flushes it. The check below therefore has to come after close.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + directoryPath);
}

bool TovanaFileSystem::IsFileExist(const std::string& directoryPath) const {
    std::error_code ec;
    // A folder of that name, a missing path and a failed lookup all give false.
    return fs::is_regular_file(directoryPath, ec);
}

void TovanaFileSystem::DeleteFile(const std::string& filePath) { fs::remove(filePath); }

void TovanaFileSystem::LoadBundle(const std::string& filePath, TovanaAssetBundleType bundleType,
                                  BundleCallback OnFinishedDownloadingSound) {
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromFile(filePath, error);
    // Any type other than TEXTURE is loaded as audio clips.
    const auto type = bundleType == TovanaAssetBundleType::TEXTURE ? engine::AssetBundleAssetType::Texture2D
                                                                   : engine::AssetBundleAssetType::AudioClip;
    StartCoroutine(LoadBundleSequence(std::move(bundle), std::move(error), type, std::move(OnFinishedDownloadingSound)));
}

// The parameters are taken by value because the coroutine resumes after LoadBundle has returned;
// references to that call's locals would dangle.
engine::Sequence TovanaFileSystem::LoadBundleSequence(std::shared_ptr<engine::AssetBundle> bundle, std::string error,
                                                      engine::AssetBundleAssetType type, BundleCallback callback) {
    // A package that did not open is reported through the same callback as a failed load, so
    // callers check GetError on the request rather than a null pointer.
    if (!bundle) {
        Debug::LogWarning("LoadBundle: " + error);
        if (callback) callback(engine::AssetBundleRequest::Failed(type, error));
        co_return;
    }
    std::shared_ptr<engine::AssetBundleRequest> request = bundle->LoadAllAssetsAsync(type);
    engine::WaitUntil loaded{[request] { return request->IsDone(); }};
    co_await loaded;
    if (!request->GetError().empty()) Debug::LogWarning("LoadBundle: " + request->GetError());
    if (callback) callback(request);
    // The package stays open until the load is done and the callback has returned.
    bundle->Unload(false);
}
