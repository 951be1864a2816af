#pragma once
#include "services/marketing/TovanaWebEngageController.h"
#include "app/startup/ServerStatus.h"

#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/account/InsertOnlyMap.h"
#include "platform_client/account/TovanaSettings.h"
#include "platform_client/entities/Subject.h"
#include "platform_client/requests/SetupInterface.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AssetBundle;
class Canvas;
class CanvasGroup;
class Image;
struct Texture2D;
}  // namespace engine
class TovanaErrorPopUpOnboarding;
class TovanaAndroidReviewManager;

// The learning platform's root component, on a child of the platform canvas in scene 0. It keeps that
// canvas across scene loads, adds the client's components, and drives the start-up from the first frame:
// client set-up, internet check, server status, language conversion, then configuration, splash record and
// remote texts together, the splash, the storage permission, the version check, and `LoadSettings4`, which
// chooses the automatic login or the first-run onboarding and loads scene 1. It owns the screen layers
// (onboarding, registration, main menu, question panel), resets the scenes after an unrecoverable failure of
// the tokens, watches the connection every frame, and offers the device id, the recommendation and video
// page requests, the rating prompts and the push routing.
//
// A step of the start-up whose request fails (a network error, a status other than 401, an answer that
// does not parse) releases the busy overlay and shows a localised pop-up whose Retry sends the failed steps
// again; nothing is reset or deleted for it. A failed splash record plays the built-in animation, a failed
// version check goes on with LoadSettings4, and an offline start goes on by itself once the link returns.
class TovanaSetupController : public engine::MonoBehaviour, public ITovanaSetupController {
public:
    static inline engine::Ref<TovanaSetupController> Instance;
    // Remote-text keys of the failed-step pop-up (built-in English texts until the remote texts arrive).
    static inline const std::string StepFailedHeaderKey = "ERROR";
    static inline const std::string StepFailedBodyKey = "Generic_Generic_KEY_STEP_FAILED";
    static inline const std::string StepRetryKey = "Generic_Generic_KEY_RETRY";

    // --- start-up (the flags and events the other layers share are ITovanaSetupController's)
    engine::Ref<engine::Canvas> TovanaCanvas;
    engine::Ref<engine::GameObject> TovanaOnboardingTemplate;
    engine::Ref<engine::Transform> _menuPanels;
    std::shared_ptr<TovanaSettings> _settings;
    bool isConnectionBack = true;
    bool haveNotUpdatedTokens = false;
    bool isSignoutBtnClick = false;

    // --- screen layers
    engine::Ref<engine::GameObject> TovanaRegistrationTemplate;
    engine::Ref<engine::GameObject> TovanaMainMenuTemplate;
    engine::Ref<engine::GameObject> TovanaQuestionsMathTemplate;
    engine::Ref<engine::GameObject> tovanaMessageScreen;
    engine::Ref<engine::GameObject> SameNameMessegeScreen;
    engine::Ref<TovanaErrorPopUpOnboarding> popUpOnboarding;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> _tovanaRegistrationInstance, _tovanaOnboardingInstance, _tovanaQuestionsInstance,
        _mainMenuPanelInstance;
    std::string screenNameForLogin;
    std::string ToddlerSubSubject;

    // --- services
    std::string _deviceId;
    std::string _pushNotificationToken;
    engine::Ref<engine::GameObject> androidRateMeTemplate;
    engine::Ref<TovanaAndroidReviewManager> androidReviewManager;
    engine::Ref<engine::GameObject> attributionManager;  // the attribution poster's object (posting: later)
    bool isPushDataExist = false;
    TovanaWebEngageController::Screens screensToReach = TovanaWebEngageController::Screens::SplashScreen;
    std::string crashReport;
    int numOfUaImages = 0;
    std::string lanShort = "en";
    int playerGrade = 0;

    // The rating prompt, set up from the remote switches and texts (SetupRateMe).
    struct RatePrompt {
        int minSessions = 0;
        int cooldownSeconds = 0;
        std::string title, message, rateText, laterText, storeUrl;
        bool useIOSReview = false;
    };
    std::optional<RatePrompt> ratePrompt;

    TovanaSetupController();
    static void Reflect(engine::Reflector<TovanaSetupController>& r);

    // --- ITovanaSetupController
    std::shared_ptr<TovanaSettings> GetTovanaSettings() override;  // the live controller's, loaded once
    std::string GetCurrentPlatform() const override;
    std::string CurrentLocale() const override;
    std::string GetOrientation() const override;
    int GetGameSegment() const override;
    void ShowOnBoardingProcess() override;
    void LoadDefaultRegistrationPanels() override;
    void LoadMainMenuPanels() override;
    void FetchGameRecommendation() override;
    void LoadQuestionsPanel(Subject::SubjectType subjectType) override;
    void DestroyandLoadQuestionsPanel(Subject::SubjectType subjectType) override;
    void ResetScenes() override;
    std::string DeviceId() override;
    std::string PushNotificationToken() const override { return _pushNotificationToken; }
    void ShowLogin() override;
    void ShowErrorPopUp(const std::string& text, const std::string& eventName = "",
                        AnalyticsValueMap* parameters = nullptr) override;
    void DynamicOnboardingCompleted() override;
    void AssignScreenImagesOnBoarding(engine::Image* image, std::shared_ptr<engine::Texture2D> texture) override;
    void LoadMainMenuShowZarorur() override;
    void LoadMainMenuShowCreatePlayer(std::function<void()> loginWithNewPlayer,
                                      std::function<void()> finishedDownloadingSubtopics) override;
    void LoadMainMenuShowPickPlayer(bool cameFromZarorur, std::function<void()> loginWithNewPlayer,
                                    std::function<void()> finishedDownloadingSubtopics) override;
    void DownloadPlayerSubtopics() override;
    void FinishedDownloadingAndSavingSubtopics() override;
    void FinishedUpdatePlayer() override {}
    // Sets isSyncing, refreshes the players (all of them with `updateAllPlayers`, else the current one's
    // list entry) and clears isSyncing when the refresh has answered, whatever the answer.
    void GetPlayerDetails(bool updateAllPlayers) override;
    // Shows SameNameMessegeScreen; a scene without one takes the name as confirmed (SameNameYes).
    void ShowSameNameScreen() override;
    void SameNameYes() override;
    void SameNameNo() override;
    void SetCanvasMatch(float match) override;

    // --- properties of the other screens
    const std::string& TovanaPreviousScreen() const { return previousScreen; }
    void SetTovanaPreviousScreen(const std::string& screen) { previousScreen = screen; }
    bool CameFromLogIn() const { return cameFromLogIn; }
    void SetCameFromLogIn(bool v) { cameFromLogIn = v; }
    bool CameFromAutoLogIn() const { return cameFromAutoLogIN; }
    void SetCameFromAutoLogIn(bool v) { cameFromAutoLogIN = v; }
    bool SkipOnBoarding() const { return skipOnBoarding; }
    void SetSkipOnBoarding(bool v) { skipOnBoarding = v; }
    bool UserProfileFetch() const { return userPlayerProfileFetch; }
    void SetUserProfileFetch(bool v) { userPlayerProfileFetch = v; }
    const std::string& pushNotificationToken() const { return _pushNotificationToken; }

    // --- 5.101: start-up
    static void OnRuntimeMethodLoad();  // the engine's own reporting off; one log line
    void SetupTovana();
    void FindGuid();
    void GetServerStatus();
    void LocaleToLang();
    void OnSuccessLocale(const std::string& text);
    void GlobalConfiguration();
    void OnSuccesDynamicJson(const std::string& text);
    engine::Sequence WaitAndLoad();
    void ShowAndroidPermission();
    void LoadSettings4();
    bool OnBoardingCompleted() const;  // "ONBOARDINGCOMPLETED" is exactly "true"
    void DataTovana(const std::string& text);
    bool IsSplashVideoAvailable() const;

    // --- 5.102: screen layers
    void LoadOnBoarding();
    void UnloadOnBoarding();
    void LoadRegistrationPanels(bool hideInitScreen, std::function<void()> onLoginUser,
                                std::function<void()> onRegisterNewUser, std::function<void()> onUpdateUser);
    void UnloadRegistrationPanels();
    void DestroyQuestionsPanel();
    void BackToOnboardingScreen();
    engine::Sequence RestartScene();
    void DelayInOnBoardingProcess();

    // --- 5.102: small operations
    void HideErrorPopUp();
    void LoadStateChanged(bool shown);
    void HandleMainCanvas(bool disable);
    void CanvasLandSize();
    bool HasSkipped() const;
    bool IsPreSchoolObjectActive() const { return false; }
    void SendEvent(const std::string& eventName);
    engine::Sequence WaitForPlayersSync();
    void OnLginnUpdatePlayer() {}
    void TerminatePlayerLoop() {}
    void EnablePlayerLoop() {}
    static void CustomUpdate() {}
    void ShowTovana() {}
    void DisablePreschoolObject() {}

    // --- 5.103: services
    // SHA-256 of the UTF-8 bytes, 64 upper-case hexadecimal characters; "" for "".
    static std::string GetStringSha256Hash(const std::string& input);
    void FetchGameRecommendationNow();
    void FetchVideosDetail();
    void SetupRateMe();
    void SetupRateMeAndroid();
    void ShowRateMeAndroid();
    void ShowRateDialogue();
    void WebEngagePushDataAvailable(bool isDataAvailable);
    void WebEngagePushData(TovanaWebEngageController::Screens screen);
    engine::Sequence OpenScreens();
    void TempMethod();
    void AssignScreenImages(engine::Image* image, std::shared_ptr<engine::Texture2D> texture);
    void AssignRateImage(engine::Image* image, std::shared_ptr<engine::Texture2D> texture);
    // Writes `bytes` to `path` (folders made) and runs `done` once the file exists.
    void WriteFileToDisk(const std::string& path, std::vector<uint8_t> bytes, std::function<void()> done);
    // --- package hand-off
    // Hands a downloaded package to its consumer: the textures of sprite sheets to the question layer's sprite
    // manager, the clips of sounds to the audio manager once `bytes` are written to a file (once per language
    // and grade), the cross-promotion advert to its panel. A missing package hands nothing over.
    void FinishedDownloadingAssetBundle(std::shared_ptr<engine::AssetBundle> package,
                                        SetupInterface::AssetBundleType kind, const std::vector<uint8_t>& bytes);
    // The same at the end of this frame, without bytes.
    engine::Sequence FinishedDownloadingAssetBundleDelayed(std::shared_ptr<engine::AssetBundle> package,
                                                           SetupInterface::AssetBundleType kind);
    // Loads the package's object "CrossPromoAdvertisement" and hands it to the cross-promotion panel.
    engine::Sequence DownloadedCrosspromotionAssetbundle(std::shared_ptr<engine::AssetBundle> package);
    // Asks once per run, for the signed-in player, for the sprite-sheet and the cross-promotion packages; a
    // download that fails is asked again on the next call.
    void DownloadAssetPackages();
    // The name the sound kind's file is written under (its event type: no text from outside goes in a path).
    static std::string PackageFileName(SetupInterface::AssetBundleType kind);

    void SusbcribeCrashReport(const std::string& text);
    void SendCrashEvent();
    void SendAtrributionData(int attributionType, const std::string& text);
    bool IsAttributionSessionID() const { return false; }
    engine::Sequence SendAdsAttribution();
    void CampaignAvailability(bool available);
    void DownloadCrossPromotionImage();
    void InitialisePushNotifications();
    engine::Sequence DisableWorkingScreen();

    // A failed step of the start-up or of a home screen: overlay released, and the failed-step pop-up, whose
    // Retry runs `retry` (and any other step that failed while it was shown) once.
    void ReportStepFailure(const std::string& what, std::function<void()> retry);

    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The first-frame chain after the client set-up: the internet check, then the server status.
    void StartChain();
    void OnSuccessStatus(const std::string& text);
    void OnSplashRecord(bool ok);
    engine::Sequence CreateQuestionPanel(Subject::SubjectType subjectType);
    engine::Sequence MyOnboardingStarts();
    void RequestInterests();
    void RequestGrades();
    void RequestSubjects();
    void ShowStepFailurePopUp();
    engine::Sequence ShowStepFailureLater();
    void RequestRemoteTexts();
    // Releases the busy overlay (freeze cleared, hidden).
    static void ReleaseOverlay();
    static void ShowOverlay(bool freeze);
    template <class... A>
    std::function<void(A...)> Bind(void (TovanaSetupController::*method)(A...));

    bool waitingForLink_ = false;   // the chain stopped offline at the first frame
    bool chainStarted_ = false;     // the server status was asked at least once
    bool duplicate_ = false;        // a second copy of scene 0: inert
    bool resetting_ = false;        // a scene restart is running
    std::vector<std::function<void()>> pendingRetries_;
    bool failurePopUpShown_ = false;
    std::vector<SetupInterface::AssetBundleType> packagesAsked_;  // this run's package downloads, until one fails
};

template <class... A>
std::function<void(A...)> TovanaSetupController::Bind(void (TovanaSetupController::*method)(A...)) {
    engine::Ref<TovanaSetupController> self(this);
    return [self, method](A... args) {
        if (TovanaSetupController* c = self.Get()) (c->*method)(args...);
    };
}
