#include "engine/frontend/DesktopVideo.h"

#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/device/MediaBackends.h"
#include "engine/frontend/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine::frontend {

namespace {
constexpr double kKeptSoundSeconds = 0.1;  // sound before the position is kept this long, then dropped
constexpr double kMaxSoundSeconds = 10.0;  // at most this much sound waits ahead of the position
constexpr double kHoldShort = 1e-4;        // seconds
}  // namespace

void DesktopVideo::Install(VideoDecoderSettings settings) {
    settings.soundRate = AudioMixer::kRate;
    device::MediaBackends::SetVideoFactory([settings] { return std::make_unique<DesktopVideo>(settings); });
}

DesktopVideo::DesktopVideo(VideoDecoderSettings settings) : settings_(settings) {
    streams_ = &Runtime::Current().Service<SoundStreams>();
    streams_->Add(this);
}

DesktopVideo::~DesktopVideo() { streams_->Remove(this); }

void DesktopVideo::Open(const std::string& url, double startSeconds) {
    decoder_ = std::make_unique<VideoDecoder>(url, startSeconds, settings_, slots_);
    start_ = std::max(0.0, startSeconds);
    shownUntil_ = start_;
    shownAny_ = false;
    sizeGiven_ = false;
    sound_.clear();
    base_ = int64_t(std::llround(start_ * settings_.soundRate));
    time_ = start_;
    sounding_ = false;
}

void DesktopVideo::Close() {
    decoder_.reset();
    sound_.clear();
    sounding_ = false;
}

device::VideoBackendStatus DesktopVideo::Poll() {
    device::VideoBackendStatus s;
    if (!decoder_) return s;
    VideoDecoder::State state = decoder_->GetState();
    if (state != VideoDecoder::State::Failed && !sizeGiven_ && decoder_->GetWidth() > 0 && decoder_->GetHeight() > 0) {
        // The size goes out while the video still opens, at least one poll before it is prepared: the front end
        // then makes the picture's renderer texture before the first picture comes.
        sizeGiven_ = true;
        s.width = decoder_->GetWidth();
        s.height = decoder_->GetHeight();
        return s;
    }
    switch (state) {
        case VideoDecoder::State::Opening:
            return s;
        case VideoDecoder::State::Failed:
            s.kind = device::VideoBackendStatus::Kind::Failed;
            s.error = decoder_->GetError();
            return s;
        default:
            s.kind = device::VideoBackendStatus::Kind::Prepared;
            s.length = decoder_->GetLength();
            s.width = decoder_->GetWidth();
            s.height = decoder_->GetHeight();
            return s;
    }
}

device::VideoAdvance DesktopVideo::Advance(double time, bool playing, const std::shared_ptr<Texture2D>& target,
                                           const device::VideoSoundRoute& route) {
    device::VideoAdvance a{time, false};
    sounding_ = false;
    if (!decoder_) return a;
    VideoDecoder::State state = decoder_->GetState();
    if (state == VideoDecoder::State::Opening || state == VideoDecoder::State::Failed) {
        a.time = std::min(time, std::max(shownUntil_ - kHoldShort, start_));
        return a;
    }
    if (playing) {
        if (decoder_->TakeDue(time, picture_)) {
            shownUntil_ = picture_.time + picture_.duration;
            shownAny_ = true;
            uint64_t shown = 0;
            if (target) {
                target->width = picture_.width;
                target->height = picture_.height;
                target->rowsFromTop = true;
                // The renderer lends its memory to the player that shows pictures in the texture (the next chunk's
                // player takes it over from the last one's). A held picture leaves the pixels empty.
                target->held = slots_;
                target->rgba.swap(picture_.rgba);
                target->heldPicture = shown = picture_.ticket;
                target->Apply();
            } else if (picture_.ticket) {
                slots_->GiveBack(picture_.ticket);
            }
            if (shownTicket_ && shownTicket_ != shown) slots_->GiveBack(shownTicket_);  // unless drawn meanwhile
            shownTicket_ = shown;
            decoder_->Recycle(std::move(picture_.rgba));
            picture_.rgba = {};
            picture_.ticket = 0;
        }
        double next = 0.0;
        const bool queued = decoder_->PeekNext(next);
        if (!queued && state == VideoDecoder::State::Finished) {
            double end = std::max(decoder_->GetLength(), decoder_->GetEndTime());
            a.ended = time >= end;
            a.time = std::min(time, end);
        } else if (!queued || next <= time + kPictureDueSlack) {
            // Still decoding, or the next picture came just after the take above (it was due and is still
            // queued): the clock waits just short of the next picture's time, so that picture is shown when it
            // comes rather than passed over.
            a.time = std::min(time, std::max(shownUntil_ - kHoldShort, start_));
        }
    } else {
        a.time = time;
    }
    time_ = a.time;
    sounding_ = playing && route.enabled && route.volume > 0.0f && !a.ended;
    volume_ = route.volume;
    KeepSound(time_);
    return a;
}

void DesktopVideo::WillShowIn(const std::shared_ptr<Texture2D>& target) {
    // A texture that shows another player's held picture stays with that player until this one shows its own.
    if (!target->held || target->heldPicture == 0) target->held = slots_;
    slots_->Expect();
}

void DesktopVideo::KeepSound(double time) {
    std::vector<VideoSoundChunk> chunks;
    decoder_->TakeSound(chunks);
    const int64_t rate = settings_.soundRate;
    for (auto& c : chunks) {
        if (c.samples.empty()) continue;
        if (sound_.empty()) base_ = c.first;
        int64_t end = base_ + int64_t(sound_.size());
        if (c.first > end) sound_.insert(sound_.end(), size_t(c.first - end), 0.0f);  // a gap is silence
        size_t skip = c.first < end ? size_t(std::min<int64_t>(end - c.first, int64_t(c.samples.size()))) : 0;
        sound_.insert(sound_.end(), c.samples.begin() + long(skip), c.samples.end());
    }
    int64_t keepFrom = int64_t(std::floor((time - kKeptSoundSeconds) * double(rate)));
    if (keepFrom > base_) {
        size_t drop = size_t(std::min<int64_t>(keepFrom - base_, int64_t(sound_.size())));
        sound_.erase(sound_.begin(), sound_.begin() + long(drop));
        base_ += int64_t(drop);
    }
    size_t limit = size_t(kMaxSoundSeconds * double(rate));
    if (sound_.size() > limit) sound_.resize(limit);
}

void DesktopVideo::MixInto(std::vector<float>& acc) const {
    if (!sounding_ || sound_.empty()) return;
    int64_t at = int64_t(std::llround(time_ * double(settings_.soundRate))) - base_;
    for (size_t i = 0; i < acc.size(); ++i, ++at) {
        if (at < 0) continue;
        if (at >= int64_t(sound_.size())) break;
        acc[i] += sound_[size_t(at)] * volume_;
    }
}

}  // namespace engine::frontend
