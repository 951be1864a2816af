#pragma once
#include "engine/core/Assets.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
namespace device {
class VideoPlayer;
}
}  // namespace engine

// One entry of the video list: thumbnail, title, description, and the first chunk's address with the
// chunk count; a tap opens the chunked player on it.
class VideoIcon : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> Thumbnail;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> VideoDescriptionText;
    std::string VideoUrl;
    int NoOfChunks = 0;
    int VideoLength = 0;
    int videoID = 0;

    static void Reflect(engine::Reflector<VideoIcon>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("Thumbnail", &VideoIcon::Thumbnail);
        r.Field("Title", &VideoIcon::Title);
        r.Field("VideoDescriptionText", &VideoIcon::VideoDescriptionText);
        r.Field("VideoUrl", &VideoIcon::VideoUrl);
        r.Field("NoOfChunks", &VideoIcon::NoOfChunks);
        r.Field("VideoLength", &VideoIcon::VideoLength);
        r.Field("videoID", &VideoIcon::videoID);
        r.Method("PlayVideo", &VideoIcon::PlayVideo);
    }

    void PlayVideo();
    void SetTitle(const std::string& title);
    // Holds the overlay and opens the video after this one in the page (the first after the last).
    void CurrentVideoCompleted(engine::device::VideoPlayer* player);
    engine::Image* GetImage() const { return Thumbnail.Get(); }
    const std::string& CurrentVideoURL() const { return VideoUrl; }
    std::string CurrentVideoTitle() const;
    int NumberOfChunks() const { return NoOfChunks; }
    int VideoID() const { return videoID; }
    int GetVideoLength() const { return VideoLength; }
    void SetTumbnail(std::shared_ptr<engine::Sprite> picture);
    void SetUrl(const std::string& address) { VideoUrl = address; }
    void CurrentVideoLength(int length) { VideoLength = length; }
    void SetVideoDescriptionText(const std::string& text);
    void SetNoOfChunks(int chunks, int id) {
        NoOfChunks = chunks;
        videoID = id;
    }
};
