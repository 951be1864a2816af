/*
 * Fills one entry of the video list and hands its video to VideoPlayerController. PlayVideo
 * reports the tap, holds the overlay, passes address, chunk count, title and thumbnail to the
 * player, and registers itself as the player's current icon. The setters skip a text or image that
 * is not there.
 */
#include "app/media/VideoIcon.h"

#include "app/home/HomeGameScreen.h"
#include "app/media/VideoPlayerController.h"
#include "platform_client/facade/CacheAccessError.h"
#include "app/startup/TovanaSetupController.h"

#include "services/monitoring/TovanaObservabilityHandler.h"
#include "services/overlays/TovanaWorkingScreen.h"

#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void HoldOverlay() {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) {
        overlay->FreezeScreen = true;
        overlay->ToggleWorkingScreen(true);
    }
}

// Returns null when the image, its sprite or the sprite's texture is missing, for example before
// the thumbnail has arrived.
std::shared_ptr<engine::Texture2D> TextureOf(engine::Image* image) {
    auto sprite = image ? image->GetSprite() : nullptr;
    return sprite ? sprite->texture : nullptr;
}

}  // namespace

std::string VideoIcon::CurrentVideoTitle() const { return Title ? Title->GetText() : std::string(); }

void VideoIcon::SetTitle(const std::string& title) {
    if (engine::Text* t = Title.Get()) t->SetText(title);
}

void VideoIcon::SetTumbnail(std::shared_ptr<engine::Sprite> picture) {
    if (engine::Image* image = Thumbnail.Get()) image->SetSprite(std::move(picture));
}

void VideoIcon::SetVideoDescriptionText(const std::string& text) {
    if (engine::Text* t = VideoDescriptionText.Get()) t->SetText(text);
}

void VideoIcon::PlayVideo() {
    if (TovanaSetupController* setup = TovanaSetupController::Instance.Get()) setup->previousScreen = "VideoContentScreen";
    AnalyticsValueMap map;
    map.Add("video_title", CurrentVideoTitle());
    map.Add("video_url", VideoUrl);
    map.Add("video_length", VideoLength);
    map.Add("video_chunks", NoOfChunks);
    if (HomeGameScreen* lists = HomeGameScreen::instance.Get()) lists->SentEvents("VideoScreen_VideoBtn_Clicked", &map);
    TovanaObservabilityHandler::TovanaBreadCrumb("Videos_Icon_Button");
    TovanaObservabilityHandler::TovanaStartMoment("PlayVideo");
    // Has to come before GenerateVideoChunkURL, which releases the overlay itself when it refuses
    // the address; the other way round, the overlay would stay up over a refused video.
    HoldOverlay();
    if (VideoPlayerController* player = VideoPlayerController::instance.Get()) {
        player->GenerateVideoChunkURL(VideoUrl, NoOfChunks, CurrentVideoTitle(), TextureOf(Thumbnail.Get()));
        // The player reads title, length and id for its events and its watch time post from this
        // icon.
        player->currentVideoIcon = engine::Ref<VideoIcon>(this);
    }
}

void VideoIcon::CurrentVideoCompleted(engine::device::VideoPlayer*) {
    HoldOverlay();
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    VideoPlayerController* player = VideoPlayerController::instance.Get();
    if (!f || !player) return;
    // If the fallbacks, an empty address and 0 chunks, come back from CachedOr,
    // GenerateVideoChunkURL refuses them and releases the overlay held above.
    const std::string url = CachedOr(std::string(), [&] { return f->NextVideoURL(VideoUrl); });
    const int chunks = CachedOr(0, [&] { return f->NoOfChunksInNextVideo(VideoUrl); });
    const std::string title = CachedOr(std::string(), [&] { return f->NextVideoTitle(VideoUrl); });
    player->GenerateVideoChunkURL(url, chunks, title, TextureOf(Thumbnail.Get()));
}
