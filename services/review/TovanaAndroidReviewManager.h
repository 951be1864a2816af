#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
#include "engine/device/ReviewClient.h"

#include <functional>
#include <optional>

// Wraps the store's in-app review client: the review information is asked for early and the review
// flow launched with it later. Both answer on later frames through the callers' callbacks; a client that
// fails (or throws) reaches the error callback. Nothing is retried here.
class TovanaAndroidReviewManager : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    static void Reflect(engine::Reflector<TovanaAndroidReviewManager>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Method("DontDestroy", &TovanaAndroidReviewManager::DontDestroy);
    }

    // Keeps the object across scene loads and requests the review information.
    void RequestReviewInfoObject(Callback SuccessCallback, Callback ErrorRequestingFlow);
    // Launches the flow with the kept information (none: the client reports an error) and forgets it.
    void LaunchTheInAppReviewFlow(Callback SuccessCallback, Callback ErrorLaunchingFlow);
    void DontDestroy();

    // The information of the last successful request, until a launch uses it.
    const std::optional<engine::device::ReviewInfo>& GetReviewInfo() const { return reviewInfo_; }

protected:
    void Start() override { CreateClient(); }

private:
    void CreateClient() { clientReady_ = true; }
    engine::Sequence RequestSequence(Callback onSuccess, Callback onError);
    engine::Sequence LaunchSequence(Callback onSuccess, Callback onError);

    bool clientReady_ = false;
    std::optional<engine::device::ReviewInfo> reviewInfo_;
};
