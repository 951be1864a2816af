/*
 * Static calls reach service objects of the current runtime through Links() and Online(). A link
 * overwrites the address before its event is raised; an online start is recorded, counted and then
 * answered through Later.
 */
#include "engine/device/DeepLinks.h"

#include "engine/device/Later.h"
#include "engine/device/SdkRecorder.h"

namespace engine::device {

namespace {
DeepLinks& Links() { return Runtime::Current().Service<DeepLinks>(); }
OnlineServices& Online() { return Runtime::Current().Service<OnlineServices>(); }
}  // namespace

std::string DeepLinks::GetAbsoluteURL() { return Links().url_; }
void DeepLinks::SetLaunchURL(const std::string& url) { Links().url_ = url; }
Event<std::string>& DeepLinks::OnDeepLinkActivated() { return Links().activated_; }

void DeepLinks::Activate(const std::string& url) {
    DeepLinks& self = Links();
    self.url_ = url;
    self.activated_.Raise(url);
}

void OnlineServices::InitializeAsync(std::function<void(bool, const std::string&)> done) {
    // Record comes first because it throws when a failure is armed: such a start is neither
    // counted nor answered.
    SdkRecorder::Record(SdkCall{"online", "InitializeAsync", {}, {}, false});
    ++Online().starts_;
    Later::Post([done = std::move(done)] {
        // The outcome is read when the answer runs, so a SetFailure made after the request still
        // counts.
        const std::string error = Online().failure_;
        if (done) done(error.empty(), error);
    });
}

void OnlineServices::SetFailure(const std::string& error) { Online().failure_ = error; }
int OnlineServices::StartCount() { return Online().starts_; }

}  // namespace engine::device
