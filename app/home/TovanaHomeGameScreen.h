#pragma once
#include "app/seams/ITovanaHomeGameScreen.h"
#include "platform_client/account/InsertOnlyMap.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector2.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class InputField;
class ScrollRect;
class Text;
class HorizontalOrVerticalLayoutGroup;
class GridLayoutGroup;
}  // namespace engine
class TovanaUnityJSEventListener;
class TutorialManager;

// The learning platform's home screen: the current child's avatar and name, the learning balloon (a
// question set, or the tracing web page for a preschool child), the play button into the hospital, the
// grown-ups' area, the recommended games and the avatar-and-name panel of a first profile. A singleton on
// the main-menu panels; a second copy destroys itself.
//
// Every request that fails here with another status than 401 or 400 (a network error, a server error, an
// answer that does not parse) releases the busy overlay and shows the root controller's failed-step pop-up,
// whose Retry repeats the request; 401 goes through the account state's token refresh once. The subtopic
// check changes the subtopic at most once per press, and an empty recommendation answer builds the
// fallback grid.
class TovanaHomeGameScreen : public engine::MonoBehaviour, public ITovanaHomeGameScreen {
public:
    static inline engine::Ref<TovanaHomeGameScreen> Instance;

    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Image> currentGame;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::InputField> nameInputField;
    engine::Ref<engine::GameObject> homeGameScreen;
    engine::Ref<engine::GameObject> avatarSelection;
    engine::Ref<engine::GameObject> gamesPanel;
    engine::Ref<engine::GameObject> showmoreBtnParent;
    engine::Ref<engine::ScrollRect> gamesPanelScrollReact;
    engine::Ref<engine::GameObject> ShowMoreBtn;
    engine::Ref<engine::GameObject> gameButton;
    engine::Ref<engine::GameObject> topPanel;
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> scrollContent;
    engine::Ref<engine::Text> loggedInText;
    bool notSureBtnClick = false;
    bool allImagesLoaded = false;
    std::deque<std::string> iconLinkList;
    int version = 1;
    int imageIndex = 0;
    std::vector<engine::Ref<engine::Image>> gameLinkButtons;
    engine::Ref<engine::ScrollRect> avatarScroll, kidsScroll, parentScroll;
    std::vector<std::shared_ptr<engine::Sprite>> fallbackSprite;
    std::vector<std::string> oneLinkUrl;
    engine::Ref<TovanaUnityJSEventListener> tovanaUnityJS;
    int scrolled = 0;
    bool isStartScrolled = false, isStartScrolledToEnd = false;
    int homescreenEvent = 0;
    bool HomeGameScreenInitialized = false;
    engine::Ref<TutorialManager> tutorialManager;
    std::shared_ptr<engine::Texture2D> defaultTexture;
    bool isLearningButtonCliked = false;
    std::string defaultSubtopic;
    static inline const std::string os_version = "android";
    std::string cachePreshoolJSON;
    int avatarIndex = 0;
    std::string avatarName;
    int genderVal = 0;
    std::vector<int> interest;
    int kidScroll = 0, parentsScroll = 0;
    int indexGameURL = 0;
    engine::Ref<engine::GameObject> PlayButton;

    static void Reflect(engine::Reflector<TovanaHomeGameScreen>& r);

    // --- display, player and navigation
    void ShowPanel() override;            // avatar, name, the screen shown; overlay held meanwhile, then released
    void ShowPanel(bool unused);  // the screen shown, the avatar panel closed; released once the grid exists
    void UpdateScreen();          // avatar and name, then WaitForHomeScreen
    void UpdateScreenForPlayer() override;
    void UpdateAvatarName() override;
    void ToggleWorkingScreen();
    void ShowFirstTimeOpenAppHomeScreen();
    void SetPlayerGrade(engine::Text* label, int grade) override;
    void SetPlayerGrade(engine::Text* label, const std::string& value);
    void LoadCurrentGameIcon(std::shared_ptr<engine::Texture2D> texture);
    void LoadCurrentGameIcon(std::shared_ptr<engine::Sprite> sprite);
    void OpenScreen();
    bool CheckAppleInAppEventExistence();
    void HandleTopPanel(bool shown);
    bool ApplicableForNotification() const;
    bool IsLearningButtonCliked() const override { return isLearningButtonCliked; }
    void SetNotSureBtnClick(bool value) override { notSureBtnClick = value; }
    void ResetScrollReports() override { kidScroll = parentsScroll = 0; }
    bool AreAllImagesLoaded() const { return allImagesLoaded; }
    void SetAreAllImagesLoaded(bool v) { allImagesLoaded = v; }
    void LogEvent(const std::string& name, AnalyticsValueMap* parameters) override;
    void ClickSoundPlay();
    void PlaybtnClickSound() {}
    void EnableEventSytem();
    void ScrollReactCallBack(engine::Vector2 value);
    void KidsScroll(engine::Vector2 position);
    void ParentsScroll(engine::Vector2 position);
    void ShowZarorurScreen() override;
    void BackFromParentScreen();
    void SignOutBtnClick();
    void SignOutConfirmed();
    void SignOutCancelled();

    // --- learning balloon and play button
    void ClickOnLearningButton();
    void ClosePanel();
    void OnPlayGameClick();
    void FetchingQuestionProgression4();
    void FetchingQuestions();
    void FetchCurrentSubtopic();
    bool IsSubtopicAvailable();
    void ChangeSubtopicHereToo();
    void FetchAssetBundle();
    void RaiseWebTracingContent() override;
    void SendDataTowebAtRuntime();
    void UpdateTracingCachedJson(const std::string& text) { cachePreshoolJSON = text; }
    void CollectRewardThroughBallonCLicked(std::string rewardId, float amount);
    void SubtopicIDsCallback();
    void OnSubtopicError(const std::string& text);

    // --- profiles and interests
    void UpdatePlayerInfo();
    void CreatePlayer();
    void FetchAllPlayers();
    void PostInterestData();
    void ShowAvatarNameScreen();
    // The offset of local time from UTC in hours, rounded to the nearest hour, halves to even, as text.
    static std::string TimeZoneText(double utcOffsetHours);
    // "3, 7,3,x" → [3, 7, 0]: pieces trimmed, non-numbers 0, each value once in first-seen order.
    static std::vector<int> ParseInterests(const std::string& text);

    // --- game recommendations
    void ShowGameRecommendation();
    void SetNewRecommendations();
    void FetchGamesList();
    // Fits the grid's cells to the screen (portrait or landscape as the root controller records it).
    void ModifyCellSize(engine::GridLayoutGroup* grid);
    // The rule of ModifyCellSize for a screen of w × h pixels, a grid whose parent is `parentHeight` high and
    // cells now of `cell`; sets `constraintOne` when the grid must become one row.
    static engine::Vector2 CellSizeFor(bool portrait, int w, int h, float parentHeight, engine::Vector2 cell,
                                       bool& constraintOne);
    void SetDefaultRecommendations();
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name);
    void SetupIconImages();
    void LoadImage(std::shared_ptr<engine::Texture2D> texture);
    void ScrollReactRecommendation(engine::Vector2 value);
    void BackButtonRecommendationEvent();

    static void ResetStatics() { Instance = engine::Ref<TovanaHomeGameScreen>(); }

protected:
    void Awake() override;
    void OnEnable() override;  // ConfigPlayButton
    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence WaitForHomeScreen();
    engine::Sequence SendHomeScreenEvent();
    void ApplyListSpacing();
    void ShowAvatarAndName(int index);
    void ConfigPlayButton();
    // A failure of a home request: 401 refreshes and runs `retry`, 400 is logged, anything else releases
    // the overlay and offers `retry` in the failed-step pop-up.
    void OnRequestFailure(const std::string& what, int status, void (TovanaHomeGameScreen::*retry)());
    void OnSuccessTracingProgression(const std::string& answer);
    void OnSuccessSubtopicProgression(const std::string& answer);
    void OnSuccessPlayerCurrSubtopic(const std::string& answer);
    void ChangeSubtopicSuccess(const std::string& answer);
    void OnSuccessFetchQuestion(const std::string& answer);
    void OnSuccessAssetsBundle(const std::string& answer);
    void OnSuccessPlayerCretaed(const std::string& answer);
    void OnSuccessAllPlayers(const std::string& answer);
    void OnSuccessPost(const std::string& answer);
    void OnSuccesRecommendation(const std::string& answer);
    void AddCell(const std::string& gameId, const std::string& gameUrl, const std::string& name,
                 const std::string& description, std::shared_ptr<engine::Sprite> icon, const std::string& iconUrl);
    void AddShowMore();
    void ResumeGame();  // the play road's success: the world takes input
    template <class... A>
    std::function<void(A...)> Bind(void (TovanaHomeGameScreen::*method)(A...));

    bool subtopicChanged_ = false;  // the subtopic check already changed the subtopic on this press
    bool rewardRegistered_ = false;
};

template <class... A>
std::function<void(A...)> TovanaHomeGameScreen::Bind(void (TovanaHomeGameScreen::*method)(A...)) {
    engine::Ref<TovanaHomeGameScreen> self(this);
    return [self, method](A... args) {
        if (TovanaHomeGameScreen* h = self.Get()) (h->*method)(args...);
    };
}
