#pragma once
#include "platform_client/entities/MediaRecords.h"
#include "platform_client/transport/TovanaFileSystem.h"

#include "engine/core/Sequence.h"

#include <functional>
#include <optional>
#include <string>

// The media download behind the facade's DownloadMediaViaUrl: a plain GET whose bytes go to a file (the
// splash video) or to the voice-over folder (a sound package), through the file-system component. Start Run
// on a component with StartCoroutine.
class TovanaMediaDownload {
public:
    // A download fails (through onError) when connecting takes longer or nothing arrives for this many
    // seconds; a slow but moving download is never cut.
    static constexpr int kIdleTimeoutSeconds = 30;

    // Gets the load of the stored package's audio clips.
    using FinishedCallback = TovanaFileSystem::BundleCallback;
    // Gets the transport's error text, or the reason the bytes could not be stored or opened.
    using ErrorCallback = std::function<void(const std::string& error)>;

    // Downloads `url`. A transport error (network error or status 400 and above) calls onError and writes
    // nothing. Without `onFinishedDownloadingSound` the bytes are written to `filename` (folders are made)
    // and nothing reports the success. With it they are a sound package for SoundPackagePath(bundle,
    // playerSubject): stored as "<path>.part", renamed over <path> and opened as audio clips; once it opened,
    // the other packages of the voice-over folder are deleted and the callback gets the load. Until then the
    // packages stored before stay: a package that cannot be stored or opened is removed again and reported
    // through onError. A file that cannot be written logs "Failed To Save Data to: " and "Error: " warnings.
    // Without a file-system component nothing is written and onError says so.
    static engine::Sequence Run(std::string url, std::string filename, FinishedCallback onFinishedDownloadingSound,
                                ErrorCallback onError, std::optional<AssetBundleDTO> bundle, std::string playerSubject);

    // "<data>/TovaanaAssetsBundle/VoiceOver".
    static std::string NewVoiceOverAssetsBundlePath();
    // Language, Subject (only when `playerSubject` is "preschool"), EventType and Version joined without
    // separators; nullopt when the result is not a plain file name ("/", "\\", "..", control characters),
    // since every part comes from the server.
    static std::optional<std::string> SoundPackageName(const AssetBundleDTO& bundle, const std::string& playerSubject);
    // The voice-over folder, "/", then SoundPackageName; nullopt likewise.
    static std::optional<std::string> SoundPackagePath(const AssetBundleDTO& bundle, const std::string& playerSubject);
    // Deletes every file of the voice-over folder except `keep` (a path in it); folders and links are left.
    static void DeleteOtherSoundPackages(const std::string& keep);
};
