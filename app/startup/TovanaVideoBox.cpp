/*
 * Plays one video file and tells its listeners when the splash may go on, whether the video ended
 * or could not be played. The address has to be set before the coroutine's first wait is over,
 * because that is when it is copied to the player. Control then runs through preparing, playing
 * and the player's loop-point event to RaiseEnded; a missing player or a reported error leads
 * there directly.
 */
#include "app/startup/TovanaVideoBox.h"

#include "app/startup/TovanaSetupController.h"

#include "services/analytics/AnalyticsHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/device/VideoPlayer.h"
#include "engine/ui/RawImage.h"

using engine::Debug;

void TovanaVideoBox::SetVideoData(const std::string& address) {
    url = address;
    if (engine::device::VideoPlayer* player = videoPlayer.Get()) player->url = address;
}

void TovanaVideoBox::StartVideo() {
    Debug::Log("Startvideo called");
    StartCoroutine(PlayingSteps());
}

engine::Sequence TovanaVideoBox::PlayingSteps() {
    co_await engine::WaitForSeconds{0.5f};
    if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->previousScreen = "DownloadedSplashScreen";
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get())
        hub->LogOnBoardingTovanaEvent("SplashDownloadedVideo_reached", nullptr);
    engine::device::VideoPlayer* player = videoPlayer.Get();
    if (!player) {
        RaiseEnded();
        co_return;
    }
    engine::Ref<TovanaVideoBox> self(this);
    // The handler captures a Ref, so an error reported after the box is gone is dropped. It only
    // sets the flag, which the wait below polls.
    player->errorReceived.Add([self](engine::device::VideoPlayer*, const std::string& error) {
        TovanaVideoBox* box = self.Get();
        if (!box) return;
        Debug::LogWarning("Splash video cannot play: " + error);
        box->failed = true;
    });
    player->playOnAwake = false;
    player->url = url;
    // The video's sound goes through the box's source, so its volume and mute apply.
    if (engine::AudioSource* sound = audioSource.Get()) {
        player->audioOutputMode = engine::device::VideoAudioOutputMode::AudioSource;
        player->SetTargetAudioSource(0, sound);
    }
    player->Prepare();
    // Also ends on failure or when the player is gone; waiting for IsPrepared alone would never
    // finish for a broken file.
    engine::WaitUntil prepared{[self] {
        TovanaVideoBox* box = self.Get();
        engine::device::VideoPlayer* p = box ? box->videoPlayer.Get() : nullptr;
        return !p || box->failed || p->IsPrepared();
    }};
    co_await prepared;
    if (failed || !videoPlayer) {
        // Ends the splash instead of waiting for a video that cannot play.
        RaiseEnded();
        co_return;
    }
    Debug::Log("<color=green>video is ready to play called</color>");
    player->skipOnDrop = true;
    // Subscribed before Play, so the end of a very short clip is not missed.
    player->loopPointReached.Add(self, &TovanaVideoBox::EndReached);
    if (engine::RawImage* surface = image.Get()) surface->SetTexture(player->GetTexture());
    player->Play();
}

void TovanaVideoBox::EndReached(engine::device::VideoPlayer*) {
    Debug::Log("Splash video reached its end");
    RaiseEnded();
}

void TovanaVideoBox::RaiseEnded() {
    if (ended_) return;
    ended_ = true;
    // Iterates over a copy, so a handler may change VideoEnded while it runs.
    auto handlers = VideoEnded;
    for (auto& h : handlers)
        if (h) h();
}
