#pragma once

#include "engine/core/Runtime.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::device {

enum class ReviewErrorCode { NoError = 0, ErrorRequestingFlow, ErrorLaunchingFlow, NoReviewInfo };

struct ReviewInfo {
    uint64_t id = 0;
};

// The rating prompt a store offers on platforms without the in-app review flow.
struct RatingPromptSettings {
    std::string title, message, rateButton, postponeButton, storeUrl;
    int minimumSessions = 0;
    int postponeCooldownSeconds = 0;
    bool useInAppReview = false;
};

// The store's review client. Both operations answer on a later frame with the scripted outcome
// (NoError unless set). Launching without review information answers NoReviewInfo. Each call is
// recorded as sdk "review" in SdkRecorder (and throws when FailNext armed it).
class ReviewClient : public RuntimeService {
public:
    static void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, ReviewErrorCode)> done);
    static void LaunchReviewFlow(std::optional<ReviewInfo> info, std::function<void(ReviewErrorCode)> done);
    static void SetRequestOutcome(ReviewErrorCode code);
    static void SetLaunchOutcome(ReviewErrorCode code);
    // Successful launches so far.
    static int LaunchCount();

    static void ShowRatingPrompt(const RatingPromptSettings& prompt);
    static const std::vector<RatingPromptSettings>& ShownRatingPrompts();

private:
    ReviewErrorCode requestOutcome_ = ReviewErrorCode::NoError;
    ReviewErrorCode launchOutcome_ = ReviewErrorCode::NoError;
    uint64_t nextInfo_ = 1;
    int launches_ = 0;
    std::vector<RatingPromptSettings> prompts_;
};

}  // namespace engine::device
