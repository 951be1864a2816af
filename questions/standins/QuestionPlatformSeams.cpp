/*
 * Fills the question flow's hooks with working defaults and gives callers guarded ways to use
 * them. Play, CheckInternet and Download use an installed hook first and fall back to a log line
 * or to the local functions here. The home and dashboard defaults look up the live screen at each
 * call and do nothing, or answer false, while it is absent. The hooks are shared static state, and
 * ResetStatics puts them back to their starting values.
 */
#include "questions/standins/QuestionPlatformSeams.h"

#include "app/home/HomeGameScreen.h"
#include "app/home/TovanaHomeGameScreen.h"
#include "app/seams/IZarorur.h"

#include "platform_client/account/ITovanaWorkingScreen.h"
#include "platform_client/transport/TovanaError.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/net/Request.h"

#include <cctype>

using engine::Debug;

namespace {

// Counted from the moment the request is sent, in unscaled time, so pausing or slowing the game
// does not stretch it.
constexpr float kDownloadTimeoutSeconds = 30.0f;

bool WebAddress(const std::string& url) {
    std::string scheme;
    for (size_t i = 0; i < url.size() && i < 8; ++i)
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    return scheme.rfind("http://", 0) == 0 || scheme.rfind("https://", 0) == 0;
}

// Ends without calling onComplete when the address is refused, the wait times out or the request
// fails, so a caller must not count on the callback to end its own waiting.
engine::Sequence StandInDownload(std::string url, QuestionPlatformSeams::ClipCallback onComplete) {
    if (!WebAddress(url)) {
        Debug::LogWarning("Audio download refused: " + url);
        co_return;
    }
    auto request = engine::net::Request::GetAudioClip(url);
    request->Send();
    const float deadline = engine::Time::GetUnscaledTime() + kDownloadTimeoutSeconds;
    engine::WaitUntil answered{[request, deadline] {
        return request->IsDone() || engine::Time::GetUnscaledTime() >= deadline;
    }};
    co_await answered;
    // The wait also ends at the deadline, so this tells a timeout from an answer; a request that
    // finished right at the deadline still counts as answered.
    if (!request->IsDone()) {
        request->Abort();
        Debug::LogWarning("Audio download timed out: " + url);
        co_return;
    }
    if (request->GetResult() == engine::net::RequestResult::ConnectionError ||
        request->GetResult() == engine::net::RequestResult::ProtocolError) {
        Debug::LogWarning(request->GetError());
        co_return;
    }
    std::shared_ptr<engine::AudioClip> clip = request->GetAudioClip();
    if (clip) {
        // The clip is named after the last part of the address: "sounds/cat.mp3" has its slash at
        // 6, so the name starts at 7 and is "cat.mp3". The extension stays in the name.
        const size_t slash = url.find_last_of('/');
        clip->name = url.substr(slash == std::string::npos ? 0 : slash + 1);
    }
    // The clip may be null here, so the callback has to check it.
    if (onComplete) onComplete(std::move(clip));
}

// Calls answer before returning, online or not. Offline, the sound, the error and the hiding of
// the overlay come first, so the caller gets false after the user has been told.
void StandInInternetCheck(std::function<void(bool)> answer) {
    const bool online = engine::Application::GetInternetReachability() != engine::NetworkReachability::NotReachable;
    if (!online) {
        QuestionPlatformSeams::Play("generalError");
        TovanaError::ThrowTovanaError("Please check your internet connection.", "No internet connection found", "",
                                      true);
        if (ITovanaWorkingScreen* overlay = ITovanaWorkingScreen::Current()) overlay->ToggleWorkingScreen(false);
    }
    if (answer) answer(online);
}

// The app's live screens, looked up at each call.
bool HomeLearningButtonCliked() {
    TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get();
    return home && home->IsLearningButtonCliked();
}

void HomeRaiseWebTracingContent() {
    if (TovanaHomeGameScreen* home = TovanaHomeGameScreen::Instance.Get()) home->RaiseWebTracingContent();
}

void OlderHomeResumeMascot() {
    if (HomeGameScreen* older = HomeGameScreen::instance.Get()) {
        older->ResumeMascot();
        older->HandleRayCast(false);
    }
}

// False both when there is no dashboard or panel and when the panel exists but is inactive in the
// hierarchy.
bool DashboardHomeGamesShown() {
    IZarorur* dashboard = IZarorur::Current();
    engine::GameObject* panel = dashboard ? dashboard->HomeGamesPanel() : nullptr;
    return panel && panel->IsActiveInHierarchy();
}

void DashboardDisableAllowEditPlayer() {
    if (IZarorur* dashboard = IZarorur::Current()) dashboard->DisableAllowEditPlayer();
}

void DashboardShow() {
    if (IZarorur* dashboard = IZarorur::Current()) dashboard->ShowZarorurPanel();
}

}  // namespace

// ResetStatics repeats these defaults by hand, so a change to one of them belongs there as well.
std::function<bool()> QuestionPlatformSeams::IsLearningButtonCliked = HomeLearningButtonCliked;
std::function<void()> QuestionPlatformSeams::RaiseWebTracingContent = HomeRaiseWebTracingContent;
std::function<void()> QuestionPlatformSeams::ResumeHomeMascot = OlderHomeResumeMascot;
std::function<bool()> QuestionPlatformSeams::IsDashboardHomeGamesShown = DashboardHomeGamesShown;
std::function<void()> QuestionPlatformSeams::DisableAllowEditPlayer = DashboardDisableAllowEditPlayer;
std::function<void()> QuestionPlatformSeams::ShowZarorurPanel = DashboardShow;

void QuestionPlatformSeams::Play(const std::string& key) {
    if (PlaySound) PlaySound(key);
    else Debug::Log("Interface sound " + key);
}

void QuestionPlatformSeams::CheckInternet(std::function<void(bool)> answer) {
    if (IsInternetAvailable) IsInternetAvailable(std::move(answer));
    else StandInInternetCheck(std::move(answer));
}

engine::Sequence QuestionPlatformSeams::Download(std::string url, ClipCallback onComplete) {
    if (DownloadAudioClip) return DownloadAudioClip(std::move(url), std::move(onComplete));
    return StandInDownload(std::move(url), std::move(onComplete));
}

bool QuestionPlatformSeams::LearningButtonCliked() { return IsLearningButtonCliked && IsLearningButtonCliked(); }

// Hooks set to nullptr here have no default function. Calling an empty std::function throws, so
// they must be tested first, as Play, CheckInternet and Download do.
void QuestionPlatformSeams::ResetStatics() {
    IN_UI = false;
    PlayMusic = false;
    PlaySound = nullptr;
    IsInternetAvailable = nullptr;
    DownloadAudioClip = nullptr;
    IsLearningButtonCliked = HomeLearningButtonCliked;
    RaiseWebTracingContent = HomeRaiseWebTracingContent;
    ResumeHomeMascot = OlderHomeResumeMascot;
    StopOlderHomeScreen = nullptr;
    IsDashboardHomeGamesShown = DashboardHomeGamesShown;
    DisableAllowEditPlayer = DashboardDisableAllowEditPlayer;
    ShowZarorurPanel = DashboardShow;
    TestCrossPromotion = nullptr;
    SetRootCanvasMatch = nullptr;
    WideRes = false;
    ConnectSpriteSheet = nullptr;
}
