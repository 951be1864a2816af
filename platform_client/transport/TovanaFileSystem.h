#pragma once
#include "platform_client/entities/MediaRecords.h"
#include "platform_client/transport/MonoInterface.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Sequence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The client component that stores downloaded media and opens stored asset packages.
class TovanaFileSystem : public MonoInterface<TovanaFileSystem> {
public:
    // Gets the load of a package's assets: done, with the assets or with the reason it failed.
    using BundleCallback = std::function<void(std::shared_ptr<engine::AssetBundleRequest> request)>;

    static void Reflect(engine::Reflector<TovanaFileSystem>& r) { r.Base<engine::MonoBehaviour>(); }

    // Writes the bytes to `path`, making its folder first when it is missing. Any failure (the folder or the
    // file) logs the warnings "Failed To Save Data to: " + the path with "/" written as "\" and "Error: " +
    // the message, puts the message in `error` when given and answers false.
    bool WriteDataInFile(const std::vector<std::uint8_t>& data, const std::string& path, std::string* error = nullptr);
    // Whether the folder part of `directoryPath` (taken as a file path) exists.
    bool IsDirectoryExist(const std::string& directoryPath) const;
    // Creates the folder part of `directoryPath` with its parents; logs "Directory Path With Name is  " + the
    // path. Throws std::filesystem::filesystem_error when it cannot.
    void CreateDirectory(const std::string& directoryPath);
    // Writes the bytes to the file, replacing it; logs "Write All Data into File " + the path with "/" written
    // as "\". Throws std::runtime_error when the file cannot be written.
    void WriteAllData(const std::string& directoryPath, const std::vector<std::uint8_t>& data);
    bool IsFileExist(const std::string& directoryPath) const;
    // Throws std::filesystem::filesystem_error when the file exists but cannot be deleted.
    void DeleteFile(const std::string& filePath);
    // Opens the package at `filePath` now and loads its assets of that type on later frames (audio clips, or
    // pictures for TEXTURE); then calls back with the load and closes the package, keeping the loaded assets.
    // A package that cannot be opened still calls back, with a failed load that holds the reason and no asset.
    void LoadBundle(const std::string& filePath, TovanaAssetBundleType bundleType,
                    BundleCallback OnFinishedDownloadingSound);

private:
    engine::Sequence LoadBundleSequence(std::shared_ptr<engine::AssetBundle> bundle, std::string error,
                                        engine::AssetBundleAssetType type, BundleCallback callback);
};
