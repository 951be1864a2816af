// The home screen's learning balloon and play button: the progression and subtopic check, the question
// batch, the tracing page message, and the voice-over package.
#include "app/home/TovanaHomeGameScreen.h"

#include "app/home/HomeGameScreen.h"
#include "platform_client/facade/CacheAccessError.h"
#include "app/seams/IQuestionDriver.h"
#include "services/downloads/TovanaDownloadHandler.h"
#include "app/startup/TovanaSetupController.h"
#include "app/web/TovanaUnityJSBridge.h"
#include "app/web/TovanaUnityJSEventListener.h"
#include "app/web/TracingDataTransmission.h"

#include "services/analytics/AnalyticsHandler.h"
#include "services/audio/TovanaAudioManager.h"
#include "engine/core/AssetBundle.h"
#include "services/monitoring/TovanaObservabilityHandler.h"
#include "services/overlays/TovanaWorkingScreen.h"

#include "platform_client/account/SdkGameManager.h"
#include "platform_client/entities/RequestBodies.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "world/core/TovanaRewardSystem.h"
#include "world/core/TovanaUI.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/CanvasGroup.h"

using engine::Debug;

namespace {

// The handler is looked up on each call, so an event reported while none exists is dropped and the
// caller carries on. The map is optional: ClosePanel passes an empty one of its own, the other
// calls here pass none.
void Report(const std::string& name, AnalyticsValueMap* map = nullptr) {
    if (AnalyticsHandler* hub = AnalyticsHandler::instance.Get()) hub->LogTovanaEvent(name, map);
}

void SetPreviousScreen(const std::string& screen) {
    if (TovanaSetupController* c = TovanaSetupController::Instance.Get()) c->previousScreen = screen;
}

void ShowOverlay() {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) overlay->ToggleWorkingScreen(true);
}

// Clears FreezeScreen before hiding the overlay, the same pair in the same order as
// ShowAvatarNameScreen uses. OnSuccessFetchQuestion (balloon road) and SubtopicIDsCallback call
// the toggle alone and leave the flag as it stands.
void ReleaseOverlay() {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) {
        overlay->FreezeScreen = false;
        overlay->ToggleWorkingScreen(false);
    }
}

// IN_UI is static and is written even when there is no TovanaUI to toggle, so the audio flag never
// waits for the visible part.
void PlatformUI(bool shown) {
    TovanaAudioManager::IN_UI = shown;
    if (TovanaUI* ui = TovanaUI::Instance.Get()) ui->Toggle(shown);
}

void RaycastBlocker(bool raised) {
    if (HomeGameScreen* lists = HomeGameScreen::instance.Get()) lists->HandleRayCast(raised);
}

Subject::SubjectType CurrentSubjectType() {
    SdkGameManager* account = SdkGameManager::Instance.Get();
    // With no account the subject counts as Math. ClosePanel then takes the direct question road,
    // where FetchingQuestions returns without sending because it needs the account too.
    return account ? account->SubjectType() : Subject::SubjectType::Math;
}

// Both presses call this before any request goes out, so the panel is rebuilt for the subject
// selected at that moment.
void RebuildQuestionPanel() {
    if (TovanaSetupController* setup = TovanaSetupController::Instance.Get())
        setup->DestroyandLoadQuestionsPanel(CurrentSubjectType());
}

// Shared by FetchingQuestionProgression4 and SendDataTowebAtRuntime, so both ask for the same
// player's tracing progress. Without an account the subject is empty and the player ID is the text
// "0"; the first caller has already returned in that case, the second has not.
TovanaTracingProgressionAPIBody TracingBody() {
    SdkGameManager* account = SdkGameManager::Instance.Get();
    TovanaTracingProgressionAPIBody body;
    body.subject = account ? account->CurrentSubject() : std::string();
    body.playerID = std::to_string(account ? account->CurrentPlayerID() : 0);
    body.subscribed = true;
    return body;
}

// The token is read anew for each request. This matters for retries: OnRequestFailure runs the
// whole request method again after a refresh, and so comes through here again instead of resending
// the token that was refused.
std::string SharedFileToken() {
    SdkGameManager* account = SdkGameManager::Instance.Get();
    return account ? account->GetAuthTokenFromAppsGroup() : std::string();
}

}  // namespace

// Common end of every failed request of this class. The retry is a method without arguments, so
// whatever a request needs must be readable again from members or from the account;
// defaultSubtopic and interest are members for that use.
void TovanaHomeGameScreen::OnRequestFailure(const std::string& what, int status, void (TovanaHomeGameScreen::*retry)()) {
    Debug::Log(what + " failed with " + std::to_string(status));
    engine::Ref<TovanaHomeGameScreen> self(this);
    // Get() is tested when the retry runs, not when it is built, because a refresh or a Retry
    // press can come after the screen has gone. The retry then does nothing.
    auto again = [self, retry] {
        if (TovanaHomeGameScreen* h = self.Get()) (h->*retry)();
    };
    // A 401 means the token was refused, so it is refreshed and the same request is sent again
    // without a message to the player. If the refresh fails too, the scenes are reset. For
    // example, a 401 from FetchingQuestions refreshes and calls FetchingQuestions again, while a
    // 500 goes on to ReportStepFailure below.
    if (status == 401) {
        if (SdkGameManager* account = SdkGameManager::Instance.Get())
            account->RefreshTokenExtenstion([again](const std::string&) { again(); },
                                            [](const std::string&) {
                                                Debug::Log("Restart the game ");
                                                if (TovanaSetupController* c = TovanaSetupController::Instance.Get())
                                                    c->ResetScenes();
                                            });
        return;
    }
    // A refused request (400), a network error, a server error or an answer that does not parse: the screen is
    // given back with a Retry, never left under the overlay.
    if (TovanaSetupController* c = TovanaSetupController::Instance.Get())
        c->ReportStepFailure(what, again);
    else
        ReleaseOverlay();
}

// ---------------------------------------------------------------- the two roads

void TovanaHomeGameScreen::ClickOnLearningButton() {
    // Set at the press and read only when the answers arrive: OnSuccessFetchQuestion and
    // OnSuccessTracingProgression use it to tell the balloon road from the play road, which
    // ClosePanel marks with false.
    isLearningButtonCliked = true;
    // Each press may change the subtopic once, so the mark from the press before has to be cleared
    // here and in ClosePanel.
    subtopicChanged_ = false;
    if (HomeGameScreen* lists = HomeGameScreen::instance.Get()) lists->StopMascot();
    SetPreviousScreen("HomeScreen");
    if (TovanaAudioManager* audio = TovanaAudioManager::Instance.Get()) audio->Play("Button_pressed");
    Report("HomeScreen_btn_learning");
    TovanaObservabilityHandler::TovanaBreadCrumb("AppHome_Balloon_Button");
    RebuildQuestionPanel();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    // The preschool road asks for tracing progress and returns at once. It makes no internet check
    // of its own and does not reach the ray cast call at the end, so a failed connection shows up
    // through OnRequestFailure.
    if (account && account->IsPreschoolSelected()) {
        TovanaObservabilityHandler::TovanaStartMoment("AppHome_Balloon");
        ShowOverlay();
        FetchingQuestionProgression4();
        return;
    }
    // The overlay and the timed moment start only when a request follows. The moment's name must
    // match the one ended in OnSuccessFetchQuestion and OnSuccessTracingProgression.
    if (TovanaDownloadHandler::IsInternetAvailable()) {
        TovanaObservabilityHandler::TovanaStartMoment("AppHome_Balloon");
        ShowOverlay();
        FetchingQuestions();
    }
    RaycastBlocker(true);
}

void TovanaHomeGameScreen::OnPlayGameClick() {
    ClickSoundPlay();
    ClosePanel();
}

// The play road. It differs from the balloon in its flag, its moment name and its first request,
// and it ends in ResumeGame instead of the reward questions.
void TovanaHomeGameScreen::ClosePanel() {
    isLearningButtonCliked = false;
    subtopicChanged_ = false;
    SetPreviousScreen("HomeScreen");
    AnalyticsValueMap empty;
    Report("HomeScreen_playBtnClk", &empty);
    TovanaObservabilityHandler::TovanaBreadCrumb("AppHome_Play_Button");
    RebuildQuestionPanel();
    if (TovanaDownloadHandler::IsInternetAvailable()) {
        TovanaObservabilityHandler::TovanaStartMoment("AppHome_Play");
        ShowOverlay();
        // Math goes straight to the question batch. Other subjects go through the progression
        // first, which leads either to the tracing answer (preschool) or to the subtopic check and
        // then to the same FetchingQuestions.
        if (CurrentSubjectType() == Subject::SubjectType::Math)
            FetchingQuestions();
        else
            FetchingQuestionProgression4();
    }
    RaycastBlocker(true);
    if (TovanaSetupController* setup = TovanaSetupController::Instance.Get())
        if (engine::CanvasGroup* group = setup->canvasGroup.Get()) group->SetInteractable(false);
    // The method is named by a string, so its odd spelling is part of the contract: renaming the
    // method without changing this text would break the link, and the compiler would not notice.
    Invoke("EnableEventSytem", 0.2f);
}

// ---------------------------------------------------------------- progression and subtopic check

void TovanaHomeGameScreen::FetchingQuestionProgression4() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    if (!f || !account) return;
    engine::Ref<TovanaHomeGameScreen> self(this);
    // One failure handler serves both requests below. Its retry enters this method from the top,
    // so the choice between preschool and the other subjects is made again with the account as it
    // is then.
    auto failed = [self](const std::string&, int status) {
        if (TovanaHomeGameScreen* h = self.Get())
            h->OnRequestFailure("progression", status, &TovanaHomeGameScreen::FetchingQuestionProgression4);
    };
    if (account->IsPreschoolSelected()) {
        f->GetTracingProgression(TracingBody(), SharedFileToken(),
                                 Bind(&TovanaHomeGameScreen::OnSuccessTracingProgression), failed);
        return;
    }
    TovanaSubtopicProgressAPIBody body;
    body.subject = f->GetCurrentPlayerSubject();
    body.grade = f->GetCurrentPlayerGrade();
    body.language = f->ConvertedCurrLang();
    f->FetchSubtopicsProgression(body, SharedFileToken(), Bind(&TovanaHomeGameScreen::OnSuccessSubtopicProgression),
                                 failed);
}

// The answer is only logged here. What it brought is read later through the manager, when
// OnSuccessPlayerCurrSubtopic asks for the first subtopic, so this step has to come before the
// current subtopic is checked.
void TovanaHomeGameScreen::OnSuccessSubtopicProgression(const std::string& answer) {
    Debug::Log(answer);
    FetchCurrentSubtopic();
}

// Runs once after the progression and again after a subtopic change. The second pass makes the
// check in OnSuccessPlayerCurrSubtopic look at the new subtopic.
void TovanaHomeGameScreen::FetchCurrentSubtopic() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    if (!f) return;
    engine::Ref<TovanaHomeGameScreen> self(this);
    f->GetPlayerCurrentSubtopic(SharedFileToken(), std::to_string(f->GetCurrentPlayerID()),
                                Bind(&TovanaHomeGameScreen::OnSuccessPlayerCurrSubtopic),
                                [self](const std::string&, int status) {
                                    if (TovanaHomeGameScreen* h = self.Get())
                                        h->OnRequestFailure("current subtopic", status,
                                                            &TovanaHomeGameScreen::FetchCurrentSubtopic);
                                });
}

bool TovanaHomeGameScreen::IsSubtopicAvailable() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    if (!f) return false;
    try {
        return f->isSubtopicAvailable(f->GetCurrentPlayerSubtopicID());
    } catch (const std::exception&) {
        // A lookup that throws counts as "not available", so the caller goes on to the default
        // subtopic instead of the exception leaving a request callback.
        return false;
    }
}

// Decides whether the questions can be fetched now or the player must first move to the first
// subtopic of the progression. A full detour runs: not available, ChangeSubtopicHereToo,
// ChangeSubtopicSuccess, FetchCurrentSubtopic, and back here. If the new subtopic is not available
// either, subtopicChanged_ is now true and the questions are fetched anyway, which keeps the
// detour from going round for ever.
void TovanaHomeGameScreen::OnSuccessPlayerCurrSubtopic(const std::string& answer) {
    Debug::Log(answer);
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    if (IsSubtopicAvailable() || !f) {
        FetchingQuestions();
        return;
    }
    Debug::LogError("Subtopic isn't available geeting default subtopic from progression ");
    // Programming has its own first subtopic; every other subject takes the maths one. The empty
    // text given to CachedOr as the substitute falls into the "no subtopic to change to" case
    // below.
    const bool programming = CurrentSubjectType() == Subject::SubjectType::Programming;
    const std::string first =
        CachedOr(std::string(), [&] { return programming ? f->FirstProgSubtopic() : f->FirstMathSubtopic(); });
    // One change per press: after it (or with no subtopic to change to) the questions are fetched as they are.
    if (subtopicChanged_ || first.empty()) {
        Debug::LogWarning("The subtopic check stops here; asking for questions of the current subtopic");
        FetchingQuestions();
        return;
    }
    // Kept in a member because ChangeSubtopicHereToo takes no arguments, and a retry must send the
    // same subtopic again.
    defaultSubtopic = first;
    ChangeSubtopicHereToo();
}

void TovanaHomeGameScreen::ChangeSubtopicHereToo() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    if (!f) return;
    // Marked before the request is sent, so the one change is used up whatever the answer. A retry
    // after a failure is not stopped by it, since the mark is tested only in
    // OnSuccessPlayerCurrSubtopic.
    subtopicChanged_ = true;
    TovanaPlayerChangeSubtopicAPIBody body;
    body.id = f->GetCurrentPlayerID();
    body.subtopic_id = defaultSubtopic;
    engine::Ref<TovanaHomeGameScreen> self(this);
    f->PlayerChangeSubtopic(body, f->GetAuthToken(), Bind(&TovanaHomeGameScreen::ChangeSubtopicSuccess),
                            [self](const std::string&, int status) {
                                if (TovanaHomeGameScreen* h = self.Get())
                                    h->OnRequestFailure("subtopic change", status,
                                                        &TovanaHomeGameScreen::ChangeSubtopicHereToo);
                            });
}

void TovanaHomeGameScreen::ChangeSubtopicSuccess(const std::string& answer) {
    Debug::Log(answer + " " + defaultSubtopic);
    FetchCurrentSubtopic();
}

// ---------------------------------------------------------------- questions

void TovanaHomeGameScreen::FetchingQuestions() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    SdkGameManager* account = SdkGameManager::Instance.Get();
    if (!f || !account) return;
    MathstemplateTempObj body;
    body.subject = account->CurrentSubject();
    body.grade = account->CurrentPlayerGrade();
    body.language = account->ConvertedLang();
    body.player_id = std::to_string(account->CurrentPlayerID());
    engine::Ref<TovanaHomeGameScreen> self(this);
    f->GetMathTemplateData(body, SharedFileToken(), Bind(&TovanaHomeGameScreen::OnSuccessFetchQuestion),
                           [self](const std::string&, int status) {
                               if (TovanaHomeGameScreen* h = self.Get())
                                   h->OnRequestFailure("questions", status, &TovanaHomeGameScreen::FetchingQuestions);
                           });
}

// The batch comes from the manager's mathTemplateQuestionData, not from the answer text, which is
// only logged. With no driver or no batch the flow still goes on, so that the screen changes and
// the moment is ended.
void TovanaHomeGameScreen::OnSuccessFetchQuestion(const std::string& answer) {
    Debug::Log(answer);
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    IQuestionDriver* driver = IQuestionDriver::Current();
    if (driver && f && f->mathTemplateQuestionData)
        driver->SetQuestionBatch(*f->mathTemplateQuestionData);
    else
        Debug::Log("Maths template class instance is null");
    if (isLearningButtonCliked) {
        if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) overlay->ToggleWorkingScreen(false);
        if (engine::GameObject* screen = homeGameScreen.Get()) screen->SetActive(false);
        // "BallonClicked" is the ID that CollectRewardThroughBallonCLicked compares against to
        // bring the home screen back. The two spellings must stay the same, or the screen hidden
        // just above would not be shown again there.
        if (TovanaRewardSystem* rewards = TovanaRewardSystem::INSTANCE.Get())
            rewards->StartCompulsoryQuestions("BallonClicked", 1, 1);
        else
            Debug::LogWarning("No reward system to start the balloon's questions");
        FetchAssetBundle();
        TovanaObservabilityHandler::TovanaEndMoment("AppHome_Balloon");
        return;
    }
    ResumeGame();
    TovanaObservabilityHandler::TovanaEndMoment("AppHome_Play");
}

// The end of the play road for both kinds of answer, questions and tracing progress. It hands the
// display over to the game and then starts the voice-over package in the background, so play does
// not wait for it.
void TovanaHomeGameScreen::ResumeGame() {
    ReleaseOverlay();
    if (engine::GameObject* screen = homeGameScreen.Get()) screen->SetActive(false);
    PlatformUI(false);
    FetchAssetBundle();
    Report("InGameScreen_Reached");
    SetPreviousScreen("In_GameScreen");
}

void TovanaHomeGameScreen::OnSuccessTracingProgression(const std::string& answer) {
    // Stored before anything else because RaiseWebTracingContent takes no arguments and builds its
    // message from this member.
    cachePreshoolJSON = answer;
    Debug::Log(answer);
    if (isLearningButtonCliked) {
        SdkGameManager* account = SdkGameManager::Instance.Get();
        // The preschool choice is read again when the answer arrives. If it no longer holds, the
        // player gets compulsory questions instead of the tracing page.
        if (account && account->IsPreschoolSelected()) {
            RaiseWebTracingContent();
        } else {
            if (TovanaRewardSystem* rewards = TovanaRewardSystem::INSTANCE.Get())
                rewards->StartCompulsoryQuestions("compulsory", 1, 1);
            ReleaseOverlay();
            TovanaAudioManager::IN_UI = false;
            FetchAssetBundle();
        }
        TovanaObservabilityHandler::TovanaEndMoment("AppHome_Balloon");
        return;
    }
    ResumeGame();
    TovanaObservabilityHandler::TovanaEndMoment("AppHome_Play");
}

// Rewards with another ID are ignored, among them "compulsory", which the tracing road uses. The
// second parameter is not needed for the decision.
void TovanaHomeGameScreen::CollectRewardThroughBallonCLicked(std::string rewardId, float) {
    if (rewardId != "BallonClicked") return;
    Debug::Log("CollectRewardThroughBallonCLicked " + rewardId);
    if (engine::GameObject* screen = homeGameScreen.Get()) screen->SetActive(true);
}

void TovanaHomeGameScreen::SubtopicIDsCallback() {
    if (TovanaWorkingScreen* overlay = TovanaWorkingScreen::Instance.Get()) overlay->ToggleWorkingScreen(false);
    if (engine::GameObject* screen = homeGameScreen.Get()) screen->SetActive(false);
    PlatformUI(false);
}

void TovanaHomeGameScreen::OnSubtopicError(const std::string& text) { Debug::Log(text); }

// ---------------------------------------------------------------- the tracing page

void TovanaHomeGameScreen::RaiseWebTracingContent() {
    TovanaUnityJSBridge* bridge = TovanaUnityJSBridge::instance.Get();
    TracingDataTransmission builder;
    builder.tracingAPIData = cachePreshoolJSON;
    // With no bridge the flag is false, so the message is built as for a page that is not cached.
    const std::string message = builder.GenerateDataToPass(cachePreshoolJSON, bridge && bridge->isWebViewCached());
    Debug::Log(message);
    if (TovanaUnityJSEventListener* channel = tovanaUnityJS.Get())
        channel->Raise(message);
    else
        Debug::LogWarning("RaiseWebTracingContent: no web page channel");
}

// Brings the page up to date with freshly requested progress. It leaves cachePreshoolJSON and the
// home screen alone; only a failure reaches the player, through OnRequestFailure.
void TovanaHomeGameScreen::SendDataTowebAtRuntime() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    if (!f) return;
    engine::Ref<TovanaHomeGameScreen> self(this);
    f->GetTracingProgression(
        TracingBody(), SharedFileToken(),
        [](const std::string& answer) {
            TovanaUnityJSBridge* bridge = TovanaUnityJSBridge::instance.Get();
            if (!bridge) return;
            TracingDataTransmission builder;
            // One answer is turned into two messages: the runtime data is built with the cached
            // flag true, the startup data with false. Swapping them would give each receiver the
            // form meant for the other.
            bridge->UpdateUnityRuntimeData(builder.GenerateDataToPass(answer, true));
            bridge->UpdateTracingStartupData(builder.GenerateDataToPass(answer, false));
        },
        [self](const std::string&, int status) {
            if (TovanaHomeGameScreen* h = self.Get())
                h->OnRequestFailure("page data", status, &TovanaHomeGameScreen::SendDataTowebAtRuntime);
        });
}

// ---------------------------------------------------------------- voice-over package

void TovanaHomeGameScreen::FetchAssetBundle() {
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    if (!f) return;
    TovanaAssetAPIBody body;
    body.os_version = os_version;
    body.event_type = "sounds";
    body.grade = f->GetCurrentPlayerGrade();
    body.locale = f->ConvertedCurrLang();
    body.subject = f->GetCurrentPlayerSubject();
    engine::Ref<TovanaHomeGameScreen> self(this);
    f->GetAssetsBundle(body, Bind(&TovanaHomeGameScreen::OnSuccessAssetsBundle),
                       [self](const std::string&, int status) {
                           TovanaHomeGameScreen* h = self.Get();
                           if (!h) return;
                           // The package is a background fetch: only a 401 is repaired, nothing is shown.
                           if (status != 401) {
                               Debug::Log("FetchAssetBundle failed with " + std::to_string(status));
                               return;
                           }
                           h->OnRequestFailure("voice-over package", status, &TovanaHomeGameScreen::FetchAssetBundle);
                       });
}

void TovanaHomeGameScreen::OnSuccessAssetsBundle(const std::string& answer) {
    Debug::Log(answer);
    TovanaDLLManager* f = TovanaDLLManager::GetInstance();
    if (!f) return;
    // Either road ends with the package's clips loaded; the audio manager takes them.
    auto loaded = [](std::shared_ptr<engine::AssetBundleRequest> request) {
        if (!request || !request->GetError().empty()) {
            Debug::LogWarning("Voice-over package not loaded: " + (request ? request->GetError() : std::string()));
            return;
        }
        Debug::Log("OnSuccessDownloadBundle");
        TovanaAudioManager::DownloadedSoundsAssetbundle(request->GetClips());
    };
    // A package already stored is opened from its path and no download starts. Both roads pass the
    // same callback, so a change to how clips are taken belongs there.
    if (f->CheckSoundAssetsAvailable()) {
        Debug::Log("No Need to download extracting from locallay");
        f->LoadBundleLocally(f->GetSoundAssetPersistandPath(), TovanaAssetBundleType::AUDIO_CLIP, loaded);
        return;
    }
    Debug::Log("Downloading from url");
    // The stored package stays until the new one is stored and opens: the download deletes the older
    // ones then, so a failed update leaves the voice-over as it was.
    f->DownloadMediaViaUrl(
        CachedOr(std::string(), [f] { return f->AssetbundleURL(); }), "", loaded,
        [](const std::string& error) { Debug::Log("OnFailurDownloadBundle " + error); });
}
