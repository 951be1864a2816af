#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class RawImage;
namespace device {
class VideoPlayer;
}
}  // namespace engine

// The splash's video object: plays one local file to its end and raises VideoEnded. A file the player
// cannot prepare ends it as well (with a warning), so the start-up never waits for a video that cannot play.
class TovanaVideoBox : public engine::MonoBehaviour {
public:
    engine::Ref<engine::device::VideoPlayer> videoPlayer;
    std::string url;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::RawImage> image;
    std::vector<std::function<void()>> VideoEnded;
    bool failed = false;  // the player reported an error

    static void Reflect(engine::Reflector<TovanaVideoBox>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("videoPlayer", &TovanaVideoBox::videoPlayer);
        r.Field("url", &TovanaVideoBox::url);
        r.Field("audioSource", &TovanaVideoBox::audioSource);
        r.Field("image", &TovanaVideoBox::image);
    }

    void SetVideoData(const std::string& address);
    // Logs "Startvideo called" and starts the playing steps (0.5 s, the splash screen name, prepare, play).
    void StartVideo();
    void EndReached(engine::device::VideoPlayer* player);

private:
    engine::Sequence PlayingSteps();
    void RaiseEnded();
    bool ended_ = false;
};
