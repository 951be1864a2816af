#pragma once
#include "engine/core/Assets.h"

#include <functional>
#include <memory>
#include <string>

// The few operations of the platform services (internet check, picture downloads, interface sounds and
// voice-over, the device locale) that the start-up and the home screens call, in one place: each goes to
// the scene's service when there is one.
class PlatformSeams {
public:
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    // The download handler's internet check, answered at once: reachable → true; else the sound
    // "generalError", the client error "Please check your internet connection." (details "No internet
    // connection found"), the busy overlay hidden, false. The callback, when given, gets the same answer.
    static bool IsInternetAvailable(const std::function<void(bool)>& callback = {});

    // The picture of `url` on a later frame (decoded PNG or JPEG), or null when the download or the decode
    // fails: through the download handler's versioned cache, or a plain download without a handler.
    static void LoadImage(const std::string& url, int version, TextureCallback callback);

    // The platform audio manager's interface sound of `key`; logs "Interface sound <key>".
    static void Play(const std::string& key);
    // The grown-up voice-over of the current language; logs "Voice-over get_a_grownup_<language>".
    static void PlayVoiceOverSound();

    // The audio manager's in-interface flag: set while the platform's screens are shown.
    static inline bool IN_UI = false;

    // The language detector's device locale ("en-us"), from the device's language and country.
    static std::string DeviceLocale();

    static void ResetStatics() { IN_UI = false; }
};
