/*
 * Forwards sound, picture, connection and locale requests to the platform services. The two sound
 * calls still log when the scene has no audio manager, while picture loading falls back to its own
 * web request. The results of the connection check and of picture loading reach the caller through
 * callbacks, which may be empty.
 */
#include "app/seams/PlatformSeams.h"

#include "services/audio/TovanaAudioManager.h"
#include "services/downloads/TovanaDownloadHandler.h"
#include "services/localisation/DeviceLanguage.h"
#include "services/localisation/LocalisationHandler.h"


#include "engine/core/Debug.h"
#include "engine/device/Device.h"
#include "engine/net/Request.h"

#include <cctype>

using engine::Debug;

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool PlatformSeams::IsInternetAvailable(const std::function<void(bool)>& callback) {
    // The lambda writes to this local by reference, so the check must call back before it returns;
    // without a call the answer stays false.
    bool reachable = false;
    TovanaDownloadHandler::IsInternetAvailable([&reachable, &callback](bool ok) {
        reachable = ok;
        if (callback) callback(ok);
    });
    return reachable;
}

void PlatformSeams::LoadImage(const std::string& url, int version, TextureCallback callback) {
    // `version` matters on this path alone; the plain download below ignores it.
    if (TovanaDownloadHandler* handler = TovanaDownloadHandler::instance.Get()) {
        handler->LoadImage(url, version, std::move(callback));
        return;
    }
    // Scenes without the download handler fetch the picture once, uncached.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Debug::LogWarning("LoadImage: not a web address, no picture");
        // On this path the callback runs before LoadImage returns.
        if (callback) callback(nullptr);
        return;
    }
    auto request = engine::net::Request::GetTexture(url);
    request->SetTimeout(30);
    // The callback is captured by value because the request can finish after this function's
    // parameters are gone.
    request->SetOnComplete([callback](engine::net::Request& r) {
        std::shared_ptr<engine::Texture2D> texture = r.GetTexture();
        if (!texture) Debug::LogWarning("LoadImage: no picture from " + r.GetUrl());
        // A failed load still reports, with null, so the caller is not left waiting.
        if (callback) callback(texture);
    });
    request->Send();
}

void PlatformSeams::Play(const std::string& key) {
    Debug::Log("Interface sound " + key);
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play(key);
}

void PlatformSeams::PlayVoiceOverSound() {
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->PlayVoiceOverSound();
    Debug::Log("Voice-over get_a_grownup_" + Lower(DeviceLanguageName(LocalisationHandler::GetLanguage())));
}

std::string PlatformSeams::DeviceLocale() {
    // Language "en" and country "US" are joined first and lowered together, giving "en-us".
    return Lower(engine::device::Device::GetLocaleLanguage() + "-" + engine::device::Device::GetLocaleCountry());
}
