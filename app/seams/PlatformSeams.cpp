#include "app/seams/PlatformSeams.h"

#include "services/localisation/DeviceLanguage.h"
#include "services/localisation/LocalisationHandler.h"
#include "services/overlays/TovanaWorkingScreen.h"

#include "platform_client/transport/TovanaError.h"

#include "engine/core/Application.h"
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
    const bool reachable =
        engine::Application::GetInternetReachability() != engine::NetworkReachability::NotReachable;
    if (!reachable) {
        Play("generalError");
        TovanaError::ThrowTovanaError("Please check your internet connection.", "No internet connection found", "",
                                      false);
        if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) overlay->ToggleWorkingScreen(false);
    }
    if (callback) callback(reachable);
    return reachable;
}

void PlatformSeams::LoadImage(const std::string& url, int version, TextureCallback callback) {
    (void)version;
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Debug::LogWarning("LoadImage: not a web address, no picture");
        if (callback) callback(nullptr);
        return;
    }
    auto request = engine::net::Request::GetTexture(url);
    request->SetTimeout(30);
    request->SetOnComplete([callback](engine::net::Request& r) {
        std::shared_ptr<engine::Texture2D> texture = r.GetTexture();
        if (!texture) Debug::LogWarning("LoadImage: no picture from " + r.GetUrl());
        if (callback) callback(texture);
    });
    request->Send();
}

void PlatformSeams::Play(const std::string& key) { Debug::Log("Interface sound " + key); }

void PlatformSeams::PlayVoiceOverSound() {
    Debug::Log("Voice-over get_a_grownup_" + Lower(DeviceLanguageName(LocalisationHandler::GetLanguage())));
}

std::string PlatformSeams::DeviceLocale() {
    return Lower(engine::device::Device::GetLocaleLanguage() + "-" + engine::device::Device::GetLocaleCountry());
}
