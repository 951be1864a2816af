/*
 * Plays a video through a decoder back end when Awake obtains one, and otherwise simulates
 * playback from a table of known lengths. Preparing is asynchronous on both paths: a posted
 * callback carries a ticket and ends in FinishPrepare or an error event. Once playing, Update
 * moves the time forward each frame and handles the end of the video. The state flags tie the
 * methods together: clearing them, as Stop and Fail do, is also what makes a pending callback give
 * up.
 */
#include "engine/device/VideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/device/Later.h"
#include "engine/device/MediaBackends.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine::device {

namespace {
VideoLibrary& Library() { return Runtime::Current().Service<VideoLibrary>(); }

std::string LastSegment(const std::string& url) {
    std::string s = url.substr(0, url.find_first_of("?#"));
    auto slash = s.find_last_of('/');
    return slash == std::string::npos ? s : s.substr(slash + 1);
}
}  // namespace

void VideoLibrary::SetLength(const std::string& urlOrFileName, double seconds) {
    Library().lengths_[urlOrFileName] = seconds;
}

bool VideoLibrary::LoadManifest(const std::string& path) {
    auto text = Files::ReadFile(path);
    if (!text) return false;
    // With exceptions switched off, malformed text parses to a discarded value, which is not an
    // object and so fails the next test.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return false;
    // Entries that are not numbers are skipped without failing the load; a name already known gets
    // the new length.
    for (auto& [name, v] : j.items())
        if (v.is_number()) SetLength(name, v.get<double>());
    return true;
}

double VideoLibrary::LengthOf(const std::string& url) {
    auto& lengths = Library().lengths_;
    // The full address wins over the file name, so one address can have its own length beside a
    // general entry for that name.
    if (auto it = lengths.find(url); it != lengths.end()) return it->second;
    if (auto it = lengths.find(LastSegment(url)); it != lengths.end()) return it->second;
    return -1;
}

void VideoPlayer::Awake() { backend_ = MediaBackends::MakeVideo(); }

void VideoPlayer::OnDestroy() { backend_.reset(); }

void VideoPlayer::Prepare() {
    // Does nothing while a prepare is running or when this same address is ready; a changed url on
    // a prepared player starts over.
    if (preparing_ || (prepared_ && preparedUrl_ == url)) return;
    if (backend_) {
        PrepareWithBackend();
        return;
    }
    preparing_ = true;
    prepared_ = false;
    // The callback runs later, when the player may already be destroyed, so it holds a Ref and
    // tests it instead of capturing this.
    Ref<VideoPlayer> self(this);
    const std::string wanted = url;
    const uint64_t ticket = ++prepareTicket_;
    Later::Post([self, wanted, ticket] {
        VideoPlayer* p = self.Get();
        if (!p || !p->preparing_ || p->prepareTicket_ != ticket) return;  // stopped, or superseded by a later one
        p->preparing_ = false;
        double length = VideoLibrary::LengthOf(wanted);
        // A url changed during the wait counts as a failure too, and the error names the address
        // that was asked for. The pending play request is dropped with it.
        if (length < 0 || wanted != p->url) {
            p->playWhenPrepared_ = false;
            p->errorReceived.Raise(p, "cannot open video: " + wanted);
            return;
        }
        p->preparedUrl_ = wanted;
        p->FinishPrepare(length);
    });
}

void VideoPlayer::PrepareWithBackend() {
    preparing_ = true;
    prepared_ = false;
    preparedUrl_ = url;
    // The player's own texture is made once and reused by later prepares; a target texture makes
    // it unnecessary.
    if (!targetTexture && !ownTexture_) {
        ownTexture_ = std::make_shared<Texture2D>();
        ownTexture_->name = "VideoPlayer";
    }
    backend_->Open(url, 0.0);
    const uint64_t ticket = ++prepareTicket_;
    Ref<VideoPlayer> self(this);
    Later::Post([self, ticket] {
        if (VideoPlayer* p = self.Get()) p->PollBackend(ticket);
    });
}

// Posts itself again for as long as the back end reports Opening. Stop, Fail or a newer prepare
// ends the chain, because the flag or the ticket no longer matches.
void VideoPlayer::PollBackend(uint64_t ticket) {
    if (!backend_ || !preparing_ || prepareTicket_ != ticket) return;
    VideoBackendStatus status = backend_->Poll();
    if (status.kind == VideoBackendStatus::Kind::Opening) {
        if (status.width > 0 && status.height > 0) SizeTexture(status.width, status.height);
        Ref<VideoPlayer> self(this);
        Later::Post([self, ticket] {
            if (VideoPlayer* p = self.Get()) p->PollBackend(ticket);
        });
        return;
    }
    preparing_ = false;
    if (status.kind == VideoBackendStatus::Kind::Failed) {
        Fail(status.error);
        return;
    }
    FinishPrepare(status.length);
}

void VideoPlayer::SizeTexture(int width, int height) {
    // A texture with no picture yet is given the video's size, so the front end makes its own texture for the
    // pictures before the first comes; one that shows a picture keeps it until the next.
    std::shared_ptr<Texture2D> tex = GetTexture();
    if (backend_ && tex) backend_->WillShowIn(tex);
    // Opening may be polled many times, so the size check keeps Apply from running again once the
    // dimensions match.
    if (!tex || !tex->rgba.empty() || tex->heldPicture != 0 || (tex->width == width && tex->height == height)) return;
    tex->width = width;
    tex->height = height;
    tex->rowsFromTop = true;
    tex->Apply();
}

// Shared end of both prepare paths. The event is raised before the play request is looked at, so a
// handler that calls Stop cancels the playback, and one that calls Play finds the player already
// prepared.
void VideoPlayer::FinishPrepare(double length) {
    prepared_ = true;
    length_ = length;
    time_ = 0;
    prepareCompleted.Raise(this);
    if (playWhenPrepared_) {
        playWhenPrepared_ = false;
        playing_ = true;
    }
}

void VideoPlayer::Fail(const std::string& reason) {
    // The flags are cleared and the back end closed before the event goes out, so a handler that
    // calls Play starts a fresh prepare.
    playing_ = paused_ = preparing_ = prepared_ = playWhenPrepared_ = false;
    if (backend_) backend_->Close();
    Debug::LogWarning("VideoPlayer: " + reason);
    errorReceived.Raise(this, reason);
}

void VideoPlayer::Play() {
    paused_ = false;
    if (prepared_ && preparedUrl_ == url) {
        playing_ = true;
        return;
    }
    // Set before Prepare, which may return at once because one is already running; FinishPrepare
    // then finds the request and starts playback.
    playWhenPrepared_ = true;
    Prepare();
}

void VideoPlayer::Pause() {
    // Only a playing video becomes paused; a second Pause leaves the flag set.
    if (playing_) paused_ = true;
    playing_ = false;
}

void VideoPlayer::Stop() {
    // Clearing the preparing flag also makes a callback still waiting in Later return without
    // raising an event.
    playing_ = paused_ = preparing_ = prepared_ = playWhenPrepared_ = false;
    time_ = 0;
    preparedUrl_.clear();
    if (backend_) backend_->Close();
}

void VideoPlayer::SetTime(double t) {
    // With a length of 10, -2 becomes 0 and 12 becomes 10. A length of 0 means unknown, so no
    // upper limit applies.
    time_ = t < 0 ? 0 : (length_ > 0 && t > length_ ? length_ : t);
    // Seeking is done by opening the same address again at the new time.
    if (backend_ && (prepared_ || preparing_)) backend_->Open(preparedUrl_, time_);
}

void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
    if (track == 0) trackEnabled_ = enabled;
}

bool VideoPlayer::IsAudioTrackEnabled(int track) const { return track == 0 && trackEnabled_; }

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
    if (track == 0) targetSource_ = Ref<AudioSource>(source);
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const { return track == 0 ? targetSource_.Get() : nullptr; }

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
    if (track == 0) directVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

float VideoPlayer::GetDirectAudioVolume(int track) const { return track == 0 ? directVolume_ : 0.0f; }

// Worked out anew for each Advance, so changes of the source's volume or mute are heard while
// playing. Without a controlled track the route is disabled in every mode.
VideoSoundRoute VideoPlayer::SoundRoute() const {
    VideoSoundRoute route;
    route.enabled = trackEnabled_ && controlledAudioTrackCount > 0;
    switch (audioOutputMode) {
        case VideoAudioOutputMode::None:
            route.enabled = false;
            break;
        case VideoAudioOutputMode::AudioSource:
            if (AudioSource* s = targetSource_.Get())
                route.volume = s->GetMute() ? 0.0f : s->GetVolume();
            else
                route.enabled = false;
            break;
        case VideoAudioOutputMode::Direct:
            route.volume = directVolume_;
            break;
    }
    return route;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && !url.empty()) Play();
}

// Used on the back end path only. The time and playing flag are settled before the event is
// raised, so a handler sees the final state and may call Play or SetTime itself.
void VideoPlayer::ReachEnd() {
    if (isLooping) {
        time_ = 0;
        if (backend_) backend_->Open(preparedUrl_, 0.0);
    } else {
        // An unknown length leaves the time where the back end stopped.
        time_ = length_ > 0 ? length_ : time_;
        playing_ = false;
        if (backend_) backend_->Advance(time_, false, GetTexture(), SoundRoute());
    }
    loopPointReached.Raise(this);
}

void VideoPlayer::Update() {
    if (backend_) {
        if (!prepared_) return;
        VideoBackendStatus status = backend_->Poll();
        if (status.kind == VideoBackendStatus::Kind::Failed) {
            Fail(status.error);
            return;
        }
        // Called while paused as well, with an unchanged time and playing false.
        VideoAdvance a = backend_->Advance(playing_ ? time_ + Time::GetUnscaledDeltaTime() : time_, playing_,
                                           GetTexture(), SoundRoute());
        if (!playing_) return;
        // The back end's answer replaces the requested time, as it may hold the clock back while
        // pictures are still being decoded.
        time_ = a.time;
        if (a.ended || (length_ > 0 && time_ >= length_)) ReachEnd();
        return;
    }
    if (!playing_) return;
    time_ += Time::GetUnscaledDeltaTime();
    if (time_ < length_) return;
    if (isLooping) {
        // Keeps the overshoot so that loops do not drift: with a length of 10, a time of 10.2
        // becomes 0.2. A zero length is tested first because fmod by 0 gives NaN.
        time_ = length_ > 0 ? std::fmod(time_, length_) : 0;
    } else {
        time_ = length_;
        playing_ = false;
    }
    loopPointReached.Raise(this);
}

void VideoPlayer::OnDisable() { Stop(); }

}  // namespace engine::device
