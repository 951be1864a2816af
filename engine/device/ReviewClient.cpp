/*
 * Simulates a two-step flow in which a request hands out a ReviewInfo and a launch takes it back.
 * Each step records its call, then posts an answer that reads the scripted outcome when it runs.
 * Rating prompts skip the queue and are only stored.
 */
#include "engine/device/ReviewClient.h"

#include "engine/device/Later.h"
#include "engine/device/SdkRecorder.h"

namespace engine::device {

namespace {
ReviewClient& Current() { return Runtime::Current().Service<ReviewClient>(); }
}  // namespace

void ReviewClient::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, ReviewErrorCode)> done) {
    SdkRecorder::Record(SdkCall{"review", "RequestReviewFlow", {}, {}, false});
    Later::Post([done = std::move(done)] {
        ReviewClient& self = Current();
        // Without a callback nothing is handed out, so no id is used up.
        if (!done) return;
        if (self.requestOutcome_ != ReviewErrorCode::NoError) {
            done(std::nullopt, self.requestOutcome_);
            return;
        }
        // Only successful requests take an id: success, error, success gives 1, none, 2.
        done(ReviewInfo{self.nextInfo_++}, ReviewErrorCode::NoError);
    });
}

void ReviewClient::LaunchReviewFlow(std::optional<ReviewInfo> info, std::function<void(ReviewErrorCode)> done) {
    SdkRecorder::Record(SdkCall{"review", "LaunchReviewFlow", {info ? std::to_string(info->id) : ""}, {}, false});
    Later::Post([info, done = std::move(done)] {
        ReviewClient& self = Current();
        // A missing info gives NoReviewInfo whatever outcome is scripted.
        ReviewErrorCode code = info ? self.launchOutcome_ : ReviewErrorCode::NoReviewInfo;
        // Counted even without a callback, and before done runs, so LaunchCount inside it includes
        // this launch.
        if (code == ReviewErrorCode::NoError) ++self.launches_;
        if (done) done(code);
    });
}

void ReviewClient::SetRequestOutcome(ReviewErrorCode code) { Current().requestOutcome_ = code; }
void ReviewClient::SetLaunchOutcome(ReviewErrorCode code) { Current().launchOutcome_ = code; }
int ReviewClient::LaunchCount() { return Current().launches_; }

void ReviewClient::ShowRatingPrompt(const RatingPromptSettings& prompt) { Current().prompts_.push_back(prompt); }
const std::vector<RatingPromptSettings>& ReviewClient::ShownRatingPrompts() { return Current().prompts_; }

}  // namespace engine::device
