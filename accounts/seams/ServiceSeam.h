#pragma once
#include "engine/core/Assets.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
}

// Stands in for the platform services the account and dashboard screens call that are not on main yet:
// the download handler's internet check and picture downloads, the audio manager's interface sounds and
// in-interface flag, the error handler's two sign-up reports and the attribution's deep-link flag. Each
// call names the service operation it replaces and behaves as that operation promises its callers.
class ServiceSeam {
public:
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    // TovanaDownloadHandler::IsInternetAvailable: `callback(reachable)` on the next frame. Offline it first
    // hides the busy overlay, plays "generalError" and raises the client error "Please check your internet
    // connection." / "No internet connection found". A callback whose caller is gone must check itself.
    static void IsInternetAvailable(std::function<void(bool)> callback);
    // TovanaDownloadHandler::LoadImage: the picture of a web address on a later frame, or nothing when the
    // address is not http(s) or the download fails. `version` names the cached copy (no cache here).
    static void LoadImage(const std::string& url, int version, TextureCallback callback);
    // TovanaAudioManager::Play: the interface sound of `key` (logged as "Interface sound <key>").
    static void Play(const std::string& key);
    // TovanaAudioManager::IN_UI.
    static inline bool IN_UI = false;
    // TovanaErrorHandler::OnUpdateUserInfo / OnUpdateUserError: the client error and the overlay hidden.
    static void OnUpdateUserInfo(const std::string& message);
    static void OnUpdateUserError(const std::string& text);
    // TovanaErrorHandler::OnSetPlayerSubtopicInfo / OnSetPlayerSubtopicError.
    static void OnSetPlayerSubtopicInfo(const std::string& message);
    static void OnSetPlayerSubtopicError(const std::string& message);
    // TovanaAppleInAppEvents::deepLinkActivated.
    static inline bool deepLinkActivated = false;
    // TovanaFirebase::SetCrashlyticsUserID and SendDynamicLinkData (through the client's seam when filled).
    static void SetCrashlyticsUserID(const std::string& id);
    static void SendDynamicLinkData(const std::string& userId);
    // The language detector's device locale as language and country joined by "-" and upper-cased ("EN-US").
    static std::string LocaleWithoutFallback();

    static void ResetStatics();
};
