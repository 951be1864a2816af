#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

// The splash: plays the backend's splash video from the file an earlier launch cached, or else the
// built-in animation while the new video downloads for the next launch; when it has ended it hands over to
// the root controller's storage-permission step. The cached file's name is made of the splash record's
// language and version, and is used only when the language is one of the known language codes.
class TovanaSplashScreen : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TovanaSplashScreen> instance;
    engine::Ref<engine::GameObject> backgroundLogo;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Transform> tovanaAnimationParent;
    engine::Ref<engine::Transform> tovanaDownloadedVideoParent;
    engine::Ref<engine::GameObject> tovanaLocalVideoTemplate;
    engine::Ref<engine::GameObject> tovanaDownloadedVideoTemplate;
    std::vector<engine::Ref<engine::GameObject>> cloneObjects;
    bool videoEnded = false;

    static void Reflect(engine::Reflector<TovanaSplashScreen>& r);

    // The entry point, once the splash record is cached: empty address → animation; cached file → video;
    // else the "/Splash" folder is deleted, the download started and the animation played.
    void CheckAndPlayVideo();
    bool IsSplashVideoAvailable() const;
    void PlayLocalAnimation();
    void PlayDownloadedVideo();
    void LocalAnimationIsCompleted();
    void DownloadedVideoPlayEnded();
    void AskAndroidPermissionNow();
    bool VideoAnimationEnded() const { return videoEnded; }
    // Destroys every object the splash made; nothing before the splash has ended.
    void DestroyCloneObjects();
    void DownloadMediaError(const std::string& error);

    // Whether `language` is one of the app's language codes ("en_us", "da", ...).
    static bool IsKnownLanguageCode(const std::string& language);

    static void ResetStatics() { instance = engine::Ref<TovanaSplashScreen>(); }

protected:
    void Awake() override;
    void Start() override;
};
