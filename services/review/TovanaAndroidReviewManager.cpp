/*
 * Turns two callback-based review operations into coroutines that each end in a success or an
 * error callback. The request sequence fills reviewInfo_; the launch sequence hands it to the
 * client and clears it, so each launch needs a successful request before it.
 */
#include "services/review/TovanaAndroidReviewManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <exception>
#include <memory>

using namespace engine;
using engine::device::ReviewClient;
using engine::device::ReviewErrorCode;
using engine::device::ReviewInfo;

namespace {
// The answer of one asynchronous client operation, shared between its callback and the sequence.
struct Answer {
    bool done = false;
    ReviewErrorCode code = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> info;
};

// The wait is made by a function: a capturing lambda written inside the co_await expression loses a
// reference under this compiler.
WaitUntil Answered(std::shared_ptr<Answer> answer) {
    // The predicate holds its own share of the answer, so the flag it polls lives as long as the
    // wait.
    return WaitUntil([answer = std::move(answer)] { return answer->done; });
}

void Run(const TovanaAndroidReviewManager::Callback& cb) {
    if (cb) cb();
}
}  // namespace

void TovanaAndroidReviewManager::DontDestroy() { DontDestroyOnLoad(GetGameObject()); }

void TovanaAndroidReviewManager::RequestReviewInfoObject(Callback SuccessCallback, Callback ErrorRequestingFlow) {
    // The coroutine runs on this component, so the object must outlast a scene change that comes
    // before the answer.
    DontDestroy();
    CreateClient();
    StartCoroutine(RequestSequence(std::move(SuccessCallback), std::move(ErrorRequestingFlow)));
}

void TovanaAndroidReviewManager::LaunchTheInAppReviewFlow(Callback SuccessCallback, Callback ErrorLaunchingFlow) {
    StartCoroutine(LaunchSequence(std::move(SuccessCallback), std::move(ErrorLaunchingFlow)));
}

Sequence TovanaAndroidReviewManager::RequestSequence(Callback onSuccess, Callback onError) {
    auto answer = std::make_shared<Answer>();
    try {
        ReviewClient::RequestReviewFlow([answer](std::optional<ReviewInfo> info, ReviewErrorCode code) {
            answer->info = info;
            answer->code = code;
            // Set last, so that the sequence finds code and info filled in once it sees the flag.
            answer->done = true;
        });
    } catch (const std::exception& e) {
        // A throw is recorded as a finished answer; otherwise the wait below would never end. The
        // wait stays outside the handler because C++ does not allow co_await in one.
        Debug::LogWarning(e.what());
        answer->code = ReviewErrorCode::ErrorRequestingFlow;
        answer->done = true;
    }
    co_await Answered(answer);
    // NoError without information also counts as a failure, so onSuccess can rely on reviewInfo_
    // being filled. A failure leaves an earlier reviewInfo_ in place.
    if (answer->code != ReviewErrorCode::NoError || !answer->info) {
        Run(onError);
        co_return;
    }
    reviewInfo_ = answer->info;
    Run(onSuccess);
}

Sequence TovanaAndroidReviewManager::LaunchSequence(Callback onSuccess, Callback onError) {
    auto answer = std::make_shared<Answer>();
    try {
        ReviewClient::LaunchReviewFlow(reviewInfo_, [answer](ReviewErrorCode code) {
            answer->code = code;
            answer->done = true;
        });
    } catch (const std::exception& e) {
        Debug::LogWarning(e.what());
        answer->code = ReviewErrorCode::ErrorLaunchingFlow;
        answer->done = true;
    }
    co_await Answered(answer);
    // Cleared after failure as well as success, and before the callback, so the result of a
    // request started from that callback is not wiped.
    reviewInfo_.reset();
    Run(answer->code != ReviewErrorCode::NoError ? onError : onSuccess);
}
