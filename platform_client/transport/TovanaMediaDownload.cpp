/*
 * Downloads a URL in a coroutine and stores the answer, either as a plain file or as a sound
 * package. The presence of onFinishedDownloadingSound makes the choice: without it the bytes go to
 * `filename`, with it the path is derived from the bundle record. A package is written under a
 * temporary name, renamed, loaded through TovanaFileSystem, and only then are the other packages
 * deleted. Failures along the way go to onError.
 */
#include "platform_client/transport/TovanaMediaDownload.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/net/NetService.h"
#include "engine/net/Request.h"

#include <filesystem>

using engine::Debug;
namespace fs = std::filesystem;

std::string TovanaMediaDownload::NewVoiceOverAssetsBundlePath() {
    return engine::Application::GetPersistentDataPath() + "/TovaanaAssetsBundle/VoiceOver";
}

std::optional<std::string> TovanaMediaDownload::SoundPackageName(const AssetBundleDTO& bundle,
                                                                const std::string& playerSubject) {
    // With Language "en", Subject "math", EventType "win" and Version 3 the name is "enwin3", or
    // "enmathwin3" when playerSubject is "preschool". A new version therefore gets a new file
    // name.
    const std::string name = bundle.Language + (playerSubject == "preschool" ? bundle.Subject : std::string()) +
                             bundle.EventType + std::to_string(bundle.Version);
    // Used purely as a check on the name, which comes from record fields; the joined path is
    // discarded. SoundPackagePath joins again with the real folder.
    if (!engine::Files::SafeJoin(".", name)) return std::nullopt;
    return name;
}

std::optional<std::string> TovanaMediaDownload::SoundPackagePath(const AssetBundleDTO& bundle,
                                                                const std::string& playerSubject) {
    auto name = SoundPackageName(bundle, playerSubject);
    if (!name) return std::nullopt;
    return engine::Files::SafeJoin(NewVoiceOverAssetsBundlePath(), *name);
}

void TovanaMediaDownload::DeleteOtherSoundPackages(const std::string& keep) {
    std::error_code ec;
    // Both sides are normalized as text, so "a/./b" and "a/b" compare equal and the kept file is
    // recognized however its path was spelled.
    const fs::path kept = fs::path(keep).lexically_normal();
    for (const auto& entry : fs::directory_iterator(NewVoiceOverAssetsBundlePath(), ec)) {
        // is_regular_file follows symbolic links, so links need their own test to be left alone.
        // Subfolders are skipped too.
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec) || entry.path().lexically_normal() == kept) continue;
        Debug::Log("Deleting the older sound package " + entry.path().filename().string());
        fs::remove(entry.path(), ec);
    }
}

// The parameters are taken by value because the coroutine uses them after the wait, when the
// caller's own objects may be gone.
engine::Sequence TovanaMediaDownload::Run(std::string url, std::string filename,
                                          FinishedCallback onFinishedDownloadingSound, ErrorCallback onError,
                                          std::optional<AssetBundleDTO> bundle, std::string playerSubject) {
    Debug::Log("DownloadMediaViaUrl " + url);
    auto request = engine::net::Request::Get(url);
    request->SetUseHttpContinue(false);
    request->SetIdleTimeout(kIdleTimeoutSeconds);
    request->Send(engine::net::NetService::CurrentClient());
    co_await engine::net::WaitForRequest(request);

    // Holds its own copy of onError, so the load callback below can still report a failure after
    // this coroutine has ended.
    auto fail = [onError](const std::string& text) {
        if (onError) onError(text);
    };
    if (request->GetResult() != engine::net::RequestResult::Success) {
        fail(request->GetError());
        co_return;
    }
    // Looked up after the wait because the component may have been destroyed while the download
    // ran.
    TovanaFileSystem* files = TovanaFileSystem::GetInstance();
    if (!files) {
        Debug::LogWarning("DownloadMediaViaUrl: no file system component to store " + url);
        fail("no file system component");
        co_return;
    }
    std::string error;
    if (!onFinishedDownloadingSound) {
        // A successful write is silent on this path: the only callback is onError.
        if (!files->WriteDataInFile(request->GetData(), filename, &error)) fail(error);
        co_return;
    }
    std::optional<std::string> path;
    if (bundle) path = SoundPackagePath(*bundle, playerSubject);
    if (!path) {
        Debug::LogWarning("Sound package without a usable asset package record");
        fail("Sound package without a usable asset package record");
        co_return;
    }
    // The package stored before stays until this one is stored whole and opens.
    const std::string part = *path + ".part";
    std::error_code ec;
    if (!files->WriteDataInFile(request->GetData(), part, &error)) {
        fs::remove(part, ec);
        fail(error);
        co_return;
    }
    // Both names lie in the same folder, so the rename moves no data between file systems. It
    // replaces a package already stored under this name, which is why the new bytes must be
    // complete first.
    fs::rename(part, *path, ec);
    if (ec) {
        Debug::LogWarning("Failed To Save Data to: " + *path + " (" + ec.message() + ")");
        fs::remove(part, ec);
        fail("cannot store the sound package: " + ec.message());
        co_return;
    }
    const std::string stored = *path;
    // The callback captures copies, since it can run after this coroutine's locals are gone.
    files->LoadBundle(stored, TovanaAssetBundleType::AUDIO_CLIP,
                      [stored, onFinishedDownloadingSound, fail](std::shared_ptr<engine::AssetBundleRequest> loaded) {
                          if (!loaded->GetError().empty()) {
                              std::error_code ignored;
                              // A package that fails to load is removed so that it is not left
                              // behind as a stored one. Packages under other names stay, because
                              // the clean-up below is not reached.
                              fs::remove(stored, ignored);
                              fail("the sound package does not open: " + loaded->GetError());
                              return;
                          }
                          // Runs only once the new package has loaded, so a failed update does not
                          // cost the player the older ones.
                          DeleteOtherSoundPackages(stored);
                          onFinishedDownloadingSound(loaded);
                      });
}
