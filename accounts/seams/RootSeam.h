#pragma once
#include "platform_client/account/InsertOnlyMap.h"
#include "platform_client/account/TovanaSettings.h"
#include "platform_client/entities/Subject.h"

#include "engine/core/Assets.h"
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

// Stands in for the members of the root controller (TovanaSetupController) and of the platform home screen
// (TovanaHomeGameScreen, HomeGameScreen) that the account and dashboard screens use and that the
// controller's seam on main (ITovanaSetupController) does not offer yet. The root controller's flags and
// onboarding data events live here until its own class is on main; each operation names the controller or
// home-screen operation it replaces and does what that one promises, as far as main can.
class RootSeam {
public:
    using Action = std::function<void()>;

    // --- the root controller's fields
    static inline std::string email;                 // pre-filled on the login screen
    static inline std::string videoUrl;
    static inline int onboardingJsonScreeVersion = 0;
    static inline bool skipOnBoarding = false;
    static inline bool cameFromLogIn = false;
    static inline bool cameFromLogin4 = false;       // the next statistics answer follows a login
    static inline bool isSyncing = false;            // a player refresh is running
    static inline bool AllowSameName = false;
    // The onboarding's data events and the end of the onboarding or of a login.
    static inline engine::Event<const std::string&> GetStartedFetch, GradeDataFetch, PlayerInterestFetch,
        TotalSubjectFetch, PlanScreenDataFetch, SignupEmailData;
    static inline engine::Event<bool> OnBoardingCompletedAction;

    // previousScreen, the profile-fetched and came-from-auto-login flags and the portrait flag of the live
    // controller (kept here while there is none).
    static std::string PreviousScreen();
    static void SetPreviousScreen(const std::string& screen);
    static bool UserProfileFetch();
    static void SetUserProfileFetch(bool v);
    static bool CameFromAutoLogIn();
    static void SetCameFromAutoLogIn(bool v);
    static bool IsPortraitMode();

    // --- the root controller's operations
    static std::shared_ptr<TovanaSettings> GetTovanaSettings();  // null when none can be read
    static std::string DeviceId();
    static std::string PushNotificationToken();
    static std::string GetCurrentPlatform();  // "Android" or "iOS"
    static std::string CurrentLocale();       // lower-cased
    static bool GetGameSegment();             // not a toddler game
    // Stops the get-started carousel, hides the current onboarding panel and opens the login screen.
    static void ShowLogin();
    // The onboarding's inline error with `text`, and the onboarding event `eventName` (or
    // "OnBoardingErrorPopUp") with `parameters`; the busy overlay is left alone.
    static void ShowErrorPopUp(const std::string& text, const std::string& eventName = "",
                               AnalyticsValueMap* parameters = nullptr);
    static void DynamicOnboardingCompleted();  // "ONBOARDINGCOMPLETED" = "true"
    // The texture as a sprite over its whole size on the image; a missing image or texture is ignored.
    static void AssignScreenImagesOnBoarding(engine::Image* image, std::shared_ptr<engine::Texture2D> texture);
    static void LoadMainMenuPanels();
    static void LoadQuestionsPanel(Subject::SubjectType subjectType);
    static void DestroyandLoadQuestionsPanel(Subject::SubjectType subjectType);
    static void LoadMainMenuShowPickPlayer(bool cameFromZarorur, Action loginWithNewPlayer,
                                           Action finishedDownloadingSubtopics);
    static void LoadMainMenuShowCreatePlayer(Action loginWithNewPlayer, Action finishedDownloadingSubtopics);
    static void DownloadPlayerSubtopics();
    static void FinishedDownloadingAndSavingSubtopics();
    static void FinishedUpdatePlayer() {}
    // Sets isSyncing, refreshes the players (all, or the current one) and clears isSyncing on the answer.
    static void GetPlayerDetails(bool updateAllPlayers);
    static void FetchGameRecommendation();
    static void ShowSameNameScreen();
    static void ResetScenes();

    // --- the home screen (nothing happens while there is none)
    static bool HomeScreenExists();
    static void ShowHomePanel();
    static void UpdateAvatarName();
    static void UpdateScreenForPlayer();
    static void LogEvent(const std::string& eventName, AnalyticsValueMap* parameters);
    // "Account_Player_KEY_GRADE_<grade>" localised for grades 0 to 5; other grades leave the label as it is.
    static void SetPlayerGrade(engine::Text* label, int grade);
    static void PlaybtnClickSound() {}
    static void SetNotSureBtnClick(bool v);
    static void ResetScrollReports();  // kidScroll = parentsScroll = 0
    static bool HomeTweensExist();
    static void HandleRayCast(bool on);
    static void StopMascot();
    static void ResumeMascot();

    static void ResetStatics();

private:
    static inline std::string previousScreen_;
    static inline bool userProfileFetch_ = false;
    static inline bool cameFromAutoLogIn_ = false;
};
