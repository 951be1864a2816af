#include "engine/device/VideoPlayer.h"

#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/device/Later.h"

#include <nlohmann/json.hpp>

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
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return false;
    for (auto& [name, v] : j.items())
        if (v.is_number()) SetLength(name, v.get<double>());
    return true;
}

double VideoLibrary::LengthOf(const std::string& url) {
    auto& lengths = Library().lengths_;
    if (auto it = lengths.find(url); it != lengths.end()) return it->second;
    if (auto it = lengths.find(LastSegment(url)); it != lengths.end()) return it->second;
    return -1;
}

void VideoPlayer::Prepare() {
    if (preparing_ || (prepared_ && preparedUrl_ == url)) return;
    preparing_ = true;
    prepared_ = false;
    Ref<VideoPlayer> self(this);
    const std::string wanted = url;
    const uint64_t ticket = ++prepareTicket_;
    Later::Post([self, wanted, ticket] {
        VideoPlayer* p = self.Get();
        if (!p || !p->preparing_ || p->prepareTicket_ != ticket) return;  // stopped, or superseded by a later one
        p->preparing_ = false;
        double length = VideoLibrary::LengthOf(wanted);
        if (length < 0 || wanted != p->url) {
            p->playWhenPrepared_ = false;
            p->errorReceived.Raise(p, "cannot open video: " + wanted);
            return;
        }
        p->prepared_ = true;
        p->preparedUrl_ = wanted;
        p->length_ = length;
        p->time_ = 0;
        p->prepareCompleted.Raise(p);
        if (p->playWhenPrepared_) {
            p->playWhenPrepared_ = false;
            p->playing_ = true;
        }
    });
}

void VideoPlayer::Play() {
    paused_ = false;
    if (prepared_ && preparedUrl_ == url) {
        playing_ = true;
        return;
    }
    playWhenPrepared_ = true;
    Prepare();
}

void VideoPlayer::Pause() {
    if (playing_) paused_ = true;
    playing_ = false;
}

void VideoPlayer::Stop() {
    playing_ = paused_ = preparing_ = prepared_ = playWhenPrepared_ = false;
    time_ = 0;
    preparedUrl_.clear();
}

void VideoPlayer::SetTime(double t) { time_ = t < 0 ? 0 : (length_ > 0 && t > length_ ? length_ : t); }

void VideoPlayer::OnEnable() {
    if (playOnAwake && !url.empty()) Play();
}

void VideoPlayer::Update() {
    if (!playing_) return;
    time_ += Time::GetUnscaledDeltaTime();
    if (time_ < length_) return;
    if (isLooping) {
        time_ = length_ > 0 ? std::fmod(time_, length_) : 0;
    } else {
        time_ = length_;
        playing_ = false;
    }
    loopPointReached.Raise(this);
}

void VideoPlayer::OnDisable() { Stop(); }

}  // namespace engine::device
