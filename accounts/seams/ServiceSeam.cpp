/*
 * Offers the account screens a connection check, image loading, player-update messages and
 * hand-offs to the crash and link service. The connection check and image loading answer later
 * through callbacks, while the update messages are raised within the call. The working overlay and
 * the service are looked up on each use and skipped when absent.
 */
#include "accounts/seams/ServiceSeam.h"

#include "platform_client/account/ITovanaFirebase.h"
#include "platform_client/account/ITovanaWorkingScreen.h"
#include "platform_client/account/TovanaConstants.h"
#include "platform_client/transport/TovanaError.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/device/Device.h"
#include "engine/device/Later.h"
#include "engine/net/Request.h"

#include <cctype>

using engine::Debug;

namespace {

void HideOverlay() {
    if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) overlay->ToggleWorkingScreen(false);
}

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper has undefined behaviour for negative
    // values, which a plain char can hold for non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void ServiceSeam::IsInternetAvailable(std::function<void(bool)> callback) {
    // The callback is moved into the posted task, so it stays valid after this function has
    // returned.
    engine::device::Later::Post([callback = std::move(callback)] {
        const bool reachable =
            engine::Application::GetInternetReachability() != engine::NetworkReachability::NotReachable;
        if (!reachable) {
            HideOverlay();
            Play("generalError");
            TovanaError::ThrowTovanaError("Please check your internet connection.", "No internet connection found",
                                          "", false);
        }
        // Runs for both results; when offline, the overlay is already hidden and the error raised
        // before the caller gets false.
        if (callback) callback(reachable);
    });
}

void ServiceSeam::LoadImage(const std::string& url, int version, TextureCallback callback) {
    (void)version;
    // Searching back from position 0 can match only at the start, so this is a case-sensitive
    // prefix test. Other text, including an empty url, ends here without calling the callback.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return;
    auto request = engine::net::Request::GetTexture(url);
    request->SetTimeout(30);
    request->SetOnComplete([callback](engine::net::Request& r) {
        std::shared_ptr<engine::Texture2D> texture = r.GetTexture();
        // A load that yields no texture is not reported, so a caller must not depend on the
        // callback to finish its work.
        if (texture && callback) callback(texture);
    });
    request->Send();
}

void ServiceSeam::Play(const std::string& key) { Debug::Log("Interface sound " + key); }

void ServiceSeam::OnUpdateUserInfo(const std::string& message) {
    TovanaError::ThrowTovanaError(message, "", "", false);
    HideOverlay();
}

void ServiceSeam::OnUpdateUserError(const std::string& text) {
    (void)text;
    TovanaError::ThrowTovanaError("Updating player profile failed.", "", "", true);
    HideOverlay();
}

void ServiceSeam::OnSetPlayerSubtopicInfo(const std::string& message) {
    Debug::Log(message);
    TovanaError::ThrowTovanaError(message, "", "", false);
}

void ServiceSeam::OnSetPlayerSubtopicError(const std::string& message) { Debug::Log(message); }

void ServiceSeam::SetCrashlyticsUserID(const std::string& id) {
    if (ITovanaFirebase* f = ITovanaFirebase::Current()) f->SetCrashlyticsUserID(id);
}

void ServiceSeam::SendDynamicLinkData(const std::string& userId) {
    if (ITovanaFirebase* f = ITovanaFirebase::Current()) f->SendDynamicLinkData(userId);
}

std::string ServiceSeam::LocaleWithoutFallback() {
    // A value already set is returned unchanged. Otherwise the device parts are joined and
    // upper-cased: "en" and "us" give "EN-US".
    if (!TovanaConstants::LOCALE_WITHOUT_FALLBACK.empty()) return TovanaConstants::LOCALE_WITHOUT_FALLBACK;
    return Upper(engine::device::Device::GetLocaleLanguage() + "-" + engine::device::Device::GetLocaleCountry());
}

void ServiceSeam::ResetStatics() {
    IN_UI = false;
    deepLinkActivated = false;
}
