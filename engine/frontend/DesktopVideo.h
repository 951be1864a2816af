#pragma once

#include "engine/device/VideoPlayerBackend.h"
#include "engine/frontend/SoundStreams.h"
#include "engine/frontend/VideoDecoder.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::frontend {

// The desktop's video player back end: a VideoDecoder per open video, its pictures shown in the player's texture
// as playback reaches them, its sound mixed by the front end's audio output at the player's position.
class DesktopVideo : public device::VideoPlayerBackend, public SoundStream {
public:
    // Makes every video player of the current runtime created from now on decode for real.
    static void Install(VideoDecoderSettings settings = {});

    explicit DesktopVideo(VideoDecoderSettings settings = {});
    ~DesktopVideo() override;

    void Open(const std::string& url, double startSeconds) override;
    void Close() override;
    device::VideoBackendStatus Poll() override;
    device::VideoAdvance Advance(double time, bool playing, const std::shared_ptr<Texture2D>& target,
                                 const device::VideoSoundRoute& route) override;
    void WillShowIn(const std::shared_ptr<Texture2D>& target) override;
    void MixInto(std::vector<float>& acc) const override;

private:
    void KeepSound(double time);

    VideoDecoderSettings settings_;
    std::unique_ptr<VideoDecoder> decoder_;
    SoundStreams* streams_ = nullptr;
    double start_ = 0.0;
    double shownUntil_ = 0.0;  // the end of the picture on screen
    bool shownAny_ = false;
    bool sizeGiven_ = false;  // the picture size has gone out in a poll
    // Sound kept for the mixer: samples from index base_ on.
    std::vector<float> sound_;
    int64_t base_ = 0;
    double time_ = 0.0;
    bool sounding_ = false;
    float volume_ = 1.0f;
    VideoPicture picture_;
    // Renderer memory lent for this player's pictures (through its texture), and the ticket of the one it shows.
    std::shared_ptr<PictureSlots> slots_ = std::make_shared<PictureSlots>();
    uint64_t shownTicket_ = 0;
};

}  // namespace engine::frontend
