/*
 * Answers device questions from a settings struct held by the current runtime, with the platform
 * name taken from the runtime's own settings. The storage path and the device id have a fallback
 * for an empty setting. Clipboard text is instead one process-wide string behind a mutex.
 */
#include "engine/device/Device.h"

#include "engine/core/Application.h"

#include <fstream>
#include <mutex>

namespace engine::device {

namespace {
Device& Current() { return Runtime::Current().Service<Device>(); }

std::string ReadMachineId() {
    // If the file cannot be opened, getline leaves id empty, and that is the result.
    std::ifstream in("/etc/machine-id");
    std::string id;
    std::getline(in, id);
    return id;
}

std::mutex clipboardMutex;
std::string clipboardText;
}  // namespace

DeviceSettings& Device::Settings() { return Current().settings_; }

std::string Device::GetPlatformName() { return Runtime::Current().Settings().platformName; }
int Device::GetAndroidSdkLevel() { return Settings().androidSdkLevel; }

std::string Device::GetExternalStoragePath() {
    const std::string& p = Settings().externalStoragePath;
    // The fallback is worked out on each call and not stored: a data path of "/data/app" gives
    // "/data/app/external".
    return p.empty() ? Application::GetPersistentDataPath() + "/external" : p;
}

std::string Device::GetLocaleLanguage() { return Settings().localeLanguage; }
std::string Device::GetLocaleCountry() { return Settings().localeCountry; }
std::string Device::GetSystemLanguage() { return Settings().systemLanguage; }
std::string Device::GetDeviceModel() { return Settings().deviceModel; }
std::string Device::GetOperatingSystem() { return Settings().operatingSystem; }

std::string Device::GetDeviceUniqueIdentifier() {
    DeviceSettings& s = Settings();
    // An id that was read is stored in the settings, so later calls skip the file; an empty result
    // is tried again next time.
    if (s.uniqueDeviceId.empty() && s.readMachineId) s.uniqueDeviceId = ReadMachineId();
    return s.uniqueDeviceId;
}

double Device::GetUtcOffsetHours() { return Settings().utcOffsetHours; }

void Clipboard::SetText(const std::string& text) {
    std::lock_guard<std::mutex> lock(clipboardMutex);
    clipboardText = text;
}

std::string Clipboard::GetText() {
    std::lock_guard<std::mutex> lock(clipboardMutex);
    return clipboardText;
}

}  // namespace engine::device
