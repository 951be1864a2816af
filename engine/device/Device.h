#pragma once

#include "engine/core/Runtime.h"

#include <string>

namespace engine::device {

// What the device tells about itself. Defaults describe a phone; tests and the app change them.
struct DeviceSettings {
    int androidSdkLevel = 33;
    std::string externalStoragePath;            // empty: the persistent data folder + "/external"
    std::string localeLanguage = "en";          // lower case, as the platform gives it
    std::string localeCountry = "US";           // upper case
    std::string systemLanguage = "English";     // the engine's language name
    std::string deviceModel = "Linux desktop";
    std::string operatingSystem = "Linux";
    std::string uniqueDeviceId;                 // empty: the OS has none to give
    bool readMachineId = false;                 // the app takes /etc/machine-id when no id is set
    double utcOffsetHours = 0.0;
};

// Device facts of the current runtime.
class Device : public RuntimeService {
public:
    static DeviceSettings& Settings();

    // The runtime's platform name ("Android" unless set; "iOS" where set so).
    static std::string GetPlatformName();
    static int GetAndroidSdkLevel();
    static std::string GetExternalStoragePath();
    static std::string GetLocaleLanguage();
    static std::string GetLocaleCountry();
    static std::string GetSystemLanguage();
    static std::string GetDeviceModel();
    static std::string GetOperatingSystem();
    // "" when the OS gives none.
    static std::string GetDeviceUniqueIdentifier();
    static double GetUtcOffsetHours();

private:
    DeviceSettings settings_;
};

// The system clipboard of this process.
class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();
};

}  // namespace engine::device
