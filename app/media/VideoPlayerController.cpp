/*
 * Plays a video that is stored as numbered chunk files, using up to two players in turn.
 * GenerateVideoChunkURL lists the addresses, creates the players and prepares the first chunk;
 * PlayVideo then starts it, and loadChunk readies the following chunk in the idle player. At a
 * chunk's end VideoCompleted swaps players, or CurrentVideoLastChunkCompleted posts the watch time
 * and opens the next icon's video. The front of videoURL is the chunk most recently given to a
 * player, and totalWatchTime sums the finished ones. Leaving and failing both end in CloseStep.
 */
#include "app/media/VideoPlayerController.h"

#include "app/home/HomeGameScreen.h"
#include "app/media/VideoIcon.h"
#include "platform_client/facade/CacheAccessError.h"
#include "app/startup/TovanaSetupController.h"

#include "services/monitoring/TovanaObservabilityHandler.h"
#include "services/overlays/TovanaWorkingScreen.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/device/VideoPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <cctype>
#include <cmath>

using engine::Debug;
using engine::device::VideoPlayer;

namespace {

// During a normal start this is undone in two steps: FirstChunkIsPrepared clears FreezeScreen, and
// PlayVideo switches the overlay off once it is ready to play. ReleaseOverlay does both at once
// for refusals and closing.
void HoldOverlay() {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) {
        overlay->FreezeScreen = true;
        overlay->ToggleWorkingScreen(true);
    }
}

void ReleaseOverlay() {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) {
        overlay->FreezeScreen = false;
        overlay->ToggleWorkingScreen(false);
    }
}

}  // namespace

void VideoPlayerController::Reflect(engine::Reflector<VideoPlayerController>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("VideoTitle", &VideoPlayerController::VideoTitle);
    r.Field("VideoPlayerContent", &VideoPlayerController::VideoPlayerContent);
    r.Field("videoPlayersHolder", &VideoPlayerController::videoPlayersHolder);
    r.Field("VideoButton", &VideoPlayerController::VideoButton);
    r.Field("PlayBtn", &VideoPlayerController::PlayBtn);
    r.Field("PauseBtn", &VideoPlayerController::PauseBtn);
    r.Field("VideoUI", &VideoPlayerController::VideoUI);
    r.Field("time_to_get_Bored", &VideoPlayerController::time_to_get_Bored);
    r.Field("image", &VideoPlayerController::image);
    r.Field("firstVP", &VideoPlayerController::firstVP);
    // State that scripts read.
    r.Field("currentVP", &VideoPlayerController::currentVP);
    r.Field("postsSent", &VideoPlayerController::postsSent);
    r.RequireField("videoPlayersHolder", &VideoPlayerController::videoPlayersHolder);
    r.RequireField("VideoPlayerContent", &VideoPlayerController::VideoPlayerContent);
    r.Method("Pause", &VideoPlayerController::Pause);
    r.Method("backBtn", &VideoPlayerController::backBtn);
    r.Method("ResetUi", &VideoPlayerController::ResetUi);
    // Invoke in backBtn and IsInvoking in OnApplicationQuit use this same string, so the three
    // have to change together.
    r.Method("CloseStep", &VideoPlayerController::CloseStep);
}

// Keeps one instance: a second one destroys its own game object and returns before touching the
// shared state.
void VideoPlayerController::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    instance = engine::Ref<VideoPlayerController>(this);
    // Both players draw into this one texture. It is created once and kept between videos;
    // ResetVideoPlayer empties its contents only.
    if (!videoTexture) {
        videoTexture = std::make_shared<engine::Texture2D>();
        videoTexture->name = "VideoPlayerTexture";
    }
}

// Returns null for an index outside the list, and callers depend on that: with a single chunk
// nextVP becomes 1 although only player 0 exists, and currentVP may be negative before anything
// has played.
VideoPlayer* VideoPlayerController::Player(int index) const {
    return index >= 0 && index < int(videoPlayerList.size()) ? videoPlayerList[size_t(index)].Get() : nullptr;
}

// Replaces the single digit before a four-character extension with 0 to n - 1. "a/clip0.mp4" with
// n = 3 splits into "a/clip" and ".mp4" and gives a/clip0.mp4, a/clip1.mp4 and a/clip2.mp4. An
// empty result means refused: a count below 1, no digit before the extension, or no dot four
// characters from the end. The minimum of 6 characters leaves room for one prefix character, the
// digit and the extension.
std::vector<std::string> VideoPlayerController::ChunkAddresses(const std::string& url, int n) {
    if (n < 1 || url.size() < 6) return {};
    const std::string extension = url.substr(url.size() - 4);
    const std::string stem = url.substr(0, url.size() - 4);
    if (extension[0] != '.' || !std::isdigit(static_cast<unsigned char>(stem.back()))) return {};
    const std::string prefix = stem.substr(0, stem.size() - 1);
    std::vector<std::string> chunks;
    for (int i = 0; i < n; ++i) chunks.push_back(prefix + std::to_string(i) + extension);
    return chunks;
}

void VideoPlayerController::GenerateVideoChunkURL(const std::string& url, int noOfChunks, const std::string& titletext,
                                                  std::shared_ptr<engine::Texture2D> thumbnail) {
    // The thumbnail fills the surface until PlayVideo puts the player's texture there.
    if (engine::RawImage* surface = image.Get()) surface->SetTexture(thumbnail);
    if (engine::Text* title = VideoTitle.Get()) title->SetText(titletext);
    videoURL = ChunkAddresses(url, noOfChunks);
    if (videoURL.empty()) {
        Debug::LogWarning("Video refused: its chunk address or count cannot be played");
        ReleaseOverlay();
        return;
    }
    // Drops the refs only. The player objects themselves are removed by DestroyPlayers, which the
    // end of a video and CloseStep both call.
    videoPlayerList.clear();
    failed_ = false;
    engine::Transform* holder = videoPlayersHolder.Get();
    // Two players are enough for any number of chunks, since one plays while the other prepares.
    const int players = videoURL.size() > 1 ? 2 : 1;
    for (int i = 0; i < players; ++i) {
        engine::GameObject* go = engine::GameObject::Create("VP" + std::to_string(i + 1), holder);
        engine::AudioSource* sound = go->AddComponent<engine::AudioSource>();
        sound->SetPlayOnAwake(false);
        VideoPlayer* player = go->AddComponent<VideoPlayer>();
        player->playOnAwake = false;
        player->targetTexture = videoTexture;
        // Each chunk's sound through its player's own source.
        player->audioOutputMode = engine::device::VideoAudioOutputMode::AudioSource;
        player->SetTargetAudioSource(0, sound);
        player->errorReceived.Add(engine::Ref<VideoPlayerController>(this), &VideoPlayerController::VideoFailed);
        videoPlayerList.emplace_back(player);
    }
    // Has to run before Prepare: it clears isFirstChunkPrepared, which FirstChunkIsPrepared sets.
    ResetUi();
    if (engine::GameObject* content = VideoPlayerContent.Get()) content->SetActive(true);
    // With one chunk only player 0 exists.
    const int first = players == 1 ? 0 : (firstVP == 1 ? 1 : 0);
    firstVP = first;
    VideoPlayer* player = Player(first);
    engine::Ref<VideoPlayerController> self(this);
    player->url = videoURL.front();
    // Handlers are attached before Prepare so that a completion that comes at once is not missed.
    player->prepareCompleted.Add(self, &VideoPlayerController::FirstChunkIsPrepared);
    SetEndHandler(player, videoURL.size() == 1);
    player->Prepare();
}

// Leaves the player with exactly one of the two end handlers. Players are reused, so their role
// can change: with three chunks, player 0 gets VideoCompleted for chunk 0 and
// CurrentVideoLastChunkCompleted for chunk 2. If the old handler stayed, both would run at the end
// of chunk 2.
void VideoPlayerController::SetEndHandler(VideoPlayer* player, bool lastChunk) {
    engine::Ref<VideoPlayerController> self(this);
    player->loopPointReached.Remove(self, &VideoPlayerController::VideoCompleted);
    player->loopPointReached.Remove(self, &VideoPlayerController::CurrentVideoLastChunkCompleted);
    player->loopPointReached.Add(self, lastChunk ? &VideoPlayerController::CurrentVideoLastChunkCompleted
                                                 : &VideoPlayerController::VideoCompleted);
}

void VideoPlayerController::FirstChunkIsPrepared(VideoPlayer* player) {
    isFirstChunkPrepared = true;
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) overlay->FreezeScreen = false;
    if (TovanaSetupController* setup = TovanaSetupController::Instance.Get()) setup->previousScreen = "VideoContentScreen";
    Sent("video_playback_started", false, true);
    // This player prepares later chunks as well. With the handler still attached, chunk 2 would
    // report the start of playback again and restart PlayVideo.
    if (player) player->prepareCompleted.Remove(engine::Ref<VideoPlayerController>(this), &VideoPlayerController::FirstChunkIsPrepared);
    StartCoroutine(PlayVideo(firstVP));
}

// Starts the player at this index and makes the other one next. The wait also ends when the
// component or player is gone, so it cannot hang on a missing player; that is why the player is
// looked up again afterwards.
engine::Sequence VideoPlayerController::PlayVideo(int index) {
    engine::Ref<VideoPlayerController> self(this);
    engine::WaitUntil firstFrame{[self, index] {
        VideoPlayerController* c = self.Get();
        VideoPlayer* p = c ? c->Player(index) : nullptr;
        return !p || p->waitForFirstFrame;
    }};
    co_await firstFrame;
    VideoPlayer* player = Player(index);
    if (!player) co_return;
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) overlay->ToggleWorkingScreen(false);
    TovanaObservabilityHandler::TovanaEndMoment("PlayVideo");
    if (engine::RawImage* surface = image.Get()) surface->SetTexture(player->GetTexture());
    player->Play();
    currentVP = index;
    // Swaps between 0 and 1. Clearing reachedHalfWay then allows loadChunk to fetch one more
    // chunk.
    nextVP = 1 - index;
    reachedHalfWay = false;
    StartCoroutine(loadChunk());
}

// Waits until a third of the current chunk has played, 10 seconds into one of 30, and then
// prepares the following chunk in the idle player. Despite its name, reachedHalfWay marks that
// point.
engine::Sequence VideoPlayerController::loadChunk() {
    // Pause starts this coroutine again on resume. If the next chunk was already requested, a
    // second run would drop another address and skip a chunk.
    if (reachedHalfWay) co_return;
    engine::Ref<VideoPlayerController> self(this);
    engine::WaitUntil aThird{[self] {
        VideoPlayerController* c = self.Get();
        VideoPlayer* p = c ? c->Player(c->currentVP) : nullptr;
        return !p || p->GetTime() >= p->GetLength() / 3.0;
    }};
    co_await aThird;
    reachedHalfWay = true;
    if (videoURL.size() <= 1) co_return;
    // With chunks 0, 1, 2 the first run leaves [1, 2] and gives 1 to the idle player with
    // VideoCompleted. The second leaves [2], and size 1 selects the last-chunk handler.
    videoURL.erase(videoURL.begin());
    VideoPlayer* next = Player(nextVP);
    if (!next) co_return;
    next->url = videoURL.front();
    SetEndHandler(next, videoURL.size() == 1);
    next->prepareCompleted.Add(self, &VideoPlayerController::NextChunkisPrepared);
    next->Prepare();
}

// The prepared chunk is not started here; it waits for VideoCompleted. The handler is removed
// because loadChunk adds it again each time the player is reused.
void VideoPlayerController::NextChunkisPrepared(VideoPlayer* player) {
    Debug::Log("Next chunk prepared");
    if (player) player->prepareCompleted.Remove(engine::Ref<VideoPlayerController>(this), &VideoPlayerController::NextChunkisPrepared);
}

// The time is read before Stop, which may rewind the player. Two finished chunks of 30 seconds
// bring totalWatchTime to 60.
void VideoPlayerController::VideoCompleted(VideoPlayer* ended) {
    if (VideoPlayer* current = Player(currentVP)) {
        totalWatchTime += current->GetTime();
        current->loopPointReached.Remove(engine::Ref<VideoPlayerController>(this), &VideoPlayerController::VideoCompleted);
    }
    if (ended) ended->Stop();
    StartCoroutine(PlayVideo(nextVP));
}

// Adds the last chunk's time and posts the total before it is set to zero for the next video.
// Coroutines are stopped before the players they poll are destroyed, and currentVideoIcon already
// names the next video when GenerateVideoChunkURL starts it.
void VideoPlayerController::CurrentVideoLastChunkCompleted(VideoPlayer*) {
    if (VideoPlayer* current = Player(currentVP)) totalWatchTime += current->GetTime();
    PostVideoConsumed();
    Sent("video_playback_completed", false, false);
    HoldOverlay();
    VideoIcon* finished = currentVideoIcon.Get();
    const std::string finishedUrl = finished ? finished->VideoUrl : std::string();
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    const std::string nextTitle = f ? CachedOr(std::string(), [&] { return f->NextVideoTitle(finishedUrl); }) : std::string();
    // If no icon in the list has the finished address, the same video is played again.
    VideoIcon* nextIcon = finished;
    if (HomeGameScreen* lists = HomeGameScreen::instance.Get()) {
        auto& icons = lists->videoIcons;
        for (size_t i = 0; i < icons.size(); ++i) {
            VideoIcon* icon = icons[i].Get();
            if (!icon || icon->VideoUrl != finishedUrl) continue;
            // Wraps around: with three icons, index 2 is followed by (2 + 1) % 3 = 0. A list of
            // one repeats its video.
            nextIcon = icons[(i + 1) % icons.size()].Get();
            break;
        }
    }
    currentVideoIcon = engine::Ref<VideoIcon>(nextIcon);
    StopAllCoroutines();
    totalWatchTime = 0;
    DestroyPlayers();
    if (!nextIcon) {
        ReleaseOverlay();
        return;
    }
    engine::Image* thumb = nextIcon->Thumbnail.Get();
    auto sprite = thumb ? thumb->GetSprite() : nullptr;
    GenerateVideoChunkURL(nextIcon->VideoUrl, nextIcon->NoOfChunks, nextTitle, sprite ? sprite->texture : nullptr);
}

void VideoPlayerController::VideoFailed(VideoPlayer*, const std::string& reason) {
    Debug::LogWarning("Video error: " + reason);
    // Without this the overlay held while a chunk prepares would never go: the player closes instead.
    if (failed_) return;
    // Both players report errors here, so a second error for the same video would otherwise post
    // its watch time twice. GenerateVideoChunkURL clears the flag.
    failed_ = true;
    StopAllCoroutines();
    // Cancels a CloseStep still pending from backBtn, as it is called directly below.
    CancelInvoke();
    // The call also stores the sum in totalWatchTime, which PostVideoConsumed reads. A video that
    // failed before any playback is not posted.
    if (CalculateConsumedVideoLength(currentVP) > 0.0) PostVideoConsumed();
    for (auto& player : videoPlayerList)
        if (VideoPlayer* p = player.Get()) p->Stop();
    CloseStep();
}

void VideoPlayerController::DestroyPlayers() {
    videoPlayerList.clear();
    if (engine::Transform* holder = videoPlayersHolder.Get())
        for (int i = holder->GetChildCount(); i-- > 0;) engine::Destroy(holder->GetChild(i)->GetGameObject());
}

void VideoPlayerController::PostVideoConsumed() {
    TovanaVideoConsumedAPIBody body;
    VideoIcon* icon = currentVideoIcon.Get();
    body.VideoID = icon ? icon->videoID : 0;
    // The cast drops the fraction: 59.9 is posted as 59.
    body.ScreenTime = static_cast<int>(std::fabs(totalWatchTime));
    SdkGameManager* account = SdkGameManager::Instance.Get();
    body.PlayerID = account ? account->CurrentPlayerID() : 0;
    // Counts videos posted, not requests: a retry after a token refresh goes straight to the
    // overload below.
    ++postsSent;
    PostVideoConsumed(body);
}

// The body is taken by value so that the callbacks can keep it after the call returns. Only a 401
// leads to a second attempt, with a refreshed token; other failures are logged and the watch time
// is not sent again.
void VideoPlayerController::PostVideoConsumed(TovanaVideoConsumedAPIBody body) {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    if (!f || !account) return;
    engine::Ref<VideoPlayerController> self(this);
    f->PostVideoConsumedLength(
        body, account->GetAuthTokenFromAppsGroup(),
        [](const std::string&) { Debug::Log("OnSuccessVideoConsumed"); },
        [self, body](const std::string&, int status) {
            Debug::Log("OnFailureVideoConsumed " + std::to_string(status));
            if (status != 401) return;
            if (SdkGameManager* a = SdkGameManager::Instance.Get())
                a->RefreshTokenExtenstion(
                    [self, body](const std::string&) {
                        // The watch time of the first attempt, whatever has played since.
                        if (VideoPlayerController* c = self.Get()) c->PostVideoConsumed(body);
                    },
                    [](const std::string&) {
                        Debug::Log("Restart the game ");
                        if (TovanaSetupController* s = TovanaSetupController::Instance.Get()) s->ResetScenes();
                    });
        });
}

AnalyticsValueMap VideoPlayerController::CurrentVideoDictForEvent(bool isVideojustStart) {
    AnalyticsValueMap map;
    VideoIcon* icon = currentVideoIcon.Get();
    map.Add("video_title", icon ? icon->CurrentVideoTitle() : std::string());
    map.Add("video_length", icon ? icon->VideoLength : 0);
    if (!isVideojustStart) map.Add("consumed_video_length", float(CalculateCurrentConsumedVideoLength(currentVP)));
    return map;
}

// The consumed length is added only when withConsumed is true and justStarted is false, as for
// pause, resume and back. The started and completed events go without it.
void VideoPlayerController::Sent(const std::string& name, bool withConsumed, bool justStarted) {
    AnalyticsValueMap map = CurrentVideoDictForEvent(justStarted || !withConsumed);
    if (HomeGameScreen* lists = HomeGameScreen::instance.Get()) lists->SentEvents(name, &map);
}

// Stores the sum, so a second call at the same position counts the current chunk twice: 30 stored
// and 12 playing give 42, then 54. Events use the const version below, which leaves the total
// alone.
double VideoPlayerController::CalculateConsumedVideoLength(int index) {
    totalWatchTime = CalculateCurrentConsumedVideoLength(index);
    return totalWatchTime;
}

double VideoPlayerController::CalculateCurrentConsumedVideoLength(int index) const {
    VideoPlayer* player = Player(index);
    return totalWatchTime + (player ? player->GetTime() : 0.0);
}

// Hides the controls after time_to_get_Bored seconds, counted from when the first chunk is
// prepared. The test comes before the addition: with a limit of 3 and frames of 0.5 seconds, the
// timer reads 3.5 after seven frames and the eighth hides them.
void VideoPlayerController::Update() {
    if (!levelTimerCountBool || !isFirstChunkPrepared) return;
    if (levelTimer > time_to_get_Bored) {
        levelTimer = 0;
        if (engine::GameObject* ui = VideoUI.Get()) ui->SetActive(false);
        levelTimerCountBool = false;
    } else {
        levelTimer += engine::Time::GetDeltaTime();
    }
}

void VideoPlayerController::ResetUi() {
    levelTimer = 0;
    if (engine::GameObject* ui = VideoUI.Get()) ui->SetActive(true);
    levelTimerCountBool = true;
    isFirstChunkPrepared = false;
}

void VideoPlayerController::Pause() {
    PauseBool = !PauseBool;
    VideoPlayer* player = Player(currentVP);
    if (!PauseBool) {
        Sent("video_playback_resumed", true, false);
        TovanaObservabilityHandler::TovanaBreadCrumb("VideoPlayer_Resume_Button");
        if (engine::Image* button = VideoButton.Get()) button->SetSprite(PauseBtn);
        if (player) player->Play();
        // Pausing stopped all coroutines, including a loadChunk still waiting for its third;
        // without this restart the next chunk would not be prepared.
        StartCoroutine(loadChunk());
    } else {
        Sent("video_playback_paused", true, false);
        TovanaObservabilityHandler::TovanaBreadCrumb("VideoPlayer_Pause_Button");
        StopAllCoroutines();
        if (engine::Image* button = VideoButton.Get()) button->SetSprite(PlayBtn);
        if (player) player->Pause();
    }
}

// Acts only when the app goes to the background with the player open. Playback stays paused on
// return, until Pause is called.
void VideoPlayerController::OnApplicationPause(bool paused) {
    if (!paused || !VideoPlayerContent || !VideoPlayerContent->IsActiveInHierarchy()) return;
    StopAllCoroutines();
    if (engine::Image* button = VideoButton.Get()) button->SetSprite(PlayBtn);
    if (VideoPlayer* player = Player(currentVP)) player->Pause();
    // Set, not toggled, so that a video the user had already paused stays paused.
    PauseBool = true;
}

void VideoPlayerController::OnApplicationQuit() {
    // Nothing is left to post when the player is closed, nothing has played yet, or VideoFailed
    // has already dealt with the video.
    if (!VideoPlayerContent || !VideoPlayerContent->IsActiveInHierarchy() || currentVP < 0 || failed_) return;
    if (IsInvoking("CloseStep")) return;  // already left: its seconds are posted
    backBtn();
}

// Sums the watch time before stopping the player and posts it at once, because CloseStep, one
// second later, resets the total to zero.
void VideoPlayerController::backBtn() {
    CalculateConsumedVideoLength(currentVP);
    if (VideoPlayer* player = Player(currentVP)) player->Stop();
    HoldOverlay();
    PostVideoConsumed();
    Invoke("CloseStep", 1.0f);
    Sent("BackBtnFromVideoPlayer", true, false);
    TovanaObservabilityHandler::TovanaBreadCrumb("VideoPlayer_Back_Button");
}

void VideoPlayerController::CloseStep() {
    ReleaseOverlay();
    // Stops the coroutines first, so that none of them resumes while the players are being
    // destroyed.
    StopAllCoroutines();
    ResetVideoPlayer();
    DestroyPlayers();
    if (engine::GameObject* content = VideoPlayerContent.Get()) content->SetActive(false);
}

void VideoPlayerController::ResetVideoPlayer() {
    PauseBool = false;
    totalWatchTime = 0;
    videoURL.clear();
    // Empties the shared texture so that the next video does not begin with the last frame of this
    // one.
    if (videoTexture) {
        videoTexture->rgba.clear();
        videoTexture->heldPicture = 0;  // a picture the front end holds goes too
    }
    if (engine::Image* button = VideoButton.Get()) button->SetSprite(PauseBtn);
}

void VideoPlayerController::ResetVideoPlayer(VideoPlayer* player) {
    if (!player) return;
    player->url.clear();
    player->Stop();
}
