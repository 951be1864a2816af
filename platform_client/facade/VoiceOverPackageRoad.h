#pragma once
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/transport/TovanaFileSystem.h"

#include <functional>
#include <memory>
#include <string>

class TovanaDLLManager;

// The voice-over package's typed road, in the order the home screen follows: ask for the package that fits
// the player, load the stored file when the description names one that is on the device, otherwise download
// and store it (the download keeps the stored package until the new one opens, then deletes the older ones).
class VoiceOverPackageRoad {
public:
    using LoadedCallback = std::function<void(std::shared_ptr<engine::AssetBundleRequest> request)>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    // The description request's body: "android", "sounds" and the player's language, grade and subject.
    static TovanaAssetAPIBody Body(const std::string& locale, int grade, const std::string& subject);
    // Runs the road on the facade; exactly one of the callbacks runs once: onLoaded with the loaded clips, or
    // onError with the reason (a failed description request, download or package). Logs
    // "No Need to download extracting from locallay" or "Downloading from url" for the path taken.
    static void Run(TovanaDLLManager& facade, const TovanaAssetAPIBody& body, LoadedCallback onLoaded,
                    ErrorCallback onError);
};
