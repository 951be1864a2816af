#pragma once
#include "platform_client/account/InsertOnlyMap.h"
#include "platform_client/entities/RequestBodies.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class RawImage;
class Text;
namespace device {
class VideoPlayer;
}
}  // namespace engine
class VideoIcon;

// Plays a video of the library as one stream over its numbered chunk files with two video players that
// take turns: while one plays chunk k, the other prepares chunk k + 1 once a third of chunk k has played,
// and takes over at its end. Counts the seconds watched and posts them when a video ends or the child goes
// back, hides the controls after a few idle seconds, and goes on to the next video of the list by itself.
//
// A first-chunk address must end in one index digit and a four-character extension ("clip_0.mp4"); any
// other address, or no chunk at all, is refused and the overlay released. A one-chunk video always plays on
// player 0. A post repeated after a token refresh sends the body of its first attempt. A chunk that cannot be
// opened or decoded closes the player (the seconds watched so far are posted) and gives the list back.
class VideoPlayerController : public engine::MonoBehaviour {
public:
    static inline engine::Ref<VideoPlayerController> instance;
    engine::Ref<engine::Text> VideoTitle;
    engine::Ref<engine::GameObject> VideoPlayerContent;
    engine::Ref<engine::Transform> videoPlayersHolder;
    engine::Ref<engine::Image> VideoButton;
    std::shared_ptr<engine::Sprite> PlayBtn, PauseBtn;
    engine::Ref<engine::GameObject> VideoUI;
    engine::Ref<VideoIcon> currentVideoIcon;
    float time_to_get_Bored = 5.0f;
    float levelTimer = 0.0f;
    bool levelTimerCountBool = false;
    engine::Ref<engine::RawImage> image;
    std::vector<std::string> videoURL;
    std::vector<engine::Ref<engine::device::VideoPlayer>> videoPlayerList;
    int firstVP = 0;
    int currentVP = -1;
    int nextVP = -1;
    bool PauseBool = false;
    double totalWatchTime = 0;
    std::shared_ptr<engine::Texture2D> videoTexture;
    bool reachedHalfWay = false;
    bool isFirstChunkPrepared = false;

    static void Reflect(engine::Reflector<VideoPlayerController>& r);

    // The n chunk addresses of a video whose first chunk is `url`; empty when the address does not end in
    // one digit and a four-character extension, or n < 1.
    static std::vector<std::string> ChunkAddresses(const std::string& url, int n);

    void GenerateVideoChunkURL(const std::string& url, int noOfChunks, const std::string& titletext,
                               std::shared_ptr<engine::Texture2D> thumbnail);
    engine::Sequence PlayVideo(int index);
    engine::Sequence loadChunk();
    void FirstChunkIsPrepared(engine::device::VideoPlayer* player);
    void NextChunkisPrepared(engine::device::VideoPlayer* player);
    void VideoCompleted(engine::device::VideoPlayer* player);
    void CurrentVideoLastChunkCompleted(engine::device::VideoPlayer* player);
    void VideoFailed(engine::device::VideoPlayer* player, const std::string& reason);
    void Pause();
    void backBtn();
    void CloseStep();
    void PostVideoConsumed();
    // Sends `body`; a 401 refreshes the token and sends the same body again.
    void PostVideoConsumed(TovanaVideoConsumedAPIBody body);
    // "video_title", "video_length", and unless the video just started or completed, "consumed_video_length".
    AnalyticsValueMap CurrentVideoDictForEvent(bool isVideojustStart);
    double CalculateConsumedVideoLength(int index);
    double CalculateCurrentConsumedVideoLength(int index) const;
    void ResetUi();
    void ResetVideoPlayer();
    void ResetVideoPlayer(engine::device::VideoPlayer* player);
    int postsSent = 0;  // consumption posts sent (first attempts)

    static void ResetStatics() { instance = engine::Ref<VideoPlayerController>(); }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // The app closing while a video plays (the window closed) leaves the player as its back button does, so
    // the seconds watched are posted.
    void OnApplicationQuit() override;

private:
    engine::device::VideoPlayer* Player(int index) const;
    void DestroyPlayers();
    void SetEndHandler(engine::device::VideoPlayer* player, bool lastChunk);
    void Sent(const std::string& name, bool withConsumed, bool justStarted);

    bool failed_ = false;  // this video has failed and its player is closing
};
