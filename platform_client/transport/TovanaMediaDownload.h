#pragma once
#include "platform_client/entities/MediaRecords.h"

#include "engine/core/Sequence.h"

#include <functional>
#include <optional>
#include <string>

// The media download behind the facade's DownloadMediaViaUrl: a plain GET whose bytes go to a file (the
// splash video) or to the voice-over folder (a sound package). Start Run on a component with StartCoroutine.
class TovanaMediaDownload {
public:
    // A download fails (through onError) when connecting takes longer or nothing arrives for this many
    // seconds; a slow but moving download is never cut.
    static constexpr int kIdleTimeoutSeconds = 30;

    // Gets the stored path of a sound package; the package itself is loaded by the caller.
    using FinishedCallback = std::function<void(const std::string& packagePath)>;
    // Gets the transport's error text, or the reason the bytes could not be stored.
    using ErrorCallback = std::function<void(const std::string& error)>;

    // Downloads `url`. A transport error (network error or status 400 and above) calls onError and writes
    // nothing. With `onFinishedDownloadingSound` the bytes are a sound package stored under
    // SoundPackagePath(bundle, playerSubject), then the callback gets that path; without it they are written
    // to `filename` (folders are made) and nothing reports the success. A file that cannot be written logs
    // "Failed To Save Data to: " and "Error: " warnings and calls onError.
    static engine::Sequence Run(std::string url, std::string filename, FinishedCallback onFinishedDownloadingSound,
                                ErrorCallback onError, std::optional<AssetBundleDTO> bundle, std::string playerSubject);

    // "<data>/TovaanaAssetsBundle/VoiceOver".
    static std::string NewVoiceOverAssetsBundlePath();
    // The voice-over folder, "/", then Language, Subject (only when `playerSubject` is "preschool"), EventType
    // and Version joined without separators. Nullopt when the joined name could leave the folder ("/", "\\",
    // "..", control characters), since every part comes from the server.
    static std::optional<std::string> SoundPackagePath(const AssetBundleDTO& bundle, const std::string& playerSubject);
};
