/*
 * Plays the splash once, either as a cached video or as the built-in animation, and then asks the
 * setup controller to show the Android permission. CheckAndPlayVideo makes the choice; when no
 * video is cached it starts a download and plays the animation meanwhile. Both ways finish by
 * setting videoEnded, which together with cloneObjects keeps a second playback from starting.
 * DestroyCloneObjects has an effect only after that point.
 */
#include "app/startup/TovanaSplashScreen.h"

#include "app/startup/TovanaSetupController.h"
#include "app/startup/TovanaSplashAnimation.h"
#include "app/startup/TovanaVideoBox.h"

#include "services/analytics/AnalyticsHandler.h"

#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"

#include <filesystem>
#include <system_error>

using engine::Debug;

namespace {

void OnboardingEvent(const std::string& name) {
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogOnBoardingTovanaEvent(name, nullptr);
}

void SetPreviousScreen(const std::string& screen) {
    if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->previousScreen = screen;
}

}  // namespace

void TovanaSplashScreen::Reflect(engine::Reflector<TovanaSplashScreen>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("backgroundLogo", &TovanaSplashScreen::backgroundLogo);
    r.Field("audioSource", &TovanaSplashScreen::audioSource);
    r.Field("tovanaAnimationParent", &TovanaSplashScreen::tovanaAnimationParent);
    r.Field("tovanaDownloadedVideoParent", &TovanaSplashScreen::tovanaDownloadedVideoParent);
    r.Field("tovanaLocalVideoTemplate", &TovanaSplashScreen::tovanaLocalVideoTemplate);
    r.Field("tovanaDownloadedVideoTemplate", &TovanaSplashScreen::tovanaDownloadedVideoTemplate);
    r.Field("videoEnded", &TovanaSplashScreen::videoEnded);
    r.RequireField("tovanaLocalVideoTemplate", &TovanaSplashScreen::tovanaLocalVideoTemplate);
    r.RequireField("tovanaDownloadedVideoTemplate", &TovanaSplashScreen::tovanaDownloadedVideoTemplate);
}

void TovanaSplashScreen::Awake() { instance = engine::Ref<TovanaSplashScreen>(this); }

void TovanaSplashScreen::Start() {
    if (engine::GameObject* logo = backgroundLogo.Get()) logo->SetActive(true);
}

// The match is exact, including case and region: "en_us" is accepted, while "en" and "EN_US" are
// not.
bool TovanaSplashScreen::IsKnownLanguageCode(const std::string& language) {
    static const char* kCodes[] = {"en_us", "en_gb", "sv", "nb", "da", "es", "nl", "it",
                                   "fr",    "es_mx", "de", "pt_br", "en_au", "uk_ua"};
    for (const char* code : kCodes)
        if (language == code) return true;
    return false;
}

bool TovanaSplashScreen::IsSplashVideoAvailable() const {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    if (!f) return false;
    try {
        // The language is checked before the path is asked for, since it becomes part of the file
        // name. An exception or a file system error counts as no video.
        if (!IsKnownLanguageCode(f->SplashVideoLanguage())) return false;
        std::error_code ec;
        return std::filesystem::exists(f->SplashVideoLocalStoragePath(), ec);
    } catch (const std::exception&) {
        return false;
    }
}

void TovanaSplashScreen::CheckAndPlayVideo() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    std::string url, language;
    try {
        if (f) url = f->SplashVideoUrl(), language = f->SplashVideoLanguage();
    } catch (const std::exception&) {
        // The URL may already be set when reading the language throws. Clearing it sends the code
        // to the animation below. An empty URL also covers a missing manager, so f is not null
        // past that check.
        url.clear();
    }
    auto animation = [this] {
        if (engine::GameObject* logo = backgroundLogo.Get()) logo->SetActive(true);
        PlayLocalAnimation();
    };
    if (url.empty()) {
        animation();
        return;
    }
    if (!IsKnownLanguageCode(language)) {
        // The language names the cached file: only the app's own codes become a file name.
        Debug::LogWarning("Splash: the record's language is not a language code; no video is cached");
        animation();
        return;
    }
    if (IsSplashVideoAvailable()) {
        PlayDownloadedVideo();
        return;
    }
    try {
        // The old file is removed before the new download starts. Nothing switches to the video
        // when the download finishes; the file is found by a later IsSplashVideoAvailable.
        f->DeletePreviousVideoFile();
        engine::Ref<TovanaSplashScreen> self(this);
        f->DownloadMediaViaUrl(url, f->SplashVideoLocalStoragePath(), nullptr, [self](const std::string& error) {
            if (TovanaSplashScreen* s = self.Get()) s->DownloadMediaError(error);
        });
    } catch (const std::exception& e) {
        DownloadMediaError(e.what());
    }
    // Reached whether the download has started or failed, so the player sees the animation without
    // waiting for the network.
    animation();
}

void TovanaSplashScreen::PlayLocalAnimation() {
    if (!cloneObjects.empty() || videoEnded) return;  // one way of playing per launch
    SetPreviousScreen("LocalSplashScreen");
    engine::GameObject* templ = tovanaLocalVideoTemplate.Get();
    engine::GameObject* copy = templ ? engine::Instantiate(templ, tovanaAnimationParent.Get()) : nullptr;
    if (engine::GameObject* logo = backgroundLogo.Get()) logo->SetActive(false);
    TovanaSplashAnimation* animation = copy ? copy->GetComponent<TovanaSplashAnimation>() : nullptr;
    if (copy) {
        copy->SetActive(true);
        cloneObjects.emplace_back(copy);
    }
    if (animation) {
        engine::Ref<TovanaSplashScreen> self(this);
        // The void() type selects the timed check, so animationClipName plays no part here. The
        // Ref covers the case where this screen is gone before the animation ends.
        animation->CheckForAnimationCOmpleted(std::function<void()>([self] {
            if (TovanaSplashScreen* s = self.Get()) s->LocalAnimationIsCompleted();
        }));
    } else {
        Debug::LogWarning("Splash: no animation to play");
        // With nothing to play, the splash counts as completed at once; otherwise the permission
        // step would never be reached.
        LocalAnimationIsCompleted();
    }
    OnboardingEvent("SplashLocalAnimationVideo_reached");
}

void TovanaSplashScreen::PlayDownloadedVideo() {
    // The same guard as in PlayLocalAnimation: an existing copy or a finished splash blocks a
    // second start, whichever way was used first.
    if (!cloneObjects.empty() || videoEnded) return;
    engine::GameObject* templ = tovanaDownloadedVideoTemplate.Get();
    engine::GameObject* copy = templ ? engine::Instantiate(templ, tovanaDownloadedVideoParent.Get()) : nullptr;
    if (engine::GameObject* logo = backgroundLogo.Get()) logo->SetActive(false);
    TovanaVideoBox* box = copy ? copy->GetComponent<TovanaVideoBox>() : nullptr;
    if (copy) {
        copy->SetActive(true);
        cloneObjects.emplace_back(copy);
    }
    if (!box) {
        // Without a video box no end event would ever come, so the end is reported directly and
        // startup goes on.
        DownloadedVideoPlayEnded();
        return;
    }
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    box->SetVideoData(f ? f->SplashVideoLocalStoragePath() : std::string());
    box->StartVideo();
    engine::Ref<TovanaSplashScreen> self(this);
    box->VideoEnded.push_back([self] {
        if (TovanaSplashScreen* s = self.Get()) s->DownloadedVideoPlayEnded();
    });
}

void TovanaSplashScreen::LocalAnimationIsCompleted() {
    // Set before the permission step, because DestroyCloneObjects does nothing until this is true,
    // and whatever follows may call it.
    videoEnded = true;
    AskAndroidPermissionNow();
}

void TovanaSplashScreen::DownloadedVideoPlayEnded() {
    videoEnded = true;
    AskAndroidPermissionNow();
}

void TovanaSplashScreen::AskAndroidPermissionNow() {
    if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->ShowAndroidPermission();
}

void TovanaSplashScreen::DestroyCloneObjects() {
    // Copies that are still playing are left alone. After the cleanup videoEnded stays true, so
    // the emptied list does not allow another playback.
    if (!videoEnded) return;
    for (auto& clone : cloneObjects)
        if (engine::GameObject* go = clone.Get()) engine::Destroy(go);
    cloneObjects.clear();
}

// The error is only logged, as the animation is played in any case.
void TovanaSplashScreen::DownloadMediaError(const std::string& error) { Debug::Log("DownloadMediaError  " + error); }
