#pragma once
#include "platform_client/account/InsertOnlyMap.h"
#include "platform_client/account/TovanaSettings.h"
#include "platform_client/entities/Subject.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
struct Texture2D;
}  // namespace engine

// What the client, the account state, the platform services and the account, onboarding and dashboard
// screens use of the root controller; the app's start-up fills it. The shared flags and the onboarding's
// data events live here, so every layer reads the one controller's values.
class ITovanaSetupController {
public:
    using Action = std::function<void()>;
    virtual ~ITovanaSetupController() = default;

    std::string sessionId;       // this run's id, made at start
    std::string previousScreen;  // the screen shown before the current one
    bool cameFromAutoLogIN = false;       // the auto-login led to the profile picker
    bool userPlayerProfileFetch = false;  // the auto-login led to the main menu
    bool IsPortraitMode = true;           // the app runs in portrait layout (scene configuration)
    std::string email;                    // pre-filled on the login screen
    std::string videoUrl;                 // the onboarding video
    int onboardingJsonScreeVersion = 0;   // download version of the older onboarding page images
    bool skipOnBoarding = false;
    bool cameFromLogIn = false;
    bool cameFromLogin4 = false;          // the next statistics answer follows a login
    bool isSyncing = false;               // a player refresh is running
    bool AllowSameName = false;           // the grown-up accepted a second profile with the same name
    // A wide screen: the question answers would take smaller fonts. Nothing sets it, so they keep the usual size.
    static inline bool WideRes = false;
    // Raised with "" once the remote texts and switches have loaded.
    engine::Event<const std::string&> DynamicJsonLoaded;
    // Raised while the onboarding's data arrives (ShowOnBoardingProcess).
    engine::Event<const std::string&> GetStartedFetch, PlayerInterestFetch, GradeDataFetch, TotalSubjectFetch,
        PlanScreenDataFetch, SignupEmailData;
    // Raised with true by the end of the onboarding and by every successful login.
    engine::Event<bool> OnBoardingCompletedAction;

    // The settings record, loaded from the resources on first need and kept.
    virtual std::shared_ptr<TovanaSettings> GetTovanaSettings() = 0;
    virtual std::string GetCurrentPlatform() const = 0;  // "Android", "iOS"; "Android" elsewhere
    virtual std::string CurrentLocale() const = 0;       // the device locale, lower-cased
    virtual std::string GetOrientation() const = 0;      // "portrait" or "landscape"
    virtual int GetGameSegment() const = 0;              // 1, or 0 for a toddler game
    virtual std::string DeviceId() = 0;                  // the device id, computed once per run
    virtual std::string PushNotificationToken() const = 0;

    virtual void ShowOnBoardingProcess() = 0;
    virtual void LoadDefaultRegistrationPanels() = 0;
    virtual void LoadMainMenuPanels() = 0;
    virtual void FetchGameRecommendation() = 0;
    virtual void LoadQuestionsPanel(Subject::SubjectType subjectType) = 0;
    // Any question panel destroyed, the one of the type made at the end of the frame.
    virtual void DestroyandLoadQuestionsPanel(Subject::SubjectType subjectType) = 0;
    // Back to the start: preferences and the shared file gone, the scene started anew.
    virtual void ResetScenes() = 0;
    // Carousel stopped, onboarding page and message screen hidden, the login screen opened.
    virtual void ShowLogin() = 0;
    // The onboarding's inline error panel with `text`, and the onboarding event `eventName` (empty:
    // "OnBoardingErrorPopUp"); the busy overlay is left alone.
    virtual void ShowErrorPopUp(const std::string& text, const std::string& eventName = "",
                                AnalyticsValueMap* parameters = nullptr) = 0;
    virtual void DynamicOnboardingCompleted() = 0;  // "ONBOARDINGCOMPLETED" = "true"
    // A sprite over the whole texture on the image; a missing image or texture is ignored.
    virtual void AssignScreenImagesOnBoarding(engine::Image* image, std::shared_ptr<engine::Texture2D> texture) = 0;
    // The main menu, then the profile picker or creator with the two completion actions.
    virtual void LoadMainMenuShowPickPlayer(bool cameFromZarorur, Action loginWithNewPlayer,
                                            Action finishedDownloadingSubtopics) = 0;
    virtual void LoadMainMenuShowCreatePlayer(Action loginWithNewPlayer, Action finishedDownloadingSubtopics) = 0;
    virtual void LoadMainMenuShowZarorur() = 0;
    // isSyncing cleared, then the dashboard's question panel for the current player.
    virtual void DownloadPlayerSubtopics() = 0;
    virtual void FinishedDownloadingAndSavingSubtopics() = 0;  // only logs
    virtual void FinishedUpdatePlayer() = 0;                   // empty
    // isSyncing set, the players refreshed (all, or the current one), isSyncing cleared on the answer.
    virtual void GetPlayerDetails(bool updateAllPlayers) = 0;
    // The same-name question screen shown (a profile with that name exists).
    virtual void ShowSameNameScreen() = 0;
    virtual void SameNameYes() = 0;
    virtual void SameNameNo() = 0;
    // The width-or-height match of the platform canvas's scaler (0 width, 1 height).
    virtual void SetCanvasMatch(float match) = 0;

    static ITovanaSetupController* Instance() { return instance_.Get(); }
    static void SetInstance(ITovanaSetupController* controller) {
        instance_ = engine::Ref<ITovanaSetupController>(controller);
    }

private:
    static inline engine::Ref<ITovanaSetupController> instance_;
};
