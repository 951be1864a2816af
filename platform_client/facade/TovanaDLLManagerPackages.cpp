// The voice-over package, splash and maths-lab topic accessors, and opening a stored package.
#include "platform_client/facade/CacheAccessError.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

#include <filesystem>

using engine::Debug;
namespace fs = std::filesystem;

namespace {
// Locates, moves and deletes the sound package on disk, checks for the splash video, passes
// packages to the file system component and reads the maths-lab topics. A sound package can lie
// directly in the persistent data folder, the older place, or in the voice-over folder.
// CheckSoundAssetsAvailable starts the move when it finds an older copy, and
// GetSoundAssetPersistandPath looks in the older place first, so a package that could not be moved
// is still found.
const AssetBundleDTO& Package(const std::optional<AssetBundleDTO>& slot) {
    if (!slot) throw CacheMissError("asset package record");
    return *slot;
}

const ZarorurDTO& Topics(const std::optional<ZarorurDTO>& slot) {
    if (!slot) throw CacheMissError("maths-lab topics");
    return *slot;
}

// Only a regular file counts, so a folder of that name gives false. The error_code overload turns
// a failed query into false instead of an exception.
bool Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}
}  // namespace

void TovanaDLLManager::LoadBundleLocally(const std::string& bundlePersistentPath, TovanaAssetBundleType assetType,
                                         TovanaFileSystem::BundleCallback OnFinishedDownloadingSound) {
    if (TovanaFileSystem* files = TovanaFileSystem::GetInstance()) {
        // The callback is moved away here, so it must not be used afterwards; the return below
        // keeps this path apart from the failure path.
        files->LoadBundle(bundlePersistentPath, assetType, std::move(OnFinishedDownloadingSound));
        return;
    }
    Debug::LogWarning("LoadBundleLocally: no file system component");
    // The failed request still carries an asset type: TEXTURE becomes Texture2D and every other
    // value becomes AudioClip.
    const auto type = assetType == TovanaAssetBundleType::TEXTURE ? engine::AssetBundleAssetType::Texture2D
                                                                  : engine::AssetBundleAssetType::AudioClip;
    // Without the component the caller still gets an answer. The callback, if there is one, runs
    // before this method returns.
    if (OnFinishedDownloadingSound)
        OnFinishedDownloadingSound(engine::AssetBundleRequest::Failed(type, "no file system component"));
}

std::string TovanaDLLManager::AssetbundleURL() const { return Package(assetBundleObject).FileURL; }

// Decides by grade alone and does not look at the disk: 2 gives true, 3 gives false.
bool TovanaDLLManager::IsSoundAssetAvailable(int forGrade) const { return forGrade < 3; }

bool TovanaDLLManager::CheckSoundAssetsAvailable() {
    const auto name = TovanaMediaDownload::SoundPackageName(Package(assetBundleObject), GetCurrentPlayerSubject());
    // No package name for this subject counts as "not available", while a missing package record
    // throws in Package.
    if (!name) return false;
    const std::string older = engine::Application::GetPersistentDataPath() + "/" + *name;
    Debug::Log("Older place of the sound package: " + older);
    // True is returned whatever became of the move, because the file is then in one place or the
    // other.
    if (Exists(older)) {
        SoundsAssetsMoveToNewFolder();
        return true;
    }
    return Exists(NewVoiceOverAssetsBundlePath() + "/" + *name);
}

void TovanaDLLManager::SoundsAssetsMoveToNewFolder() {
    const std::string subject = GetCurrentPlayerSubject();
    // Preschool packages stay in the older place.
    if (subject == "preschool") return;
    const auto name = TovanaMediaDownload::SoundPackageName(Package(assetBundleObject), subject);
    if (!name) return;
    const std::string from = engine::Application::GetPersistentDataPath() + "/" + *name;
    const std::string to = NewVoiceOverAssetsBundlePath() + "/" + *name;
    std::error_code ec;
    // The folder is not created here; until it exists the package stays where it is.
    if (!fs::is_directory(NewVoiceOverAssetsBundlePath(), ec)) {
        Debug::Log("SoundsAssetsMoveToNewFolder: the voice-over folder does not exist");
        return;
    }
    // A rename can replace an existing target file on some platforms, so a package already in the
    // new folder is kept and the older one is left alone.
    if (fs::exists(to, ec)) {
        Debug::Log("SoundsAssetsMoveToNewFolder: " + to + " exists already");
        return;
    }
    // A failed rename is only logged, and the caller is not told.
    fs::rename(from, to, ec);
    if (ec) Debug::Log("SoundsAssetsMoveToNewFolder: " + ec.message());
}

void TovanaDLLManager::DeletePreviousSoundAssets() {
    const std::string folder = NewVoiceOverAssetsBundlePath();
    Debug::Log("path  " + folder);
    std::error_code ec;
    // symlink_status does not follow links, so a link that points to a folder is not treated as a
    // folder and is left in place.
    if (!fs::is_directory(fs::symlink_status(folder, ec))) return;
    Debug::Log("exist:: ");
    // Removes the voice-over folder itself with everything in it, not just the current subject's
    // package.
    fs::remove_all(folder, ec);
    if (ec) Debug::LogWarning("DeletePreviousSoundAssets: " + ec.message());
}

// Does not promise that the file exists: when there is no older copy, the path in the new folder
// is returned unchecked. Unlike CheckSoundAssetsAvailable, a missing package record gives an empty
// path here.
std::string TovanaDLLManager::GetSoundAssetPersistandPath() const {
    if (!assetBundleObject) return {};
    const auto name = TovanaMediaDownload::SoundPackageName(*assetBundleObject, GetCurrentPlayerSubject());
    if (!name) return {};
    const std::string older = engine::Application::GetPersistentDataPath() + "/" + *name;
    if (Exists(older)) return older;
    return NewVoiceOverAssetsBundlePath() + "/" + *name;
}

bool TovanaDLLManager::CheckSplashVideoAvailable() const {
    const std::string path = SplashVideoLocalStoragePath();
    Debug::Log("Splash video path " + path);
    return Exists(path);
}

bool TovanaDLLManager::CheckForPreviousVersion(const std::string& assetNameWithoutVersionSuffix) const {
    std::error_code ec;
    // If the folder cannot be opened, the iterator starts at its end and the answer is false.
    // Subfolders are not searched.
    for (const auto& entry : fs::directory_iterator(engine::Application::GetPersistentDataPath(), ec))
        if (entry.is_regular_file(ec) && entry.path().string().find(assetNameWithoutVersionSuffix) != std::string::npos)
            return true;
    return false;
}

std::vector<std::string> TovanaDLLManager::GetAllTopics() const {
    std::vector<std::string> topics;
    for (const auto& d : Topics(zaroRurDTO).data) topics.push_back(d.topic);
    return topics;
}

std::vector<int> TovanaDLLManager::GetZarorurTopicSequence() const {
    std::vector<int> sequences;
    for (const auto& d : Topics(zaroRurDTO).data) sequences.push_back(d.sequence);
    return sequences;
}

int TovanaDLLManager::GetTopicSequence(const std::string& topicName) const {
    for (const auto& d : Topics(zaroRurDTO).data)
        if (d.topic == topicName) return d.sequence;
    // 0 is also what a topic with sequence 0 returns, so the result alone does not prove that the
    // topic exists.
    return 0;
}

// An empty map can mean an unknown sequence or a topic without subtopics. The first topic with the
// given sequence is used.
TextMap<std::string> TovanaDLLManager::GetSubtopics(int passSequence) const {
    for (const auto& d : Topics(zaroRurDTO).data)
        if (d.sequence == passSequence) return d.subtopic;
    return {};
}

TextMap<std::string> TovanaDLLManager::GetSubtopics(const std::string& passTopicName) const {
    for (const auto& d : Topics(zaroRurDTO).data)
        if (d.topic == passTopicName) return d.subtopic;
    return {};
}
