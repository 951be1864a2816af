/*
 * Builds the request body for a voice-over package and runs the chain that turns it into loaded
 * clips. Run asks the facade for the description; the answer handler then looks for a stored file
 * and either loads it or starts a download. Both branches share the `loaded` and `fail` closures,
 * so logging and the choice of callback sit in one place.
 */
#include "platform_client/facade/VoiceOverPackageRoad.h"

#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"

using engine::Debug;

TovanaAssetAPIBody VoiceOverPackageRoad::Body(const std::string& locale, int grade, const std::string& subject) {
    TovanaAssetAPIBody body;
    body.os_version = "android";
    body.event_type = "sounds";
    body.grade = grade;
    body.locale = locale;
    body.subject = subject;
    return body;
}

void VoiceOverPackageRoad::Run(TovanaDLLManager& facade, const TovanaAssetAPIBody& body, LoadedCallback onLoaded,
                               ErrorCallback onError) {
    // The answer may come after the facade is gone, so the handler holds this reference and tests
    // it before use.
    engine::Ref<TovanaDLLManager> self(&facade);
    auto fail = [onError](const std::string& why) {
        Debug::LogWarning("Voice-over package: " + why);
        if (onError) onError(why);
    };
    auto loaded = [onLoaded, fail](std::shared_ptr<engine::AssetBundleRequest> request) {
        // A finished request can still carry an error, so that is read before the clips are handed
        // out.
        if (!request->GetError().empty()) return fail(request->GetError());
        if (onLoaded) onLoaded(request);
    };
    facade.GetAssetsBundle(
        body,
        [self, loaded, fail](const std::string& answer) {
            TovanaDLLManager* f = self.Get();
            if (!f) return fail("the client went away");
            Debug::Log("OnSuccessAssetsBundle " + answer);
            bool stored = false;
            try {
                stored = f->CheckSoundAssetsAvailable();
            } catch (const std::exception& e) {
                // Turns an exception from the check into onError, so it does not escape into the
                // code that delivers the answer.
                return fail(e.what());
            }
            if (stored) {
                Debug::Log("No Need to download extracting from locallay");
                f->LoadBundleLocally(f->GetSoundAssetPersistandPath(), TovanaAssetBundleType::AUDIO_CLIP, loaded);
                return;
            }
            Debug::Log("Downloading from url");
            f->DownloadMediaViaUrl(f->AssetbundleURL(), "", loaded, fail);
        },
        [fail](const std::string&, int status) {
            fail("the package description failed with status " + std::to_string(status));
        });
}
